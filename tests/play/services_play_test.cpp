#include <nlohmann/json.hpp>

#include "playtest/playtest.h"
#include "sdk/sdk.h"
#include "sdk/stand_in.h"
#include "support/engine_test.h"

namespace cog {
namespace {

class ServicesPlay : public EngineTest {
protected:
    // The scene is chosen before Restart so that the new run opens on it, and Playtest is built on
    // the driver afterwards.
    ServicesPlay() {
        options.scene = "Start";
        Restart();
        playtest = std::make_unique<Playtest>(*driver);
    }

    Json Run(std::string_view line) { return playtest->Run(line); }

    std::unique_ptr<Playtest> playtest;
};

TEST_F(ServicesPlay, ANewPlayerIsAskedOnceAndTheGameGoesOn) {
    Step(2);
    ASSERT_TRUE(driver->Shows("May we use data"));
    Run("press Agree");
    EXPECT_FALSE(driver->Shows("May we use data"));
    EXPECT_TRUE(driver->WaitUntil([] { return Scenes::CurrentName() != "Start"; }, 15));
}

TEST_F(ServicesPlay, ServiceScriptsTheStandInsAndEventsListsTheCalls) {
    EXPECT_EQ(Run("service rewarded close")["ok"], true);
    EXPECT_EQ(StandIns::Scripts().rewarded, AdScript::Close);
    EXPECT_EQ(Run("service store stall")["ok"], true);
    EXPECT_EQ(StandIns::Scripts().store, StoreScript::Stall);
    // Giving values also switches the remote script to Values; the two keys become two entries.
    EXPECT_EQ(Run(R"(service remote {"cf_active_check_type_user": false, "cf_inter_level_show": 3})")["ok"],
              true);
    EXPECT_EQ(StandIns::Scripts().remote, RemoteScript::Values);
    EXPECT_EQ(StandIns::Scripts().remoteValues.size(), 2u);
    // A rewarded ad can pay out but an interstitial cannot, so the word is refused and the error
    // lists those accepted.
    const Json refused = Run("service interstitial reward");
    EXPECT_EQ(refused["ok"], false);
    EXPECT_NE(refused["error"].get<std::string>().find("manual, close, fail, none"), std::string::npos);
    EXPECT_EQ(Run("service nothing manual")["ok"], false);

    // Throws away the calls made since the start, so that exactly the two recorded next are
    // returned.
    Run("events");
    ServiceLog::Record("analytics", "level_start", {{"level", std::string("2")}, {"n", std::int64_t{3}}});
    ServiceLog::Record("attribution", "af_inters_zenthic");
    const Json events = Run("events")["events"];
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["service"], "analytics");
    EXPECT_EQ(events[0]["params"].dump(), R"({"level":"2","n":3})");
    EXPECT_EQ(events[1]["name"], "af_inters_zenthic");
    EXPECT_TRUE(Run("events")["events"].empty());
}

TEST_F(ServicesPlay, RemindersAreScheduledOnceTheAdsStart) {
    // Marks the consent question as already asked, so the ads can start without anyone pressing a
    // button.
    Run("putpref showGDPR 1");
    Wait(1);
    int sent = 0;
    const Json answer = Run("events");
    for (const Json& event : answer["events"]) {
        // The comparison adds 1 for each notification sent and 0 for other calls.
        sent += event["service"] == "notifications" && event["name"] == "send";
    }
    EXPECT_GE(sent, 18);
}

}  // namespace
}  // namespace cog
