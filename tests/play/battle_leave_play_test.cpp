/*
 * Plays real battles by touch to check two interruptions: a level-up that freezes the fight until
 * a card is taken, and a way home in the middle of a wave. Each test drives the game through the
 * BattlePlay helpers, then compares the battle's reported state with live game objects and save
 * data. Values are captured before the interruption, because the game changes them in place.
 */
#include "core/manager_game.h"
#include "game/combat/unit/ally_home.h"
#include "game/data/battle_stats.h"
#include "game/data/data_build.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/gears/gear_manager.h"
#include "game/flow/screens/level_up.h"
#include "game/flow/screens/ui_game_play.h"
#include "play/battle_play.h"

namespace cog {
namespace {

using Varn::SaveGame;

/// A player past the board's tutorial on the first chapter, whose hero alone fights the first wave.
class LevelUpPlay : public BattlePlay {
protected:
    LevelUpPlay() : BattlePlay(R"({"tut": 2})") {}
};

TEST_F(LevelUpPlay, ALevelUpHoldsTheBattleUntilOneCardIsTaken) {
    ReachBattle();
    float speed = 0;
    // The kills of the first waves make the first level.
    ASSERT_TRUE(driver->WaitUntil(
        [this, &speed] {
            // The button comes back between waves, so pressing it whenever it can be pressed
            // carries the fight on for as many waves as the level needs.
            if (Driver::CanPress("Battle")) driver->Press("Battle");
            // Keeps the last non-zero scale of a running wave; the freeze sets it to 0, which must
            // not overwrite the value compared at the end.
            if (GamePlayManager::gameState == StateGame::RUNWAVE && ManagerGame::TIME_SCALE() > 0)
                speed = ManagerGame::TIME_SCALE();
            return Driver::CanPress("Cards/Card1");
        },
        300))
        << "no level-up";
    EXPECT_EQ(Battle()["TIME_SCALE"], 0);

    const PopUpBuffInGame& popup = *UIGamePlay::ins->popUpBuffInGame;
    const OptionBuffInGamePiece& card = *popup.listOption.at(1);
    ASSERT_TRUE(card.Stat());
    // Kept as a reference, since the loop below finds the chosen buff by its address in the table;
    // a copy would match no row.
    const StatBuffInGame& chosen = *card.Stat();
    std::vector<int> before;
    for (const StatBuffInGame& row : DataBuild::Instance().listStatBuffInGame)
        before.push_back(row.GetLevel());
    const int wave = GamePlayManager::waveCurrent;
    // Covers the reveal, this card's own delay and a little to spare before the press.
    Wait(OptionBuffInGamePiece::kRevealSeconds + card.delayAnim + 0.1f);
    EXPECT_EQ(GamePlayManager::waveCurrent, wave) << "the wave stood still meanwhile";
    driver->Press("Cards/Card1");

    // One level of the chosen buff, and of nothing else.
    const std::vector<StatBuffInGame>& rows = DataBuild::Instance().listStatBuffInGame;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With levels 0, 2, 1 and the second buff chosen, the rows must read 0, 3, 1.
        EXPECT_EQ(rows[i].GetLevel(), before[i] + (&rows[i] == &chosen ? 1 : 0)) << "buff " << rows[i].id;
    }
    EXPECT_FALSE(Driver::CanPress("Cards/Card1"));
    EXPECT_FLOAT_EQ(Battle()["TIME_SCALE"].get<float>(), speed);
}

/// A player of the second chapter, whose battle settings offer the way home.
class LeavePlay : public BattlePlay {
protected:
    LeavePlay() : BattlePlay(kSecondChapter) {}
};

TEST_F(LeavePlay, ABattleLeftMidWaveForHomeStartsAfreshFromPlay) {
    ReachFromHome();
    ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Battle"); }, 10));
    // The saved currency, separate from the coins of the battle, which start afresh below.
    const float savedCoins = SaveGame::dataCurrencyGroup.Coin();
    driver->Drag(Centre("Strip/Slot0"),
                 Driver::ScreenPoint(tolvane::GearManager::instance->KnotAt(0, 0)->node()));
    // A gear on the board, like the enemy awaited below, gives the later checks for an empty board
    // and no enemies something to prove.
    ASSERT_EQ(tolvane::GearManager::instance->listGearsOnBoad.size(), 1u);
    ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Battle"); }, 5));
    driver->Press("Battle");
    ASSERT_TRUE(driver->WaitUntil([this] { return Battle()["enemies"].get<int>() > 0; }, 20));

    driver->Press("Settings");
    EXPECT_EQ(Battle()["TIME_SCALE"], 0);
    driver->Press("Home");
    ASSERT_TRUE(driver->WaitUntil(
        [] { return Scenes::CurrentName() == LoadScene::kHome && Driver::CanPress("PLAY"); }, 10));
    EXPECT_EQ(SaveGame::dataCurrencyGroup.Coin(), savedCoins) << "leaving pays nothing";

    driver->Press("PLAY");
    // ReachBattle suffices, as PLAY has just been pressed; ReachFromHome would press it again.
    ReachBattle();
    const Json battle = Battle();
    EXPECT_EQ(battle["level"], 2);
    EXPECT_EQ(battle["waveCurrent"], 1);
    EXPECT_EQ(battle["gameState"], "ENDWAVE");
    EXPECT_EQ(battle["COIN"], StatCurrencyInGame::kStartingCoins);
    EXPECT_EQ(battle["TIME_SCALE"], 1);
    EXPECT_EQ(battle["enemies"], 0);
    EXPECT_EQ(battle["baseHp"], AllyHome::kHitPoints);
    EXPECT_TRUE(tolvane::GearManager::instance->listGearsOnBoad.empty());
    EXPECT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Battle"); }, 10));
}

}  // namespace
}  // namespace cog
