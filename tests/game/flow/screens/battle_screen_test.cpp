#include "battle_screen.h"

#include "core/manager_event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "game/data/battle_stats.h"
#include "game/data/save_setting.h"
#include "game/data/stat_game.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/screens/battle_settings.h"
#include "game/flow/screens/boss_bar.h"
#include "game/flow/screens/item_card.h"
#include "game/flow/screens/not_enough.h"
#include "game/flow/screens/result_popups.h"
#include "game/flow/screens/small_prompts.h"
#include "game/flow/screens/stat_sheet.h"
#include "game/flow/screens/tutorial.h"
#include "playtest/driver.h"
#include "sdk/stand_in.h"

namespace cog {
namespace {

TEST_F(BattleScreenTest, CountersCountInWholeNumbersAndEndOnTheLastValue) {
    EXPECT_EQ(TextAt("UIGamePlay/Top/Coins/Amount"), "24")
        << "set-up shows the coins even when none were raised";
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_COIN, 40.f);
    Wait(0.2f);
    // Raised while the count towards 40 is still running, so the counter has to turn round. On the
    // way it shows whole numbers only; the fraction appears once it arrives at 24.5.
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_COIN, 24.5f);
    Step();
    const std::string counting = TextAt("UIGamePlay/Top/Coins/Amount");
    EXPECT_EQ(counting.find('.'), std::string::npos) << counting;
    Wait(0.6f);
    EXPECT_EQ(TextAt("UIGamePlay/Top/Coins/Amount"), "24.5");

    GamePlayManager::waveTotal = 3;
    GamePlayManager::waveCurrent = 2;
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_WAVE_NUMBER, 2);
    EXPECT_EQ(TextAt("UIGamePlay/Top/Wave/Label"), "2/3");
    // The label depends on the current wave reaching the total: 2 of 3 reads "2/3", 3 of 3 reads
    // "FINAL".
    GamePlayManager::waveCurrent = 3;
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_WAVE_NUMBER, 3);
    EXPECT_EQ(TextAt("UIGamePlay/Top/Wave/Label"), "FINAL");
}

TEST_F(BattleScreenTest, TheExperienceBarEmptiesOnALevelGainedAndOtherwiseFillsOn) {
    Image& bar = *screen->_imageSlideExp;
    screen->UpdateExp(0.8f, 1);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.8f);
    screen->UpdateExp(0.3f, 2);
    // Gaining a level empties the bar at once, before it fills to the new share; otherwise it
    // would run backwards from 0.8 to 0.3.
    EXPECT_EQ(bar.fillAmount, 0);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.3f);
    screen->UpdateExp(0.5f, 2);
    Step();
    // With the level unchanged the bar goes on from 0.3. A single step is enough to tell this from
    // a restart at 0.
    EXPECT_GT(bar.fillAmount, 0.3f);
    EXPECT_EQ(TextAt("UIGamePlay/Top/Exp/Level/Label"), "Lv2");
}

TEST_F(BattleScreenTest, PausingPopupsHoldTheBattleUntilTheyCloseAndTheOthersDoNot) {
    // Both the remembered and the running speed are 2, so a popup that resumed at the normal 1
    // would be noticed.
    GamePlayManager::GAME_SCALE_CURRENT = 2;
    ManagerGame::SetTimeScale(2);
    driver->Press("Settings");
    EXPECT_EQ(Speed(), 0);
    EXPECT_FALSE(Driver::CanPress("Stats")) << "the popup covers the screen";
    driver->Press("Resume");
    EXPECT_EQ(Speed(), 2);
    Wait(0.3f);

    driver->Press("Stats");
    EXPECT_EQ(Speed(), 2);
    driver->Press("Close");
    Wait(0.3f);
    driver->Press("Rules");
    EXPECT_EQ(Speed(), 2);

    // Opened on top of the rules, which do not pause. The card stops time by itself, and closing
    // it must bring back speed 2 and leave the rules open.
    screen->ShowPopUpInfoItem(DataBuild::Instance().GetItemGear(1, 2));
    EXPECT_EQ(Speed(), 0);
    screen->popUpInfoItem->Back();
    EXPECT_EQ(Speed(), 2);
    EXPECT_TRUE(screen->IsOpen(screen->popupTut)) << "the card closed only itself";
}

