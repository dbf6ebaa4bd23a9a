/*
 * Asks for rewarded ads through the front controller and checks the answer, the frame it comes in,
 * and what is logged and stored. Ask sends a request whose callback fills heard; a test then steps
 * or waits and reads the result. The outcome comes from a script, from buttons pressed on the ad,
 * or from reports the test sends itself. An ad has to be ready before a request can show one, so
 * most tests call WaitForRewarded first.
 */
#include <optional>
#include <vector>

#include "core/manager_event.h"
#include "core/manager_game.h"

#include "engine/base/clock.h"
#include "sdk/stand_in_ads.h"
#include "services/config.h"
#include "services/config_ids_ads.h"
#include "services/max_ads_controller.h"
#include "services_fixture.h"

namespace cog {
namespace {

/// What a rewarded request heard, and in which frame.
struct Heard {
    // A count and not a flag, so that a second answer to one request shows up as 2.
    int count = 0;
    // Empty until an answer comes, which keeps "no answer" apart from an answer of false.
    std::optional<bool> value;
    // Stays at -1 until the callback runs, so a request without an answer cannot pass the
    // later-frame check.
    std::int64_t frame = -1;
};

class AdsTest : public ServicesTest {
protected:
    // The first view makes the player known, and app-open ads may then show; they close by themselves here.
    AdsTest() { StandIns::Scripts().interstitial = AdScript::Close; }

    // Clears heard before the request goes out, so an answer given inside the call is still
    // counted and a test can catch it. The returned reference is to the member, whose contents
    // change as later frames run.
    Heard& Ask(std::string_view where = "Get Revive") {
        heard = {};
        // Taken before the call: an answer in the same frame then equals asked and fails the
        // greater-than check.
        asked = Time::Frame();
        Front().ShowRewardedVideo(Callback<bool>(Owner::Process(),
                                                 [this](bool earned) {
                                                     heard.count += 1;
                                                     heard.value = earned;
                                                     heard.frame = Time::Frame();
                                                 }),
                                  {}, where);
        return heard;
    }

