/*
 * Ties the members of each row struct to the column names of its table. Each `Describe` passes
 * pairs of a quoted name and the member itself to the `Fields` it is given, and a call can be
 * chained onto the one before. A row too long for one statement goes on with the same `fields`.
 * The quoted names match the members letter for letter, odd spellings included, so renaming a
 * member does not rename its column.
 */
#include "game/data/tables/home_rows.h"

#include "engine/base/fields.h"

namespace cog {

void StatSkill::Describe(Fields& fields) {
    fields("id", id)("Rare", Rare)("Name", Name)("Base", Base)("Increase", Increase)("MaxLevel", MaxLevel);
}

// With `Derk` {3} the roll draws from rarity 3; with {12, 1} it raises talent 12.
void StatUpgradeSkill::Describe(Fields& fields) {
    fields("ClickTime", ClickTime)("Cost", Cost)("Derk", Derk);
}

void StatCharacter::Describe(Fields& fields) {
    fields("id", id)("Name", Name)("BaseDamage", BaseDamage)("BaseHealth", BaseHealth)("StatAdd", StatAdd);
    fields("Price", Price)("IdBaseWeapon", IdBaseWeapon)("TypePrice", TypePrice)("Rarity", Rarity);
}

void StatUpgradeLevel::Describe(Fields& fields) { fields("id", id)("des", des)("val", val); }

void StatUpgradeHero::Describe(Fields& fields) {
    fields("id", id)("level", level)("typeUpgrade", typeUpgrade)("value", value);
}

// The lists are offset from one another: at level 3 the damage is `upgradeDamage[2]`, while the
// step to level 4 costs `price[3]`.
void StatUpgradeAlly::Describe(Fields& fields) {
    fields("id", id)("upgradeDamage", upgradeDamage)("upgradeHp", upgradeHp)("price", price);
}

void StatGear::Describe(Fields& fields) {
    fields("id", id)("idGear", idGear)("Type_Gear", Type_Gear)("rarity", rarity)("des", des)("stat", stat);
    fields("baseType", baseType)("maxLevel", maxLevel)("baseStat", baseStat);
    fields("upgradeIncrease", upgradeIncrease)("baseBlueprint", baseBlueprint);
    fields("upgradeBlueprintIncrease", upgradeBlueprintIncrease)("baseChip", baseChip);
    fields("upgradeChipIncrease", upgradeChipIncrease)("name", name)("idGearGun", idGearGun);
    fields("index", index);
}

void StatRateOpenChest::Describe(Fields& fields) {
    fields("OpenTime", OpenTime)("Rarity", Rarity)("Rate", Rate);
}

void StatMision::Describe(Fields& fields) {
    fields("id", id)("Content", Content)("ID_TYPE_REWARD", ID_TYPE_REWARD)("AmountReward", AmountReward);
    fields("PointReward", PointReward)("AmountRequire", AmountRequire);
}

void StatChallenge::Describe(Fields& fields) {
    fields("id", id)("name", name)("valReward", valReward)("val", val);
}

// A `Name` of {3, 10} is shown as "3-10".
void StatRewardLevel::Describe(Fields& fields) {
    fields("Level", Level)("Name", Name)("Reward", Reward)("Amount", Amount)("Index", Index);
    fields("WaveCheck", WaveCheck);
}

}  // namespace cog
