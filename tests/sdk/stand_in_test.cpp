/*
 * Checks the local replacements for the outside services and the log that records calls to them.
 * Answers are queued and arrive on later frames, so a test asks first, then steps or waits, and
 * only then looks at what its callbacks collected. The log has two readers: Take gives the calls
 * not yet taken, while All lists whatever is still kept in memory.
 */
#include <fstream>

#include "engine/assets/assets.h"
#include "sdk/sdk.h"
#include "sdk/service_log.h"
#include "sdk/stand_in.h"
#include "support/engine_test.h"

namespace cog {
namespace {

class StandInTest : public EngineTest {
protected:
    StandInTest() { StandIns::EnsureHost(); }
};

TEST_F(StandInTest, TheLogKeepsOrderAndKindsAndGoesToDisk) {
    // The names are deliberately out of alphabetical order: parameters must keep the order given,
    // and text, whole numbers and fractions must keep their kinds, both in memory and in the file.
    ServiceLog::Record("analytics", "a", {{"z", std::string("text")}, {"a", std::int64_t{5}}, {"m", 0.5}});
    ServiceLog::Record("store", "b");
    const std::vector<ServiceCall> calls = ServiceLog::Take();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].params,
              (ServiceParams{{"z", std::string("text")}, {"a", std::int64_t{5}}, {"m", 0.5}}));
    EXPECT_TRUE(ServiceLog::Take().empty());
    // Taking moves a reading position and removes nothing, so both calls are still listed.
    EXPECT_EQ(ServiceLog::All().size(), 2u);
    std::ifstream file(Assets::DataFolder() + "/services.jsonl");
    std::string first;
    std::getline(file, first);
    EXPECT_EQ(first, R"({"service":"analytics","name":"a","params":{"z":"text","a":5,"m":0.5}})");
}

TEST_F(StandInTest, MemoryKeepsOnlyTheLatestCallsAndTakeStillGivesEachOnce) {
    // Numbers the events from the second argument upwards: record(3, 7) would log 7, 8 and 9.
    const auto record = [](std::size_t count, std::size_t from) {
        for (std::size_t i = from; i < from + count; ++i)
            ServiceLog::Record("analytics", "event", {{"n", static_cast<std::int64_t>(i)}});
    };
    const auto number = [](const ServiceCall& call) { return std::get<std::int64_t>(call.params[0].value); };
    record(10, 0);
    ASSERT_EQ(ServiceLog::Take().size(), 10u);
    // Fills the memory completely after ten earlier calls, which pushes out numbers 0 to 9. What
    // remains runs from 10 to kCallsKept + 9.
    record(ServiceLog::kCallsKept, 10);
    const std::vector<ServiceCall> all = ServiceLog::All();
    ASSERT_EQ(all.size(), ServiceLog::kCallsKept);
    EXPECT_EQ(number(all.front()), 10);
    EXPECT_EQ(number(all.back()), static_cast<std::int64_t>(ServiceLog::kCallsKept + 9));
    // What was taken before the oldest were dropped is not given again, nor is any untaken call lost.
    const std::vector<ServiceCall> fresh = ServiceLog::Take();
    ASSERT_EQ(fresh.size(), ServiceLog::kCallsKept);
    EXPECT_EQ(number(fresh.front()), 10);
    // Three more calls drop three old ones that were already taken, so Take must go on at
    // kCallsKept + 10 without repeating or skipping.
    record(3, ServiceLog::kCallsKept + 10);
    const std::vector<ServiceCall> later = ServiceLog::Take();
    ASSERT_EQ(later.size(), 3u);
    EXPECT_EQ(number(later.front()), static_cast<std::int64_t>(ServiceLog::kCallsKept + 10));
}

TEST_F(StandInTest, AnswersComeOnALaterFrameAndAnAnswerCanAskAgain) {
    std::vector<std::int64_t> frames;
    const std::int64_t asked = Time::Frame();
    // With no delay given, the answer comes one frame after the request. The inner request is made
    // on that frame with a delay of 2, so asked + 1 is followed by asked + 3.
    StandIns::Later([&] {
        frames.push_back(Time::Frame());
        StandIns::Later([&] { frames.push_back(Time::Frame()); }, 2);
    });
    // Nothing may run inside the call to Later itself, since callers rely on returning before
    // their answer comes.
    EXPECT_TRUE(frames.empty());
    Step(4);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{asked + 1, asked + 3}));
}

TEST_F(StandInTest, AnEmptyUnitFailsToLoadAndAnAdCannotOpenOverAnother) {
    MediationSdk& ads = Sdk::Mediation();
    std::vector<std::string> heard;
    ads.rewarded.loadFailed.Add(Owner::Process(), [&](const std::string& unit, const AdError& error) {
        heard.push_back(unit + ":" + error.name);
    });
    ads.interstitial.displayFailed.Add(
        Owner::Process(),
        [&](const std::string& unit, const AdError&, const AdInfo&) { heard.push_back(unit + ":display"); });
    ads.interstitial.loaded.Add(
        Owner::Process(), [&](const std::string& unit, const AdInfo&) { heard.push_back(unit + ":loaded"); });
    ads.LoadRewarded("");
    ads.LoadInterstitial("i");
    Wait(0.5f);
    // The interstitial has loaded by now, so the consent view already on screen is what makes the
    // show fail.
    StandIns::Open({StandInView::Consent, "", "", 0, {}, {}});
    ads.ShowInterstitial("i", "p");
    Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{":INVALID_AD_UNIT_ID", "i:loaded", "i:display"}));
}

TEST_F(StandInTest, TheConsentFormAnswersOnceAndOnlyOncePerInstall) {
    SecondNetworkSdk& network = Sdk::SecondNetwork();
    int answers = 0;
    // Only answers without an error are counted.
    network.LoadAndShowConsentFormIfRequired([&](const SdkError& error) { answers += !error; });
    ASSERT_NE(StandIns::Current(), nullptr);
    EXPECT_EQ(StandIns::Current()->view, StandInView::Consent);
    // Even with false as the answer, the callback reports no error and ads may be requested.
    StandIns::Answer(false);
    Step();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(network.CanRequestAds());
    // The second request opens no form but still calls back on the next step, so a caller waiting
    // for the answer is not left hanging.
    network.LoadAndShowConsentFormIfRequired([&](const SdkError& error) { answers += !error; });
    EXPECT_EQ(StandIns::Current(), nullptr);
    Step();
    EXPECT_EQ(answers, 2);
}

TEST_F(StandInTest, MinimisingTheWindowIsTheAppLeaving) {
    std::vector<bool> states;
    Sdk::SecondNetwork().appStateChanged.Add(Owner::Process(),
                                             [&](bool foreground) { states.push_back(foreground); });
    // Leaving reports false and returning reports true, both before any frame is stepped.
    driver->SetInBackground(true);
    driver->SetInBackground(false);
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace cog