    Heard heard;
    std::int64_t asked = 0;
};

TEST_F(AdsTest, EveryRewardedRequestAnswersOnceOnALaterFrame) {
    struct Case {
        AdScript script;
        bool earned;
    };
    Start();
    for (const Case& test :
         {Case{AdScript::Reward, true}, Case{AdScript::Close, false}, Case{AdScript::Fail, false}}) {
        ASSERT_TRUE(WaitForRewarded());
        // Set once an ad is ready and just before the request, so each pass shows its ad under its
        // own script.
        StandIns::Scripts().rewarded = test.script;
        Ask();
        EXPECT_EQ(heard.count, 0) << "answered inside the call";
        Wait(2);
        EXPECT_EQ(heard.count, 1);
        EXPECT_EQ(heard.value, test.earned);
        EXPECT_GT(heard.frame, asked);
        EXPECT_FALSE(StandIns::IsCovering());
    }
    // Three ads were asked for but one was earned; the close and the failure add neither an event
    // nor a stored count.
    EXPECT_EQ(Count("analytics", "rewarded_video_show"), 1);
    EXPECT_EQ(Storage::Prefs().Get<int>("kel_count_rewarded_ads", 0), 1);
}

TEST_F(AdsTest, NoAdOrRewardedOffStillAnswersFalse) {
    StandIns::Scripts().rewarded = AdScript::None;
    Start();
    Wait(1);
    Ask();
    Step();
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(heard.value, false);
    EXPECT_EQ(Count("attribution", "af_rewarded_zenthic"), 1);
    EXPECT_EQ(Count("analytics", "rv_show"), 0);

    // Drops the calls of the first request, so the empty attribution log below speaks for the
    // second one alone.
    ServiceLog::Clear();
    Config::isActiveVideoReward = false;
    Ask();
    // Ask has reset heard, so 0 means that nothing was answered inside the call, and the false
    // after the step is a new answer.
    EXPECT_EQ(heard.count, 0);
    Step();
    EXPECT_EQ(heard.value, false);
    EXPECT_TRUE(Calls("attribution").empty()) << "a format that is off sends nothing";
    EXPECT_FALSE(Front().IsRewardedVideoAvailable(""));
}

/// Notes the game speed at each announcement of a change.
struct SpeedListener final : Component {
    // Reads the scale during the event, which shows what a listener finds at that moment and not a
    // value set afterwards.
    void Hear() { heard.push_back(ManagerGame::TIME_SCALE()); }
    std::vector<float> heard;
};

TEST_F(AdsTest, TheViewerFinishesOrClosesEarlyAndPlayGoesOn) {
    Start();
    const Ref<SpeedListener> speed = Add<SpeedListener>();
    // Registered before the ad opens, so the list takes in both the stop and the return to normal
    // speed.
    ManagerEvent::RegEvent(EventCMD::CHANGE_SPEED_GAME, {speed.Get(), &SpeedListener::Hear});
    ASSERT_TRUE(WaitForRewarded());
    Ask();
    Wait(1);
    ASSERT_TRUE(driver->Shows("Reward in"));
    EXPECT_TRUE(StandIns::IsCovering());
    EXPECT_EQ(ManagerGame::TIME_SCALE(), 0) << "play stands still under the ad";
    EXPECT_EQ(speed->heard, std::vector<float>{0}) << "walkers hear that play stands still";
    EXPECT_FALSE(Driver::CanPress("Continue"));
    // One second has passed already, so a further full countdown is sure to go beyond its end.
    Wait(StandInMediation::kRewardedSeconds);
    EXPECT_TRUE(driver->Shows("Reward earned!"));
    driver->Press("Continue");
    Wait(0.2f);
    EXPECT_EQ(heard.value, true);
    EXPECT_FALSE(StandIns::IsCovering());
    EXPECT_EQ(ManagerGame::TIME_SCALE(), 1);
    // Guards the next line, since back() on an empty vector is undefined.
    ASSERT_FALSE(speed->heard.empty());
    EXPECT_EQ(speed->heard.back(), 1) << "and that it goes on";

    ASSERT_TRUE(WaitForRewarded());
    Ask();
    Wait(1);
    driver->Press("Rewarded/Close");
    Wait(0.2f);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(heard.value, false);
    EXPECT_FALSE(StandIns::IsCovering());
    // The clock is read 0.2 seconds of waiting after the close, so the time left is a little under
    // the full cap; one second of slack covers that.
    EXPECT_GE(AdsController::TimeShowInterstitial(),
              Clock::LocalNow().AddSeconds(AdsController::CAPPING_TIME_INTER_BY_REWARD_VIDEO_NOW - 1));
}

TEST_F(AdsTest, AnEarnedRewardSurvivesACloseReportedFirst) {
    Start();
    ASSERT_TRUE(WaitForRewarded());
    MaxAdsController& wrapper = Front().wrapper();
    Ask("X2 Chip");
    // The service reports the close, then the reward, in one frame.
    MediationSdk& mediation = Sdk::Mediation();
    const AdInfo info{"Local", "cw-rewarded-main", "REWARDED", "X2 Chip", 0};
    StandIns::Answer(false);
    // A close alone means no reward, so an answer given inside this call would be false. The
    // reward comes in the same frame, and the single answer has to be true.
    mediation.rewarded.hidden(info.adUnitIdentifier, info);
    mediation.rewarded.rewardReceived(info.adUnitIdentifier, info);
    Wait(0.2f);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(heard.value, true);
    // The held callback must be empty by now, or a later ad could answer this request again.
    EXPECT_FALSE(wrapper.mOnRewardedAdCompleted);
    EXPECT_EQ(Count("analytics", "rewarded_video_show"), 1);
}

TEST_F(AdsTest, TheSecondNetworkStandsInWhenTheFirstHasNothing) {
    AdSettings settings = ConfigIdsAds::Ads();
    // Without a unit id the first network has no rewarded ad to offer. The settings go in before
    // Start, so that start-up already works with them.
    settings.rewardedUnit.clear();
    ConfigIdsAds::SetAds(settings);
    StandIns::Scripts().rewarded = AdScript::Reward;
    Start();
    // Its pending load runs once the first-load watchdog has passed.
    ASSERT_TRUE(WaitForRewarded());
    // Ten seconds of engine time must have gone by; an ad that was ready sooner would fail here.
    EXPECT_GE(Time::Now(), 10);
    Ask();
    Wait(1);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(heard.value, true);
    EXPECT_EQ(Count("ads", "second_show"), 1);
    EXPECT_EQ(Count("analytics", "rewarded_video_show"), 1);
}

}  // namespace
}  // namespace cog
