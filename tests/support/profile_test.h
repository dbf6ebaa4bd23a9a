/// The fixture for tests that need the shipped tables and a new player's profile.
#pragma once

#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "support/engine_test.h"

namespace cog {

class ProfileTest : public EngineTest {
protected:
    ProfileTest() { LoadProfile(); }

    static DataBuild& Tables() { return DataBuild::Instance(); }

    /// What the game's start does; call it again after `Restart`.
    static void LoadProfile() {
        Tables().Init();
        Varn::SaveGame::Init();
    }
};

}  // namespace cog
