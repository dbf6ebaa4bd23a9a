/*
 * Adds up the player's bonuses from four sources and applies them to the motor's speed. Nothing is
 * cached here, so a changed talent, piece of equipment, hero or buff counts from the next read,
 * and each read repeats the whole sum.
 */
#include "game/data/stat_game.h"

#include "core/manager_game.h"
#include "game/data/battle_stats.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"

namespace cog {
namespace {

// Translates a stat id into the id of its level-up buff. Stats without one get 0, which leaves
// their sum unchanged.
float BuffShare(int statId) {
    switch (statId) {
        case StatId::kAttackSpeed: return StatBuffGame::GetVal(BuffId::kAtkSpeed);
        case StatId::kDamage: return StatBuffGame::GetVal(BuffId::kWeaponDamage);
        case StatId::kMaxHealth: return StatBuffGame::GetVal(BuffId::kHp);
        case StatId::kDodgeChance: return StatBuffGame::GetVal(BuffId::kEvasion);
        case StatId::kCoinsOnKillChance: return StatBuffGame::GetVal(BuffId::kMoney);
        case StatId::kKnockBackChance: return StatBuffGame::GetVal(BuffId::kChancePushBack);
        case StatId::kStunChance: return StatBuffGame::GetVal(BuffId::kChanceStun);
        case StatId::kSlowMultiplier: return StatBuffGame::GetVal(BuffId::kEnemyMoveSpeed);
        default: return 0;
    }
}

}  // namespace

// Another name for the manager's variable, not a copy: writing to either changes both.
float& StatGame::TIME_SCALE_BONUS = ManagerGame::speedBonus;

float StatGame::Get(int statId) {
    using Varn::SaveGame;
    return SaveGame::StatSkill(statId) + SaveGame::dataGearGroup.GetStatBuff(statId) +
           SaveGame::dataCharacterGroup.GetStatBuff(statId) + BuffShare(statId);
}

float StatGame::SpeedRotator() {
    // The bonus is a share of the base, so 40 degrees with a bonus of 0.25 gives 50.
    const float base = DataBuild::statGearExcel.SpeedRotate;
    return base + base * SpeedSpin();
}

float StatGame::BASEFILL_ACTIVE() { return DataBuild::statGearExcel.SupportGear; }

float StatGame::BASEFILL_INACTIVE() { return DataBuild::statGearExcel.CountAloneRotation; }

const std::vector<float>& StatGame::COUNT_CONNECT_ROTATION() {
    return DataBuild::statGearExcel.CountConnectRotation;
}

}  // namespace cog
