/*
 * Names the fields of unit and weapon rows for loading, and works out a weapon's effective values
 * from its row and the player's bonuses. The results are computed on each call and never written
 * back, so the row keeps its table values and a bonus cannot pile up over repeated calls.
 */
#include "game/data/tables/combat_rows.h"

#include "engine/base/fields.h"
#include "game/data/stat_game.h"

namespace cog {

void StatUnit::Describe(Fields& fields) {
    fields("ID_ENEMY", ID_ENEMY)("speed_move", speed_move)("hp", hp)("damage", damage);
    fields("fire_rate", fire_rate)("count", count)("type", type)("Name", Name);
    fields("Attack_Count", Attack_Count)("Skill_Damage", Skill_Damage)("Exp_Kill", Exp_Kill);
    fields("KnockBack", KnockBack)("AOE", AOE)("Level", Level)("BaseFill", BaseFill)("Price", Price);
    fields("BaselevelHP", BaselevelHP)("BaselevelATK", BaselevelATK);
}

void StatWeapon::Describe(Fields& fields) {
    fields("id", id)("id_Item", id_Item)("Type_Item", Type_Item)("Rarity_Item_Name", Rarity_Item_Name);
    fields("Rarity_Item", Rarity_Item)("name", name)("Level", Level)("Damage", Damage);
    fields("Firerate", Firerate)("Lifesteal", Lifesteal)("BlastRadius", BlastRadius);
    fields("ShieldAmount", ShieldAmount)("HealthAmount", HealthAmount)("Poison", Poison)("Freeze", Freeze);
    fields("Type_Target", Type_Target)("Special", Special)("Des_Type_Target", Des_Type_Target);
    fields("Shape", Shape)("Special_Attack", Special_Attack)("eValue", eValue)("Type_Attack", Type_Attack);
    fields("BaseFill", BaseFill)("PriceItem", PriceItem)("Radius", Radius);
}

float StatWeapon::GetFireRate() const { return Firerate - Firerate * StatGame::AttackSpeed(); }

float StatWeapon::GetDamage() const { return Damage + Damage * StatGame::Damage() / 100; }

}  // namespace cog
