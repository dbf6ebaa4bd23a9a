/// Table rows of what fights: units, weapons and item gears.
#pragma once

#include <string>
#include <vector>

namespace cog {

class Fields;

/// One kind of enemy or ally.
struct StatUnit {
    static constexpr int kElite = 2;
    static constexpr int kBoss = 3;

    int ID_ENEMY = 0;
    float speed_move = 0;
    float hp = 0;
    float damage = 0;
    /// Seconds between attacks.
    float fire_rate = 0;
    /// The kills it is worth in its wave, with what it splits or revives into.
    int count = 0;
    int type = 0;
    std::string Name;
    /// A boss's ordinary attacks between two skills.
    int Attack_Count = 0;
    float Skill_Damage = 0;
    int Exp_Kill = 0;
    /// Percent chance that a hit pushes the victim back.
    int KnockBack = 0;
    /// Radius of its hits; 0 hits one target.
    float AOE = 0;
    int Level = 0;
    /// The share of a cycle that one engagement of the motor brings its gear.
    float BaseFill = 0;
    int Price = 0;
    /// Growth for each level above 1.
    float BaselevelHP = 0;
    float BaselevelATK = 0;

    void Describe(Fields& fields);
};

/// A gun, item gear or bag weapon at one level.
struct StatWeapon {
    static constexpr int kLevels = 3;
    /// Values of `Type_Item`.
    enum ItemKind { kHurtsEnemy = 1, kHealsAlly, kStrengthensAlly };
    /// Values of `Type_Attack`.
    enum AttackKind { kSingle = 1, kSpread, kChain, kBurst };
    /// Codes in `Special_Attack`.
    enum SpecialCode {
        kMaxHealth = 1,
        kArmour = 2,
        kMoney = 3,
        kHeal = 4,
        kLifeSteal = 5,
        kBounce = 7,
        kPierce = 9,
        kFreeze = 10,
        kSlow = 11,
        kPoison = 12,
        kStun = 13
    };

    /// Picks the picture of its shots, from 1.
    int id = 0;
    /// Picks the projectile template, from 1.
    int id_Item = 0;
    int Type_Item = 0;
    std::string Rarity_Item_Name;
    int Rarity_Item = 0;
    std::string name;
    int Level = 0;
    float Damage = 0;
    /// Seconds between shots.
    float Firerate = 0;
    float Lifesteal = 0;
    float BlastRadius = 0;
    float ShieldAmount = 0;
    float HealthAmount = 0;
    std::vector<float> Poison;
    float Freeze = 0;
    int Type_Target = 0;
    std::vector<std::string> Special;
    std::string Des_Type_Target;
    int Shape = 0;
    std::vector<int> Special_Attack;
    /// The amount of each `Special_Attack`: "0,5" or "0,5-2", with decimal commas.
    std::vector<std::string> eValue;
    int Type_Attack = 0;
    float BaseFill = 0;
    int PriceItem = 0;
    float Radius = 0;

    void Describe(Fields& fields);
    /// These two include the player's stats.
    float GetFireRate() const;
    float GetDamage() const;
};

}  // namespace cog