TEST_F(BattleScreenTest, TheBossBarClosesOnlyItselfAndOthersPassOverIt) {
    // An empty health value normally closes the bar. Here the bar was never opened, so the update
    // must not take the next popup off the stack in its place.
    screen->popUpUIHpBoss->UpdateHp(0, 100);
    screen->ShowPopUpStat();
    EXPECT_TRUE(screen->IsOpen(screen->popUpStatGame)) << "an unopened bar closes nothing";

    screen->ShowPopupUiHpBoss();
    const Ref<PopUpUIHpBoss> bar = screen->popUpUIHpBoss;
    // The stat sheet was opened first and lies under the bar, so this closes a popup from below
    // the top.
    screen->popUpStatGame->Back();
    EXPECT_TRUE(screen->IsOpen(bar));
    EXPECT_FALSE(screen->IsOpen(screen->popUpStatGame));

    screen->ShowPopUpLose();
    bar->UpdateHp(50, 100);
    EXPECT_FLOAT_EQ(bar->imgHp->fillAmount, 0.5f);
    bar->UpdateHp(0, 100);
    EXPECT_EQ(bar->imgHp->fillAmount, 0);
    // The bar counts as closed at once, from beneath the defeat popup, while its node is expected
    // to be inactive only 0.2 s later.
    EXPECT_FALSE(screen->IsOpen(bar));
    EXPECT_TRUE(screen->IsOpen(screen->popUpLose));
    Wait(0.2f);
    EXPECT_FALSE(bar->node().IsActive());
}

TEST_F(BattleScreenTest, NoReviveIsOfferedOnceTheBattleIsWon) {
    GamePlayManager::isWin = true;
    screen->ShowPopUpRevive();
    EXPECT_EQ(screen->StackCount(), 0);
    // isWin belongs to the class and not to this screen, so the test puts it back itself.
    GamePlayManager::isWin = false;
}

TEST_F(BattleScreenTest, ThePriceInGemsIsAFifthOfTheCoinsAndAtLeastOne) {
    for (const auto& [coins, gems] :
         std::vector<std::pair<float, int>>{{3, 1}, {14, 2}, {50, 10}, {54.9f, 10}}) {
        // The fifth is cut, not rounded: 14 / 5 is 2.8 and gives 2, 54.9 / 5 is 10.98 and gives
        // 10. For 3 coins the 0.6 would become 0, and the minimum of 1 applies.
        EXPECT_EQ(PopUpNotEnough::PriceOf(coins), gems) << coins;
    }
    int bought = 0, refused = 0;
    const auto offer = [&] {
        screen->ShowPopNotEnough(0, {screen, [&] { ++bought; }}, {screen, [&] { ++refused; }}, 20);
        Wait(0.3f);
    };
    offer();
    EXPECT_FALSE(Driver::CanPress("Buy"));
    EXPECT_TRUE(Driver::Shows("Not enough gems"));
    driver->Press("NoThanks");
    // The offer of 20 coins costs 20 / 5 = 4 gems, so 5 gems are enough and 1 is left.
    Varn::SaveGame::dataCurrencyGroup.SetGem(5);
    offer();
    driver->Press("Buy");
    Step();
    EXPECT_EQ(Varn::SaveGame::dataCurrencyGroup.Gem(), 1);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(screen->StackCount(), 0);
}

TEST_F(BattleScreenTest, TheAdPromptAnswersOnceEitherWay) {
    std::string answers;
    const auto ask = [&](bool withRefusal) {
        screen->ShowPopUpAdsItem({screen, [&] { answers += "yes "; }},
                                 withRefusal ? Callback<>{screen, [&] { answers += "no "; }} : Callback<>{});
        Wait(0.3f);
    };
    ask(true);
    driver->Press("Get");
    // A second tap on the spot where the button was, while the prompt is closing, must not run the
    // answer again.
    driver->Tap(Driver::ScreenPoint(*Scenes::FindNode("UIGamePlay/AdItem/Frame/Content/Get")));
    Wait(0.3f);
    ask(false);
    driver->Press("NoGet");
    EXPECT_TRUE(screen->IsOpen(screen->_popUpAdsItem)) << "with nothing to run on refusal it stays";
    // New callbacks are given to the prompt that is already open. It now has something to run on
    // refusal, so the same button answers and closes it.
    screen->_popUpAdsItem->ShowInit({}, {screen, [&] { answers += "no "; }});
    driver->Press("NoGet");
    EXPECT_EQ(answers, "yes no ");
    EXPECT_EQ(screen->StackCount(), 0);
}

