/*
 * Follows the boss health bar of the battle screen through two bosses, one that reaches the base
 * and one that is cleared from the field. A spawned boss needs a moment before its bar opens,
 * hence the waits ahead of the first checks.
 */
#include <gmock/gmock.h>

#include "game/combat/unit/i_enemy.h"
#include "game/data/data_build.h"
#include "game/flow/battle/environment_manager.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/screens/battle_screen.h"
#include "game/flow/screens/boss_bar.h"

namespace cog {
namespace {

class BossBarTest : public BattleScreenTest {
protected:
    BossBarTest() { DataBuild::battleLevel = 2; }

    Ref<IEnemy> Boss(int id) {
        // SpawnUnit adds to the end of listEnemy, so back() is the new boss. The wave's count is
        // raised by hand.
        EnemyManager::ins->SpawnUnit(id, Faction::kEnemy, 1);
        EnemyManager::ins->numberEnemy += 1;
        return EnemyManager::ins->listEnemy.back();
    }

    bool BarOpen() const { return screen->IsOpen(screen->popUpUIHpBoss.Get()); }
    float Fill() const { return screen->popUpUIHpBoss->imgHp->fillAmount; }
};

TEST_F(BossBarTest, EachBossOpensAFullBarAndTakesItAlongWhenItLeaves) {
    const Ref<IEnemy> first = Boss(15);
    Wait(1.2f);
    ASSERT_TRUE(BarOpen());
    EXPECT_FLOAT_EQ(Fill(), 1);
    first->Damage(first->hpMax / 2, nullptr);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    // Standing on homeAlly counts as reaching the base, which spares the walk.
    first->node().SetPosition(EnvironmentManager::Instance->homeAlly->Position());
    Wait(0.5f);
    EXPECT_FALSE(first->node().IsActive());
    EXPECT_FALSE(BarOpen()) << "the boss reached the base";

    Boss(17);
    Wait(1.2f);
    ASSERT_TRUE(BarOpen());
    // The first boss left the bar at half, so the fill must be set anew and not carried over.
    EXPECT_FLOAT_EQ(Fill(), 1) << "a new boss starts on a full bar";
    EnemyManager::ins->ClearAllEnemy();
    Wait(2);
    EXPECT_FALSE(BarOpen()) << "cleared from the field";
}

}  // namespace
}  // namespace cog
