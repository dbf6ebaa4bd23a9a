/*
 * Checks the bookkeeping around ads and the cloud wrapper that works without a cloud. Revenue is
 * gathered in static counters until enough impressions have come in, then sent as one summed event
 * and reset. The cloud calls answer at once, except for a task wait, which holds a routine until
 * the task is marked completed. Results are read from the service log and from the classes' static
 * state.
 */
#include "services/ad_side_pieces.h"
#include "services/cloud/q_firebase.h"
#include "services/max_ads_controller.h"
#include "services_fixture.h"
#include "utilities/common/scheduler/step_routine_host.h"

namespace cog {
namespace {

class AdSideTest : public ServicesTest {};

// The routine shares ownership of the task but holds only a reference to the flag, which must
// outlive the routine.
Routine AwaitTask(std::shared_ptr<const QFirebase::Task> task, bool& resumed) {
    co_await QFirebase::Storage::WaitForTask{std::move(task)};
    resumed = true;
}

TEST_F(AdSideTest, BannerRevenueIsReportedOncePerFiveImpressions) {
    Start();
    Wait(0.5f);
    // Start-up makes service calls of its own, so they are cleared before counting.
    ServiceLog::Clear();
    for (int impression = 1; impression <= 5; ++impression) {
        Sdk::Mediation().banner.revenuePaid("cw-banner-main",
                                            {"Local", "cw-banner-main", "BANNER", "Banner", 0.5});
        // Impressions 1 to 4 only add up; the fifth sends 5 x 0.5 = 2.5 and puts the counter back
        // to 0.
        EXPECT_EQ(Count("attribution", "ad_revenue"), impression == 5 ? 1 : 0);
    }
    EXPECT_EQ(Last("attribution", "ad_revenue")->params[3], (ServiceParam{"revenue", 2.5}));
    EXPECT_EQ(MaxAdsController::countImpBanner, 0);
}

TEST_F(AdSideTest, ThresholdEventsSumTheRevenueOfTheirImpressions) {
    const ImpressionData data{"VN", "Local", "unit", "Banner", 0.25, "BANNER"};
    for (int impression = 1; impression <= 10; ++impression) AnalyticsRevenueAds::SendEventAdsThreshold(data);
    // The threshold of 5 is met at impressions 5 and 10, the threshold of 10 at the tenth, where
    // the smaller one is sent first. Each keeps its own sum, so the last event carries 10 x 0.25 =
    // 2.5.
    const std::vector<std::string> expected = {"ad_impression_threshold_5", "ad_impression_threshold_5",
                                               "ad_impression_threshold_10"};
    EXPECT_EQ(Names("analytics"), expected);
    const ServiceParams params = Last("analytics", "ad_impression_threshold_10")->params;
    EXPECT_EQ(params[0], (ServiceParam{"ad_platform", std::string("mediation")}));
    EXPECT_EQ(params[4], (ServiceParam{"value", 2.5}));
    EXPECT_EQ(params[6], (ServiceParam{"country_code", std::string("VN")}));
    // Both the count and the revenue start again from zero once a threshold has been sent.
    EXPECT_EQ(AnalyticsRevenueAds::GetNumberShowAds(5), 0);
    EXPECT_EQ(AnalyticsRevenueAds::GetRevenueCache(10), 0);
    EXPECT_EQ(LogCount("log_number_"), 20);
}

TEST_F(AdSideTest, TheCloudWrapperKeepsWhatItCannotSendAndNobodySignsIn) {
    using QFirebase::QFirebaseManager;
    QFirebaseManager& manager = QFirebaseManager::Instance();
    // False means not sent; the event is put on the failed list instead.
    EXPECT_FALSE(QFirebaseManager::LogEvent("a", "p", 3));
    EXPECT_FALSE(QFirebaseManager::LogEvent("b", {"x", "y"}, std::vector<int>{1, 2}));
    ASSERT_EQ(QFirebaseManager::mFailedEvents.size(), 2u);
    // Whole numbers are stored as floats.
    EXPECT_EQ(QFirebaseManager::mFailedEvents[1].paramValuesNum, (std::vector<float>{1, 2}));
    // Going to the background writes the failed events to the preferences as a JSON list, hence
    // the leading bracket.
    driver->SetInBackground(true);
    driver->SetInBackground(false);
    EXPECT_EQ(Storage::Prefs().Get<std::string>(QFirebaseManager::FAILED_EVENTS, "").front(), '[');
    bool signedIn = false;
    QFirebaseManager::Init([&](bool ok) { signedIn = ok; });
    EXPECT_FALSE(signedIn);
    QFirebaseManager::SigninAnonymously([&](bool ok) { signedIn = ok; });
    EXPECT_TRUE(signedIn) << "the completed task counts as success";
    // The callback's success does not mean that a user exists, so the login state has to be asked
    // separately.
    EXPECT_FALSE(QFirebaseManager::isLogged());
    std::string downloaded = "none";
    // The empty text replaces "none", which shows that the content callback did run.
    QFirebaseManager::DownloadFile(
        {}, [&](std::string content) { downloaded = content; }, [] {}, [] {});
    EXPECT_EQ(downloaded, "");
    EXPECT_TRUE(manager.IsEnabled());
}

TEST_F(AdSideTest, TheCloudTaskWaitHoldsItsRoutineUntilTheTaskEndsAndLogsAFault) {
    // The test keeps a pointer to the same task, so changing it in place below is what the waiting
    // routine notices.
    auto task = std::make_shared<QFirebase::Task>(QFirebase::Task{.completed = false});
    bool resumed = false;
    StepRoutineUtil::StartRoutine(Owner::Process(), AwaitTask(task, resumed));
    Step(3);
    EXPECT_FALSE(resumed);
    *task = {.completed = true, .faulted = true, .error = "object does not exist"};
    Step();
    EXPECT_TRUE(resumed);
    // A fault ends the wait just as success does; the routine resumes and the error goes to the
    // log.
    EXPECT_EQ(LogCount("object does not exist"), 1);
    EXPECT_TRUE(TakeError("object does not exist"));
}

}  // namespace
}  // namespace cog
