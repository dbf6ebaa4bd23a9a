/*
 * Puts each boss through its skill, its walk or its death and reads the outcome from hit points,
 * wave counts, camera and ground shake. In the tests built on BossFacing the behaviour trees are
 * off, so a strike happens only when the test sets canAttack and calls StartActtack. The walking
 * bosses and the older ones run by themselves, and their tests only wait and look. The waits are
 * tied to the length of each skill, so a change of its timing moves the checks too.
 */
#include <gmock/gmock.h>

#include "engine/behaviour/behaviour_tree.h"
#include "engine/render/camera.h"
#include "game/combat/battle_camera.h"
#include "game/combat/unit/boss_kinds.h"
#include "game/flow/battle/shake_camera.h"
#include "lane_fixture.h"

namespace cog {
namespace {

class BossTest : public LaneTest {
protected:
    /// An armed boss with an ally in front of it, both held where they stand.
    Ref<IEnemy> BossFacing(int id, float gap = 1) {
        const Ref<IEnemy> boss = WaveOf(id);
        Place(*boss, {1, 4.3f});
        boss->move->ChangeSpeedMove(0);
        ally = Spawn(Faction::kAlly, 3);
        // Far more hit points than the boss can take away, so the target outlives the whole test.
        ally->hp = ally->hpMax = kLots;
        Place(*ally, {1 - gap, 4.3f});
        ally->move->ChangeSpeedMove(0);
        // The test gives the orders: neither tree may strike on its own.
        for (IEnemy* unit : {boss.Get(), ally.Get()}) unit->GetComponent<BehaviourTree>()->SetEnabled(false);
        Wait(kArmed);
        return boss;
    }

    /// Lets the tree strike whenever the cooldown allows, and counts the attacks that began.
    int AttacksUntilSkill(IEnemy& boss) {
        for (int attacks = 1; attacks < 20; ++attacks) {
            boss.attack->canAttack = true;
            boss.attack->StartActtack();
            if (boss.attack->IsUsingSkill()) return attacks;
            Wait(0.6f);
        }
        return 0;
    }

    Ref<IEnemy> ally;
};

TEST_F(BossTest, TheWolfDashesOnEveryAttackAfterItsCountAndHitsItsTargetAtEachStop) {
    const Ref<IEnemy> wolf = BossFacing(15);
    // Attack_Count plain strikes come first and the one after them is the skill, hence the + 1.
    EXPECT_EQ(AttacksUntilSkill(*wolf), wolf->stat.Attack_Count + 1);
    // Read only now, so that the plain strikes before the dash are left out of the sum.
    const float before = ally->hp;
    Wait(1.6f);
    EXPECT_FLOAT_EQ(before - ally->hp, wolf->stat.damage) << "one stop, one raw hit";
    EXPECT_NEAR(At(*wolf).x, 1, 0.01f) << "it jumps back to where the dash began";
    EXPECT_TRUE(wolf->attack->IsUsingSkill()) << "dazed for a second";
    Wait(1);
    EXPECT_FALSE(wolf->attack->IsUsingSkill());
}

TEST_F(BossTest, AWolfWithNobodyInReachEndsItsSkillAtOnce) {
    const Ref<IEnemy> wolf = WaveOf(15);
    Wait(kArmed);
    auto& attack = static_cast<AttackBossWolf&>(*wolf->attack);
    // Puts the count where the next Attack would be the dash. With nobody to dash at, the skill
    // must end inside the call and set the count back to 0, or the wolf would stay locked in it.
    attack.rhythm.attack_Count = wolf->stat.Attack_Count;
    attack.Attack();
    EXPECT_FALSE(attack.isUsingSkill);
    EXPECT_EQ(attack.rhythm.attack_Count, 0);
}

TEST_F(BossTest, TheSheepSummonsFourThatCountInTheWaveAndArmLater) {
    const Ref<IEnemy> sheep = BossFacing(17, 2.5f);
    const int target = Units().numberEnemy;
    ASSERT_EQ(AttacksUntilSkill(*sheep), sheep->stat.Attack_Count + 1);
    // The wave's count grows as soon as the skill starts, while listEnemy grows only when the
    // lambs arm, so for a while the two differ by four.
    EXPECT_EQ(Units().numberEnemy, target + AttackBossSheep::kSummoned);
    ASSERT_EQ(static_cast<AttackBossSheep&>(*sheep->attack).listPosSpawnEnemyMini.size(), 4u);
    Wait(1.1f);
    int waiting = 0;
    for (const Ref<IEnemy>& unit : Scenes::FindAll<IEnemy>()) {
        // A lamb that is on the field but not yet armed is active in the scene and not
        // initialised; the first condition leaves out inactive units.
        if (unit->node().IsActiveInScene() && !unit->IsInitialised()) ++waiting;
    }
    EXPECT_EQ(waiting, 4);
    EXPECT_EQ(Units().listEnemy.size(), 1u) << "the lambs are listed only once armed";
    Wait(3.5f);
    EXPECT_EQ(Units().listEnemy.size(), 5u);
}

TEST_F(BossTest, TheStoneGiantHealsOnceAtHalfAndIsImmuneMeanwhile) {
    const Ref<IEnemy> giant = BossFacing(18);
    // Exactly half is already enough to start the heal.
    giant->hp = giant->hpMax * 0.5f;
    giant->attack->canAttack = true;
    giant->attack->StartActtack();
    EXPECT_TRUE(giant->attack->IsUsingSkill());
    giant->Damage(50, nullptr);
    Wait(3.2f);
    EXPECT_FLOAT_EQ(giant->hp, giant->hpMax);
    Wait(1);
    // Lower than the first time, so only the memory of the earlier heal can hold the skill back.
    giant->hp = giant->hpMax * 0.4f;
    giant->attack->canAttack = true;
    giant->attack->StartActtack();
    EXPECT_FALSE(giant->attack->IsUsingSkill()) << "once a life";
}

TEST_F(BossTest, TheTwoStompingBossesWalkTheirOwnRowToTheBaseAndOnlyTheMammothShakesTheGround) {
    struct Case {
        int id;
        bool shakes;
    };
    for (const Case c : {Case{20, true}, {21, false}}) {
        SCOPED_TRACE(c.id);
        // Read anew in each round, because the boss before has already cost the base a point.
        const int before = Base().hpCurrent;
        const Ref<IEnemy> boss = WaveOf(c.id);
        Wait(kArmed);
        const Vec2 start = At(*boss);
        Wait(1);
        // The agent's speed must be zero because the boss moves itself; a second mover would add
        // to its pace.
        EXPECT_FLOAT_EQ(boss->move->navAgent->speed, 0) << "it walks by itself, never twice as fast";
        EXPECT_LT(At(*boss).x, start.x - 0.2f);
        EXPECT_NEAR(At(*boss).y, start.y, 1e-3f) << "along its row, wherever the lane lies";
        EXPECT_EQ(ShakeCamera::ins->isShake, c.shakes);
        boss->Stun(1);
        const Vec2 held = At(*boss);
        Wait(0.5f);
        EXPECT_EQ(At(*boss), held) << "stunned";
        // Long enough to cross the whole lane. The boss costs the base one point, and the shake
        // must end with it and not outlast its walk.
        Wait(30);
        EXPECT_FALSE(boss->node().IsActiveInScene()) << "it reached the base";
        EXPECT_EQ(Base().hpCurrent, before - 1);
        EXPECT_FALSE(ShakeCamera::ins->isShake);
    }
}

/// The parts of the two older bosses, on a boss of the shipped tables: their walk, their stomp and their
/// death.
std::string OlderBoss(const std::string& older) {
    // The two names put their parts in opposite order, so the move cannot be built with a suffix
    // the way Attack and Die are.
    const std::string move = older == "Boss1" ? "MoveBoss1" : "Boss2Move";
    // Entries set to null take the shipped boss's own die, move and attack parts out, so they do
    // not act beside the older ones. The child starts inactive and bears the name that animHuman
    // looks for.
    return R"({"template": "units/enemy_18", "DieNormal": null, "MoveNormal": null, "AttackBossNguoiDa": null,
        "BossWolf": null, "Boss1": {}, ")" +
           move + R"(": {"smokeWalk": "Dust", "Distance": 5}, ")" + older + R"(Attack": {}, ")" + older +
           R"(Die": {"animHuman": "Human"}, "children": [
          {"name": "Human", "active": false, "scale": 0.8, "Puppet": {"figure": "heroes/hero"},
           "Animator": {"set": "figures/hero"}}]})";
}

