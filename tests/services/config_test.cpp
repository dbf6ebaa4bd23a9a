/*
 * Checks the policy that sorts players into types and turns ad formats on or off by play time,
 * wins, losses, purchases and views. The fixture runs the first type check, and Play then puts one
 * level at a time through Config, counting the start, moving the clock and calling the given end.
 * Tests read back the type, the time budget and the stored counters. Some write these values
 * directly to begin from a chosen case.
 */
#include "services/config.h"
#include "engine/storage/storage.h"
#include "services/ads_controller.h"
#include "support/engine_test.h"

namespace cog {
namespace {

// A missing key reads as 0, so a check against 0 cannot tell an absent counter from a stored zero.
int Pref(std::string_view key) { return Storage::Prefs().Get<int>(key, 0); }

class PolicyTest : public EngineTest {
protected:
    // Puts each test in the fresh-install state: the free type with a budget of 10 seconds.
    PolicyTest() { Config::FirstCheckTypeUser(); }

    /// A level that takes `seconds` of play.
    void Play(float seconds, void (*end)()) {
        // The start has to be counted before the clock moves, so that the end sees the given
        // seconds as the length of the level. No frames run in between.
        Config::AddCountLevelStartSum();
        driver->clock().sinceBoot += seconds;
        end();
    }
};

TEST_F(PolicyTest, AFreshInstallMayOnlySeeRewardedAdsAndTheBanner) {
    EXPECT_EQ(Config::TYPE_USER_NOW, Config::TYPE_USER_FREE);
    EXPECT_EQ(Config::COUNT_TIME_INGAME, 10);
    EXPECT_TRUE(Config::isActiveBanner);
    EXPECT_FALSE(Config::isActiveInter || Config::isActiveAOA || Config::isActiveAOA_Switch);
    EXPECT_TRUE(Config::isActiveVideoReward);
    EXPECT_EQ(Pref("kel_first_setup_type_user"), 1);
    EXPECT_FALSE(Config::canCheckFirstAOA);
}

TEST_F(PolicyTest, ALostFirstLevelSpendsTheBudgetAndDropsTheFreePlayer) {
    Play(25, &Config::AddCountLevelLoseSum);
    EXPECT_EQ(Config::TYPE_USER_NOW, Config::TYPE_USER_FREE_2);
    // 25 seconds against a budget of 10 leave 0, not -15.
    EXPECT_EQ(Config::COUNT_TIME_INGAME, 0);
    EXPECT_TRUE(Config::isActiveBanner && Config::isActiveInter);
    EXPECT_EQ(Pref("active_first_down_time"), 1);
    EXPECT_EQ(Pref("kel_type_user"), Config::TYPE_USER_FREE_2);
}

TEST_F(PolicyTest, AWinningPlayerGetsOneCheckWaitThenDrops) {
    Play(25, &Config::AddCountLevelWinSum);
    EXPECT_EQ(Config::TYPE_USER_NOW, Config::TYPE_USER_FREE);
    // The budget is spent here too, but a win rate of 1 in 1 earns a wait: the budget goes back to
    // 10 and the win counter to 0.
    EXPECT_EQ(Config::COUNT_TIME_INGAME, 10);
    EXPECT_EQ(Pref("kel_count_check_wait"), 1);
    EXPECT_EQ(Pref("kel_count_level_win_e"), 0);
    // 4 and 8 seconds together overspend the 10. The wait has been used, so the player drops
    // despite winning both levels.
    Play(4, &Config::AddCountLevelWinSum);
    Play(8, &Config::AddCountLevelWinSum);
    EXPECT_EQ(Config::TYPE_USER_NOW, Config::TYPE_USER_FREE_2);
    EXPECT_EQ(Pref("kel_count_check_wait"), 0);
    EXPECT_EQ(Pref("kel_count_check_wait_sum"), 1);
}

TEST_F(PolicyTest, AWinRateOfExactlyTheThresholdDrops) {
    // 3 of 5 is 0.6 in floats, which is not above 0.6.
    Storage::Prefs().Set("kel_count_level_win_e", 2);
    Storage::Prefs().Set("kel_count_level_lose_e", 2);
    // 12 seconds overspend the budget of 10 and so bring on the rate check, and this win turns the
    // preset 2 and 2 into 3 of 5.
    Play(12, &Config::AddCountLevelWinSum);
    EXPECT_EQ(Config::TYPE_USER_NOW, Config::TYPE_USER_FREE_2);
}

TEST_F(PolicyTest, PurchasesAndViewsMoveTheType) {
    struct Case {
        int from;
        bool purchase;
        int n;
        int to;
    };
    // Views lift types 5 and 6 to 3 at two, and types 5 and 3 to 4 at four, while 1, 4 and 7
    // ignore them. A first purchase gives type 1 and a second lifts 1 or 3 to 2. Type 2 stays
    // where it is.
    const Case cases[] = {
        {5, false, 1, 5}, {5, false, 2, 3}, {5, false, 4, 4}, {3, false, 4, 4}, {3, false, 3, 3},
        {6, false, 1, 5}, {6, false, 2, 3}, {4, false, 9, 4}, {1, false, 9, 1}, {7, false, 9, 7},
        {5, true, 1, 1},  {6, true, 1, 1},  {1, true, 1, 1},  {1, true, 2, 2},  {2, true, 9, 2},
        {3, true, 2, 2},  {7, true, 1, 1},  {4, true, 1, 1},
    };
    for (const Case& test : cases) {
        Config::TYPE_USER_NOW = test.from;
        Config::CheckActionBuyView(test.purchase, test.n);
        EXPECT_EQ(Config::TYPE_USER_NOW, test.to)
            << "type " << test.from << (test.purchase ? " buys" : " views") << " with n = " << test.n;
    }
    EXPECT_TRUE(Config::isFirstCheckUserDone);

    // The thresholds can be changed at run time. With this one at 1, a single view moves type 5,
    // which stayed put in the table above.
    Config::COUNT_VIEW_GET_ADS_1 = 1;
    Config::TYPE_USER_NOW = 5;
    Config::CheckActionBuyView(false, 1);
    EXPECT_EQ(Config::TYPE_USER_NOW, Config::TYPE_USER_ADS_2);
    // Now one purchase is too few for the purchase type, so type 6 moves to the free type and not
    // to 1 as in the table.
    Config::COUNT_PURCHASE_GET_PURCHASE_1 = 2;
    Config::TYPE_USER_NOW = 6;
    Config::CheckActionBuyView(true, 1);
    EXPECT_EQ(Config::TYPE_USER_NOW, Config::TYPE_USER_FREE);

    // 9 is no known type: it is left as it is and an error is logged.
    Config::TYPE_USER_NOW = 9;
    Config::CheckActionBuyView(true, 1);
    EXPECT_EQ(Config::TYPE_USER_NOW, 9);
    EXPECT_TRUE(TakeError("ERROR  : 9"));
}

TEST_F(PolicyTest, APurchaseCountsOnceAndExtendsTheBudget) {
    Config::AddCountPurchase();
    EXPECT_EQ(Pref("kel_count_purchase"), 1);
    // The bonus is added to the 10 seconds still left; it does not replace them.
    EXPECT_EQ(Config::COUNT_TIME_INGAME, 10 + Config::SECOND_BUY_PURCHASE_ADD);
    EXPECT_EQ(Config::TYPE_USER_NOW, Config::TYPE_USER_PURCHASE_1);
    EXPECT_FALSE(Config::isActiveInter);
    EXPECT_EQ(AdsController::CAPPING_TIME_INTER_BY_INTER_NOW,
              Config::CAPPING_PURCHASE_USER_TIME_INTER_BY_INTER);
}

TEST_F(PolicyTest, DropsFromTwoThreeOrFourRefillTheBudget) {
    for (const auto& [from, to, refill] : {std::tuple{2, 1, 10}, std::tuple{1, 7, 0}, std::tuple{4, 3, 10}}) {
        Config::TYPE_USER_NOW = from;
        // A loss after 5 seconds overspends a budget of 3, so each pass forces a drop. Going from
        // 2 to 1 or from 4 to 3 gives 10 seconds back, while going from 1 to 7 leaves 0.
        Config::COUNT_TIME_INGAME = 3;
        Play(5, &Config::AddCountLevelLoseSum);
        EXPECT_EQ(Config::TYPE_USER_NOW, to);
        EXPECT_EQ(Config::COUNT_TIME_INGAME, refill) << "from " << from;
    }
}

TEST_F(PolicyTest, CountersStopAtTheirLimit) {
    Storage::Prefs().Set("kel_count_level_win_sum", Config::MAX_VALUE_RATE_WIN);
    Play(8, &Config::AddCountLevelWinSum);
    EXPECT_EQ(Pref("kel_count_level_win_sum"), Config::MAX_VALUE_RATE_WIN);
    // At the limit the play time is not charged either: 8 seconds would have left 2.
    EXPECT_EQ(Config::COUNT_TIME_INGAME, 10);
    Storage::Prefs().Set("kel_count_rewarded_ads", Config::MAX_VALUE_RATE_WIN);
    Config::AddCountRewardedAds();
    EXPECT_EQ(Pref("kel_count_rewarded_ads"), Config::MAX_VALUE_RATE_WIN);
}

TEST_F(PolicyTest, WithThePolicyOffEveryFormatMayShow) {
    Config::ACTIVE_CHECK_TYPE_USER = false;
    Config::CheckSetActiveAds();
    EXPECT_TRUE(Config::isActiveBanner && Config::isActiveInter && Config::isActiveAOA_Switch);
    // Even with the policy off, this flag still follows canCheckFirstAOA, unlike the three above.
    EXPECT_EQ(Config::isActiveAOA, Config::canCheckFirstAOA);
}

}  // namespace
}  // namespace cog
