/*
 * Checks the talents tab at two levels. Some tests call the static schedule, roll and draw
 * functions directly, and others press the real button and let time pass. Both kinds meet in the
 * saved skill group, which holds the current step, its price and the talent levels. An upgrade
 * runs in two phases: the press takes the payment and advances the step, and the talent's level
 * rises later, when the roll ends or is cut short.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/home/home_fixture.h"
#include "game/home/panel_skill.h"
#include "utilities/ui/just_button.h"

namespace cog {
namespace {

using Varn::SaveGame;

class TalentsTest : public HomeTest {
protected:
    static DataStatSkillGroup& Skills() { return SaveGame::dataStatSkillGroup; }
    // Steps count from 1 and the table from 0, so Cost(1) reads entry 0. A step outside the table
    // makes at() throw.
    static float Cost(int step) { return Tables().listStatUpgradeSkill.at(step - 1).Cost; }
    static PanelSkill& Tab() { return *UIHome::ins->panelSkill; }
    static float Upgrades() {
        return SaveGame::dataCollection.listChallangeValue[ChallengeId::kTalentsAndHeroLevels];
    }

    void OpenTab(float coins) {
        Currency().SetCoin(coins);
        Enter(6);
        driver->Press("TabBar/Row/Talents");
        Wait(0.5f);
    }
};

TEST_F(TalentsTest, TheScheduleRepeatsItsLastSixteenStepsAndTheirPriceKeepsRising) {
    EXPECT_EQ(Skills().PriceUpgradeCurrent, Cost(1));
    struct Case {
        int upgrades, step;
        float price;
    };
    // Carried across the cases, so they must stand in rising order: the case of 48 only adds 15
    // advances to the 33 already made.
    int done = 0;
    // The step is upgrades + 1 up to 32, then falls back to 17, and again after 16 more. From 15
    // upgrades on the price is Cost(16) + 10 * (upgrades - 15), so 33 upgrades give step 18 and
    // 180 on top.
    for (const Case& c :
         {Case{15, 16, Cost(16)}, Case{16, 17, Cost(16) + 10}, Case{31, 32, Cost(16) + 160},
          Case{32, 17, Cost(16) + 170}, Case{33, 18, Cost(16) + 180}, Case{48, 17, Cost(16) + 330}}) {
        for (; done < c.upgrades; ++done) PanelSkill::AdvanceSchedule();
        SCOPED_TRACE(c.upgrades);
        EXPECT_EQ(Skills().clickCurrent, c.step);
        EXPECT_EQ(Skills().PriceUpgradeCurrent, c.price);
    }
}

TEST_F(TalentsTest, ARollFlashesOneToThreeThenTwoToFourThenOneOrTwoCellsOfEachGroup) {
    std::set<std::vector<int>::size_type> lengths;
    for (int roll = 0; roll < 300; ++roll) {
        const std::vector<int> cells = PanelSkill::RollList();
        lengths.insert(cells.size());
        ASSERT_GE(cells.size(), 4u);
        ASSERT_LE(cells.size(), 9u);
        // The projection turns a cell into its group number, so only the order of the groups
        // counts: 3, 1, 7, 5, 12 passes.
        EXPECT_TRUE(std::ranges::is_sorted(cells, {}, [](int cell) {
            return cell < 5 ? 0 : cell < 11 ? 1 : 2;
        }));
        EXPECT_TRUE(std::ranges::all_of(cells, [](int cell) { return cell >= 0 && cell <= 13; }));
        EXPECT_GE(std::ranges::count_if(cells, [](int cell) { return cell < 5; }), 1);
        EXPECT_GE(std::ranges::count_if(cells, [](int cell) { return cell >= 5 && cell < 11; }), 2);
        EXPECT_GE(std::ranges::count_if(cells, [](int cell) { return cell >= 11; }), 1);
    }
    // Length 4 needs the smallest count in all three groups at once, and 9 the largest. The many
    // rolls are there to meet even these.
    EXPECT_EQ(lengths, (std::set<std::vector<int>::size_type>{4, 5, 6, 7, 8, 9}));
}

TEST_F(TalentsTest, ARarityWithEveryTalentFullDrawsFromAllThatAreNot) {
    // Step 16 names the third rarity only.
    Skills().clickCurrent = 16;
    ASSERT_EQ(Tables().listStatUpgradeSkill[15].Derk, std::vector<int>{3});
    // With 11, 12 and 13 full, the rarity that step 16 names has nothing left to raise, so the
    // draw must widen to the talents below 11.
    for (int talent : {11, 12, 13}) Skills().levelStatSkill[talent] = Tables().listStatSkill[talent].MaxLevel;
    for (int draw = 0; draw < 50; ++draw) EXPECT_LT(PanelSkill::ChooseTalent(), 11);
    // One open talent is enough to end the widening, and it is then the sole candidate.
    Skills().levelStatSkill[12] = 0;
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(PanelSkill::ChooseTalent(), 12);
}

TEST_F(TalentsTest, ACellShowsItsValueAsAPercentBelowOne) {
    struct Case {
        float increase;
        int level;
        const char* text;
    };
    // The value is increase times level: 0.02 * 3 reads +6%. An increase of exactly 1 already
    // counts as a plain number. 0.29 has no exact binary form, so cutting off instead of rounding
    // could show 28.
    for (const Case& c :
         {Case{0.02f, 3, "+6%"}, Case{5, 3, "+15"}, Case{0.29f, 1, "+29%"}, Case{1, 2, "+2"}}) {
        StatSkill row;
        row.Increase = c.increase;
        EXPECT_EQ(UISkillPiece::ValueText(row, c.level), c.text);
    }
}

TEST_F(TalentsTest, AnUpgradeIsPaidAtThePressAndItsTalentRisesOnceTheRollEnds) {
    OpenTab(1000);
    const UISkillPiece& cell = *Tab().listUISkillPiece[2];
    EXPECT_FALSE(Shown(cell.Main));
    driver->Press("Content/Upgrade");
    EXPECT_EQ(Currency().Coin(), 1000 - Cost(1));
    EXPECT_EQ(Skills().clickCurrent, 2);
    EXPECT_EQ(Upgrades(), 1);
    EXPECT_EQ(Skills().levelStatSkill[2], 0);
    EXPECT_FALSE(Tab().btnUpgrade->Enabled());
    // A tap at the disabled button's place must not charge a second time while the roll runs.
    driver->Tap(Driver::ScreenPoint(Tab().btnUpgrade->node()));
    EXPECT_EQ(Currency().Coin(), 1000 - Cost(1));
    Wait(2.5f);
    // The first step names talent 2.
    EXPECT_EQ(Skills().levelStatSkill[2], 1);
    EXPECT_TRUE(Shown(cell.Main));
    EXPECT_TRUE(Driver::Shows("LV.1"));
    EXPECT_TRUE(Tab().btnUpgrade->Enabled());
    EXPECT_EQ(PendingGrants::Count(), 0u);
}

TEST_F(TalentsTest, ARollCutShortStillRaisesItsTalentOnce) {
    for (const std::string leave : {"tab", "background", "quit"}) {
        SCOPED_TRACE(leave);
        // The pass before leaves step 2 and talent 2 at level 1, so each pass has to start from a
        // fresh group.
        Skills() = DataStatSkillGroup::FirstRun();
        SaveGame::Save(TYPE_SAVE::SKILL_GOUP);
        OpenTab(1000);
        driver->Press("Content/Upgrade");
        Wait(0.3f);
        if (leave == "tab") {
            driver->Press("TabBar/Row/Battle");
            Wait(0.5f);
        } else if (leave == "background") {
            driver->SetInBackground(true);
            Step();
            // Checked before the return to the foreground: going to the background must itself
            // settle the roll.
            EXPECT_EQ(Skills().levelStatSkill[2], 1);
            driver->SetInBackground(false);
        } else {
            Restart();
            LoadProfile();
        }
        EXPECT_EQ(Skills().levelStatSkill[2], 1);
        Wait(2);
        // The second look, after the roll's usual end, would catch a level given twice.
        EXPECT_EQ(Skills().levelStatSkill[2], 1);
        EXPECT_EQ(PendingGrants::Count(), 0u);
    }
}

TEST_F(TalentsTest, TooFewCoinsOfferTheWholePriceInGems) {
    Currency().SetGem(100);
    OpenTab(20);
    driver->Press("Content/Upgrade");
    Wait(0.3f);
    driver->Press("Buy");
    // Five coins of price cost one gem. At a price of 100, 20 gems would go, and the 20 coins held
    // are not counted towards it.
    EXPECT_EQ(Currency().Gem(), 100 - Cost(1) / 5);
    EXPECT_EQ(Currency().Coin(), 20);
    EXPECT_EQ(Skills().clickCurrent, 2);
    Wait(2.5f);
    EXPECT_EQ(Skills().levelStatSkill[2], 1);
}

}  // namespace
}  // namespace cog
