/*
 * Shows the settings over a paused battle. Init readies the rows and decides once whether the home
 * button appears, ShowInit pauses, and Back closes and resumes.
 */
#include "game/flow/screens/battle_settings.h"

#include "game/data/save_game.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/load_scene.h"
#include "game/flow/screens/battle_ads.h"
#include "game/flow/screens/setting_piece.h"
#include "game/flow/screens/ui_game_play.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(PopUpSettingGamePlay);

namespace {
/// Chapter 1 teaches the board, and may not be left.
constexpr int kHomeFromChapter = 2;
}  // namespace

void PopUpSettingGamePlay::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("listSetting", listSetting)("btnExit", btnExit)("btnHome", btnHome);
}

void PopUpSettingGamePlay::Init() {
    PanelController::Init();
    for (const Ref<SettingPiece>& piece : listSetting) piece->Init();
    btnHome->SetActive(Varn::SaveGame::dataInGame.ChapterCurrent >= kHomeFromChapter);
}

void PopUpSettingGamePlay::OnStart() {
    btnExit->onClick.Add(this, [this] { Back(); });
    btnHome->onClick.Add(this, [this] { Home(); });
}

void PopUpSettingGamePlay::ShowInit() { GamePlayManager::PauseGame(); }

void PopUpSettingGamePlay::Back() {
    // A Back that comes while this popup is not open must not resume a battle that something else
    // may have paused.
    if (!UIGamePlay::ins || !UIGamePlay::ins->IsOpen(this)) return;
    PanelController::Back();
    GamePlayManager::ResumeGame();
}

void PopUpSettingGamePlay::Home() {
    // The scene change below does not wait for this ad. The request uses the home button's own
    // chapter limit of 2, not `kInterFromChapter`.
    ShowInterFrom(kHomeFromChapter, "ClickHome_PopUPSetting");
    if (LoadScene::ins) LoadScene::ins->LoadSceneRandomType(LoadScene::kHome, LoadScene::kMainStageTab);
}

}  // namespace cog
