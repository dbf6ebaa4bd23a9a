/*
 * Checks that the test panel works the battle through the same events and static state as the
 * game. A listener on START_WAVE and SPAWN_ALLY records what the panel sends, and the rest is read
 * from GamePlayManager and PlayerManager.
 */
#include "game/flow/test_driver.h"
#include "core/manager_event.h"
#include "game/combat/input_event_spawn_item.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/player_manager.h"
#include "support/profile_test.h"

namespace cog {
namespace {

/// Keeps what START_WAVE and SPAWN_ALLY carried.
struct Heard final : Component {
    void Start() { ++waves; }
    void Ally(const InputEventSpawnItem& data) { allies.push_back(data.id); }

    int waves = 0;
    std::vector<int> allies;
};

class TestDriverTest : public ProfileTest {
protected:
    TestDriverTest() {
        LoadSceneText(
            R"([{"name": "Battle", "GamePlayManager": {}}, {"name": "Driver", "template": "flow/test_driver"}])");
        tester = Scenes::FindFirst<VarnTest>();
        heard = Add<Heard>();
        // Listeners are registered before any button method runs, since an event sent earlier
        // would not be recorded.
        ManagerEvent::RegEvent(EventCMD::START_WAVE, {heard.Get(), &Heard::Start});
        ManagerEvent::RegEvent(EventCMD::SPAWN_ALLY, {heard.Get(), &Heard::Ally});
    }

    Ref<VarnTest> tester;
    Ref<Heard> heard;
};

TEST_F(TestDriverTest, ItDrivesTheBattleThroughItsOwnEvents) {
    EXPECT_FALSE(tester->panel->IsActive());
    tester->level = 3;
    tester->wave = 2;
    tester->Fight();
    EXPECT_EQ(GamePlayManager::level, 3);
    EXPECT_EQ(GamePlayManager::waveCurrent, 2);
    EXPECT_EQ(heard->waves, 1);

    // The state is set to ENDWAVE so that the change to RUNWAVE is seen to come from spawning.
    GamePlayManager::gameState = StateGame::ENDWAVE;
    for (int i = 0; i < 20; ++i) tester->SpawnAlly();
    EXPECT_EQ(GamePlayManager::gameState, StateGame::RUNWAVE);
    // With id_Ally untouched each spawn draws from 1 to 3; a set id is used as it is.
    for (const int id : heard->allies) EXPECT_TRUE(id >= 1 && id <= 3) << id;
    tester->id_Ally = 5;
    tester->SpawnAlly();
    EXPECT_EQ(heard->allies.back(), 5);

    PlayerManager::riviveNumber = 1;
    // One revive is left, so losing spends it and the battle is not lost.
    tester->Lose();
    EXPECT_EQ(PlayerManager::riviveNumber, 0);
    EXPECT_FALSE(GamePlayManager::isLose);
}

}  // namespace
}  // namespace cog
