/*
 * Checks how the table holder loads its rows and answers lookups. The tests overwrite an asset or
 * a table in memory, reload or query, and compare the addresses of rows as well as their values,
 * since callers may keep pointers into the tables. Save fields, the battle level and the buff
 * counters are shared static state that steers which table or row a lookup picks.
 */
#include <gmock/gmock.h>

#include "game/data/battle_stats.h"
#include "support/profile_test.h"

namespace cog {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using DataBuildTest = ProfileTest;

TEST_F(DataBuildTest, OneHolderOutlivesScenesAndAReloadKeepsItsRows) {
    const StatUnit* row = &Tables().GetStatAllyById(2);
    const Ref<DataBuild> second = Add<DataBuild>();
    Step();
    // A second holder removes itself within a frame, so the first one and the pointers into it
    // stay in use.
    EXPECT_FALSE(second);
    LoadSceneText("[]");
    Tables().Init();
    EXPECT_EQ(&Tables().GetStatAllyById(2), row);
    EXPECT_EQ(Tables().listStatAlly.size(), 6u);
}

TEST_F(DataBuildTest, AMalformedTableStopsTheGameWithItsName) {
    WriteAsset("tables/StatEnemyLevel1.json", R"([{"hp": "plenty"}])");
    // The bad table makes Init throw, and the failure is raised again by the next frame, so
    // catching the first exception does not let the game run on.
    EXPECT_THAT([] { Tables().Init(); }, ThrowsMessage<DataError>(HasSubstr("StatEnemyLevel1")));
    EXPECT_THAT([&] { Step(); }, ThrowsMessage<DataError>(HasSubstr("StatEnemyLevel1")));
    EXPECT_TRUE(TakeError("StatUnit"));
}

TEST_F(DataBuildTest, TheRerollToolKeepsTheOldRowsOfATableItCannotRead) {
    WriteAsset("tables/RerollDef.json", R"([{"IDReroll": 1}])");
    WriteAsset("tables/StatReroll.json", "[");
    const std::size_t rows = Tables().listStatReroll.size();
    Tables().ResetToolReroll();
    // The tables are read independently: the good one is replaced by its single row while the
    // broken one keeps its rows.
    EXPECT_EQ(Tables().listDefReroll.size(), 1u);
    EXPECT_EQ(Tables().listStatReroll.size(), rows);
    EXPECT_TRUE(TakeError("StatReroll"));
}

TEST_F(DataBuildTest, EachKindOfLookupAnswersAMissInItsOwnWay) {
    const DataBuild& t = Tables();
    // Weapons have three levels each, so weapon 2 at level 3 is row (2 - 1) * 3 + (3 - 1) = 5.
    EXPECT_EQ(&t.GetWeapon(2, 3), &t.listStatWeapon[5]);
    EXPECT_THROW(t.GetWeapon(0, 1), std::out_of_range);
    DataBuild::battleLevel = 1;
    EXPECT_EQ(&t.GetStatEnemyById(2), &t.listStatEnemyLevel1[1]);
    // In battle level 1 an enemy id beyond the small table falls back to its first row; in level 2
    // the same id finds its own row in the full table.
    EXPECT_EQ(&t.GetStatEnemyById(21), &t.listStatEnemyLevel1[0]);
    DataBuild::battleLevel = 2;
    EXPECT_EQ(&t.GetStatEnemyById(21), &t.listStatEnemy[20]);
    EXPECT_EQ(t.GetStatGearByIdGearAndRarity(2, 9).id, 1);
    EXPECT_EQ(t.GetDataSpawnEnemyByWaveAndLevel(99, 1), nullptr);
    EXPECT_EQ(t.GetStatRewardByLevelAndWave(1, 99), 0);
}

TEST_F(DataBuildTest, RerollRowsFallBackToThoseOfRollZero) {
    auto& table = Tables().listStatReroll2 = {{{3, 4}, 0, 1, 0}, {{4, 4}, 1, 2, 0}};
    Varn::SaveGame::dataInGame.ChapterSelect = 2;
    // Roll 2 has no row for wave 4, so the row of roll 0 answers. Roll 1 has one whose wave list
    // names 4 twice, so it comes back twice. Wave 5 is in no list and gives an empty result.
    EXPECT_THAT(Tables().GetStatRerollByWaveAndRollTime(4, 2), ElementsAre(&table[0]));
    EXPECT_THAT(Tables().GetStatRerollByWaveAndRollTime(4, 1), ElementsAre(&table[1], &table[1]));
    EXPECT_THAT(Tables().GetStatRerollByWaveAndRollTime(5, 1), ElementsAre());
}

TEST_F(DataBuildTest, WhatIsAtItsMaximumIsNoLongerOffered) {
    const DataBuild& t = Tables();
    const StatBuffInGame& buff = t.GetStatBuffInGame(BuffId::kEvasion);
    // The level lives in a static counter, not in the row, which is why a row reached through a
    // const reference can be raised.
    buff.SetLevel(static_cast<int>(buff.Value.size()));
    EXPECT_EQ(StatBuffGame::BuffEvasion, std::ssize(buff.Value));
    EXPECT_EQ(t.GetOptionCanRandomBuffInGame().size(), 11u);

    Varn::SaveGame::dataStatSkillGroup.levelStatSkill[12] = t.GetStatSkillById(12).MaxLevel;
    EXPECT_THAT(t.GetStatSkilByRarityToRoll(3), ElementsAre(&t.listStatSkill[11], &t.listStatSkill[13]));

    const StatShopInGame& armour = t.GetStatShopGameById(13);
    // The shop counts its upgrades by the summed value, so the maximum is one step times the
    // number of steps.
    armour.SetVal(armour.Value * static_cast<float>(armour.UpgradeLevel));
    EXPECT_GT(StatShopGame::MirrorAmor, 0);
    EXPECT_EQ(t.GetOptionCanRandomShopgame().size(), 12u);
}

}  // namespace
}  // namespace cog
