/*
 * Answers what the saved heroes bring and checks the saved heroes and units against the tables.
 * Health and damage are summed again at each call from one perk table that all heroes share, so a
 * changed level counts at once. The equipped hero's own bonus comes from a separate table.
 */
#include "game/data/saves/data_character_group.h"

#include "game/data/data_build.h"
#include "game/data/saves/stored_lists.h"

namespace cog {
namespace {
constexpr float kHealthAtLevelOne = 100;
}

DataCharacterPiece* DataCharacterGroup::dataCharacter(int id) {
    const auto hero = std::ranges::find(listCharacterUnlock, id, &DataCharacterPiece::id);
    return hero == listCharacterUnlock.end() ? nullptr : &*hero;
}

bool DataCharacterGroup::CheckIdIsUnlock(int id) const {
    return std::ranges::count(listCharacterUnlock, id, &DataCharacterPiece::id) > 0;
}

float DataCharacterGroup::GetMaxHealthById(int id) const {
    return kHealthAtLevelOne + SumOfPerks(id, StatUpgradeHero::kHealth);
}

float DataCharacterGroup::GetDamageById(int id) const { return SumOfPerks(id, StatUpgradeHero::kDamage); }

float DataCharacterGroup::SumOfPerks(int id, int typeUpgrade) const {
    const auto hero = std::ranges::find(listCharacterUnlock, id, &DataCharacterPiece::id);
    // A locked hero has no perks, which leaves 100 health and 0 damage.
    if (hero == listCharacterUnlock.end()) return 0;
    float sum = 0;
    // Each level after the first adds one row: level 1 reads none, and level 4 reads rows 0, 1 and
    // 2. Only rows of the wanted type are summed.
    for (int step = 0; step < hero->level - 1; ++step) {
        const StatUpgradeHero& perk = DataBuild::Instance().listStatUpgradeHero.at(step);
        if (perk.typeUpgrade == typeUpgrade) sum += perk.value;
    }
    return sum;
}

float DataCharacterGroup::GetStatBuff(int statId) const {
    const std::vector<float>& bonus = DataBuild::Instance().listStatCharacter.at(idCharacterEquip).StatAdd;
    // `StatAdd` holds a stat id and then a percentage: {2, 15} gives 0.15 for stat 2 and 0 for any
    // other.
    return bonus.at(0) == static_cast<float>(statId) ? bonus.at(1) / 100 : 0;
}

void DataCharacterGroup::Describe(Fields& fields) {
    fields("idCharacterEquip", idCharacterEquip)("listCharacterUnlock", listCharacterUnlock);
    fields("listLevelUnit", listLevelUnit);
}

void DataCharacterGroup::FitToTables() {
    const DataBuild& tables = DataBuild::Instance();
    for (const DataCharacterPiece& hero : listCharacterUnlock) {
        stored::RequireWithin("hero", hero.id, 0, std::ssize(tables.listStatCharacter) - 1);
        stored::RequireWithin("hero level", hero.level, 1, std::ssize(tables.listStatUpgradeHero));
    }
    // The owned ids were checked above, so an equipped hero found among them can index
    // `listStatCharacter` in `GetStatBuff`.
    if (!CheckIdIsUnlock(idCharacterEquip)) throw DataError("the equipped hero is not owned");

    // Units new to the table are added at level 0, which is locked, and surplus entries are cut
    // off.
    listLevelUnit.resize(tables.listStatUpgradeAlly.size());
    // The first unit is never locked: without it the gear shop has nobody to offer.
    listLevelUnit[0] = std::max(listLevelUnit[0], 1);
    // The highest level equals the number of prices: three prices allow levels 0 to 3.
    for (std::size_t i = 0; i < listLevelUnit.size(); ++i)
        stored::RequireWithin("unit level", listLevelUnit[i], 0,
                              std::ssize(tables.listStatUpgradeAlly[i].price));
}

}  // namespace cog
