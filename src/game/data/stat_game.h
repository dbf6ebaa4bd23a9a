/// The player's bonuses: talents, equipment, hero and level-up buffs summed, afresh on every read.
#pragma once

#include <vector>

#include "game/data/ids.h"

namespace cog {

struct StatGame {
    /// By `StatId`. All are fractions but the free rerolls, which are a count.
    static float Get(int statId);

    static float AttackSpeed() { return Get(StatId::kAttackSpeed); }
    static float CritDmg() { return Get(StatId::kCritDmg); }
    static float Damage() { return Get(StatId::kDamage); }
    static float MaxHealth() { return Get(StatId::kMaxHealth); }
    static float SpeedSpin() { return Get(StatId::kSpeedSpin); }
    static float CritChance() { return Get(StatId::kCritChance); }
    static float DodgeChance() { return Get(StatId::kDodgeChance); }
    static float CoinsOnKillChance() { return Get(StatId::kCoinsOnKillChance); }
    static float FreeReroll() { return Get(StatId::kFreeReroll); }
    static float CoinsGained() { return Get(StatId::kCoinsGained); }
    static float KnockBackChance() { return Get(StatId::kKnockBackChance); }
    static float Luck() { return Get(StatId::kLuck); }
    static float StunChance() { return Get(StatId::kStunChance); }
    static float SlowMultiplier() { return Get(StatId::kSlowMultiplier); }

    /// The motor's speed, in degrees a second.
    static float SpeedRotator();
    /// Rate added for each level of a support gear.
    static float BASEFILL_ACTIVE();
    /// Share of the rate lost for each contact that drives nothing.
    static float BASEFILL_INACTIVE();
    /// Rate factors for 1 to 4 contacts with the motor.
    static const std::vector<float>& COUNT_CONNECT_ROTATION();

    /// The running wave's factor on the game speed. The value itself lives with the game speed.
    static float& TIME_SCALE_BONUS;
};

}  // namespace cog
