/// Table rows of what lasts between battles: talents, heroes, equipment, chests, missions and rewards.
#pragma once

#include <string>
#include <vector>

namespace cog {

class Fields;

/// A talent; its id is that of the stat it raises.
struct StatSkill {
    int id = 0;
    int Rare = 0;
    std::string Name;
    float Base = 0;
    float Increase = 0;
    int MaxLevel = 0;

    void Describe(Fields& fields);
};

/// One talent roll.
struct StatUpgradeSkill {
    int ClickTime = 0;
    float Cost = 0;
    /// One entry is the rarity to draw from; with more, the first is the talent to raise.
    std::vector<int> Derk;

    void Describe(Fields& fields);
};

/// A hero.
struct StatCharacter {
    /// Values of `TypePrice`.
    enum Currency { kGems = 1, kCoins };

    int id = 0;
    std::string Name;
    float BaseDamage = 0;
    float BaseHealth = 0;
    /// A stat id and the percentage added to it.
    std::vector<float> StatAdd;
    float Price = 0;
    std::vector<int> IdBaseWeapon;
    int TypePrice = 0;
    int Rarity = 0;

    void Describe(Fields& fields);
};

/// A level upgrade of an older design; no table holds it.
struct StatUpgradeLevel {
    int id = 0;
    std::string des;
    std::vector<float> val;

    void Describe(Fields& fields);
};

/// The step from one hero level to the next.
struct StatUpgradeHero {
    /// Values of `typeUpgrade`.
    enum Perk { kDamage = 2, kHealth = 4 };

    int id = 0;
    int level = 0;
    int typeUpgrade = 0;
    float value = 0;

    void Describe(Fields& fields);
};

/// The levels of an ally unit.
struct StatUpgradeAlly {
    int id = 0;
    /// Entry L - 1 is the value at level L.
    std::vector<float> upgradeDamage;
    std::vector<float> upgradeHp;
    /// Entry L buys level L + 1.
    std::vector<float> price;

    void Describe(Fields& fields);
};

/// A model of equipment at one rarity. The rows of a model lie together, in rising rarity.
struct StatGear {
    /// Values of `Type_Gear`; the equipment slot is one less.
    enum Type { kGun = 1, kGlasses, kHead, kBody };
    static constexpr int kTypes = 4;
    static constexpr int kModels = 17;
    static constexpr int kRarities = 5;

    int id = 0;
    /// The model.
    int idGear = 0;
    int Type_Gear = 0;
    int rarity = 0;
    std::string des;
    /// Empty, or a stat id and what this rarity adds to it; higher rarities keep it.
    std::vector<float> stat;
    /// The id of the main stat.
    int baseType = 0;
    int maxLevel = 0;
    float baseStat = 0;
    float upgradeIncrease = 0;
    int baseBlueprint = 0;
    int upgradeBlueprintIncrease = 0;
    float baseChip = 0;
    float upgradeChipIncrease = 0;
    std::string name;
    int idGearGun = 0;
    /// The skin of a wearable, from 1.
    int index = 0;

    void Describe(Fields& fields);
};

/// The odds of one rarity. The rows of an `OpenTime` are in rarity order, and position decides.
struct StatRateOpenChest {
    int OpenTime = 0;
    int Rarity = 0;
    float Rate = 0;

    void Describe(Fields& fields);
};

/// A mission, or a reward for mission points.
struct StatMision {
    int id = 0;
    std::string Content;
    int ID_TYPE_REWARD = 0;
    int AmountReward = 0;
    int PointReward = 0;
    int AmountRequire = 0;

    void Describe(Fields& fields);
};

/// A challenge of three stages.
struct StatChallenge {
    int id = 0;
    std::string name;
    /// Gems for each stage.
    std::vector<int> valReward;
    /// The target of each stage.
    std::vector<int> val;

    void Describe(Fields& fields);
};

/// One of the three milestone chests of a chapter.
struct StatRewardLevel {
    int Level = 0;
    /// Two numbers, shown joined by "-".
    std::vector<int> Name;
    std::vector<int> Reward;
    std::vector<float> Amount;
    int Index = 0;
    /// On the row of `Index` 1: the wave to reach for each chest.
    std::vector<int> WaveCheck;

    void Describe(Fields& fields);
};

}  // namespace cog
