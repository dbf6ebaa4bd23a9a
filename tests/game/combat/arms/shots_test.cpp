/*
 * Flies pooled shots at placed units and reads the damage from what is left of their hit points,
 * 100 unless a test gives another number. A shot is taken from Varn::Pool, placed, made active and
 * only then started by Init, which hands it the target and the row or damage it carries. Wait and
 * Step run the flight, and a shot that has ended goes inactive, which is how the tests see its
 * end. The battle's time scale governs all of it: at zero the frames still run but flight,
 * steering and age stand still.
 */
#include <gtest/gtest.h>

#include "arms_fixture.h"
#include "game/combat/arms/bullets.h"
#include "game/combat/arms/enemy_bullets.h"

namespace cog {
namespace {

class ShotsTest : public ArmsTest {
protected:
    /// A pooled shot, placed, shown and started as the weapons do it.
    template <class Kind = IBullet>
    Ref<Kind> Fire(Ref<Node> shot, Vec2 from, Ref<Node> aim, const StatWeapon& row) {
        shot->SetPosition(from);
        shot->SetActive(true);
        const Ref<Kind> kind = shot->GetComponent<Kind>();
        kind->Init(aim, row, 0);
        return kind;
    }

    Ref<IBullet> FireItem(int templateNumber, Vec2 from, Ref<Node> aim, const StatWeapon& row) {
        return Fire(Varn::Pool::ins->GetItemSpawnGear(templateNumber), from, aim, row);
    }

