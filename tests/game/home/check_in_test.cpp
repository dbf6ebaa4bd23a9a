/*
 * Plays the seven-day calendar, its chests and the gift popup from the home screen. The tests
 * press the real buttons, change the saved calendar directly to move days on, and reopen the popup
 * to see the new state.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/home/check_in.h"
#include "game/home/home_fixture.h"

namespace cog {
namespace {

using Varn::SaveGame;

class CheckInTest : public HomeTest {
protected:
    static DataCheckIn& Calendar() { return SaveGame::dataCheckIn; }
    static PopUpCheckIn& Popup() { return *UIHome::ins->popUpCheckIn; }

    void Open() {
        Enter(2);
        driver->Press("Left/CheckIn");
        Wait(0.3f);
    }

    void Reopen() {
        driver->Press("CheckIn/Frame/Close");
        Wait(0.3f);
        driver->Press("Left/CheckIn");
        Wait(0.3f);
    }

    static std::string DayText(int cell) { return Popup().listUICheckIn[cell]->txtDay->GetText(); }
    static bool Taken(int cell) { return Shown(Popup().listUICheckIn[cell]->bgClaim); }
};

TEST_F(CheckInTest, TodayIsPaidOnceAndTheWeekMovesOnOneCellADay) {
    Open();
    EXPECT_EQ(DayText(0), "TODAY");
    for (int cell = 1; cell < 7; ++cell) EXPECT_EQ(DayText(cell), "DAY " + std::to_string(cell + 1));
    // Day 2 is not due yet and pays nothing, and the second press on day 1 pays nothing more, so
    // the sum stays at 100.
    driver->Press("Day2");
    driver->Press("Day1");
    driver->Press("Day1");
    Wait(kLanded);
    EXPECT_EQ(Currency().Coin(), 100);
    EXPECT_EQ(Calendar().dayCurrent, 1);
    EXPECT_TRUE(Taken(0));

    Calendar().ResetDayInWeek();
    Reopen();
    EXPECT_TRUE(Taken(0));
    EXPECT_EQ(DayText(1), "TODAY");
    EXPECT_FALSE(Taken(1));

    // The value 6 is the last of the seven weekdays. After the next reset the second cell is still
    // today, since one day has been paid so far.
    Calendar().dayInWeek = 6;
    Calendar().ResetDayInWeek();
    Reopen();
    EXPECT_EQ(DayText(1), "TODAY");
    EXPECT_TRUE(Taken(0));
}

TEST_F(CheckInTest, TheFifthDayOpensTheFirstChestWhichPaysOnceEvenWhenTheGameQuitsAtOnce) {
    // Four days are done, so the press below makes it five and the chest becomes claimable; its
    // button shows only after a reopen.
    Calendar().dayCurrent = 4;
    Open();
    driver->Press("Day1");
    EXPECT_EQ(Calendar().reward[0], ClaimFlag::kClaimable);
    EXPECT_FALSE(Shown(Popup().listReward[0]->btnClaim));
    Wait(kLanded);
    Reopen();
    EXPECT_TRUE(Shown(Popup().listReward[0]->btnClaim));
    // Read after the daily pay has landed, so that the difference is the chest's 300 alone.
    const float coins = Currency().Coin();
    driver->Press("Chest1");
    EXPECT_EQ(Calendar().reward[0], ClaimFlag::kClaimed);
    driver->Press("Chest1");
    // There is no wait before the restart: the reward has to be saved on the press, not when its
    // coins land.
    Restart();
    LoadProfile();
    // 300 coins and 20 gems.
    EXPECT_EQ(Currency().Coin(), coins + 300);
    EXPECT_EQ(Currency().Gem(), 20);
    EXPECT_EQ(Calendar().reward[0], ClaimFlag::kClaimed);
}

TEST_F(CheckInTest, TheBarStaysFullPastItsLastDay) {
    const std::vector<float> values{0.1f, 0.2f, 0.3f};
    struct Case {
        int days;
        float fill;
    };
    // The fill for n days is entry n - 1: one day gives 0.1 and three give 0.3. Zero days or an
    // empty list give 0, and 4 or 45 days stay at the last entry.
    for (const Case& c : {Case{0, 0}, Case{1, 0.1f}, Case{3, 0.3f}, Case{4, 0.3f}, Case{45, 0.3f}}) {
        EXPECT_EQ(PopUpCheckIn::FillFor(values, c.days), c.fill) << c.days;
    }
    EXPECT_EQ(PopUpCheckIn::FillFor({}, 3), 0);
}

TEST_F(CheckInTest, GiftsShowWhichAreTakenAndTheTimeToNewOnes) {
    // At index 7 every gift is taken: all marks show, the bar stands at entry 6 and the warning is
    // off.
    SaveGame::dataGift.index = 7;
    Enter(2);
    driver->Press("Right/Gift");
    Wait(0.3f);
    const PopUpGift& gifts = *UIHome::ins->popUpGift;
    for (const Ref<Node>& marks : gifts.listIconLock) EXPECT_TRUE(Shown(marks->Child(1)));
    EXPECT_EQ(gifts.slider->fillAmount, gifts.listValSlider[6]);
    EXPECT_FALSE(Shown(UIHome::ins->panelMakeup->warningGift));
    // The fraction is dropped, not rounded: 11045.7 s reads 03:04:05.
    EXPECT_EQ(CountdownText(3 * 3600 + 4 * 60 + 5.7), "03:04:05");
}

}  // namespace
}  // namespace cog
