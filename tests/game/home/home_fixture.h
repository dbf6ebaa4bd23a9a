/// The home scene on a prepared profile, without the start scene.
#pragma once

#include "game/data/save_game.h"
#include "game/flow/load_scene.h"
#include "game/home/panel_home_manager.h"
#include "game/home/panel_makeup.h"
#include "game/home/ui_home.h"
#include "support/profile_test.h"

namespace cog {

class HomeTest : public ProfileTest {
protected:
    /// The rating prompt of the second chapter would stand in front of what a test opens. The remembered tab
    /// is a static that outlives a test, so each starts as the program does.
    HomeTest() {
        Progress().isShowRateUsFirstTime = true;
        cog::LoadScene::indexTabHome = HomeTab::kMain;
    }

    /// Long enough for the tabs to settle and the counters to finish counting.
    static constexpr float kSettle = 0.7f;
    /// The latest that the first icon of a flight lands.
    static constexpr float kLanded = 1.35f;

    static DataInGame& Progress() { return Varn::SaveGame::dataInGame; }
    static DataCurrencyGroup& Currency() { return Varn::SaveGame::dataCurrencyGroup; }
    static DataGearGroup& Gear() { return Varn::SaveGame::dataGearGroup; }
    static PanelHomeManager& Tabs() { return *UIHome::ins->panelHomeManager; }

    /// Flags of a stage's three chests.
    static void Chests(int stage, std::vector<int> flags) {
        Progress().listStateRewardLevel.at(stage - 1).listIsReward = std::move(flags);
        Varn::SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
    }

    void Enter(int chapter) {
        Progress().ChapterCurrent = chapter;
        Varn::SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
        LoadScene(cog::LoadScene::kHome);
        Wait(kSettle);
    }

    /// What a player sees of a node: it and its ancestors shown.
    static bool Shown(const Ref<Node>& node) { return node && node->IsActiveInScene(); }
};

}  // namespace cog
