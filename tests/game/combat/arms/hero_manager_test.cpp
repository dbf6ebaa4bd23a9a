/*
 * Plays the real battle screen and checks the hero's levels, the buff offer that follows a
 * level-up, and the effect of fired items on units. The tests feed experience or events into the
 * static managers and then wait in game time, so the lengths of the waits carry the meaning. Most
 * wait a second first to let the battle begin.
 */
#include <gtest/gtest.h>

#include "core/manager_event.h"
#include "game/combat/arms/player.h"
#include "game/combat/arms/weapon.h"
#include "game/combat/input_event_spawn_item.h"
#include "game/combat/unit/i_enemy.h"
#include "game/data/data_build.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/game_play_manager.h"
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
    // Timeline from the first level-up: the second comes at 0.7 s, the check at 1.2 s finds no
    // offer although the first wait would be over, and at 1.8 s, 1.1 s after the second, the offer
    // is open.
    Wait(0.7f);
    PlayerManager::AddExp(100);
    EXPECT_EQ(PlayerManager::level, 4);
    Wait(0.5f);
    EXPECT_FALSE(BuffsOffered()) << "the second level-up restarted the wait";
    Wait(0.6f);
    EXPECT_TRUE(BuffsOffered());
}

TEST_F(HeroManagerTest, ALevelGainedAsTheBattleEndsOffersNothing) {
    // Walks over the two static result flags. Each is set within the one-second wait before the
    // offer, and cleared again so that it does not carry over into the next round.
    for (bool* result : {&GamePlayManager::isWin, &GamePlayManager::isLose}) {
        Wait(1);
        PlayerManager::AddExp(100);
        *result = true;
        Wait(1.5f);
        EXPECT_FALSE(BuffsOffered()) << (result == &GamePlayManager::isWin ? "after a win"
                                                                           : "after a defeat");
        *result = false;
    }
}

TEST_F(HeroManagerTest, TheTutorialBattleLevelsTheHeroUpWithoutOfferingBuffs) {
    Wait(1);
    // Set before the experience is added, so that the level-up already counts as part of the
    // tutorial.
    Varn::SaveGame::dataInGame.tut = 1;
    PlayerManager::AddExp(40);
    Wait(1.5f);
    EXPECT_EQ(PlayerManager::level, 2);
    EXPECT_FALSE(BuffsOffered());
}

TEST_F(HeroManagerTest, EveryItemFiredFromTheBoardReachesTheLane) {
    Wait(1);
    // Silences the hero's own guns, so that they cannot cause the damage credited to an item.
    for (const Ref<IWeapon>& weapon : PlayerManager::player->Weapons()) weapon->StopShoot();
    const Vec3 gear = PlayerManager::player->node().Position() + Vec3(-1.5f, -1, 0);
    for (int id = 1; id <= 9; ++id) {
        const StatWeapon& row = DataBuild::Instance().GetItemGear(id, 1);
        // Items that hurt need an enemy as target; healing and strengthening ones need an ally.
        const int faction = row.Type_Item == StatWeapon::kHurtsEnemy ? Faction::kEnemy : Faction::kAlly;
        EnemyManager::ins->SpawnUnit(1, faction, 1);
        Wait(2.5f);
        const auto& side =
            faction == Faction::kEnemy ? EnemyManager::ins->listEnemy : EnemyManager::ins->listAlly;
        ASSERT_FALSE(side.empty()) << row.name;
        // The unit spawned last is at the back of its list.
        const Ref<IEnemy> unit = side.back();
        // A unit at full health could not show healing, so it starts at half.
        if (row.Type_Item == StatWeapon::kHealsAlly) unit->hp = unit->hpMax / 2;
        const float hpBefore = unit->hp;
        // Fires the item through the event and not by a direct call, which also tests that
        // something listens for it.
        ManagerEvent::RaiseEvent(EventCMD::SPAWN_ITEM, InputEventSpawnItem{gear, id, 1});
        Wait(2.5f);
        switch (row.Type_Item) {
            case StatWeapon::kHurtsEnemy: EXPECT_TRUE(unit->hp < hpBefore || unit->isDie) << row.name; break;
            case StatWeapon::kHealsAlly: EXPECT_GT(unit->hp, hpBefore) << row.name; break;
            default: EXPECT_TRUE(unit->isBuffStrong) << row.name; break;
        }
        // Clears both sides and waits, so that the next item meets only its own target.
        EnemyManager::ins->ClearAllEnemy();
        EnemyManager::ins->ClearAllAlly();
        Wait(2);
    }
}

}  // namespace
}  // namespace cog
