#include <fmt/format.h>

#include "game/combat/unit/ally_home.h"
#include "game/combat/unit/i_enemy.h"
#include "game/data/battle_stats.h"
#include "game/data/stat_game.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/gears/gear_manager.h"
#include "play/battle_play.h"

namespace cog {
namespace {

using Varn::SaveGame;

/// The first battle teaches the board: its motor stands on this knot, and the first unit goes to its left.
constexpr int kMotorRow = 3, kMotorColumn = 2;

Vec2 KnotOnScreen(int row, int column) {
    return Driver::ScreenPoint(tolvane::GearManager::instance->KnotAt(row, column)->node());
}

TEST_F(BattlePlay, TheFirstWaveIsWonWithTheTutorialsUnit) {
    ReachBattle();
    driver->Drag(Centre("Strip/Slot1"), KnotOnScreen(kMotorRow, kMotorColumn - 1));
    Wait(1);
    EXPECT_EQ(StatCurrencyInGame::COIN(), 10);
    ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Battle"); }, 3));
    driver->Press("Battle");
    ASSERT_TRUE(driver->WaitUntil([] { return GamePlayManager::gameState == StateGame::RUNWAVE; }, 3));
    // One unit gear touches the motor once.
    EXPECT_FLOAT_EQ(Battle()["TIME_SCALE"].get<float>(), 1.5f);
    ASSERT_TRUE(driver->WaitUntil([] { return GamePlayManager::waveCurrent == 2; }, 60));
    Wait(2);
    const Json battle = Battle();
    EXPECT_EQ(battle["gameState"], "ENDWAVE");
    EXPECT_EQ(battle["baseHp"], AllyHome::kHitPoints);
    // A coin for each of the three kills, and the next wave's row pays 14.
    EXPECT_EQ(battle["COIN"], 10 + 3 + 14);
    EXPECT_EQ(battle["TIME_SCALE"], 1);
    EXPECT_TRUE(Driver::Shows("2/5"));
}

/// A player who has finished the board's tutorial and still plays the first chapter.
class DefeatPlay : public BattlePlay {
protected:
    DefeatPlay() : BattlePlay(R"({"tut": 2})") {}

    /// Starts a wave and sends in more than the base can hold, which the wave then waits for.
    void Overrun() {
        ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Battle"); }, 10));
        driver->Press("Battle");
        ASSERT_TRUE(driver->WaitUntil([] { return GamePlayManager::gameState == StateGame::RUNWAVE; }, 3));
        Run("spawn 1 3 10 24");
        EnemyManager::ins->numberEnemy += 24;
    }
};

TEST_F(DefeatPlay, TheFirstDefeatIsRevivedByAnAdAndTheSecondEndsTheBattle) {
    ReachBattle();
    Overrun();
    // A board without unit gears runs its waves fastest.
    EXPECT_FLOAT_EQ(Battle()["TIME_SCALE"].get<float>(), 1.6f);
    ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Revive"); }, 90));
    EXPECT_EQ(Battle()["TIME_SCALE"], 0);
    const int lostWave = GamePlayManager::waveCurrent;
    Run("service rewarded reward");
    driver->Press("Revive");
    ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Battle"); }, 10));
    Json battle = Battle();
    // The lost wave counts as cleared, once.
    EXPECT_EQ(battle["waveCurrent"], lostWave + 1);
    EXPECT_EQ(battle["baseHp"], AllyHome::kHitPoints);
    EXPECT_EQ(battle["enemies"], 0);
    EXPECT_EQ(battle["isLose"], false);
    EXPECT_EQ(battle["TIME_SCALE"], 1);

    const float savedCoins = SaveGame::dataCurrencyGroup.Coin();
    Overrun();
    ASSERT_TRUE(driver->WaitUntil([] { return GamePlayManager::isLose; }, 90));
    EXPECT_FALSE(Driver::CanPress("Revive"));
    EXPECT_EQ(SaveGame::dataCurrencyGroup.Coin() - savedCoins,
              (GamePlayManager::waveCurrent - 1) * GamePlayManager::kCoinsPerWave);
}

TEST_F(DefeatPlay, ABattleLeftDuringAWaveStartsAfreshWhenReplayed) {
    ReachBattle();
    Run("service rewarded close");
    Overrun();
    ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Give up"); }, 90));
    driver->Press("Give up");
    ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Replay"); }, 5));
    EXPECT_GT(StatGame::TIME_SCALE_BONUS, 1);
    driver->Press("Replay");
    EXPECT_TRUE(LoadScene::ins->IsBlocking());
    ASSERT_TRUE(
        driver->WaitUntil([] { return GamePlayManager::initComplete && !LoadScene::ins->IsBlocking(); }, 6));
    const Json battle = Battle();
    EXPECT_EQ(battle["waveCurrent"], 1);
    EXPECT_EQ(battle["gameState"], "ENDWAVE");
    EXPECT_EQ(battle["COIN"], StatCurrencyInGame::kStartingCoins);
    EXPECT_EQ(battle["TIME_SCALE"], 1);
    EXPECT_EQ(battle["enemies"], 0);
    EXPECT_EQ(battle["baseHp"], AllyHome::kHitPoints);
    EXPECT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Battle"); }, 10));
}

/// A player past the tutorial who plays the second chapter, whose hounds come back once.
class SecondChapterPlay : public BattlePlay {
protected:
    SecondChapterPlay() : BattlePlay(R"({"tut": 2, "ChapterSelect": 2})") {}
};

TEST_F(SecondChapterPlay, AHoundsTwoLivesCostTheWaveTwoKillsWhereverTheSecondEnds) {
    constexpr int kHound = 11;
    ReachBattle();
    ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Battle"); }, 10));
    driver->Press("Battle");
    ASSERT_TRUE(driver->WaitUntil([] { return GamePlayManager::gameState == StateGame::RUNWAVE; }, 3));
    EnemyManager& units = *EnemyManager::ins;
    Run(fmt::format("spawn 1 {} 1 1", kHound));
    const Ref<IEnemy> hound = units.listEnemy.back();
    ASSERT_EQ(hound->stat.count, 2);
    units.numberEnemy += hound->stat.count;
    const int before = units.numberEnemy;

    hound->die->Die();
    EXPECT_EQ(units.numberEnemy, before - 1);
    ASSERT_TRUE(
        driver->WaitUntil([&] { return !units.listEnemy.empty() && units.listEnemy.back() != hound; }, 5));
    units.EnemyDieHome(*units.listEnemy.back());
    EXPECT_EQ(units.numberEnemy, before - 2);
}

}  // namespace
}  // namespace cog
