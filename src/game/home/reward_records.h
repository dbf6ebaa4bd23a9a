/// The reward entries that home cells carry, the rows of the daily shop's price list, and the game's table of
/// named ids.
#pragma once

#include "engine/base/fields.h"

namespace cog {

/// One reward: a `RewardId` and its amount.
struct StarRewardPiece {
    int id = 0;
    float val = 0;

    void Describe(Fields& fields) { fields("id", id)("val", val); }
};

/// One offer of the daily shop's price list, which the shop tab carries.
struct StatDailyShop {
    int id = 0;
    float price = 0;
    int amount = 0;

    void Describe(Fields& fields) { fields("id", id)("price", price)("amount", amount); }
};

class Constants {};

/// The game's id vocabulary. Only the rewards and the reward rarities are read by the home screens.
struct IDs {
    // Enemy kinds.
    static constexpr int E_001_S = 1, E_001_M = 2, E_001_L = 3, E_002_S = 4, E_002_M = 5, E_002_L = 6;
    static constexpr int E_003_S = 7, E_003_M = 8, E_003_L = 9, E_004_S = 10, E_004_M = 11, E_004_L = 12;
    static constexpr int E_005_BOSS = 13, E_006_BOSS = 14;
    // Treasures.
    static constexpr int TR_CHIP = 1, TR_GEM = 2, TR_SILVER_KEY = 3, TR_GOLD_KEY = 4;
    // Buffs and effects.
    static constexpr int BUFF_HP = 1, BUFF_ARMOR = 2, BUFF_MONEY = 3, BUFF_HEAL = 4, BUFF_LS = 5;
    static constexpr int BUFF_WEAPON_CD = 6, EFFECT_BOUNCE = 7, EFFECT_PROJECTILE = 8, EFFECT_PIERCING = 9;
    static constexpr int EFFECT_FREEZE = 10, EFFECT_SLOW = 11, EFFECT_POSION = 12, EFFECT_STUN = 13;
    static constexpr int BUFF_STRONG = 14;
    // Item kinds.
    static constexpr int ITEM_ATTACK = 1, ITEM_BUFF_HP = 2, ITEM_BUFF_STRONG = 3, ATTACK = 1, BUFF = 2;
    // Item rarities.
    static constexpr int RARE_COMMON = 1, RARE_RARE = 2, RARE_EPIC = 3;
    // Reward rarities.
    static constexpr int RW_COMMON = 1, RW_UNCOMMON = 2, RW_RARE = 3, RW_EPIC = 4, RW_LEGENDARY = 5;
    // Gear slots.
    static constexpr int GEAR_WEAPON = 1, GEAR_ACCESSARY = 2, GEAR_HELMET = 3, GEAR_ARMOUR = 4;
    // Enemy sizes.
    static constexpr int ENEMY_NORMAL = 1, ENEMY_BIG = 2, ENEMY_BOSS = 3;
    // Rewards.
    static constexpr int REWARD_COIN = 1, REWARD_GEM = 2, REWARD_KEY = 3, REWARD_RECIPE_GUN = 4;
    static constexpr int REWARD_RECIPE_GLASS = 5, REWARD_RECIPE_HAT = 6, REWARD_RECIPE_SHIRT = 7;
    // Target modes.
    static constexpr int RANDOM = 1, CLOSEST = 2, HIGHEST = 3, LOWEST = 4, YOU = 5, FURTHEST = 6;
    // Attack kinds.
    static constexpr int ATTACK_NORMAL = 1, ATTACK_FUNNEL = 2, ATTACK_LIGHTING = 3, ATTACK_PROJECTILE = 4;
    // Items by rarity.
    static constexpr int C_001 = 1, C_002 = 2, C_003 = 3, C_004 = 4, C_005 = 5, C_006 = 6, C_007 = 7;
    static constexpr int C_008 = 8, C_009 = 9, C_010 = 10;
    static constexpr int R_001 = 11, R_002 = 12, R_003 = 13, R_004 = 14, R_005 = 15, R_006 = 16, R_007 = 17;
    static constexpr int R_008 = 18;
    static constexpr int E_001 = 19, E_002 = 20, E_003 = 21, E_004 = 22, E_005 = 23, E_006 = 24, E_007 = 25;
    static constexpr int E_008 = 26;
    // Rolls.
    static constexpr int ROLL_001 = 1, ROLL_002 = 2, ROLL_003 = 3, ROLL_004 = 4, ROLL_005 = 5, ROLL_006 = 6;
    static constexpr int ROLL_007 = 7, ROLL_008 = 8, ROLL_009 = 9, ROLL_010 = 10, ROLL_011 = 11;
    static constexpr int ROLL_012 = 12, ROLL_013 = 13, ROLL_014 = 14, ROLL_015 = 15, ROLL_016 = 16;
    static constexpr int ROLL_017 = 17, ROLL_018 = 18, ROLL_019 = 19, ROLL_020 = 20, ROLL_021 = 21;
    static constexpr int ROLL_022 = 22, ROLL_023 = 23, ROLL_024 = 24, ROLL_025 = 25, ROLL_026 = 26;
    static constexpr int ROLL_027 = 27, ROLL_028 = 28, ROLL_029 = 29, ROLL_030 = 30, ROLL_031 = 31;
    static constexpr int ROLL_032 = 32, ROLL_033 = 33, ROLL_034 = 34, ROLL_035 = 35;
};

}  // namespace cog
