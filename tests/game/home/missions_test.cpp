/*
 * Checks the missions popup by writing progress into the save data, entering home, and then
 * pressing the popup's buttons as a player would. Claims change the saved flags and points at
 * once, whereas coins are checked after a wait for the flying icons. The tests therefore compare
 * both the saved state and what the screen shows. The weekly countdown is checked directly, as a
 * function of the days gone by.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "game/home/home_fixture.h"
#include "game/home/missions.h"
#include "utilities/ui/just_button.h"

namespace cog {
namespace {

using Varn::SaveGame;

class MissionsTest : public HomeTest {
protected:
    static DataMision& Missions() { return SaveGame::dataMision; }
    static PopUpMision& Popup() { return *UIHome::ins->popUpMision; }

    void Open() {
        driver->Press("Left/Missions");
        Wait(0.3f);
    }

    void Close() {
        driver->Press("Missions/Frame/Close");
        Wait(0.3f);
    }
};

TEST_F(MissionsTest, AnUnfinishedMissionShowsHowFarItIsAndItsButtonClosesThePopup) {
    // Lists count from 0 and the row names from 1, so entry 1 is the row "Daily2". Its 3 of 8 must
    // show both as text and as a bar filled to 0.375.
    Missions().listDataMisionDaily[1] = 3;
    Enter(2);
    Open();
    const UIMisionPiece& merges = *Popup().listUIMisionDaily[1];
    EXPECT_TRUE(Driver::Shows("3/8"));
    EXPECT_EQ(merges.imgFillAmount->fillAmount, 3.f / 8);
    driver->Press("Daily2/Button");
    Wait(0.3f);
    EXPECT_FALSE(Driver::Shows("3/8"));
    // The button of an unfinished mission leads away from the popup and must not pay.
    EXPECT_EQ(Currency().Coin(), 0);
}

TEST_F(MissionsTest, AFinishedMissionPaysItsPointsAtOnceAndItsCoinsWhenTheyLand) {
    Missions().listDataMisionDaily[0] = 2;
    // The progress and the claim flag are separate lists, so a finished mission is prepared by
    // setting both before home is entered.
    Missions().listDataRewardDaily[0] = ClaimFlag::kClaimable;
    Enter(2);
    Open();
    EXPECT_TRUE(Shown(Popup().warningTabDaily));
    // The finished row asks for its claim only; the unfinished one beside it only says where to go.
    for (const auto& [row, label] : {std::pair{"Daily1", "Claim"}, std::pair{"Daily2", "Go"}}) {
        std::vector<std::string> shown;
        for (const ScreenItem& text : Driver::Texts()) {
            if (text.path.find(std::string(row) + "/Button") != std::string::npos) shown.push_back(text.text);
        }
        EXPECT_EQ(shown, std::vector<std::string>{label}) << row;
    }
    driver->Press("Daily1/Button");
    // Checked with no wait after the press: points, flag, row and tab warning change with the
    // claim itself. Just the 40 coins wait for their icons to land.
    EXPECT_EQ(Missions().pointCurrent, 10);
    EXPECT_EQ(Missions().listDataRewardDaily[0], ClaimFlag::kClaimed);
    EXPECT_FALSE(Shown(&Popup().listUIMisionDaily[0]->node()));
    EXPECT_FALSE(Shown(Popup().warningTabDaily));
    Wait(kLanded);
    EXPECT_EQ(Currency().Coin(), 40);
}

TEST_F(MissionsTest, TheTrackOpensTheRewardsThePointsReachAndPaysEachOnce) {
    // Rewards at 50 points (150 coins), 120 (2 keys), 200, 300 and 400.
    Missions().pointCurrent = 130;
    Enter(2);
    // Opening the popup is what unlocks track rewards, so several visits before the claim show
    // that repeating it neither unlocks more nor pays anything.
    for (int visit = 0; visit < 3; ++visit) {
        Open();
        Close();
    }
    Open();
    // 130 points pass the marks at 50 and 120 but not the one at 200, so two entries stand at 1,
    // ready to claim, and the rest stay 0.
    EXPECT_EQ(Missions().listDataRewardMain, (std::vector<int>{1, 1, 0, 0, 0}));
    // The bar moves to its place over time, so its fill is read after it has had time to arrive.
    Wait(1.1f);
    EXPECT_EQ(Popup().imgProgress->fillAmount, Popup().listValProgress[2]);
    EXPECT_TRUE(Shown(Popup().listIconWarning[1]));
    EXPECT_FALSE(Popup().listBtnMisionMain[2]->Enabled());
    // The point is taken once, before the first tap, so the second tap hits the same spot even
    // though the first has already claimed the reward. The total of 150 coins shows that one tap
    // paid.
    const Vec2 first = Driver::ScreenPoint(Popup().listBtnMisionMain[0]->node());
    driver->Tap(first);
    driver->Tap(first);
    driver->Press("Reward2");
    Wait(kLanded);
    EXPECT_EQ(Currency().Coin(), 150);
    EXPECT_EQ(Gear().numberKeySilver, 2);
    // Claimed entries move from 1 to 2. The unreached ones keep their 0, and with nothing left to
    // claim the warning on the home screen goes out.
    EXPECT_EQ(Missions().listDataRewardMain, (std::vector<int>{2, 2, 0, 0, 0}));
    EXPECT_TRUE(Shown(Popup().listBtnMisionMain[0]->node().Child(1)));
    EXPECT_FALSE(Shown(UIHome::ins->panelMakeup->warningMission));
}

TEST_F(MissionsTest, ATrackRewardOfAnotherKindFliesItsIconsAndPaysNothing) {
    Enter(2);
    Open();
    // Called directly with track entry 4, since none of the rewards claimed above is of this kind.
    // The entry ends as claimed, yet no blueprint is added and no grant stays pending.
    Popup().RewardMision(4, RewardId::kFirstBlueprint, 5);
    Wait(kLanded);
    EXPECT_EQ(Gear().listNumberPrint, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Missions().listDataRewardMain[4], ClaimFlag::kClaimed);
    EXPECT_EQ(PendingGrants::Count(), 0u);
}

TEST_F(MissionsTest, TheWeekShowsTheWholeDaysLeftAndAtLeastOne) {
    struct Case {
        double daysAgo;
        const char* text;
    };
    // Part days are dropped: after 5.5 days 1.5 remain, shown as 1. At 7 days nothing remains and
    // at 9 the rest is negative, and both are raised to 1.
    for (const Case& c :
         {Case{0, "Refresh in 7 day"}, Case{2, "Refresh in 5 day"}, Case{5.5, "Refresh in 1 day"},
          Case{7, "Refresh in 1 day"}, Case{9, "Refresh in 1 day"}}) {
        EXPECT_EQ(PopUpMision::WeeklyText(c.daysAgo), c.text) << c.daysAgo;
    }
}

}  // namespace
}  // namespace cog
