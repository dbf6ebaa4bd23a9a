#include <gtest/gtest.h>

#include "game/combat/arms/player.h"
#include "game/flow/player_manager.h"
#include "game/flow/screens/battle_screen.h"
#include "game/flow/screens/level_up.h"

namespace cog {
namespace {

class HeroManagerTest : public BattleScreenTest {
protected:
    bool BuffsOffered() const { return screen->IsOpen(screen->popUpBuffInGame); }
};

TEST_F(HeroManagerTest, TheBattlePutsTheHeroOnTheMotor) {
    Wait(1);
    ASSERT_TRUE(PlayerManager::player);
    EXPECT_TRUE(PlayerManager::player->node().IsActiveInScene());
    EXPECT_EQ(PlayerManager::level, 1);
    EXPECT_EQ(PlayerManager::riviveNumber, 1);
    EXPECT_FALSE(PlayerManager::player->Weapons().empty());
}

TEST_F(HeroManagerTest, ALevelUpOffersBuffsASecondLaterAndALaterOneWithinItTakesOver) {
    Wait(1);
    PlayerManager::AddExp(35);
    Wait(0.7f);
    PlayerManager::AddExp(100);
    EXPECT_EQ(PlayerManager::level, 4);
    Wait(0.5f);
    EXPECT_FALSE(BuffsOffered()) << "the second level-up restarted the wait";
    Wait(0.6f);
    EXPECT_TRUE(BuffsOffered());
}

TEST_F(HeroManagerTest, TheTutorialBattleLevelsTheHeroUpWithoutOfferingBuffs) {
    Wait(1);
    Varn::SaveGame::dataInGame.tut = 1;
    PlayerManager::AddExp(40);
    Wait(1.5f);
    EXPECT_EQ(PlayerManager::level, 2);
    EXPECT_FALSE(BuffsOffered());
}

}  // namespace
}  // namespace cog
