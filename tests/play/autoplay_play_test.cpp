#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "autoplay/autoplayer.h"
#include "play/battle_play.h"

namespace cog {
namespace {

using Varn::SaveGame;

class AutoplayRun : public BattlePlay, public testing::WithParamInterface<Policy> {};

/// A battle of the opening chapters takes a few minutes of a player's time, no less and no more.
constexpr float kShortestBattle = 120, kLongestBattle = 480;

TEST_P(AutoplayRun, ANewPlayerWinsTheFirstTwoChaptersAtTheFirstTryByTouchAlone) {
    AutoplayOptions options;
    options.policy = GetParam();
    options.chapters = 2;
    std::ostringstream lines;
    Autoplayer player(*play, options, lines);

    ASSERT_EQ(player.Run(), AutoplayEnd::Won) << player.Reason() << "\n" << lines.str();
    ASSERT_EQ(player.Battles().size(), 2u) << lines.str();
    for (int chapter = 1; chapter <= 2; ++chapter) {
        const BattleRecord& battle = player.Battles()[chapter - 1];
        SCOPED_TRACE(lines.str());
        EXPECT_EQ(battle.chapter, chapter);
        EXPECT_TRUE(battle.won);
        EXPECT_EQ(battle.wavesCleared, battle.waveTotal);
        EXPECT_GT(battle.baseHp, 0);
        EXPECT_GE(battle.seconds, kShortestBattle);
        EXPECT_LE(battle.seconds, kLongestBattle);
    }
    EXPECT_THAT(lines.str(), testing::StartsWith("chapter  1  try  1  won   waves  5/ 5"));
    // The board's lesson was followed to its end and both wins were paid.
    EXPECT_EQ(SaveGame::dataInGame.tut, 2);
    EXPECT_EQ(SaveGame::dataInGame.ChapterCurrent, 3);
}

INSTANTIATE_TEST_SUITE_P(Policies, AutoplayRun, testing::Values(Policy::Careless, Policy::Thoughtful),
                         [](const testing::TestParamInfo<Policy>& info) {
                             return info.param == Policy::Careless ? "Careless" : "Thoughtful";
                         });

/// A wave takes longer than this player's patience, so it gives up inside the first one, saying what it saw.
using AutoplayPatience = BattlePlay;

TEST_F(AutoplayPatience, APlayerThatSeesNothingMoveOnGivesUpAndSaysWhatHoldsTheWave) {
    AutoplayOptions options;
    options.stuckAfter = 4;
    options.stuckShot = testing::TempDir() + "autoplay-stuck.png";
    std::ostringstream lines;
    Autoplayer player(*play, options, lines);

    ASSERT_EQ(player.Run(), AutoplayEnd::Stuck) << player.Reason();
    EXPECT_TRUE(player.Battles().empty());
    EXPECT_THAT(player.Reason(), testing::StartsWith("stuck in SigmaScene for 4 s"));
    EXPECT_THAT(player.Reason(), testing::HasSubstr("\"gameState\":\"RUNWAVE\""));
    EXPECT_THAT(player.Reason(), testing::HasSubstr("the wave still counts on"));
    EXPECT_TRUE(std::filesystem::exists(options.stuckShot));
}

}  // namespace
}  // namespace cog
