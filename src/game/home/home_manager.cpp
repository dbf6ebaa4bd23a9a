/*
 * Brings the home scene up in order: tables and profile first if nothing has loaded them, then the
 * hub, then its pools. After that it decides from the saved progress whether to schedule the
 * rating prompt. Grants still pending are paid on pause, quit and destruction.
 */
#include "game/home/home_manager.h"

#include "core/manager_game.h"
#include "game/data/save_game.h"
#include "game/flow/game_init.h"
#include "game/flow/load_scene.h"
#include "game/home/panel_home_manager.h"
#include "game/home/pool_home.h"
#include "game/home/reward_grants.h"
#include "game/home/ui_home.h"
#include "services/ads_controller.h"

namespace cog {

COG_COMPONENT(HomeManager);

namespace {
using Varn::SaveGame;
constexpr int kFirstPromptChapter = 2;
}  // namespace

void HomeManager::Describe(Fields& fields) {
    fields("panelHomeManager", panelHomeManager)("curtain", curtain);
}

void HomeManager::OnCreate() {
    // Set at creation, before OnStart runs Init.
    ins = this;
    OpenOnItsOwn();
}

void HomeManager::OpenOnItsOwn() {
    GameInit::LoadWhenOpenedAlone();
    // The curtain is made only when no loader exists, so there are not two.
    if (!LoadScene::ins && curtain) Instantiate(curtain);
}

void HomeManager::Init() {
    if (AdsController::instance) AdsController::instance->HideBannerAd();
    if (UIHome::ins) UIHome::ins->Init();
    if (PoolHome::ins) PoolHome::ins->Init();

    DataInGame& progress = SaveGame::dataInGame;
    // Once per profile: the flag is saved when the prompt is scheduled, not when it appears.
    if (progress.ChapterCurrent == kFirstPromptChapter && !progress.isShowRateUsFirstTime) {
        CallLater("ShowRateUs", kRateUsDelay, [this] { ShowRateUs(); });
        progress.isShowRateUsFirstTime = true;
        SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
    }
    // Later prompts need chapter 2 or beyond, no rating yet, and both daily flags in the right
    // state.
    if (progress.ChapterCurrent >= kFirstPromptChapter && !progress.isRateUs &&
        GameInit::hourDifference >= kHoursBetweenPrompts && progress.isPlayIn24h &&
        !progress.isShowRateIn24h) {
        CallLater("ShowRateUs", kRateUsDelay, [this] { ShowRateUs(); });
        progress.isShowRateIn24h = true;
        SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
    }
    // Time may still be slowed or stopped from the scene before.
    ManagerGame::SetTimeScale(1);
}

void HomeManager::ShowRateUs() {
    if (UIHome::ins) UIHome::ins->ShowPopUpRateUs();
}

// Icons still in flight when the player leaves would otherwise never land.
void HomeManager::OnPause(bool paused) {
    if (paused) PendingGrants::PayAll();
}

void HomeManager::OnQuit() { PendingGrants::PayAll(); }

void HomeManager::OnDestroy() { PendingGrants::PayAll(); }

}  // namespace cog
