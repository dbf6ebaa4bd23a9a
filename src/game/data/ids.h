/// The numbers that tables and saves share. They index lists, so they stay plain integers.
#pragma once

namespace cog {

/// A derived stat, and its row of "StatSkill".
struct StatId {
    enum {
        kAttackSpeed,
        kCritDmg,
        kDamage,
        kMaxHealth,
        kSpeedSpin,
        kCritChance,
        kDodgeChance,
        kCoinsOnKillChance,
        kFreeReroll,
        kCoinsGained,
        kKnockBackChance,
        kLuck,
        kStunChance,
        kSlowMultiplier,
        kCount
    };
};

/// A level-up buff.
struct BuffId {
    enum {
        kHp = 1,
        kAtkSpeed,
        kSpeedMove,
        kWeaponDamage,
        kEnemyMoveSpeed,
        kEnemyDamage,
        kAddCoin,
        kChancePushBack,
        kChanceStun,
        kMoney,
        kEnemyHp,
        kEvasion,
        kCount = kEvasion
    };
};

/// The blueprints of the four equipment types follow one another from `kFirstBlueprint`.
struct RewardId {
    enum { kCoin = 1, kGem, kSilverKey, kFirstBlueprint, kLastBlueprint = kFirstBlueprint + 3 };
};

/// The state of anything that is earned and then claimed.
struct ClaimFlag {
    enum { kNotEarned, kClaimable, kClaimed };
};

struct DailyMission {
    enum { kSilverChests, kBoardMerges, kCoinsSpent, kEliteKills, kKills, kCount };
};

struct WeeklyMission {
    enum { kWaves, kSilverChests, kBoardMerges, kCoinsSpent, kKills, kCount };
};

struct ChallengeId {
    enum {
        kDays,
        kCoinsSpent,
        kChests,
        kGearUpgrades,
        kGearMerges,
        kHeroesBought,
        kUnused,
        kTalentsAndHeroLevels,
        kChaptersUnlocked,
        kBoardMerges,
        kBossKills,
        kHealthRestored,
        kMaxLevelGears,
        kRerolls,
        kCount
    };
};

struct ChestType {
    enum { kSilver, kGold };
};

/// The first field of a shop slot's "kind_a_b_ad".
struct SlotKind {
    enum { kSupport = 1, kUnit, kSpecialUnit, kItem };
};

}  // namespace cog
