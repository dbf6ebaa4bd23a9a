/*
 * Drives a GameController built from a small scene through the shop's rerolls and the ends of its
 * waves. The tests call its methods directly and read the results from the battle's coins, the
 * controller's counters, the banner node and the saved profile. Coins and the win flag are static,
 * so the fixture resets the coins and each test sets what else it needs.
 */
#include "game/data/battle_stats.h"
#include "game/flow/game_controller.h"
#include "support/profile_test.h"

namespace cog {
namespace {

using Varn::SaveGame;

class BagModeTest : public ProfileTest {
protected:
    BagModeTest() {
        LoadSceneText(R"([{"name": "Pump", "CoreGame": {}}, {"name": "Banner", "active": false},
                          {"name": "Bag", "GameController": {"uiHardWave": "Banner"}}])");
        // Valid only once the scene is loaded, which is what creates the controller.
        bag = GameController::ins;
        StatCurrencyInGame::Init();
    }

    static float Rerolls() { return SaveGame::dataCollection.listChallangeValue[ChallengeId::kRerolls]; }

    Ref<GameController> bag;
};

TEST_F(BagModeTest, RerollsCostFiveMoreEachTimeAndLaterWavesGiveOneFree) {
    StatCurrencyInGame::SetCOIN(100);
    bag->ShowSelectItem();
    for (int i = 0; i < 3; ++i) bag->Reroll();
    // Three rolls in the first wave cost 5, 10 and 15, leaving 70.
    EXPECT_EQ(StatCurrencyInGame::COIN(), 100 - 5 - 10 - 15);
    EXPECT_EQ(bag->RollTimeCurrent, 4);
    EXPECT_EQ(Rerolls(), 3);

    bag->waveCurrent = 2;
    bag->ShowSelectItem();
    bag->Reroll();
    EXPECT_EQ(StatCurrencyInGame::COIN(), 70);
    EXPECT_EQ(bag->RollTimeCurrent, 5);
    // The free roll advances the roll counter but neither the challenge nor the price: the next
    // one costs 20, the step after 15.
    EXPECT_EQ(Rerolls(), 3);
    bag->Reroll();
    EXPECT_EQ(StatCurrencyInGame::COIN(), 50);
}

TEST_F(BagModeTest, TheHardWaveBannerWarnsBeforeEveryFifthWaveAndTheLastWaveWins) {
    bag->TotalWave = 10;
    // Read before the loop, because the win on wave 10 moves it.
    const int chapter = SaveGame::dataInGame.ChapterCurrent;
    for (int wave = 1; wave <= 10; ++wave) {
        SCOPED_TRACE(wave);
        bag->EndWave();
        const Ref<Node> banner = Scenes::FindNode("Banner");
        EXPECT_EQ(banner->IsActive(), wave == 4 || wave == 9);
        EXPECT_EQ(GameController::isWin, wave == 10);
    }
    EXPECT_EQ(SaveGame::dataInGame.ChapterCurrent, chapter + 1);
}

}  // namespace
}  // namespace cog
