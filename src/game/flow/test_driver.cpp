/*
 * Lets a developer drive a battle from a panel of buttons. OnCreate ties each button to one
 * operation, and most operations raise a ManagerEvent or call a live manager with the ids set in
 * the fields. Level, wave and game state are written straight into GamePlayManager's statics, so
 * they stay in force after the click.
 */
#include "game/flow/test_driver.h"

#include "core/ez.h"
#include "core/manager_event.h"
#include "game/combat/input_event_spawn_item.h"
#include "game/combat/unit/i_enemy.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/screens/tutorial.h"
#include "utilities/common/dev_setting.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(VarnTest);

void VarnTest::Describe(Fields& fields) {
    fields("id_Enemy", id_Enemy)("id_Ally", id_Ally)("id_Item", id_Item)("level", level)("wave", wave);
    fields("panel", panel)("btnFight", btnFight)("btnSpawnAlly", btnSpawnAlly)("btnSpawnItem", btnSpawnItem);
    fields("btnSpawnEnemy", btnSpawnEnemy)("btnReroll", btnReroll)("btnShowText", btnShowText);
    fields("btnHideText", btnHideText)("btnLose", btnLose);
}

void VarnTest::OnCreate() {
    if (panel) panel->SetActive(DevSetting::Instance().enableCheat());
    Bind(btnFight, &VarnTest::Fight);
    Bind(btnSpawnAlly, &VarnTest::SpawnAlly);
    Bind(btnSpawnItem, &VarnTest::SpawnItem);
    Bind(btnSpawnEnemy, &VarnTest::SpawnEnemy);
    Bind(btnReroll, &VarnTest::Reroll);
    Bind(btnShowText, &VarnTest::ShowTutText);
    Bind(btnHideText, &VarnTest::Hidetuttext);
    Bind(btnLose, &VarnTest::Lose);
}

// A button left unset in the scene is skipped, so a panel may carry just some of them. The member
// pointer is captured by value and called on this object at each click.
void VarnTest::Bind(const Ref<JustButton>& button, void (VarnTest::*operation)()) {
    if (button) button->onClick.Add(this, [this, operation] { (this->*operation)(); });
}

// Level and wave are written before the event is raised, so that whatever answers START_WAVE reads
// the chosen pair and not the previous one.
void VarnTest::Fight() {
    GamePlayManager::level = level;
    GamePlayManager::waveCurrent = wave;
    ManagerEvent::RaiseEvent(EventCMD::START_WAVE);
}

// The wave counts as running, so that the ally leaves even between waves.
void VarnTest::SpawnAlly() {
    GamePlayManager::gameState = StateGame::RUNWAVE;
    // The upper bound is exclusive: with kRandomAllies at 3 the call is Random(1, 4), which gives
    // 1, 2 or 3.
    const int id = id_Ally != 0 ? id_Ally : Ez::Random(1, kRandomAllies + 1);
    ManagerEvent::RaiseEvent(EventCMD::SPAWN_ALLY, InputEventSpawnItem{.pos = {}, .id = id, .level = 1});
}

void VarnTest::SpawnItem() {
    ManagerEvent::RaiseEvent(EventCMD::SPAWN_ITEM, InputEventSpawnItem{.pos = {}, .id = id_Item, .level = 1});
}

void VarnTest::SpawnEnemy() {
    if (EnemyManager::ins) EnemyManager::ins->SpawnUnit(id_Enemy, Faction::kEnemy, 1);
}

// Only keeps the rolled offers in the list; no event is raised here.
void VarnTest::Reroll() { listShopItemData = GamePlayManager::GetSpawnGearRandom(); }

void VarnTest::ShowTutText() {
    if (TutGameplay::ins) TutGameplay::ins->ShowTutText(std::string(kFillerLetters, 'a'), kTextSeconds);
}

void VarnTest::Hidetuttext() {
    if (TutGameplay::ins) TutGameplay::ins->HideTutText();
}

void VarnTest::Lose() { ManagerEvent::RaiseEvent(EventCMD::LOSE); }

}  // namespace cog
