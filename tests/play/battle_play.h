/// The whole game from its start scene, played by touch through the playtest driver and its commands.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/storage/storage.h"
#include "game/data/save_game.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/load_scene.h"
#include "playtest/playtest.h"
#include "support/engine_test.h"

namespace cog {

class BattlePlay : public EngineTest {
protected:
    /// The splash hands over within this, whatever the ads do.
    static constexpr float kToBattle = 14;
    /// A player of the second chapter, whose waves draw on the full table of enemies, past both lessons.
    static constexpr std::string_view kSecondChapter =
        R"({"tut": 2, "ChapterSelect": 2, "ChapterCurrent": 2, "tutHp": 2})";

    /// `progress` is what the profile's "DataInGame" holds before the game starts; empty for a new player.
    explicit BattlePlay(std::string_view progress = {}, Vec2 screen = {1080, 1920}) {
        options.scene = "Start";
        options.screenSize = screen;
        Restart();
        if (!progress.empty()) Storage::Saves().SetText("DataInGame", std::string(progress));
        play = std::make_unique<Playtest>(*driver);
    }

    /// Plays on until the first battle is set up, its board is built and the curtain is open, agreeing to
    /// the first run's question about ads on the way: engine time stands still while it is asked.
    void ReachBattle() {
        ASSERT_TRUE(driver->WaitUntil([] { return Scenes::CurrentName() == LoadScene::kBattle; }, kToBattle));
        ASSERT_TRUE(driver->WaitUntil(
            [this] {
                if (Driver::CanPress("Agree")) driver->Press("Agree");
                return GamePlayManager::initComplete && !LoadScene::ins->IsBlocking();
            },
            5));
        Wait(1);
    }

    /// A returning player's home opens first, asking about ads and a rating; its Play button leads to the
    /// battle of the chapter shown.
    void ReachFromHome() {
        ASSERT_TRUE(driver->WaitUntil(
            [this] {
                if (Driver::CanPress("Agree")) driver->Press("Agree");
                if (Driver::CanPress("RateUs/Frame/Close")) driver->Press("RateUs/Frame/Close");
                return Scenes::CurrentName() == LoadScene::kHome && Driver::CanPress("PLAY");
            },
            kToBattle));
        driver->Press("PLAY");
        ReachBattle();
        Run("service interstitial close");
    }

    /// Runs a playtest command and answers its reply; a refusal fails the test.
    Json Run(std::string_view line) {
        Json answer = play->Run(line);
        EXPECT_TRUE(answer["ok"].get<bool>()) << line << ": " << JsonText(answer);
        return answer;
    }

    Json Battle() { return Run("battle"); }

    /// Where a control is on the screen; it must be there.
    static Vec2 Centre(std::string_view pathEnd) {
        for (const ScreenItem& control : Driver::Controls()) {
            if (control.path.ends_with(pathEnd)) return control.rect.Center();
        }
        ADD_FAILURE() << "no control " << pathEnd;
        return {};
    }

    std::unique_ptr<Playtest> play;
};

}  // namespace cog
