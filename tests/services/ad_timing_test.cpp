#include "engine/base/clock.h"
#include "services/app_open_ad_manager.h"
#include "services/config.h"
#include "services/max_ads_controller.h"
#include "services/popup_gdpr.h"
#include "services_fixture.h"

namespace cog {
namespace {

/// A player whose policy allows every format, with ads that close by themselves.
class TimingTest : public ServicesTest {
protected:
    // Runs before Start in each test, so the game starts under these settings; a test that needs
    // others overrides them first.
    TimingTest() {
        Config::ACTIVE_CHECK_TYPE_USER = false;
        StandIns::Scripts().interstitial = AdScript::Close;
        StandIns::Scripts().rewarded = AdScript::Close;
    }

    // A show is logged during the call itself, so comparing the counts needs no frame in between.
    // A false result is only about timing if an ad was loaded, so wait for one first.
    bool TryInter(bool popupBack = false) {
        const int before = Count("analytics", "interstitial_show");
        Front().ShowInterAd({}, "ClickHome_PopUPSetting", popupBack);
        return Count("analytics", "interstitial_show") > before;
    }

    void WaitForInter() {
        ASSERT_TRUE(driver->WaitUntil([this] { return Front().wrapper().IsInterAvailable(); }));
    }

    // Moves only the wall clock; no frames run, so loads and other waits make no progress.
    void SetWall(DateTime time) { driver->clock().wall = time; }

