/// The battle scene as shipped, with its screen set up as the battle's start does it.
#pragma once

#include "core/manager_game.h"
#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/battle_stats.h"
#include "game/data/save_game.h"
#include "game/flow/screens/ui_game_play.h"
#include "sdk/sdk.h"
#include "support/profile_test.h"

namespace cog {

class BattleScreenTest : public ProfileTest {
protected:
    BattleScreenTest() {
        StartServices();
        // The last battle ended on the coins that a battle starts with, so setting them raises nothing.
        StatCurrencyInGame::SetCOIN(StatCurrencyInGame::kStartingCoins);
        Open();
    }

    /// What the start scene keeps for the whole game, on stand-ins, without the first-run consent.
    void StartServices() {
        Sdk::UseStandIns();
        Storage::Prefs().Set("showGDPR", 1);
        // Past the first battle, whose board tutorial would drive the hand and the text box itself.
        Varn::SaveGame::dataInGame.tut = 2;
        LoadSceneText(R"([{"name": "FramePump", "CoreGame": {}}, {"template": "services/services"}])");
    }

    /// As the battle's set-up has done it, and its counters have counted.
    void Open() {
        LoadScene("SigmaScene");
        screen = UIGamePlay::ins;
        Wait(1.6f);
    }

    static float Speed() { return ManagerGame::TIME_SCALE(); }
    static std::string TextAt(std::string_view path) {
        return Scenes::FindNode(path)->GetComponent<Text>()->GetText();
    }

    Ref<UIGamePlay> screen;
};

}  // namespace cog
