/*
 * Fires the gear items the way a battle does, by raising SPAWN_ITEM with a kind, an id and a
 * level, and then reads the hit points of the units on the field. The event returns nothing, so a
 * test has to wait for the shots to land before it checks. One test calls the spawner's Shoot
 * directly, because it needs a row that the table does not hold.
 */
#include <gtest/gtest.h>

#include "arms_fixture.h"
#include "core/manager_event.h"
#include "game/combat/arms/item_attacks.h"
#include "game/combat/input_event_spawn_item.h"

namespace cog {
namespace {

class ItemAttacksTest : public ArmsTest {
protected:
    static void GearTurns(int id, int level) {
        ManagerEvent::RaiseEvent(EventCMD::SPAWN_ITEM, InputEventSpawnItem{kGear, id, level});
    }

    // Takes the units off the field and out of both lists, so that the next item in a loop finds
    // only the units made for it.
    void ClearField() {
        for (auto* list : {&EnemyManager::ins->listEnemy, &EnemyManager::ins->listAlly}) {
            for (const Ref<IEnemy>& unit : *list) unit->SetActive(false);
            list->clear();
        }
    }

    Ref<Varn::Player> hero = Hero();
};

TEST_F(ItemAttacksTest, EveryItemAtEveryLevelHurtsAnEnemyOrHelpsAnAlly) {
    for (int id = 1; id <= 9; ++id) {
        for (int level = 1; level <= StatWeapon::kLevels; ++level) {
            const StatWeapon row = ItemRow(id, level);
            const Ref<IEnemy> first = Enemy(2);
            const Ref<IEnemy> second = Enemy(3.5f);
            const Ref<IEnemy> ally = Ally(-2, 100);
            // Starting at 40 of 100 leaves room for a heal to show, and gives the check below a
            // floor and a ceiling.
            ally->hp = 40;
            GearTurns(id, level);
            Wait(3);
            const bool hurt = first->hp < 100 || second->hp < 100;
            switch (row.Type_Item) {
                case StatWeapon::kHurtsEnemy: EXPECT_TRUE(hurt) << row.name << " " << level; break;
                case StatWeapon::kHealsAlly: EXPECT_GT(ally->hp, 40) << row.name << " " << level; break;
                default: EXPECT_TRUE(ally->isBuffStrong) << row.name << " " << level; break;
            }
            EXPECT_EQ(ally->hp >= 40 && ally->hp <= ally->hpMax, true) << "an ally is never hurt by an item";
            ClearField();
        }
    }
}

TEST_F(ItemAttacksTest, AHelpingItemWithNobodyToHelpInRangeFiresNothing) {
    const Ref<IEnemy> enemy = Enemy(2);
    const Ref<IEnemy> strong = Ally(-2);
    // The ally is at full hit points and already strengthened, so neither healing nor
    // strengthening has anyone to work on. An unchanged hpMax shows that the buff was not laid on
    // twice.
    strong->isBuffStrong = true;
    for (const int id : {8, 9}) GearTurns(id, 1);
    Wait(2);
    EXPECT_EQ(enemy->hp, 100);
    EXPECT_EQ(strong->hpMax, 100);
}

TEST_F(ItemAttacksTest, TwoBurstsStartedTogetherBothFireInFull) {
    const StatWeapon row = ItemRow(1, 3);
    ASSERT_EQ(row.Type_Attack, StatWeapon::kBurst);
    // The value counts the extra shots: 1 means two shots a burst, so two bursts land four hits.
    // Both start in the same frame, so they must not share one running count.
    ASSERT_EQ(row.eValue.front(), "1");
    const Ref<IEnemy> enemy = Enemy(2, 1000);
    GearTurns(1, 3);
    GearTurns(1, 3);
    Wait(2);
    EXPECT_FLOAT_EQ(1000 - enemy->hp, 4 * row.GetDamage());
}

TEST_F(ItemAttacksTest, ABurstOfNoExtraShotsFiresOneShotAtOnce) {
    const Ref<IEnemy> enemy = Enemy(2, 1000);
    StatWeapon row = ItemRow(1, 3);
    row.eValue = {"0"};
    Scenes::FindFirst<GearSpawnItemManager>()->Shoot(enemy, row, kGear);
    const Ref<Node> dart = Varn::Pool::ins->listGearSpawnItemTemplate.front();
    // Counted before a frame has run, so the shot must leave inside Shoot itself and not on a
    // later tick. Pools are told apart by the template they copy.
    int flying = 0;
    for (const auto& pool : Varn::Pool::ins->listPool) {
        if (pool->poolTemplate != dart) continue;
        for (const Ref<Node>& copy : pool->listPoolObject) flying += copy->IsActive() ? 1 : 0;
    }
    EXPECT_EQ(flying, 1);
    Wait(2);
    EXPECT_FLOAT_EQ(1000 - enemy->hp, row.GetDamage());
}

TEST_F(ItemAttacksTest, AnItemOrLevelThatTheTableLacksIsPassedOver) {
    const Ref<IEnemy> enemy = Enemy(2);
    // Ids 0, 10 and -3 lie outside the nine items; levels 0 and 4 lie just outside the levels of a
    // valid item.
    for (const auto& [id, level] : {std::pair{0, 1}, {10, 1}, {1, 0}, {1, 4}, {-3, 2}}) GearTurns(id, level);
    Wait(1);
    EXPECT_EQ(enemy->hp, 100);
}

}  // namespace
}  // namespace cog
