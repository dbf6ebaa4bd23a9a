/// The whole game from its start scene, played by touch through the playtest driver.
#pragma once

#include "game/data/save_game.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/load_scene.h"
#include "support/engine_test.h"

namespace cog {

class BattlePlay : public EngineTest {
protected:
    /// The splash hands over within this, whatever the ads do.
    static constexpr float kToBattle = 14;

    BattlePlay() {
        options.scene = "Start";
        Restart();
    }

    /// Plays on until the first battle is set up and its board is built.
    void ReachBattle() {
        ASSERT_TRUE(driver->WaitUntil([] { return Scenes::CurrentName() == LoadScene::kBattle; }, kToBattle));
        ASSERT_TRUE(driver->WaitUntil([] { return GamePlayManager::initComplete; }, 3));
        ASSERT_TRUE(driver->WaitUntil([] { return !LoadScene::ins->IsBlocking(); }, 3));
    }
};

}  // namespace cog