TEST_F(BossTest, AnOlderBossTurnsIntoAFigureThatWalksOffAndTheCameraComesBack) {
    for (const std::string older : {"Boss1", "Boss2"}) {
        SCOPED_TRACE(older);
        WriteAsset("templates/test/" + older + ".json", OlderBoss(older));
        const Ref<Node> boss = Instantiate(Scenes::Template("test/" + older));
        const Ref<IEnemy> unit = boss->GetComponent<IEnemy>();
        unit->Init(Tables().GetStatEnemyById(18), Faction::kEnemy, 1);
        // The unit is instantiated directly and not spawned by the manager, so it is listed and
        // counted here by hand; its death must then bring the count from 1 to 0.
        Units().listEnemy.push_back(unit);
        Units().numberEnemy = 1;
        Wait(kArmed);
        const Ref<Node> human = boss->Find("Human");
        // Paused before the killing blow, so the whole death sequence has to wait: after three
        // seconds the figure is still hidden and the camera has not moved in.
        Pause();
        unit->Damage(kLots, nullptr);
        Wait(3);
        EXPECT_FALSE(human->IsActive()) << "nothing moves on while paused";
        EXPECT_FLOAT_EQ(Camera::Main()->size, Camera::kDefaultSize);
        Resume();
        Wait(0.6f);
        EXPECT_TRUE(human->IsActive());
        // The camera is checked in the middle of its approach; the later wait of 8 seconds covers
        // the figure's walk and the camera's way back to its full size at the origin.
        Wait(0.8f);
        EXPECT_LT(Camera::Main()->size, Camera::kDefaultSize) << "closing in on the figure";
        EXPECT_EQ(Units().numberEnemy, 0);
        Wait(8);
        EXPECT_FLOAT_EQ(Camera::Main()->size, Camera::kDefaultSize) << "the whole view is back";
        EXPECT_EQ(Vec2(Camera::Main()->node().Position()), Vec2(0, 0));
        EXPECT_FALSE(boss->IsActive()) << "the figure walked off";
    }
}

}  // namespace
}  // namespace cog
