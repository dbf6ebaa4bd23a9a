/*
 * Checks the level-up choice: the wording of its cards, which buffs it draws, when a card can be
 * taken, and what taking one or all of them changes. Tests first set the buff levels so that only
 * chosen buffs can still rise, which makes the random draw predictable, then open the popup and
 * tap, select or watch an ad. The last test covers the revive prompt and the defeat that follows a
 * refusal.
 */
#include "game/flow/screens/level_up.h"
#include "battle_screen.h"
#include "game/data/battle_stats.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/screens/boss_bar.h"
#include "game/flow/screens/result_popups.h"
#include "playtest/driver.h"
#include "sdk/stand_in.h"

namespace cog {
namespace {

class LevelUpTest : public BattleScreenTest {
protected:
    /// Leaves only the first `left` buffs able to rise.
    static void LeaveRising(int left) {
        // A level equal to the number of values is the top, so such a buff can no longer be drawn.
        // Buffs with ids from 1 to left go back to level 0; with left at 0 none can rise.
        for (const StatBuffInGame& row : DataBuild::Instance().listStatBuffInGame) {
            row.SetLevel(row.id <= left ? 0 : static_cast<int>(row.Value.size()));
        }
    }

    Ref<PopUpBuffInGame> Popup() const { return screen->popUpBuffInGame; }
};

TEST_F(LevelUpTest, CardsShowTheNextLevelsValueAsAGainOrALoss) {
    StatBuffInGame row;
    row.id = BuffId::kHp;
    row.des = "Allies gain {0}% health";
    row.Value = {0.05f, 0.1f};
    row.Arrow = 1;
    // Levels are kept outside the row, so they are reset before the test and again after it.
    StatBuffGame::Reset();
    // The card shows the value of the level to come: at level 0 that is Value[0], 0.05, shown as
    // +5; at level 1 it is Value[1], 0.1, shown as +10.
    EXPECT_EQ(OptionBuffInGamePiece::CardText(row), "Allies gain <color=#9ce533>+5</color> % health");
    row.SetLevel(1);
    EXPECT_EQ(OptionBuffInGamePiece::CardText(row), "Allies gain <color=#9ce533>+10</color> % health");
    // Arrow 0 marks a loss, with a minus sign and another colour. Still at level 1, the card reads
    // Value[1], which is 3.
    row.Arrow = 0;
    row.Value = {2, 3};
    EXPECT_EQ(OptionBuffInGamePiece::CardText(row), "Allies gain <color=#fffd40>-3</color> % health");
    row.Arrow = 1;
    row.des = "Get {0}coins now";
    row.Value = {15, 20};
    EXPECT_EQ(OptionBuffInGamePiece::CardText(row), "Get <color=#9ce533>+20</color> coins now")
        << "the value is followed by one space, so a row runs its next word straight on";
    StatBuffGame::Reset();
}

TEST_F(LevelUpTest, EveryOpeningDrawsOnlyWhatCanStillRise) {
    LeaveRising(2);
    screen->ShowPopUpBuffInGame(1);
    EXPECT_EQ(Speed(), 0);
    const std::vector<Ref<OptionBuffInGamePiece>>& cards = Popup()->listOption;
    EXPECT_TRUE(cards[0]->node().IsActive() && cards[1]->node().IsActive());
    // Two buffs can rise, so the third card has nothing to show and must be hidden.
    EXPECT_FALSE(cards[2]->node().IsActive() || cards[2]->IsActive());
    for (int i = 0; i < 2; ++i) EXPECT_LE(cards[i]->Stat()->id, 2);

    LeaveRising(0);
    Popup()->Back();
    // With every buff at its top the popup does not open, and time must not be left stopped.
    screen->ShowPopUpBuffInGame(1);
    EXPECT_FALSE(screen->IsOpen(Popup())) << "nothing left to offer";
    EXPECT_EQ(Speed(), 1);
}

TEST_F(LevelUpTest, ACardCanBeTakenOnlyOnceItHasTurnedAndTakesOneLevel) {
    LeaveRising(3);
    screen->ShowPopUpBuffInGame(1);
    OptionBuffInGamePiece& card = *Popup()->listOption[0];
    const StatBuffInGame& stat = *card.Stat();
    const Vec2 at = Driver::ScreenPoint(card.node());
    driver->Tap(at);
    EXPECT_EQ(stat.GetLevel(), 0) << "too early";
    // Each card turns after its own delay, so that delay is added to the turning time; the margin
    // of 0.1 s puts the tap safely after both.
    Wait(OptionBuffInGamePiece::kRevealSeconds + card.delayAnim + 0.1f);
    driver->Tap(at);
    // The second tap must not add a level: one opening gives one level, whichever way it is
    // tapped.
    driver->Tap(at);
    EXPECT_EQ(stat.GetLevel(), 1);
    EXPECT_EQ(Speed(), 1);
    EXPECT_FALSE(screen->IsOpen(Popup()));
    Wait(0.3f);
    // The popup borrows the experience bar while it is open. Sharing a grandparent node with the
    // wave label shows that it was returned.
    EXPECT_EQ(screen->_imageSlideExp->node().Parent()->Parent(), screen->txtWave->node().Parent()->Parent())
        << "the experience bar is back in its place";
}

TEST_F(LevelUpTest, TheCoinBuffPaysItsValueInBattleCoins) {
    for (const StatBuffInGame& row : DataBuild::Instance().listStatBuffInGame) {
        row.SetLevel(row.id == BuffId::kAddCoin ? 0 : static_cast<int>(row.Value.size()));
    }
    screen->ShowPopUpBuffInGame(1);
    const float before = StatCurrencyInGame::COIN();
    // The coin buff is the only one able to rise, so it must be on card 0. Its value and the
    // balance are read before Select changes anything.
    const float value = Popup()->listOption[0]->Stat()->GetVal();
    Popup()->listOption[0]->Select();
    Wait(1.5f);
    EXPECT_FLOAT_EQ(StatCurrencyInGame::COIN(), before + value);
}

TEST_F(LevelUpTest, TakeAllClosesOnlyTheChoiceAndLeavesTheBossBar) {
    StandIns::Scripts().rewarded = AdScript::Reward;
    StandIns::Scripts().interstitial = AdScript::Close;
    LeaveRising(3);
    screen->ShowPopupUiHpBoss();
    screen->ShowPopUpBuffInGame(1);
    Wait(0.3f);
    driver->Press("TakeAll");
    // Both conditions matter: the ad must be gone and the battle running again before levels and
    // popups are checked.
    EXPECT_TRUE(driver->WaitUntil([] { return !StandIns::Current() && Speed() == 1; }, 10));
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(DataBuild::Instance().GetStatBuffInGame(id).GetLevel(), 1) << id;
    EXPECT_FALSE(screen->IsOpen(Popup()));
    EXPECT_TRUE(screen->IsOpen(screen->popUpUIHpBoss));
}

TEST_F(LevelUpTest, DecliningTheReviveShowsTheDefeatAndPaysTheLossOnce) {
    GamePlayManager::waveCurrent = 4;
    const float coins = Varn::SaveGame::dataCurrencyGroup.Coin();
    screen->ShowPopUpRevive();
    EXPECT_TRUE(GamePlayManager::isLose);
    EXPECT_EQ(Speed(), 0);
    EXPECT_EQ(TextAt("UIGamePlay/Revive/Frame/Content/Count/Label"), "1/1");
    Wait(0.3f);
    driver->Press("No");
    // A second tap at the same place, after the refusal was taken, must not pay the 45 coins
    // again.
    driver->Tap(Driver::ScreenPoint(*Scenes::FindNode("UIGamePlay/Revive/Frame/Content/No")));
    EXPECT_TRUE(screen->IsOpen(screen->popUpLose));
    EXPECT_EQ(Varn::SaveGame::dataCurrencyGroup.Coin(), coins + 45);
    EXPECT_EQ(TextAt("UIGamePlay/Defeat/Frame/Content/Earned/Amount"), "45");
    // The flag is shared by the class and was raised by opening the revive prompt, so it is
    // lowered here.
    GamePlayManager::isLose = false;
}

}  // namespace
}  // namespace cog
