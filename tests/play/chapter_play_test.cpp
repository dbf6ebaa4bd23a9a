#include "play/battle_play.h"

namespace cog {
namespace {

using Varn::SaveGame;

/// A player past the board's tutorial, on the first chapter, who plays every wave with the hero alone.
class ChapterPlay : public BattlePlay {
protected:
    ChapterPlay() : BattlePlay(R"({"tut": 2})") {}

    /// Starts every wave and takes the first card of every level-up, until the battle is won or lost.
    bool PlayOut(float seconds) {
        return driver->WaitUntil(
            [this] {
                if (Driver::CanPress("Battle")) driver->Press("Battle");
                if (Driver::CanPress("Cards/Card0")) driver->Press("Cards/Card0");
                return GamePlayManager::isWin || GamePlayManager::isLose;
            },
            seconds);
    }
};

TEST_F(ChapterPlay, TheFirstChapterIsWonOnceAndPaysItsReward) {
    ReachBattle();
    const float coins = SaveGame::dataCurrencyGroup.Coin();
    const int keys = SaveGame::dataGearGroup.numberKeySilver;
    const int prints = SaveGame::dataGearGroup.listNumberPrint[0];
    ASSERT_TRUE(PlayOut(600));
    ASSERT_TRUE(GamePlayManager::isWin);
    EXPECT_EQ(GamePlayManager::waveCurrent, 6);
    ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Claim"); }, 3));
    EXPECT_TRUE(Driver::Shows("Victory!"));
    EXPECT_TRUE(Driver::Shows("75"));

    Wait(3);
    EXPECT_EQ(SaveGame::dataCurrencyGroup.Coin() - coins, 75);
    EXPECT_EQ(SaveGame::dataGearGroup.numberKeySilver, keys + 1);
    EXPECT_EQ(SaveGame::dataGearGroup.listNumberPrint[0], prints + 4);
    EXPECT_EQ(SaveGame::dataInGame.ChapterCurrent, 2);
    EXPECT_EQ(SaveGame::dataInGame.listStateRewardLevel[0].listIsReward[0], ClaimFlag::kClaimable);
}

TEST_F(ChapterPlay, DoubleSpeedLastsTheBattleAndAPauseHoldsIt) {
    ReachBattle();
    Run("service interstitial close");
    ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Battle"); }, 10));
    driver->Press("Battle");
    ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanPress("X2"); }, 5));
    Run("service rewarded reward");
    driver->Press("X2");
    // Twice the speed times the wave's bonus, which is capped.
    ASSERT_TRUE(driver->WaitUntil([this] { return Battle()["TIME_SCALE"] == 2; }, 3));
    driver->Press("Settings");
    EXPECT_EQ(Battle()["TIME_SCALE"], 0);
    const int wave = GamePlayManager::waveCurrent;
    Wait(10);
    EXPECT_EQ(GamePlayManager::waveCurrent, wave);
    driver->Press("Resume");
    EXPECT_EQ(Battle()["TIME_SCALE"], 2);
    ASSERT_TRUE(driver->WaitUntil([=] { return GamePlayManager::waveCurrent == wave + 1; }, 60));
    EXPECT_EQ(Battle()["TIME_SCALE"], 2);
    EXPECT_FALSE(Driver::CanPress("X2"));
}

}  // namespace
}  // namespace cog
