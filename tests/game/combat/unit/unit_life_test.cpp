/*
 * Follows units from their spawn to a death, an arrival at the base or a second life from the
 * pool, and checks that each end is counted once. Two figures carry most of this: numberEnemy, the
 * kills a wave still waits for, which WaveOf sets to the spawned unit's own count, and the running
 * total of kills, which is compared with its value at the start of a case. A unit ignores hits
 * while it arms, so a test that wants a hit to land lets it arm first. Time passes only through
 * Wait and Step, which makes the order of hits, pauses and waits part of each case.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/render/world/world_text.h"
#include "game/combat/unit/anim_enemy.h"
#include "game/data/data_build.h"
#include "game/data/stat_game.h"
#include "lane_fixture.h"

namespace cog {
namespace {

using Varn::SaveGame;

/// Every enemy of the tables, to be sent through both ends of the lane.
std::vector<int> EnemyIds() {
    // The ids come from the tables, so a new enemy row is tested without a change here.
    std::vector<int> ids;
    for (const StatUnit& row : DataBuild::Instance().listStatEnemy) ids.push_back(row.ID_ENEMY);
    return ids;
}

int Kills() { return EnemyManager::numberEnemyDie; }

class UnitLifeTest : public LaneTest {
protected:
    /// Kills every enemy on the lane, and those that come after, until none is left.
    void KillAll() {
        for (int round = 0; round < 20 && !Units().listEnemy.empty(); ++round) {
            Wait(kArmed);
            for (const Ref<IEnemy>& enemy : std::vector(Units().listEnemy)) {
                if (enemy && !enemy->isDie) enemy->Damage(kLots, nullptr);
            }
            Wait(5);
        }
    }
};

TEST_F(UnitLifeTest, EveryEnemyKilledEndsItsWaveOnceAndPaysEachKillOnce) {
    for (const int id : EnemyIds()) {
        SCOPED_TRACE(id);
        const int killsBefore = Kills();
        const Ref<IEnemy> enemy = WaveOf(id);
        const int worth = enemy->stat.count;
        int endings = 0;
        for (int round = 0; round < 20 && !Units().listEnemy.empty(); ++round) {
            Wait(kArmed);
            // Walks a copy, so that a death that changes listEnemy cannot upset the loop.
            for (const Ref<IEnemy>& unit : std::vector(Units().listEnemy)) {
                if (!unit || unit->isDie) continue;
                unit->Damage(kLots, nullptr);
                // The second hit and the direct call to Die fall on a unit that is already dead,
                // and must not pay for it again.
                unit->Damage(kLots, nullptr);
                if (unit->die) unit->die->Die();
            }
            // Looked at once a round, after the kills. If the count reached 0 while descendants
            // were still to come, a later round would see 0 again and endings would be 2.
            if (Units().numberEnemy == 0) ++endings;
            // Gives the dead time to leave the list and descendants time to join it, before the
            // loop decides whether anyone is left.
            Wait(5);
        }
        EXPECT_EQ(Units().numberEnemy, 0);
        EXPECT_EQ(endings, 1) << "the count reached 0 once and stayed";
        // A worth of 1 gives 1 kill and a worth of 3 gives 3. A higher worth still gives 3,
        // although the wave's count has dropped by all of it.
        EXPECT_EQ(Kills() - killsBefore, std::min(worth, 3)) << "a kill for each life";
        EXPECT_TRUE(Units().listEnemy.empty());
    }
}

TEST_F(UnitLifeTest, EveryEnemyAtTheBaseCostsOnePointAndLeavesItsWaveUnpaid) {
    for (const int id : EnemyIds()) {
        SCOPED_TRACE(id);
        // Refilled for each id, or the points lost to earlier enemies would add up until the base
        // fell.
        Base().Init(AllyHome::kHitPoints);
        const int hpBefore = Base().hpCurrent;
        const int killsBefore = Kills();
        const Ref<IEnemy> enemy = WaveOf(id);
        // A short step to the right of the base, the side that enemies come from, so the enemy
        // arrives as soon as it has armed.
        Place(*enemy, Vec2(EnvironmentManager::Instance->homeAlly->Position()) + Vec2(0.3f, 0));
        Wait(kArmed);
        EXPECT_FALSE(enemy->node().IsActive());
        EXPECT_EQ(Base().hpCurrent, hpBefore - 1);
        EXPECT_EQ(Units().numberEnemy, 0) << "its whole count left the wave";
        EXPECT_EQ(Kills(), killsBefore);
        Wait(2);
        EXPECT_EQ(Base().hpCurrent, hpBefore - 1) << "it never arrives twice";
    }
}

TEST_F(UnitLifeTest, ADeathStopsTheWalkAndArmingCannotUndoIt) {
    const Ref<IEnemy> enemy = WaveOf(1);
    const Ref<IEnemy> ally = Spawn(Faction::kAlly, 1);
    // No frame has run since the spawn, so both units die with their arming still due. An arming
    // step that cleared isDie or set the agent walking would show after the wait.
    Units().ClearAllEnemy();
    Units().ClearAllAlly();
    const Vec2 enemyAt = At(*enemy), allyAt = At(*ally);
    Wait(0.5f);
    EXPECT_TRUE(enemy->isDie) << "cleared while arming, it stays dead";
    EXPECT_TRUE(ally->isDie);
    EXPECT_EQ(At(*enemy), enemyAt);
    EXPECT_EQ(At(*ally), allyAt);
    EXPECT_TRUE(enemy->move->navAgent->isStopped);
}

TEST_F(UnitLifeTest, ABomberKilledInItsWindUpPaysOnceAndNeverGoesOff) {
    const Ref<IEnemy> ally = Spawn(Faction::kAlly, 3);
    const Ref<IEnemy> bomber = WaveOf(6);
    Place(*ally, {0, 2.6f});
    Place(*bomber, {0.5f, 2.6f});
    const int kills = Kills();
    // The bound keeps a bomber that never strikes from hanging the test; the assertion below then
    // fails instead. The loop stops in the first frame of the wind-up, while the blast is still to
    // come.
    for (int frame = 0; frame < 300 && !bomber->attack->IsAttacking(); ++frame) Step();
    ASSERT_TRUE(bomber->attack->IsAttacking());
    const float allyHp = ally->hp;
    bomber->Damage(kLots, nullptr);
    Wait(2);
    EXPECT_EQ(Kills() - kills, 1);
    EXPECT_GE(ally->hp, allyHp) << "no blast from the dead";
}

TEST_F(UnitLifeTest, APooledUnitStartsItsNextLifeClean) {
    const Ref<IEnemy> enemy = WaveOf(2);
    Wait(kArmed);
    // The timed statuses are given 5 seconds but the enemy is reused 2 seconds after its death, so
    // their ends are still due when the next life begins. Whatever the reset forgets would leak
    // into that life.
    enemy->Posion(1, 5);
    enemy->Stun(5);
    enemy->Slow(0.5f, 5);
    enemy->BuffStrong(0.5f);
    enemy->move->Knockback({1, 0, 0});
    enemy->Damage(kLots, nullptr);
    Wait(2);
    ASSERT_FALSE(enemy->node().IsActive());
    const Ref<IEnemy> again = WaveOf(2);
    ASSERT_EQ(again, enemy) << "the pool hands the same object out again";
    for (const bool flag : {again->isPoison, again->isStun, again->isSlow, again->isFreeeze,
                            again->isBuffStrong, again->move->isKnockingBack})
        EXPECT_FALSE(flag);
    EXPECT_EQ(again->node().LocalScale(), Vec3(1));
    EXPECT_FALSE(again->stunVfx);
    EXPECT_FLOAT_EQ(again->hp, again->hpMax);
    const Vec2 start = At(*again);
    Wait(2);
    EXPECT_LT(At(*again).x, start.x - 0.5f) << "it walks, at full speed";
    EXPECT_FALSE(again->isStun) << "the old stun's end step never came back";
}

TEST_F(UnitLifeTest, AKnockbackNeverPushesAUnitPastTheEndsOfTheLane) {
    const EnvironmentManager& lane = *EnvironmentManager::Instance;
    const Ref<IEnemy> enemy = Spawn(Faction::kEnemy, 2);
    const Ref<IEnemy> ally = Spawn(Faction::kAlly, 1);
    // Both units stand on their home points, the ends of the lane, and each is pushed outwards:
    // the enemy to the right, the ally to the left.
    enemy->move->Knockback({1, 0, 0});
    ally->move->Knockback({-1, 0, 0});
    Wait(0.5f);
    EXPECT_LE(At(*enemy).x, lane.homeEnemy->Position().x + 0.001f);
    EXPECT_GE(At(*ally).x, lane.homeAlly->Position().x - 0.001f);
    const Vec2 pushed = At(*enemy);
    // Cleared by hand because a unit that is still being knocked back ignores another knock.
    enemy->move->isKnockingBack = false;
    enemy->move->Knockback({-1, 0, 0});
    Wait(0.5f);
    EXPECT_NEAR(At(*enemy).x, pushed.x - 0.3f, 0.05f) << "inside the lane a push is whole";
}

TEST_F(UnitLifeTest, APauseFreezesTheFightAndAStunStillHoldsAfterIt) {
    const Ref<IEnemy> ally = Spawn(Faction::kAlly, 1);
    const Ref<IEnemy> enemy = WaveOf(3);
    Place(*ally, {-1, 2.6f});
    Place(*enemy, {1.5f, 2.6f});
    Wait(1.2f);
    // A chance stun from the ally after the pause could outlast the three seconds and leave the
    // last checks to luck.
    ASSERT_EQ(StatGame::StunChance(), 0) << "no hit may stun it anew";
    enemy->Stun(3);
    Pause();
    Step();  // A blow that fell due in the last frame lands in this one.
    const Vec2 allyAt = At(*ally), enemyAt = At(*enemy);
    const float allyHp = ally->hp, enemyHp = enemy->hp;
    // Longer than the stun itself, so a stun that ran on real time would be over by the time the
    // battle resumes.
    Wait(4);
    EXPECT_EQ(At(*ally), allyAt);
    EXPECT_EQ(At(*enemy), enemyAt);
    EXPECT_EQ(ally->hp, allyHp);
    EXPECT_EQ(enemy->hp, enemyHp);
    EXPECT_FLOAT_EQ(ally->animCotroller->animator->speed, 0);
    Resume();
    Wait(1);
    EXPECT_TRUE(enemy->isStun) << "three seconds of battle time have not passed";
    EXPECT_EQ(At(*enemy), enemyAt);
    // Resuming announces a speed change to the units, and that must not give a stunned one its
    // pace back.
    EXPECT_FLOAT_EQ(enemy->move->navAgent->speed, 0);
    // 1 + 2.5 = 3.5 seconds of battle time have now passed, more than the stun's 3.
    Wait(2.5f);
    EXPECT_FALSE(enemy->isStun);
    EXPECT_GT(enemy->move->navAgent->speed, 0);
}

TEST_F(UnitLifeTest, SplitMinisWaitInertThenCountOneKillEach) {
    const Ref<IEnemy> pumpkin = WaveOf(8);
    ASSERT_EQ(pumpkin->stat.count, 3);
    Wait(kArmed);
    pumpkin->Damage(kLots, nullptr);
    // Falls between the moment the minis appear and the moment they are initialised, which is the
    // state under test.
    Wait(0.45f);
    const auto minis = Scenes::FindAll<IEnemy>();
    int waiting = 0;
    for (const Ref<IEnemy>& unit : minis) {
        // On show but not initialised is what marks a waiting mini; the dead parent has been
        // initialised and is passed over.
        if (unit->node().IsActiveInScene() && !unit->IsInitialised()) {
            ++waiting;
            EXPECT_FALSE(unit->collider2D->IsEnabled()) << "nothing finds a mini before its row comes";
        }
    }
    EXPECT_EQ(waiting, 2);
    Wait(1);
    ASSERT_EQ(Units().listEnemy.size(), 2u);
    for (const Ref<IEnemy>& mini : Units().listEnemy) {
        EXPECT_EQ(mini->stat.count, 1);
        EXPECT_FLOAT_EQ(mini->hpMax, pumpkin->hpMax * 0.25f);
    }
    // The count goes from 3 to 2 with the pumpkin's death and to 1 with this arrival, so the other
    // mini still holds the wave open.
    Place(*Units().listEnemy.front(), Vec2(EnvironmentManager::Instance->homeAlly->Position()));
    Wait(0.5f);
    EXPECT_EQ(Units().numberEnemy, 1) << "a mini at the base takes one kill off, not its parent's three";
}

TEST_F(UnitLifeTest, AClearOutLeavesNoDescendantsBehind) {
    for (const int id : {8, 11}) {
        SCOPED_TRACE(id);
        WaveOf(id);
        Wait(kArmed);
        // Raised before the clear, so that the deaths it causes already see it, and lowered only
        // after the wait, so that late descendants see it too.
        Units().isClear = true;
        Units().ClearAllEnemy();
        Wait(3);
        EXPECT_TRUE(Units().listEnemy.empty());
        Units().isClear = false;
    }
}

TEST_F(UnitLifeTest, AReviveInTheMiddleOfASummonsLeavesNothingForTheNextWave) {
    const Ref<IEnemy> ally = Spawn(Faction::kAlly, 3);
    const Ref<IEnemy> sheep = WaveOf(17);
    Place(*ally, {-1, 4.3f});
    Place(*sheep, {1.5f, 4.3f});
    // Up to 3600 frames, since the skill comes in its own time; if it never does, the assertion
    // below ends the test.
    for (int frame = 0; frame < 60 * 60 && !sheep->attack->IsUsingSkill(); ++frame) Step();
    ASSERT_TRUE(sheep->attack->IsUsingSkill());
    Wait(0.5f);
    Units().ClearAllEnemy();
    Wait(1);
    // Sets the lane up as for a new wave. A summons that outlived its caster would now add to
    // listEnemy or change the count of 1.
    Units().isClear = false;
    Units().numberEnemy = 1;
    Wait(5);
    EXPECT_TRUE(Units().listEnemy.empty()) << "no lamb joins a later wave";
    EXPECT_EQ(Units().numberEnemy, 1);
}

TEST_F(UnitLifeTest, TheBaseLosesOnceAtItsLastPointAndShowsItsHintOnlyTheFirstTime) {
    // The fixture marks the hint as done, so it is made due again here.
    SaveGame::dataInGame.tutHp = DataInGame::kStillDue;
    int losses = 0;
    struct Counter final : Component {
        void Hear() { ++*count; }
        int* count = nullptr;
    };
    const Ref<Counter> counter = Node::Create("Counter")->AddComponent<Counter>();
    counter->count = &losses;
    ManagerEvent::RegEvent(EventCMD::LOSE, {counter.Get(), &Counter::Hear});
    Base().OnHit();
    EXPECT_EQ(SaveGame::dataInGame.tutHp, DataInGame::kDone);
    EXPECT_FLOAT_EQ(ManagerGame::TIME_SCALE(), 0) << "the hint holds the battle";
    // The time scale is 0 during the hint, so the hint has to end on real time or the battle would
    // never go on.
    Wait(2.1f);
    EXPECT_FLOAT_EQ(ManagerGame::TIME_SCALE(), 1);
    // These make 21 hits with the one above. A hit that finds the base at 0 must neither announce
    // the loss again nor take the points below 0.
    for (int hit = 2; hit <= 21; ++hit) Base().OnHit();
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(Base().hpCurrent, 0);
    Base().Init(AllyHome::kHitPoints);
    EXPECT_EQ(Base().hpCurrent, AllyHome::kHitPoints);
    // Init has to make the loss possible again as well as refill the points, or this second fall
    // would go unheard.
    for (int hit = 0; hit < AllyHome::kHitPoints; ++hit) Base().OnHit();
    EXPECT_EQ(losses, 2) << "after a revive it can be lost again";
    // Init also sets the maximum, as the shown text proves, not just the current points.
    Base().Init(3);
    EXPECT_EQ(Base().txtHp->text, "3/3");
    for (int hit = 0; hit < 3; ++hit) Base().OnHit();
    EXPECT_EQ(losses, 3) << "a base of 3 falls at the third hit";
}

}  // namespace
}  // namespace cog
