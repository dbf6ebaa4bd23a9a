/// What a running battle changes and never saves: buff levels, battle coins and the hero's condition.
#pragma once

#include "game/data/ids.h"

namespace cog {

struct StatWeapon;

/// The levels of the buffs picked at level-ups.
struct StatBuffGame {
    static inline int BuffHp = 0;
    static inline int BuffAtkSpeed = 0;
    static inline int BuffSpeedMove = 0;
    static inline int BuffWeaponDamage = 0;
    static inline int DebuffEnemyMveSpeed = 0;
    static inline int DebuffEnemyDamage = 0;
    static inline int BuffAddCoin = 0;
    static inline int BuffChancePushBack = 0;
    static inline int BuffChanceStun = 0;
    static inline int BuffMoney = 0;
    static inline int DebuffEnemyHp = 0;
    static inline int BuffEvasion = 0;

    /// The value of a `BuffId` at its current level; 0 before it is picked.
    static float GetVal(int buffId);
    /// Null for an unknown id.
    static int* LevelOf(int buffId);
    static void Reset();
};

class StatCurrencyInGame {
public:
    static constexpr float kStartingCoins = 24;
    static constexpr float kFirstRerollPrice = 5;

    static float COIN() { return coin; }
    /// A change raises UPDATE_COIN.
    static void SetCOIN(float value);
    /// Prepares a battle.
    static void Init();

    // The bag mode's rerolls.
    static inline float priceReRollItem = kFirstRerollPrice;
    static inline float priceReRollShop = kFirstRerollPrice;
    static inline int Freroll = 0;

private:
    static inline float coin = 0;
    /// Holds the first values for `ProcessState`.
    static const bool firstValuesKept_;
};

/// The hero's hit points, and what carried items add to them.
class StatPlayer {
public:
    static float HpCurrent() { return hpCurrent; }
    /// A change is kept within 0 and `GetBaseHp`, and raises UPDATE_HP_PLAYER.
    static void SetHpCurrent(float value);
    /// The maximum, with every bonus.
    static float GetBaseHp();
    /// Adds a carried item's bonuses.
    static void CheckStatBuff(const StatWeapon& weapon);
    static void ResetStatBuff();

    static inline float Ammor = 0;
    static inline float BaseHp = 0;
    static inline float statBuffLifeSteal = 0;
    static inline float statBuffHp = 0;
    static inline float statBuffMoney = 0;
    static inline float HpBuffStat = 0;
    static inline float DamageStat = 0;
    static inline float AmmorStat = 0;

private:
    static inline float hpCurrent = 0;
    /// Holds the first values for `ProcessState`.
    static const bool firstValuesKept_;
};

/// What the in-battle upgrade shop has sold.
struct StatShopGame {
    static inline float HeavyBoost = 0;
    static inline float Luck = 0;
    static inline float Dodge = 0;
    static inline float CritChance = 0;
    static inline float Revenge = 0;
    static inline float CritDmg = 0;
    static inline float Defense = 0;
    static inline float BlastBoot = 0;
    static inline float MaxHealth = 0;
    static inline float PoisonSpread = 0;
    static inline float Damage = 0;
    static inline float AtkSpeed = 0;
    static inline float MirrorAmor = 0;

    /// By `StatShopInGame::id`; null for an unknown one.
    static float* ValueOf(int id);
    static void Reset();
};

/// The favours of the bag mode.
struct StatFaverGame {
    static inline int isFreeRevive = 0;
    static inline bool isStartingUpgradeItem = false;
    static inline bool isEnemyHpDown = false;
    static inline bool isX2Gold = false;
    /// The bag's item manager fills this in.
    static inline void (*upgradeItemMax)() = nullptr;

    static void Init();
    /// Grants the favour that acts at the start of a battle.
    static void Check();
};

}  // namespace cog
