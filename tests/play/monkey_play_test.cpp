#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>

#include "monkey/monkey.h"
#include "play/battle_play.h"

namespace cog {
namespace {

struct Spoilt {
    const char* key;
    const char* json;
    const char* failure;
};

class MonkeyChecks : public BattlePlay, public testing::WithParamInterface<Spoilt> {};

/// A mid-game profile with one group spoilt before the first frame: the first step's checks must catch it.
TEST_P(MonkeyChecks, ASpoiltProfileFailsTheFirstStepAndSaysWhy) {
    MonkeyOptions options;
    options.profile = Profile::Mid;
    std::ostringstream trace;
    Monkey monkey(*play, options, trace);
    monkey.Prepare();
    Run(fmt::format("put {} {}", GetParam().key, GetParam().json));

    ASSERT_FALSE(monkey.Run());
    EXPECT_EQ(monkey.Tally().steps, 1);
    EXPECT_THAT(monkey.Failure(), testing::StartsWith("step 1 "));
    EXPECT_THAT(monkey.Failure(), testing::HasSubstr(GetParam().failure));
    TakeError("cannot be read");
}

INSTANTIATE_TEST_SUITE_P(
    Groups, MonkeyChecks,
    testing::Values(Spoilt{"DataCurrency", R"({"gem": -3, "coin": 10})", "the saved gems are -3"},
                    Spoilt{"DataCurrency", R"({"gem": 0, "coin": -0.5})", "the saved coins are -0.5"},
                    Spoilt{"DataGear", R"({"numberKeySilver": -2})", "the saved keys are -2"},
                    // A hero that is worn but not owned: the group starts afresh, and says so in the log.
                    Spoilt{"DataCharacter", R"({"idCharacterEquip": 5})", "an error was logged"}));

/// A scene with nothing to press and no way out of it.
using MonkeyWayBack = EngineTest;

TEST_F(MonkeyWayBack, AScreenWithNothingToPressAndNoWayHomeFailsTheRun) {
    LoadSceneText(R"([{"name": "Nothing"}])");
    Playtest play(*driver);
    MonkeyOptions options;
    options.frames = 60 * 60 * 20;
    std::ostringstream trace;
    Monkey monkey(play, options, trace);

    ASSERT_FALSE(monkey.Run());
    EXPECT_THAT(
        monkey.Failure(),
        testing::HasSubstr("the home screen or a battle could not be reached in 0 taps and 720 s; the "
                           "controls were: none"));
    EXPECT_EQ(monkey.Tally().returns, 1);
    EXPECT_LT(monkey.Tally().frames, options.frames);
}

}  // namespace
}  // namespace cog
