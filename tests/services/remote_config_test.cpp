#include "services/config.h"
#include "services/firebase_remote_config.h"
#include "services_fixture.h"

namespace cog {
namespace {

class RemoteTest : public ServicesTest {};

TEST_F(RemoteTest, ThreeFailedFetchesEndTheWaitOnTheBuiltInValues) {
    Start();
    Wait(1);
    EXPECT_EQ(Count("remote", "fetch"), 3);
    EXPECT_EQ(Count("remote", "set_defaults"), 1);
    EXPECT_EQ(Count("ads", "second_initialize"), 1) << "the wait is over before its timer";
    EXPECT_TRUE(Config::ACTIVE_CHECK_TYPE_USER);
    EXPECT_EQ(AdsController::CAPPING_TIME_INTER_BY_REWARD_VIDEO_NOW, 10);
    EXPECT_EQ(Config::TYPE_USER_NOW, Config::TYPE_USER_FREE);
}

TEST_F(RemoteTest, AServerWithoutKeysGivesTheDefaultsAndAsksForConsentAtTimeScaleZero) {
    StandIns::Scripts().remote = RemoteScript::Values;
    Start();
    Wait(0.5f);
    EXPECT_FALSE(Config::ACTIVE_CHECK_TYPE_USER);
    // An answer without the key gives 1 here, while the failed fetches of the test above leave 10.
    EXPECT_EQ(AdsController::CAPPING_TIME_INTER_BY_REWARD_VIDEO_NOW, 1);
    EXPECT_TRUE(Config::ENABLE_GMA_FLAG_GDPR);
    ASSERT_TRUE(driver->Shows("Your privacy"));
    EXPECT_EQ(Time::Scale(), 0);
    // The second network is held back until the player has answered the popup, which also holds
    // time at scale 0.
    EXPECT_EQ(Count("ads", "second_initialize"), 0);
    driver->Press("Agree");
    Step(3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Count("ads", "second_initialize"), 1);
    EXPECT_EQ(Count("analytics", "set_consent"), 1);
}

TEST_F(RemoteTest, AStalledFetchEndsTheWaitAfterSixSeconds) {
    StandIns::Scripts().remote = RemoteScript::Stall;
    Start();
    // 5.8 seconds, then 6.2 in total, bracket the limit of six.
    Wait(5.8f);
    EXPECT_EQ(Count("ads", "second_initialize"), 0);
    Wait(0.4f);
    EXPECT_EQ(Count("ads", "second_initialize"), 1);
    EXPECT_EQ(Count("remote", "fetch"), 1);
}

TEST_F(RemoteTest, FetchedNumbersAreCutAndGuarded) {
    StandIns::Scripts().remote = RemoteScript::Values;
    // 4294967299 is 2^32 + 3, so keeping its low 32 bits gives 3. The negative time and 1e300,
    // which is beyond the range of a float, are not taken over.
    StandIns::Scripts().remoteValues = {{"cf_count_view_get_ads_1", std::int64_t{4294967299}},
                                        {"cf_inter_time_auto_ingame", -3.0},
                                        {"cf_tile_win_rate_e", 1e300},
                                        {"cf_active_debug_log", true},
                                        {"cf_gma_flag_gdpr", false}};
    Start();
    Wait(0.5f);
    EXPECT_EQ(Config::COUNT_VIEW_GET_ADS_1, 3);
    EXPECT_EQ(Config::TIME_INTER_AUTO_INGAME, 29);
    EXPECT_EQ(Config::TILE_WIN_RATE_E, 0.6f);
    EXPECT_TRUE(Config::ACTIVE_DEBUG_LOG);
    EXPECT_EQ(FirebaseRemoteConfig::Defaults().size(), 44u);
}

TEST_F(RemoteTest, AFetchAfterTheWaitStillReevaluatesTheUser) {
    StandIns::Scripts().remote = RemoteScript::Stall;
    Start();
    // This passes the six seconds, so the user has been evaluated once before the second fetch.
    Wait(6.5f);
    EXPECT_TRUE(Config::InitedDetectUser);
    StandIns::Scripts().remote = RemoteScript::Values;
    StandIns::Scripts().remoteValues = {{"cf_active_check_type_user", false}, {"cf_gma_flag_gdpr", false}};
    FirebaseRemoteConfig::Instance().FetchDataAsync();
    Wait(0.5f);
    EXPECT_FALSE(Config::ACTIVE_CHECK_TYPE_USER);
    EXPECT_TRUE(Config::isActiveInter) << "evaluated again, with the policy off";
    EXPECT_EQ(Count("ads", "second_initialize"), 1) << "the second network starts once";
}

}  // namespace
}  // namespace cog