TEST_F(BattleScreenTest, TheItemCardDescribesLevelsRatesAndBuffValues) {
    EXPECT_EQ(PopUpInfoItem::LevelText(2), "Level2");
    EXPECT_EQ(PopUpInfoItem::LevelText(3), "Level max");
    // 0.125 is exact in binary and its half goes to the even digit, 0.12. 0.135f lies slightly
    // above 0.135 and so rounds up to 0.14.
    EXPECT_EQ(PopUpInfoItem::FireRateText(0.125f), "0.12s");
    EXPECT_EQ(PopUpInfoItem::FireRateText(0.135f), "0.14s");
    StatWeapon buff;
    buff.Special_Attack = {1, 4};
    // The first value is written with a decimal comma and comes out as 25%, the second stays a
    // plain 3. Two spaces follow each value, the last one too.
    buff.eValue = {"0,25", "3"};
    EXPECT_EQ(PopUpInfoItem::BuffValues(buff), "25%  3  ");
}

TEST_F(BattleScreenTest, StatRowsShowHundredthsButTheRerollCount) {
    // 0.155 is 15.5 hundredths and is cut to 15. The reroll count is a whole number already and is
    // shown as it is.
    EXPECT_EQ(UIStatSkillPiece::Shown(StatId::kCritChance, 0.155f), 15);
    EXPECT_EQ(UIStatSkillPiece::Shown(StatId::kFreeReroll, 2), 2);
    screen->ShowPopUpStat();
    EXPECT_EQ(screen->popUpStatGame->list.size(), static_cast<std::size_t>(StatId::kCount));
    for (const Ref<UIStatSkillPiece>& row : screen->popUpStatGame->list) {
        EXPECT_EQ(row->txtName->GetText(), DataBuild::Instance().GetStatSkillById(row->id).Name);
        EXPECT_EQ(row->txtVal->GetText(),
                  std::to_string(UIStatSkillPiece::Shown(row->id, StatGame::Get(row->id))))
            << "a row shows the bare number";
    }
}

TEST_F(BattleScreenTest, ChapterOneCannotBeLeftFromTheSettings) {
    driver->Press("Settings");
    EXPECT_FALSE(Driver::CanPress("Home"));
    driver->Press("Resume");
    Varn::SaveGame::dataInGame.ChapterCurrent = 2;
    // The scene is loaded anew and screen fetched again, so the settings popup is built for
    // chapter 2.
    Open();
    driver->Press("Settings");
    EXPECT_TRUE(Driver::CanPress("Home"));
}

TEST_F(BattleScreenTest, TheSwitchesFlipTheirStoredSettings) {
    driver->Press("Settings");
    driver->Press("Music");
    EXPECT_FALSE(SaveSetting::ISMUSIC());
    EXPECT_FALSE(Scenes::FindNode("UIGamePlay/Settings/Frame/Content/Music/On")->IsActive());
    driver->Press("Music");
    EXPECT_TRUE(SaveSetting::ISMUSIC());
}

TEST_F(BattleScreenTest, AVictoryShowsTheBattleAndHidesTheDoublingWithNothingToDouble) {
    // 3725 s are 62 minutes and 5 seconds; the minutes wrap at the hour, which leaves 02:05.
    // Fractions of a second are cut, so 59.9 gives 00:59.
    EXPECT_EQ(PopUpComplete::TimeText(3725), "02:05");
    EXPECT_EQ(PopUpComplete::TimeText(59.9f), "00:59");
    screen->ShowPopUpComplete(0, true);
    Wait(0.3f);
    EXPECT_FALSE(Driver::CanPress("Double"));
    EXPECT_TRUE(Driver::CanPress("Claim"));
}

