/*
 * Follows the splash to its two ways out: a new player lands in wave 1 of level 1, a returning one
 * on the home screen.
 */
#include "play/battle_play.h"

namespace cog {
namespace {

TEST_F(BattlePlay, ANewPlayerGoesFromTheSplashStraightIntoTheFirstBattle) {
    Wait(1.5f);
    EXPECT_TRUE(Driver::Shows("COGWARDEN"));
    EXPECT_EQ(Scenes::CurrentName(), "Start");
    ReachBattle();
    EXPECT_EQ(GamePlayManager::level, 1);
    EXPECT_EQ(GamePlayManager::waveCurrent, 1);
    EXPECT_FALSE(Driver::Shows("COGWARDEN"));
}

TEST_F(BattlePlay, AReturningPlayerGoesFromTheSplashToTheHomeScreen) {
    Step();
    // Set after the first step but before the splash picks the next scene.
    Varn::SaveGame::dataInGame.ChapterCurrent = 2;
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::CurrentName() == LoadScene::kHome; }, kToBattle));
    EXPECT_EQ(LogCount("is not part of this build"), 0);
}

}  // namespace
}  // namespace cog