    // Builds a row that hurts enemies. Codes and values pair up by position, and with both left
    // empty the shot has no special behaviour.
    static StatWeapon Row(float damage, std::vector<int> codes = {}, std::vector<std::string> values = {}) {
        StatWeapon row;
        row.id = 1;
        row.Type_Item = StatWeapon::kHurtsEnemy;
        row.Damage = damage;
        row.Special_Attack = std::move(codes);
        row.eValue = std::move(values);
        return row;
    }
};

TEST_F(ShotsTest, AStraightShotHurtsTheFirstEnemyOnceAndEnds) {
    const Ref<IEnemy> near = Enemy(2);
    const Ref<IEnemy> far = Enemy(4);
    // Aimed at the far enemy with the near one in the way: the target gives the direction, but
    // whoever is met first takes the hit.
    const Ref<IBullet> shot = FireItem(1, {-2, kLaneY + 0.3f}, &far->node(), Row(10));
    Wait(1);
    EXPECT_EQ(near->hp, 90);
    EXPECT_EQ(far->hp, 100);
    EXPECT_FALSE(shot->node().IsActive());
}

TEST_F(ShotsTest, APiercingShotHurtsEveryEnemyInItsPathOnce) {
    const Ref<IEnemy> first = Enemy(1);
    const Ref<IEnemy> second = Enemy(2.5f);
    // The shot overlaps an enemy for more than one frame, so it has to remember whom it has hit;
    // otherwise the 90 checked below would be 80 or less.
    FireItem(1, {-1, kLaneY + 0.3f}, &second->node(), Row(10, {StatWeapon::kPierce}, {"0"}));
    Wait(1);
    EXPECT_EQ(first->hp, 90);
    EXPECT_EQ(second->hp, 90);
}

TEST_F(ShotsTest, ABounceGoesOnToTheNearestOtherEnemyTheCountOfItsFirstValue) {
    struct Case {
        std::vector<int> codes;
        std::vector<std::string> values;
        int enemies;
        float expectedTotal;
    };
    // Each hit deals 10. A bounce value of 2 means two hits in all, so three enemies lose 20
    // together, while a lone enemy loses 10 because there is no other to go on to. With pierce and
    // bounce combined, all three are hit for 30.
    for (const Case& test :
         {Case{{StatWeapon::kBounce}, {"2"}, 3, 20}, Case{{StatWeapon::kBounce}, {"2"}, 1, 10},
          Case{{StatWeapon::kPierce, StatWeapon::kBounce}, {"2", "5"}, 3, 30}}) {
        std::vector<Ref<IEnemy>> enemies;
        for (int i = 0; i < test.enemies; ++i) enemies.push_back(Enemy(1.5f + 1.5f * static_cast<float>(i)));
        FireItem(7, {-1, kLaneY + 0.3f}, &enemies.front()->node(), Row(10, test.codes, test.values));
        Wait(3);
        float dealt = 0;
        for (const Ref<IEnemy>& enemy : enemies) {
            dealt += 100 - enemy->hp;
            enemy->SetActive(false);
        }
        EXPECT_EQ(dealt, test.expectedTotal) << test.enemies << " enemies, " << test.values.front();
        // The list is emptied so that the enemies of this case cannot be picked as bounce targets
        // in the next one.
        EnemyManager::ins->listEnemy.clear();
    }
}

TEST_F(ShotsTest, AHealingShotPassesEnemiesByAndHealsTheFirstAlly) {
    const Ref<IEnemy> enemy = Enemy(1, 50);
    const Ref<IEnemy> ally = Ally(3, 40);
    // Raises the ceiling above the starting 40, so that the heal of 30 is seen whole and not cut
    // off at hpMax.
    ally->hpMax = 100;
    Fire(Varn::Pool::ins->GetItemSpawnGear(8), {-1, kLaneY + 0.3f}, &ally->node(), ItemRow(8, 1));
    Wait(1);
    EXPECT_EQ(enemy->hp, 50);
    EXPECT_FLOAT_EQ(ally->hp, 70);
}

TEST_F(ShotsTest, AStraightShotThatLosesItsTargetFliesOnUntilItsLifeEnds) {
    const Ref<IEnemy> target = Enemy(0, 100);
    target->node().SetPosition(Vec2{0, 10});
    const Ref<IBullet> shot = FireItem(1, {0, 0}, &target->node(), Row(10));
    Step(2);
    // The target jumps by a right angle, from straight above the start to straight right of it. A
    // shot that kept steering would gain x, and only 0.01 is allowed.
    target->node().SetPosition(Vec2{10, 0});
    Wait(2);
    const Vec2 at = shot->node().Position();
    EXPECT_NEAR(at.x, 0, 0.01f) << "it must not turn more than a few degrees";
    Wait(3.2f);
    EXPECT_FALSE(shot->node().IsActive());
}

TEST_F(ShotsTest, AMissileLeavesBackwardsCurlsOntoItsTargetAndStillSteersAfterAPause) {
    const Ref<IEnemy> target = Enemy(6);
    const Ref<IBullet> rocket = FireItem(3, {0, kLaneY}, &target->node(), ItemRow(3, 1));
    const Ref<MoveLunch> flight = rocket->GetComponent<MoveLunch>();
    Step(1);
    EXPECT_LT(rocket->node().Position().x, 0) << "it starts away from the target";
    Step(9);
    const float turnBeforePause = flight->Homing().turn;
    // Steering is counted in frames of flight, and ten have passed here. The 30 paused frames must
    // not count, so 34 more make 44 and the next one is the 45th, where isNotCheck turns true.
    ManagerGame::SetTimeScale(0);
    const Vec3 heldAt = rocket->node().Position();
    Step(30);
    EXPECT_EQ(flight->Homing().turn, turnBeforePause);
    EXPECT_EQ(rocket->node().Position(), heldAt);
    EXPECT_FALSE(flight->Homing().isNotCheck);
    ManagerGame::SetTimeScale(1);
    Step(34);
    EXPECT_FALSE(flight->Homing().isNotCheck) << "steering ends in the 45th frame of flight";
    Step(1);
    EXPECT_TRUE(flight->Homing().isNotCheck);
    EXPECT_FLOAT_EQ(flight->Homing().turn, 41.25f);
    // Moved after steering has ended: the marker must still follow the target to its new place,
    // and the blast must still reach it.
    target->node().SetPosition(Vec2{5, kLaneY});
    Step();
    // The marker is looked up through the pool that copies aimPoint. With one missile in flight
    // the first copy is the one in use; if there is no such pool the result is null and the
    // assertion stops the test before it is read.
    const Ref<Node> marker = Varn::Pool::ins->listPool.empty() ? nullptr : [&] {
        for (const auto& pool : Varn::Pool::ins->listPool) {
            if (pool->poolTemplate == Varn::Pool::ins->aimPoint) return pool->listPoolObject.front();
        }
        return Ref<Node>();
    }();
    ASSERT_TRUE(marker);
    EXPECT_EQ(Vec2(marker->Position()), (Vec2{5, kLaneY})) << "the marker rides on the target";
    Wait(3);
    EXPECT_LT(target->hp, 100) << "its blast lands on the target";
    EXPECT_FALSE(marker->IsActive());
}

TEST_F(ShotsTest, ABlastHurtsOnlyTheEnemiesInItsCircleAndOnlyOnce) {
    // A time of 2 outlasts the wait of one second, while 0.001 is over within a single frame. Both
    // must deal the 12 exactly once: the long blast may not hurt again and the short one may not
    // miss its moment.
    for (const float time : {2.f, 0.001f}) {
        const Ref<IEnemy> inside = Enemy(0.3f);
        const Ref<IEnemy> outside = Enemy(3);
        const Ref<IEnemy> ally = Ally(-0.3f);
        const Ref<Node> blast = Varn::Pool::ins->GetAOE();
        blast->SetPosition(Vec2{0, kLaneY});
        blast->SetActive(true);
        const Ref<AOE> aoe = blast->GetComponent<AOE>();
        aoe->Time = time;
        aoe->Init(Row(12), 0);
        Wait(1);
        EXPECT_EQ(inside->hp, 88) << time;
        EXPECT_EQ(outside->hp, 100);
        EXPECT_EQ(ally->hp, 100);
        for (const Ref<IEnemy>& unit : {inside, outside, ally}) unit->SetActive(false);
    }
}

TEST_F(ShotsTest, AnEnemyShotWithAnAreaHurtsEveryUnitOfTheOtherSideAroundItsHit) {
    const Ref<IEnemy> shooter = Enemy(5);
    const Ref<IEnemy> hit = Ally(0);
    const Ref<IEnemy> beside = Ally(1);
    const Ref<IEnemy> enemyBeside = Enemy(-0.6f);
    const Ref<IEnemy> farAlly = Ally(-3);
    shooter->stat.damage = 7;
    const Ref<Node> shot = Varn::Pool::ins->GetBuleltEnemy(4);
    shot->SetPosition(Vec2{4, kLaneY + 0.5f});
    shot->SetActive(true);
    // The last argument is the radius, 1.5 around the hit at 0. The ally at 1 is inside and the
    // one at -3 is outside; the enemy at -0.6 is inside too, but belongs to the shooter's side.
    shot->GetComponent<BulletEnemy>()->Init(&hit->node(), Faction::kEnemy, 7, shooter, 1.5f);
    Wait(1.5f);
    EXPECT_EQ(hit->hp, 93);
    EXPECT_EQ(beside->hp, 93);
    EXPECT_EQ(enemyBeside->hp, 100);
    EXPECT_EQ(shooter->hp, 100);
    EXPECT_EQ(farAlly->hp, 100);
}

TEST_F(ShotsTest, ALightningChainHurtsEachLinkedUnitAndLinksToNothingElse) {
    const Ref<Node> start = Node::Create("Start");
    const Ref<IEnemy> first = Enemy(1);
    const Ref<IEnemy> second = Enemy(3);
    // A null entry is passed over and the chain goes on to the next unit. The damage is dealt
    // within the call, since no frame runs before the checks.
    LayLightningChain(*start, {first, nullptr, second}, Row(6));
    EXPECT_EQ(first->hp, 94);
    EXPECT_EQ(second->hp, 94);
    const Ref<Node> link = Varn::Pool::ins->GetVfxLighting();
    // The end node is a bare node without a unit, so the link has nobody to hurt, yet it must
    // still run out and hide.
    link->GetComponent<VfxLighting>()->Init(start, Node::Create("Nothing"), Row(6));
    link->SetActive(true);
    Wait(1);
    EXPECT_FALSE(link->IsActive()) << "a link hides itself";
    EXPECT_EQ(first->hp, 94);
}

TEST_F(ShotsTest, ASplashingShotLeavesItsSplashWhereItEnds) {
    const Ref<IEnemy> ally = Ally(0);
    const Ref<Node> shot = Varn::Pool::ins->GetBuleltEnemy(6);
    shot->SetPosition(Vec2{3, kLaneY + 0.5f});
    shot->SetActive(true);
    shot->GetComponent<BulletEnemy>()->Init(&ally->node(), Faction::kEnemy, 4, nullptr, 0);
    Wait(0.5f);
    EXPECT_EQ(ally->hp, 96) << "a shot whose shooter is gone hurts by what it carried";
    // The splash is a pooled copy of this template, so an active copy in the pool made from it
    // shows that one was laid.
    const Ref<Node> splash = Varn::Pool::ins->listBulletEnemy[BulletEnemy21::kSplash];
    bool shown = false;
    for (const auto& pool : Varn::Pool::ins->listPool) {
        if (pool->poolTemplate != splash) continue;
        for (const Ref<Node>& copy : pool->listPoolObject) shown = shown || copy->IsActive();
    }
    EXPECT_TRUE(shown);
}

TEST_F(ShotsTest, NothingMovesOrAgesWhileTheBattleIsPaused) {
    const Ref<IEnemy> target = Enemy(3);
    const Ref<IBullet> straight = FireItem(1, {-3, kLaneY + 0.3f}, &target->node(), Row(10));
    const Ref<IBullet> arc = FireItem(2, {-3, kLaneY}, &target->node(), ItemRow(2, 1));
    ManagerGame::SetTimeScale(0);
    const Vec3 straightAt = straight->node().Position();
    const Vec3 arcAt = arc->node().Position();
    // Longer than the 5.2 seconds after which the straight shot of the earlier test had ended, so
    // a shot that aged during the pause would be gone by now.
    Wait(6);
    EXPECT_EQ(straight->node().Position(), straightAt);
    EXPECT_EQ(arc->node().Position(), arcAt);
    EXPECT_EQ(straight->timeCurrent, 0);
    ManagerGame::SetTimeScale(1);
    Wait(2);
    // The straight shot takes 10 and the arcing one 11, leaving 79, so both finish their flight
    // after the pause.
    EXPECT_FLOAT_EQ(target->hp, 100 - 10 - 11);
}

}  // namespace
}  // namespace cog
