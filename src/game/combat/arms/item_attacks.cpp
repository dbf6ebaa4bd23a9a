/*
 * Turns the event of a finished item gear into an attack. The event's id and level pick a table
 * row, the row's type and radius pick one unit near the gear, and the row's attack kind decides
 * how the shots leave. If the row or the unit is missing, the event ends there without sound or
 * shot. Later shots of a burst wait in the component's own timer.
 */
#include "game/combat/arms/item_attacks.h"

#include <fmt/core.h>

#include "game/combat/arms/bullets.h"
#include "game/combat/arms/enemy_bullets.h"
#include "game/combat/arms/player.h"
#include "game/combat/input_event_spawn_item.h"
#include "game/combat/unit/i_enemy.h"
#include "game/data/api_logic.h"
#include "game/data/data_build.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/player_manager.h"

namespace cog {

COG_COMPONENT(GearSpawnItemManager);

namespace {

/// The item's row at that level; none for an item or level that the table lacks.
const StatWeapon* ItemRow(int id, int level) {
    const auto& rows = DataBuild::Instance().listStatItemGearSpawn;
    if (id < 1 || level < 1 || level > StatWeapon::kLevels) return nullptr;
    const std::size_t index =
        static_cast<std::size_t>(id - 1) * StatWeapon::kLevels + static_cast<std::size_t>(level - 1);
    return index < rows.size() ? &rows[index] : nullptr;
}

}  // namespace

void GearSpawnItemManager::Describe(Fields& fields) { fields("enemyLayer", enemyLayer); }

void GearSpawnItemManager::OnCreate() {
    // The mask starts out as all layers, so it must be cleared before the named ones are added, or
    // the names would narrow nothing.
    layers_ = 0;
    for (const std::string& layer : enemyLayer) layers_ |= Physics::Layer(layer);
    ManagerEvent::RegEvent(EventCMD::SPAWN_ITEM, {this, &GearSpawnItemManager::SpawnItem});
}

void GearSpawnItemManager::SpawnItem(const InputEventSpawnItem& data) {
    const StatWeapon* row = ItemRow(data.id, data.level);
    if (!row) return;
    if (const Ref<IEnemy> target = CheckRangeItem(data.id, data.pos, row->Type_Item, row->Radius))
        Shoot(target, *row, data.pos);
}

// Enemies are chosen by nearness to `pos`, allies to heal by lowest health, and allies to
// strengthen by a rule of their own. `hits_` is overwritten by each search, so it holds nothing
// worth keeping between calls. An unknown type yields no unit.
Ref<IEnemy> GearSpawnItemManager::CheckRangeItem(int, Vec3 pos, int type, float range) {
    posSpawnItem = pos;
    Physics::OverlapCircle(pos, range, hits_, layers_);
    switch (type) {
        case StatWeapon::kHurtsEnemy: return APILogic::GetEnemyClosest<IEnemy>(hits_, Faction::kEnemy, pos);
        case StatWeapon::kHealsAlly: return APILogic::GetEnemyLowestHp<IEnemy>(hits_, Faction::kAlly);
        case StatWeapon::kStrengthensAlly:
            return APILogic::GetEnemyToBuffStrong<IEnemy>(hits_, Faction::kAlly);
        default: return nullptr;
    }
}

void GearSpawnItemManager::Fire(const StatWeapon& row, Vec3 from, Ref<Node> aim) {
    FireItemShot(row.id_Item, from, aim, row);
}

void GearSpawnItemManager::Shoot(const Ref<IEnemy>& target, const StatWeapon& row, Vec3 pos) {
    if (!target) return;
    switch (row.Type_Attack) {
        case StatWeapon::kSingle:
            Fire(row, pos, &target->node());
            Shots::PlayAttackSound();
            break;
        case StatWeapon::kSpread:
            Shots::PlayAttackSound();
            // Aims at the place where the target stands now, unlike the single shot, which is
            // handed the node itself.
            FireSpread(row.id_Item, pos, target->node().Position(), kSpreadOffset, row);
            break;
        case StatWeapon::kChain:
            // Here the target only shows that something was in range: the chain starts at the
            // hero, not at the gear, and picks its own enemies. It also plays its own sound, so
            // none is played here.
            if (PlayerManager::player) FireLightningChain(PlayerManager::player->PosSpawnBullet(), row);
            break;
        case StatWeapon::kBurst: {
            const Ref<Node> remembered = &target->node();
            // The number of shots after the first. A missing or unreadable value gives 0, which
            // leaves a single shot.
            const float extra =
                row.eValue.empty() ? 0 : APILogic::ConvertStringCommaToFloat(row.eValue.front()).value_or(0);
            Shots::PlayAttackSound();
            // Each burst keys its shots apart, so that two gears finishing together both fire in full. The
            // keys come round again, long after their shots have left, so that the timer set stays small.
            const int burst = burstCount_++ % kPendingBursts;
            Fire(row, pos, remembered);
            // With `extra` 2 the shots leave at 0, 0.1 and 0.2 s. A fraction counts as one more
            // shot: 1.5 also gives two after the first.
            for (int shot = 1; static_cast<float>(shot) < extra + 1; ++shot) {
                _managerTimer.Set(fmt::format("delay attack lien tuc {}-{}", burst, shot),
                                  static_cast<float>(shot) * kBurstGap,
                                  [this, row, pos, remembered] { Fire(row, pos, remembered); });
            }
            break;
        }
        default: break;
    }
}

}  // namespace cog
