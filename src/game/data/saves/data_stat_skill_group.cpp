/*
 * Starts a profile's talents at the first roll's price, and checks saved ones against the tables.
 */
#include "game/data/saves/data_stat_skill_group.h"

#include "game/data/data_build.h"
#include "game/data/saves/stored_lists.h"

namespace cog {

void DataStatSkillGroup::Describe(Fields& fields) {
    fields("clickCurrent", clickCurrent).Required("PriceUpgradeCurrent", PriceUpgradeCurrent);
    fields("levelStatSkill", levelStatSkill);
}

DataStatSkillGroup DataStatSkillGroup::FirstRun() {
    DataStatSkillGroup group;
    // Rolls count from 1 and rows from 0, so roll 1 costs what row 0 says.
    group.PriceUpgradeCurrent = DataBuild::Instance().listStatUpgradeSkill.at(0).Cost;
    group.FitToTables();
    return group;
}

void DataStatSkillGroup::FitToTables() {
    const DataBuild& tables = DataBuild::Instance();
    stored::RequireWithin("talent roll", clickCurrent, 1, std::ssize(tables.listStatUpgradeSkill));
    // Talents that the saved list lacks start at level 0.
    stored::Pad(levelStatSkill, tables.listStatSkill.size());
}

}  // namespace cog
