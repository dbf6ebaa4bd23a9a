/*
 * Covers the way into the game: the resets and visit count at start, the running daily countdown,
 * the curtain between scenes and the splash. The start tests write a past visit into the profile,
 * load a scene that holds just GameInit and compare what changed. The scene tests load a small
 * scene with a curtain and read the current scene, the time scale and the log at set times.
 */
#include <gmock/gmock.h>

#include "core/manager_game.h"
#include "engine/storage/storage.h"
#include "engine/tween/tween.h"
#include "game/data/stat_game.h"
#include "game/flow/game_init.h"
#include "game/flow/load_scene.h"
#include "game/flow/splash.h"
#include "services/config.h"
#include "support/profile_test.h"

namespace cog {
namespace {

using Varn::SaveGame;

class StartUpTest : public ProfileTest {
protected:
    /// The profile as a visit `hoursAgo` left it, with its resets `daysAgo`.
    void LastVisit(double hoursAgo, double dailyDaysAgo, double weeklyDaysAgo) {
        // Times are counted back from the driver's simulated clock, so an absence of days needs no
        // waiting.
        const DateTime now = driver->clock().wall;
        SaveGame::dataInGame.lastTime = now.AddSeconds(-hoursAgo * DateTime::kSecondsPerHour);
        SaveGame::dataMision.lastDailyTaskTime = now.AddDays(-dailyDaysAgo);
        SaveGame::dataMision.lastWeeklyTaskTime = now.AddDays(-weeklyDaysAgo);
        // The 3 is a marker: a reset turns it into 0, and anything else leaves it.
        SaveGame::dataMision.listDataMisionDaily.assign(DailyMission::kCount, 3);
        SaveGame::dataMision.listDataMisionWeekly.assign(WeeklyMission::kCount, 3);
        SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
        SaveGame::Save(TYPE_SAVE::MISION);
    }

    /// What the start scene does, with nothing else in it.
    void Start() {
        LoadSceneText(R"([{"name": "Init", "GameInit": {}}])");
        Step();
    }