    /// Leaves the app and comes back; answers how many app-open ads have shown so far.
    int ReturnToApp() {
        // Both changes come without a frame between them; the half second afterwards lets an ad
        // open. The count is a running total, so a second ad gives 2.
        driver->SetInBackground(true);
        driver->SetInBackground(false);
        Wait(0.5f);
        return Count("attribution", "af_appopen_displayed");
    }
};

TEST_F(TimingTest, InterstitialsKeepTheirCappingGapOnTheLocalClock) {
    Start();
    WaitForInter();
    Wait(1);
    ASSERT_TRUE(TryInter());
    EXPECT_FALSE(TryInter()) << "inside the gap";
    Wait(0.5f);
    WaitForInter();
    // This is the moment until which interstitials are held back, about one capping interval after
    // the last one closed.
    const DateTime until = AdsController::TimeShowInterstitial();
    EXPECT_NEAR(until.SecondsSince(Clock::LocalNow()), AdsController::CAPPING_TIME_INTER_BY_INTER_NOW, 1);
    // The gap ends strictly after the stored moment, so being equal to it is still too early.
    SetWall(until);
    EXPECT_FALSE(TryInter()) << "at the very instant";
    // The gap is kept as a moment and not as time passed, so a clock set back by 60 s lengthens
    // the wait by as much.
    SetWall(until.AddSeconds(-60));
    Wait(0.1f);
    EXPECT_FALSE(TryInter()) << "the clock set back delays it";
    SetWall(until.AddSeconds(0.01));
    // The same instant refuses the popup-back request and accepts the plain one, so the refusal
    // comes from the switch and not from the gap.
    EXPECT_FALSE(TryInter(true)) << "popup-back requests need their switch";
    EXPECT_TRUE(TryInter(false));
}

TEST_F(TimingTest, AnAppOpenCloseKeepsALaterGap) {
    Start();
    const DateTime later = Clock::LocalNow().AddSeconds(10);
    // The end of the gap is put ten seconds ahead, and closing an app-open ad must not bring it
    // forward.
    AdsController::SetTimeShowInterstitial(later);
    Front().CloseAOAShow();
    EXPECT_EQ(AdsController::TimeShowInterstitial(), later);
    Front().CloseInterShow();
    EXPECT_NEAR(AdsController::TimeShowInterstitial().SecondsSince(Clock::LocalNow()), 10, 0.01);
    // Closing an interstitial sets the gap anew even when that shortens it: about 10 s left become
    // 2.
    AdsController::CAPPING_TIME_INTER_BY_INTER_NOW = 2;
    Front().CloseInterShow();
    EXPECT_NEAR(AdsController::TimeShowInterstitial().SecondsSince(Clock::LocalNow()), 2, 0.01) << "replaced";
}

TEST_F(TimingTest, TheAppOpenAdShowsOnReturnButNotOnTheReturnFromAnAd) {
    Start();
    AppOpenAdManager& manager = AppOpenAdManager::Instance();
    ASSERT_TRUE(driver->WaitUntil([&] { return manager.IsAdAvailable(); }));
    // Outlasts the ten-second first-load watchdog, so the opening is over before the first return.
    Wait(11);
    EXPECT_EQ(ReturnToApp(), 1);
    ASSERT_TRUE(driver->WaitUntil([&] { return manager.IsAdAvailable(); }));
    WaitForInter();
    Wait(10);
    ASSERT_TRUE(TryInter());
    // The interstitial closes by itself in this time, and its closing counts as coming back to the
    // app.
    Wait(0.5f);
    EXPECT_EQ(Count("attribution", "af_appopen_displayed"), 1) << "coming back from the ad shows none";
    EXPECT_TRUE(Config::showInterOnPause) << "but arms the next return";
    EXPECT_EQ(ReturnToApp(), 2);

    // An ad four hours old is replaced, not shown.
    ASSERT_TRUE(driver->WaitUntil([&] { return manager.IsAdAvailable(); }));
    // Four hours are 14,400 s. Only the wall clock jumps, so the loaded ad ages without any frames
    // running.
    driver->clock().wall = driver->clock().wall.AddSeconds(4 * 3600);
    EXPECT_EQ(ReturnToApp(), 2);
    EXPECT_TRUE(driver->WaitUntil([&] { return manager.IsAdAvailable(); })) << "a new one loads";
}

TEST_F(TimingTest, ARewardedAdWatchedInTheOpeningLeavesTheAppOpenAdForTheNextReturn) {
    // The policy keeps app-open ads off until the first view makes the player known; the first app-open
    // ad then loads while the first-load watchdog is still waiting.
    Config::ACTIVE_CHECK_TYPE_USER = true;
    // Replaces the fixture's Close, since the test needs the reward to be earned.
    StandIns::Scripts().rewarded = AdScript::Reward;
    Start();
    ASSERT_TRUE(driver->WaitUntil([this] { return Front().IsRewardedVideoAvailable(""); }));
    // Guards the premise: app-open ads must still be off when the rewarded ad starts.
    ASSERT_FALSE(Config::isActiveAOA_Switch);
    bool earned = false;
    Front().ShowRewardedVideo(Callback<bool>(Owner::Process(), [&](bool value) { earned = value; }), {},
                              "X2Speed");
    AppOpenAdManager& manager = AppOpenAdManager::Instance();
    ASSERT_TRUE(driver->WaitUntil([&] { return manager.IsAdAvailable(); }, 3));
    Wait(0.5f);
    constexpr float kFirstLoadWatchdog = 10;
    // If loading ever took longer than this, the test would no longer cover the opening, so it
    // stops here.
    ASSERT_LT(Time::Now(), kFirstLoadWatchdog) << "still inside the opening";
    EXPECT_TRUE(earned);
    EXPECT_EQ(Count("ads", "second_show"), 0) << "no app-open ad right after the rewarded one";

    // The return from that ad came while app-open ads were still off, so it armed nothing: the first real
    // return arms the flag and the one after it brings the ad.
    EXPECT_EQ(ReturnToApp(), 0);
    EXPECT_EQ(ReturnToApp(), 1);
}

TEST_F(TimingTest, FailedLoadsRetryWithAGrowingDelay) {
    // The delay doubles with each failure and stops growing at 64 s: 3 failures give 2 x 2 x 2 =
    // 8, and 7 would give 128 but stay at 64.
    const std::pair<int, float> delays[] = {{1, 2}, {2, 4}, {3, 8}, {6, 64}, {7, 64}, {20, 64}};
    for (const auto& [failures, seconds] : delays) EXPECT_EQ(MaxAdsController::RetryDelay(failures), seconds);
    StandIns::Scripts().rewarded = AdScript::None;
    Start();
    Wait(10);
    const int loads = Count("ads", "load");
    EXPECT_EQ(Front().wrapper().rewardedRetryAttempt, 3) << "failures at about 0.3, 2.7 and 7 s";
    // Changed before the fourth attempt. The third failure at about 7 s brings a delay of 8 s, so
    // that attempt falls at about 15 s, within the 19 s waited in all.
    StandIns::Scripts().rewarded = AdScript::Close;
    Wait(9);
    EXPECT_GT(Count("ads", "load"), loads);
    // A successful load clears the count, so the next failure starts again from the shortest
    // delay.
    EXPECT_EQ(Front().wrapper().rewardedRetryAttempt, 0);
    EXPECT_TRUE(Front().IsRewardedVideoAvailable(""));
}

TEST_F(TimingTest, TheBannerShowsOnlyWhenItsSwitchesAndTheBuyerAllow) {
    struct Case {
        bool remoteSwitch, removed, shown;
    };
    // The order matters: the rows share one running game and the purchase is not undone, so the
    // row that removes ads comes last.
    for (const Case& test : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        Config::ENABLE_BANNER_ACTIVE = test.remoteSwitch;
        if (test.removed) Config::SetRemoveAd();
        // Only the first row starts the services, after its switch is set; later rows change the
        // switch while the game runs.
        if (!AdsController::instance) Start();
        Wait(11);
        EXPECT_EQ(StandIns::Banners().bottom, test.shown) << test.remoteSwitch << test.removed;
        // An explicit request must not get past the switches, so the result stays the same.
        Front().ShowBannerAd();
        Step();
        EXPECT_EQ(StandIns::Banners().bottom, test.shown);
        Front().HideBannerAd();
        Step();
        EXPECT_FALSE(StandIns::Banners().bottom);
        // Asks for the banner again after hiding it, so that the next row depends on its switches
        // alone.
        AdsController::isCallShowBanner = true;
    }
}

TEST_F(TimingTest, TheConsentPopupIsAskedOncePerInstallAndEitherAnswerStartsTheAds) {
    Start(true);
    EXPECT_TRUE(driver->Shows("May we use data"));
    // Being asked is recorded as soon as the popup shows, before any answer, and the ads wait
    // meanwhile.
    EXPECT_EQ(Storage::Prefs().Get<int>("showGDPR", 0), 1);
    EXPECT_EQ(Count("ads", "initialize"), 0);
    driver->Press("No, thanks");
    Step(3);
    // A refusal is stored as 2, and the ads are still initialised, once.
    EXPECT_EQ(Storage::Prefs().Get<int>(PopupGDPR::kConsentKey, 0), 2);
    EXPECT_EQ(Count("ads", "initialize"), 1);
    EXPECT_FALSE(driver->Shows("May we use data"));

    // The saved preferences outlive the restart, which is what keeps the popup from asking again.
    Restart();
    Sdk::UseStandIns();
    Start(true);
    EXPECT_FALSE(driver->Shows("May we use data"));
}

}  // namespace
}  // namespace cog
