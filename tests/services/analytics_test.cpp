/*
 * Calls the level, day and revenue functions and compares what reaches the service log and the
 * stored counters. Most tests start the services, wait a moment, and then look up the latest call
 * of a name through ParamsOf. Where the exact list of calls matters, the log is cleared first to
 * drop the start-up events. The day tests set the wall clock by hand before each call.
 */
#include "services/config.h"
#include "services/config_ids_ads.h"
#include "services/firebase_manager.h"
#include "services/purchaser_manager.h"
#include "services_fixture.h"

namespace cog {
namespace {

class AnalyticsTest : public ServicesTest {
protected:
    // Gives an empty list when nothing was logged under that name, so a missing event fails the
    // comparison instead of reading through null. When an event was sent several times, the latest
    // one counts. The parameters are copied and outlive a cleared log.
    static ServiceParams ParamsOf(std::string_view service, std::string_view name) {
        const ServiceCall* call = Last(service, name);
        return call ? call->params : ServiceParams{};
    }
};

TEST_F(AnalyticsTest, LevelEventsCarryTheirNamesKindsAndFailCounts) {
    Start();
    Wait(0.2f);
    ServiceLog::Clear();
    FirebaseManager::LogLevelStart(3);
    FirebaseManager::LogLevelLose(301, 42);
    FirebaseManager::LogLevelQuit(301, 7);
    // The start sends the first two names, the loss the next two, and the quit just the last
    // level_fail.
    const std::vector<std::string> expected = {"checkpoint_level_3", "level_start", "check_level_Lose_301",
                                               "level_fail", "level_fail"};
    EXPECT_EQ(Names("analytics"), expected);
    EXPECT_EQ(ParamsOf("analytics", "level_start"),
              (ServiceParams{{"level", std::string("3")}, {"level_str", std::string("level_3")}}));
    EXPECT_EQ(ParamsOf("analytics", "check_level_Lose_301"),
              (ServiceParams{{"time", std::int64_t{42}}, {"failcount", std::int64_t{1}}}));
    // This is the level_fail of the quit. Its failcount is 2 because a loss and a quit raise the
    // same counter, kept per level.
    EXPECT_EQ(ParamsOf("analytics", "level_fail"), (ServiceParams{{"level", std::string("301")},
                                                                  {"failcount", std::int64_t{2}},
                                                                  {"level_str", std::string("level_301")}}));
    EXPECT_EQ(Storage::Prefs().Get<int>("level_fail_count_301", 0), 2);
}

TEST_F(AnalyticsTest, OnlyANewBestLevelIsAttributed) {
    Start();
    Wait(0.2f);
    // With the best at 5, a win at 5 only equals it and sends nothing to attribution, while a win
    // at 6 beats it.
    Config::SetLevelBest(5);
    FirebaseManager::LogLevelWin(5, 30);
    EXPECT_EQ(Count("attribution", "af_level_achieved"), 0);
    FirebaseManager::LogLevelWin(6, 30);
    EXPECT_EQ(ParamsOf("attribution", "af_level_achieved"), (ServiceParams{{"level", std::string("6")}}));
    EXPECT_EQ(ParamsOf("analytics", "level_complete"),
              (ServiceParams{{"level", std::string("6")},
                             {"timeplayed", std::int64_t{30}},
                             {"level_str", std::string("level_6")}}));
    // The wave comes first and the level second: (4, 6) becomes wave_complete_4_level_6.
    ConfigIdsAds::LogEventWaveComplete(4, 6);
    EXPECT_EQ(Calls("analytics").back().name, "wave_complete_4_level_6");
}

TEST_F(AnalyticsTest, WhileTheServiceIsOffLevelsStillCountForThePolicy) {
    // Start is left out on purpose of the case: the stored sum still goes up, but no checkpoint
    // event is sent.
    FirebaseManager::LogLevelStart(1);
    EXPECT_EQ(Storage::Prefs().Get<int>("kel_count_level_start_sum", 0), 1);
    EXPECT_EQ(Count("analytics", "checkpoint_level_1"), 0);
}

TEST_F(AnalyticsTest, TheFirstOpenDayIsAFileTimeAndRetentionCountsCalendarDays) {
    // Half an hour before midnight, so that one more hour changes the date although far less than
    // 24 hours have passed.
    driver->clock().wall = *DateTime::From(2025, 1, 1, 23, 30);
    Start();
    Wait(0.2f);
    // A file time counts 100-nanosecond ticks from the start of 1601. These are 13380163200
    // seconds, which is 2025-01-01 00:00 in UTC terms, so the day is stored and the 23:30 is
    // dropped.
    EXPECT_EQ(Storage::Prefs().Get<std::string>("time_first_open_game", ""), "133801632000000000");
    EXPECT_EQ(ParamsOf("analytics", "set_user_property"),
              (ServiceParams{{"name", std::string("days_played")}, {"value", std::string("1")}}));

    // An hour later it is the next day.
    driver->clock().wall = driver->clock().wall.AddSeconds(DateTime::kSecondsPerHour);
    ServiceLog::Clear();
    // On the new day the first call still sends 1 and the second sends 2. The stored count ends at
    // 2, so the repeated call does not count the day twice.
    Config::CheckRetent();
    Config::CheckRetent();
    const std::vector<ServiceCall> properties = Calls("analytics");
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties[0].params[1].value, ServiceValue(std::string("1")));
    EXPECT_EQ(properties[1].params[1].value, ServiceValue(std::string("2")));
    EXPECT_EQ(Storage::Prefs().Get<int>("count_day_play_game", 0), 2);
}

TEST_F(AnalyticsTest, TheSameDayOfTheYearAYearLaterIsTheSameDay) {
    driver->clock().wall = *DateTime::From(2025, 3, 1, 10);
    // The very first check returns false but does count the day, which is why the stored count is
    // 1 below.
    EXPECT_FALSE(Config::CheckNewDay()) << "no day was counted before";
    // 1 March is day 60 in both 2025 and 2026, and the check does not see the year, so no new day
    // is counted. 2 March is day 61 and is.
    driver->clock().wall = *DateTime::From(2026, 3, 1, 10);
    EXPECT_FALSE(Config::CheckNewDay());
    EXPECT_EQ(Storage::Prefs().Get<int>("count_day_active", 0), 1);
    driver->clock().wall = *DateTime::From(2026, 3, 2, 10);
    EXPECT_TRUE(Config::CheckNewDay());
    EXPECT_EQ(Storage::Prefs().Get<int>("count_day_active", 0), 2);
}

TEST_F(AnalyticsTest, RevenueIsExactDecimalArithmetic) {
    // The share is 0.63, and its two decimals are added to those of the price: 24.99 gives
    // 15.7437, and 5 gives 3.15. Empty text, a decimal comma and a minus sign all give 0.
    const std::pair<const char*, const char*> cases[] = {
        {"24.99", "15.7437"}, {"10.00", "6.3000"}, {"0.99", "0.6237"}, {"5", "3.15"},
        {"0.01", "0.0063"},   {"", "0"},           {"4,99", "0"},      {"-1", "0"}};
    for (const auto& [price, revenue] : cases)
        EXPECT_EQ(PurchaserManager::RevenueText(price), revenue) << price;
}

TEST_F(AnalyticsTest, AdRevenueGoesToBothServicesWithoutTheCountry) {
    Start();
    Wait(0.2f);
    FirebaseManager::LogValueAds("mediation", "Local", "unit-1", "BANNER", "USD", "Banner", "VN", 0.25);
    const ServiceParams params = ParamsOf("analytics", "ad_impression_own");
    // Stops the test before params[4] could be read past the end.
    ASSERT_EQ(params.size(), 6u);
    EXPECT_EQ(params[4], (ServiceParam{"value", 0.25}));
    const ServiceParams revenue = ParamsOf("attribution", "ad_revenue");
    EXPECT_EQ(revenue[0].value, ServiceValue(std::string("monetizationNetworkEx")));
    // Looks at values as well as keys, so the country would also be found under a different key.
    EXPECT_TRUE(std::ranges::none_of(revenue, [](const ServiceParam& p) {
        return p.key == "country_code" || p.value == ServiceValue(std::string("VN"));
    }));
}

}  // namespace
}  // namespace cog