    static float DaysPlayed() { return SaveGame::dataCollection.listChallangeValue[ChallengeId::kDays]; }
};

TEST_F(StartUpTest, DueResetsHappenOnceWhateverTheAbsence) {
    struct Case {
        double dailyDaysAgo, weeklyDaysAgo;
        bool daily, weekly;
    };
    // The limits are inclusive: exactly 1 day and exactly 7 days are due, while 6.9 days are not.
    // Three days away still add one day played, not three.
    for (const Case& c : {Case{0.5, 6, false, false}, Case{1, 6.9, true, false}, Case{3, 7, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.dailyDaysAgo << " " << c.weeklyDaysAgo);
        LastVisit(1, c.dailyDaysAgo, c.weeklyDaysAgo);
        const float days = DaysPlayed();
        Start();
        EXPECT_EQ(SaveGame::dataMision.listDataMisionDaily[0], c.daily ? 0 : 3);
        EXPECT_EQ(SaveGame::dataMision.listDataMisionWeekly[0], c.weekly ? 0 : 3);
        EXPECT_EQ(DaysPlayed() - days, c.daily ? 1 : 0);
        // After a reset a full day is left; without one the time already gone is taken off, so
        // half a day ago leaves half a day.
        const double expected = c.daily ? GameInit::kDay : GameInit::kDay * (1 - c.dailyDaysAgo);
        EXPECT_NEAR(GameInit::timeRefesh, expected, 1);
    }
}

TEST_F(StartUpTest, AVisitCountsForTheRatingOnlyAfterTheTutorial) {
    struct Case {
        int tut;
        double hoursAgo;
        bool counted, cleared;
    };
    // Before the tutorial is over not even 30 hours count. After it 5 hours count but keep both
    // flags, and 24 hours clear them.
    for (const Case& c : {Case{1, 30, false, false}, Case{4, 5, true, false}, Case{4, 24, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.tut << " " << c.hoursAgo);
        // hourDifference is static and would carry over from the previous case, so an uncounted
        // visit could not be told apart.
        GameInit::hourDifference = 0;
        // These are set before LastVisit because it saves this part of the profile.
        SaveGame::dataInGame.tut = c.tut;
        SaveGame::dataInGame.isPlayIn24h = SaveGame::dataInGame.isShowRateIn24h = true;
        LastVisit(c.hoursAgo, 0, 0);
        Start();
        EXPECT_NEAR(GameInit::hourDifference, c.counted ? c.hoursAgo : 0, 0.01);
        // A counted visit moves lastTime to now; an uncounted one leaves the old time in place.
        EXPECT_EQ(driver->clock().wall.SecondsSince(SaveGame::dataInGame.lastTime) < 1, c.counted);
        EXPECT_EQ(SaveGame::dataInGame.isPlayIn24h, !c.cleared);
        EXPECT_EQ(SaveGame::dataInGame.isShowRateIn24h, !c.cleared);
    }
}

TEST_F(StartUpTest, TheRunningCountdownRenewsMissionsAndGiftsButNotTheCalendar) {
    LastVisit(1, 0, 0);
    Start();
    SaveGame::dataMision.listDataMisionDaily.assign(DailyMission::kCount, 3);
    SaveGame::dataGift.index = 2;
    const int day = SaveGame::dataCheckIn.dayInWeek;
    const float days = DaysPlayed();
    // Half a second is left, so the countdown runs out within the 0.6 s wait below, although the
    // time scale is 0.
    GameInit::timeRefesh = 0.5;
    const Ref<Node> spark = Node::Create("Spark");
    // The 0.3 s move would finish during that wait if it ran on real time; it finishes only after
    // the scale is back at 1.
    Tween::MoveX(*spark, 1, 0.3f).SetManual();
    // Pausing a battle holds what moves on battle time, and not the countdown.
    ManagerGame::SetTimeScale(0);
    Wait(0.6f);
    EXPECT_NEAR(spark->Position().x, 0, 0.001);
    EXPECT_EQ(SaveGame::dataMision.listDataMisionDaily[0], 0);
    EXPECT_EQ(SaveGame::dataGift.index, 0);
    // A renewal during play leaves the check-in day and the days played alone, while a due daily
    // reset at start adds a day played.
    EXPECT_EQ(SaveGame::dataCheckIn.dayInWeek, day);
    EXPECT_EQ(DaysPlayed(), days);
    EXPECT_NEAR(GameInit::timeRefesh, GameInit::kDay, 1);
    ManagerGame::SetTimeScale(1);
    Wait(0.4f);
    EXPECT_EQ(spark->Position().x, 1);
}

class SceneSwitchTest : public ProfileTest {
protected:
    SceneSwitchTest() {
        // The asset is written first so that the switch finds a scene called Next.
        WriteAsset("scenes/Next.json", R"([{"name": "Marker"}])");
        LoadSceneText(R"([{"name": "Pump", "CoreGame": {}}, {"name": "Curtain", "template": "flow/curtain"},
                          {"name": "Here"}])");
        curtain = cog::LoadScene::ins;
    }

    Ref<cog::LoadScene> curtain;
};

TEST_F(SceneSwitchTest, ASwitchBlocksTouchesResetsTheSpeedAndOpensTheScene) {
    ManagerGame::SetTimeScale(2);
    StatGame::TIME_SCALE_BONUS = 1.4f;
    curtain->LoadSceneRandomType("Next", 3);
    EXPECT_TRUE(curtain->IsBlocking());
    EXPECT_EQ(cog::LoadScene::indexTabHome, 3);
    // The scene changes about one second in, and the two waits read the speed just before and just
    // after: 2, then 1.
    Wait(0.9f);
    EXPECT_EQ(ManagerGame::TIME_SCALE(), 2);
    Wait(0.2f);
    EXPECT_EQ(ManagerGame::TIME_SCALE(), 1);
    EXPECT_TRUE(Scenes::FindNode("Marker"));
    EXPECT_TRUE(curtain->IsBlocking());
    Wait(1);
    EXPECT_FALSE(curtain->IsBlocking());
    // The curtain outlives the scene it was loaded with, so it can still open over the new one.
    EXPECT_TRUE(curtain);
}

TEST_F(SceneSwitchTest, AMissingSceneIsReportedAndTheGameStaysWhereItIs) {
    ManagerGame::SetTimeScale(2);
    curtain->LoadSceneRandomType("NoSuchScene", 4);
    EXPECT_FALSE(curtain->IsBlocking());
    Wait(2.5f);
    EXPECT_EQ(ManagerGame::TIME_SCALE(), 2);
    // The tab stays at 2, as the refused switch must not store the 4 it was given.
    EXPECT_EQ(cog::LoadScene::indexTabHome, 2);
    EXPECT_EQ(LogCount("\"NoSuchScene\" is not part of this build"), 1);
    EXPECT_TRUE(Scenes::FindNode("Here"));
    EXPECT_FALSE(curtain->IsBlocking());
}

TEST_F(SceneSwitchTest, TheSplashSendsANewPlayerIntoTheFirstBattle) {
    SaveGame::dataInGame.ChapterCurrent = 1;
    EXPECT_STREQ(SplashScene::FirstScene(), cog::LoadScene::kBattle);
    SaveGame::dataInGame.ChapterCurrent = 2;
    EXPECT_STREQ(SplashScene::FirstScene(), cog::LoadScene::kHome);
}

TEST_F(SceneSwitchTest, TheSplashWaitsTwoSecondsForReadyAdsAndTenForAbsentOnes) {
    struct Case {
        bool adsReady;
        float handOver;
    };
    for (const Case& c : {Case{true, SplashScene::kSettle}, Case{false, SplashScene::kCap}}) {
        SCOPED_TRACE(c.adsReady);
        Config::FIRST_LOAD_ADS_DONE = c.adsReady;
        LoadSceneText(R"([{"name": "Pump", "CoreGame": {}}, {"template": "flow/splash"}])");
        const double start = Time::Now();
        // The log keeps the lines of the first case, so the second one waits for a line beyond
        // this count.
        const int before = LogCount("outtttttttt");
        // The limit of 12 s leaves room above the longer wait of ten seconds.
        ASSERT_TRUE(driver->WaitUntil([&] { return LogCount("outtttttttt") > before; }, 12));
        EXPECT_NEAR(Time::Now() - start, c.handOver, 0.1);
        // At hand-over the splash scene is still open; the battle follows kOutro later.
        EXPECT_EQ(Scenes::CurrentName(), "Inline");
        ASSERT_TRUE(driver->WaitUntil([] { return Scenes::CurrentName() == cog::LoadScene::kBattle; }, 2));
        EXPECT_NEAR(Time::Now() - start, c.handOver + SplashScene::kOutro, 0.1);
    }
}

}  // namespace
}  // namespace cog