TEST_F(BattleScreenTest, AWatchedAdDoublesTheCoinsOfAVictory) {
    StandIns::Scripts().rewarded = AdScript::Reward;
    StandIns::Scripts().interstitial = AdScript::Close;
    // Taken before the popup opens, so anything paid on opening would count too: popup and ad
    // together must add exactly 75.
    const float coins = Varn::SaveGame::dataCurrencyGroup.Coin();
    screen->ShowPopUpComplete(75, true);
    Wait(0.6f);
    EXPECT_TRUE(Driver::Shows("75"));
    driver->Press("Double");
    EXPECT_TRUE(driver->WaitUntil([&] { return Varn::SaveGame::dataCurrencyGroup.Coin() == coins + 75; }, 5));
    // The extra second would catch a second payment that arrives late.
    Wait(1);
    EXPECT_EQ(Varn::SaveGame::dataCurrencyGroup.Coin(), coins + 75) << "paid once";
}

TEST_F(BattleScreenTest, TheDefeatShortcutsOpenWithTheirChapters) {
    for (const auto& [chapter, units, talents] :
         std::vector<std::tuple<int, bool, bool>>{{4, false, false}, {5, true, false}, {7, true, true}}) {
        // Units open at chapter 5 and talents are open at 7; chapter 6 is not covered here. The
        // lock picture must be the exact opposite of the button's state, and the gear shortcut
        // works in all three chapters.
        Varn::SaveGame::dataInGame.ChapterCurrent = chapter;
        Open();
        screen->ShowPopUpLose();
        Wait(0.3f);
        EXPECT_EQ(Driver::CanPress("Units"), units) << chapter;
        EXPECT_EQ(Driver::CanPress("Talents"), talents) << chapter;
        EXPECT_EQ(Scenes::FindNode("UIGamePlay/Defeat/Frame/Content/Units/Lock")->IsActive(), !units)
            << chapter;
        EXPECT_TRUE(Driver::CanPress("Gear"));
    }
}

TEST_F(BattleScreenTest, OnlyButtonsStopTouchesSoTheBoardStaysDraggableUnderTheScreen) {
    // The boss bar, ad notice, tutorial text and both hands are put up together, since the board
    // must be draggable beneath all of them.
    screen->ShowPopupUiHpBoss();
    screen->ShowNotiAdsIn(5, {});
    TutGameplay::ins->ShowTutText("Drag the gear next to the motor.", 2);
    TutGameplay::ins->HandDrag({0, 0, 0}, {1, 1, 0});
    TutGameplay::ins->HandClick({1, 0, 0});
    Wait(0.5f);
    int shown = 0;
    for (const Ref<Graphic>& graphic : screen->node().GetComponentsInChildren<Graphic>()) {
        if (!graphic->node().IsActiveInScene()) continue;
        ++shown;
        // A graphic that takes rays without a PointerHandler would swallow the drag meant for the
        // board.
        EXPECT_TRUE(!graphic->rayTarget || graphic->GetComponent<PointerHandler>()) << graphic->node().Path();
    }
    // Guards against a loop that finds nothing active and so passes without checking anything.
    EXPECT_GT(shown, 20);
}

TEST_F(BattleScreenTest, DoubleSpeedThatWasBoughtNeedsNoAdAndStays) {
    // Set before Open(), because the screen shows the owned badge from its set-up.
    Varn::SaveGame::dataInGame.isX2SpeedPurchase = true;
    Open();
    EXPECT_TRUE(Scenes::FindNode("UIGamePlay/X2/Owned/Badge")->IsActive());
    screen->ShowButtonX2();
    Wait(0.6f);
    driver->Press("X2");
    EXPECT_EQ(Speed(), 2);
    EXPECT_TRUE(GamePlayManager::isX2Speed);
    // Once double speed is on, the button has nothing left to do and cannot be pressed again.
    EXPECT_FALSE(Driver::CanPress("X2"));
    driver->Press("Settings");
    driver->Press("Resume");
    EXPECT_EQ(Speed(), 2) << "resuming restores double speed";
}

}  // namespace
}  // namespace cog
