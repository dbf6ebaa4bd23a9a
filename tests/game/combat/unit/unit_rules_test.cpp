/*
 * Pins down the arithmetic of combat: damage, healing, statuses, buffs, upgrades and the choice of
 * a target. A case acts on one or two units and compares their hit points, pace or position with a
 * value worked out from the same tables and buffs. StandingEnemy supplies an enemy that is armed
 * and does not walk, so that what changes afterwards comes from the test's own calls. Buff levels
 * are global and the fixture resets them for each test, so a test sets the level it needs before
 * it reads a value that depends on it.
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

// Adds to the lane a reader for the damage numbers and an enemy that keeps its place.
class UnitRulesTest : public LaneTest {
protected:
    /// The texts of the floating numbers on show.
    static std::vector<std::string> Numbers() {
        std::vector<std::string> texts;
        for (const Ref<WorldText>& text : Scenes::FindAll<WorldText>()) {
            const Ref<Node> number = text->node().Parent();
            // The pooled node is the text's parent, so the name and the visibility are checked
            // there. The name is matched by its start because copies may carry a number after it,
            // and numbers not on show are left out.
            if (number && number->Name().starts_with("TextDamage") && number->IsActiveInScene())
                texts.push_back(text->text);
        }
        return texts;
    }

    /// An armed enemy that stands where it is put.
    Ref<IEnemy> StandingEnemy(int id, Vec2 at = {0, 4.3f}) {
        const Ref<IEnemy> enemy = WaveOf(id);
        Place(*enemy, at);
        // The pace is cut before the wait, or the enemy would walk off its spot once armed.
        enemy->move->ChangeSpeedMove(0);
        Wait(kArmed);
        return enemy;
    }
};

TEST_F(UnitRulesTest, AHitShowsItsWholeNumberAndNeverZero) {
    struct Case {
        float damage;
        const char* shown;
    };
    // The number is cut, not rounded, and raised to at least 1: 2.9 shows as 2 and 0.4 as 1. The
    // hit points still lose the exact 0.4 or 2.9.
    for (const Case c : {Case{0.4f, "1"}, {2.9f, "2"}, {12, "12"}}) {
        const Ref<IEnemy> enemy = StandingEnemy(3);
        const float before = enemy->hp;
        enemy->Damage(c.damage, nullptr);
        EXPECT_FLOAT_EQ(enemy->hp, before - c.damage);
        EXPECT_THAT(Numbers(), testing::Contains(c.shown));
        Wait(1);
    }
}

TEST_F(UnitRulesTest, ArmingUnitsAndHealingOnesTakeNoHit) {
    const Ref<IEnemy> enemy = WaveOf(3);
    const Ref<IEnemy> boss = WaveOf(15);
    // At 0.05 seconds both units are arming. After the next wait, at 0.55, the common enemy can be
    // hit but the boss cannot.
    Wait(0.05f);
    enemy->Damage(5, nullptr);
    EXPECT_FLOAT_EQ(enemy->hp, enemy->hpMax);
    Wait(0.5f);
    boss->Damage(5, nullptr);
    EXPECT_FLOAT_EQ(boss->hp, boss->hpMax) << "a boss arms for a whole second";
    enemy->Damage(5, nullptr);
    EXPECT_FLOAT_EQ(enemy->hp, enemy->hpMax - 5);
    // Heals back the 5 points just lost over 3 seconds. If the hit or the poison below counted,
    // the enemy would end short of its maximum.
    enemy->Heal(5, 3);
    enemy->Damage(5, nullptr);
    enemy->Posion(2, 1);
    Wait(3.1f);
    EXPECT_FLOAT_EQ(enemy->hp, enemy->hpMax) << "immune while healing, and never above the maximum";
}

TEST_F(UnitRulesTest, OnlyAHitWithAnAttackerKnocksBack) {
    const Ref<IEnemy> enemy = StandingEnemy(3);
    const Ref<IEnemy> ally = Spawn(Faction::kAlly, 1);
    ally->stat.KnockBack = 100;
    // The ally stands at -1 and the enemy at 0, so a push away from the attacker must raise x by
    // 0.3.
    Place(*ally, {-1, 4.3f});
    const Vec2 start = At(*enemy);
    enemy->Damage(1, nullptr);
    Wait(0.3f);
    EXPECT_EQ(At(*enemy), start);
    enemy->Damage(1, ally);
    Wait(0.3f);
    EXPECT_NEAR(At(*enemy).x - start.x, 0.3f, 0.01f) << "away from the attacker";
    const Vec2 pushed = At(*enemy);
    // Comes 0.3 seconds after the first knock, too soon for another push.
    enemy->Damage(1, ally);
    Wait(0.3f);
    EXPECT_EQ(At(*enemy), pushed) << "a second knock within the second is ignored";
}

TEST_F(UnitRulesTest, ARepeatedStatusNeitherRestartsNorLengthens) {
    const Ref<IEnemy> enemy = StandingEnemy(3);
    enemy->Stun(1);
    Wait(0.8f);
    // At 0.8 seconds, within the first stun. At 1.2 the unit must be free; had this call restarted
    // or lengthened the stun, it would hold for several seconds more.
    enemy->Stun(5);
    Wait(0.4f);
    EXPECT_FALSE(enemy->isStun);
    enemy->BuffStrong(1);
    const float strong = enemy->hpMax;
    // A second buff while the first one holds must not multiply the maximum or the scale again, so
    // the scale stays at 1.5.
    enemy->BuffStrong(1);
    EXPECT_FLOAT_EQ(enemy->hpMax, strong);
    EXPECT_EQ(enemy->node().LocalScale(), Vec3(1.5f));
}

TEST_F(UnitRulesTest, AStatusSetsTheBodysPaceAndASpeedChangeSetsItToTheGamesWhileTheUnitStillStands) {
    const Ref<IEnemy> enemy = StandingEnemy(3);
    const auto body = [&] { return enemy->animCotroller->animator->speed; };
    enemy->Stun(3);
    EXPECT_FLOAT_EQ(body(), 0);
    // Pausing and resuming with no frame between uses up none of the stun, but announces the speed
    // change that sets the animator to the game's scale.
    Pause();
    Resume();
    EXPECT_FLOAT_EQ(body(), 1) << "the body follows the game again";
    EXPECT_TRUE(enemy->isStun);
    EXPECT_FLOAT_EQ(enemy->move->navAgent->speed, 0) << "but the unit still stands";
    // Lets the stun run out, so that the pace read next comes from the slow alone.
    Wait(3.1f);
    enemy->Slow(0.5f, 2);
    EXPECT_FLOAT_EQ(body(), 0.5f);
    Wait(2.1f);
    EXPECT_FLOAT_EQ(body(), 1);
}

TEST_F(UnitRulesTest, APoisonTickCarriesItsShareOfTheBuff) {
    StatBuffGame::BuffSpeedMove = 1;
    const float buff = StatBuffGame::GetVal(BuffId::kSpeedMove);
    const Ref<IEnemy> enemy = StandingEnemy(12);
    const float before = enemy->hp;
    enemy->Posion(3, 2);
    Wait(2.2f);
    // Each tick is 3 plus a quarter of 3 * buff. With a buff of 0.2 that is 3.15 a tick and 12.6
    // over the four, so the buff adds its full share once over the whole poison.
    EXPECT_NEAR(before - enemy->hp, 4 * (3 + 3 * buff / 4), 0.01f) << "four ticks in two seconds";
    EXPECT_FALSE(enemy->isPoison);
}

TEST_F(UnitRulesTest, AFullHealthBuffShowsNoNumberButCountsForTheChallenge) {
    const Ref<IEnemy> ally = Spawn(Faction::kAlly, 1);
    Wait(kArmed);
    // Read first because the total lives in the saved data and is compared as a difference. The
    // whole half of the maximum counts, although a full ally gains no hit points.
    const float before = SaveGame::dataCollection.listChallangeValue.at(ChallengeId::kHealthRestored);
    ally->BuffHp(0.5f);
    EXPECT_FLOAT_EQ(ally->hp, ally->hpMax);
    EXPECT_FLOAT_EQ(SaveGame::dataCollection.listChallangeValue.at(ChallengeId::kHealthRestored) - before,
                    ally->hpMax * 0.5f);
}

TEST_F(UnitRulesTest, AlliesFightWithTheirUpgradesAndBoughtSpeedHastensThem) {
    // Level 3 is read at index 2, and ally 1 has row 0. The level is set before the spawn, so that
    // the unit comes out with it.
    SaveGame::dataCharacterGroup.listLevelUnit.at(0) = 3;
    const StatUpgradeAlly& upgrade = Tables().listStatUpgradeAlly.at(0);
    const Ref<IEnemy> ally = Spawn(Faction::kAlly, 1);
    EXPECT_FLOAT_EQ(ally->stat.hp, upgrade.upgradeHp.at(2));
    EXPECT_FLOAT_EQ(ally->hpMax, upgrade.upgradeHp.at(2) * (1 + StatGame::MaxHealth()));
    EXPECT_FLOAT_EQ(ally->attack->GetDamage(), upgrade.upgradeDamage.at(2) * (1 + StatGame::Damage()));
    // The fire rate is a time between blows, so a faster ally has a smaller one, and it must stay
    // above 0. The buff works on a unit already on the lane.
    const float period = ally->attack->GetFireRate();
    StatBuffGame::BuffAtkSpeed = 3;
    EXPECT_LT(ally->attack->GetFireRate(), period);
    EXPECT_GT(ally->attack->GetFireRate(), 0);
}

TEST_F(UnitRulesTest, TheHealthBuffNeverLowersAnAllysMaximumNorLeavesItsHitPointsAbove) {
    const Ref<IEnemy> ally = Spawn(Faction::kAlly, 2);
    const float maximum = ally->hpMax;
    StatBuffGame::BuffHp = 2;
    ally->UpdateHpBuff();
    EXPECT_GT(ally->hpMax, maximum);
    EXPECT_LE(ally->hp, ally->hpMax);
    ally->hp = ally->hpMax;
    // The buff level has not changed since the last call, so a full ally must stay exactly full.
    ally->UpdateHpBuff();
    EXPECT_FLOAT_EQ(ally->hp, ally->hpMax);
}

TEST_F(UnitRulesTest, AnEnemyHitsHarderWithItsLevelAndSofterUnderTheDebuff) {
    StatBuffGame::DebuffEnemyDamage = 1;
    const float debuff = StatBuffGame::GetVal(BuffId::kEnemyDamage);
    const Ref<IEnemy> enemy = Spawn(Faction::kEnemy, 3, 3);
    const StatUnit& row = enemy->stat;
    // Level 1 is the plain row, so level 3 adds two steps. With a damage of 10, a step of 2 and a
    // debuff of 0.1, that is 14 * 0.9 = 12.6. The debuff leaves the fire rate alone.
    EXPECT_FLOAT_EQ(enemy->attack->GetDamage(), (row.damage + 2 * row.BaselevelATK) * (1 - debuff));
    EXPECT_FLOAT_EQ(enemy->attack->GetFireRate(), row.fire_rate);
}

TEST_F(UnitRulesTest, AUnitTargetsTheNearestFoeWhoseBoxItsCircleTouchesAndTheEarlierListedOfTwoAsNear) {
    const Ref<IEnemy> ally = Spawn(Faction::kAlly, 1);
    const std::vector<Ref<IEnemy>> foes{Spawn(Faction::kEnemy, 1), Spawn(Faction::kEnemy, 1)};
    Wait(kArmed);
    // Everyone stands still and holds their blows, so that nobody moves between the placing and the look.
    for (const Ref<IEnemy>& unit : {ally, foes[0], foes[1]}) {
        // Only the unit's own attacking is switched off; the search is called directly below.
        unit->attack->SetEnabled(false);
        unit->move->ChangeSpeedMove(0);
    }
    struct Case {
        float first, second;
        int found;
        const char* why;
    };
    // The figures are the foes' distances from the ally, negative for behind it, and found is the
    // expected foe's index, or -1 for none. At 0.9 and -0.9 the first listed wins, while 0.9
    // against 0.6 gives the second, so the order of the list decides only between equals.
    for (const Case c : {Case{1.25f, 1.4f, 0, "reached by its box, its feet out of range"},
                         {1.4f, -1.25f, 1, "reached by its box behind, the later listed"},
                         {0.9f, -0.9f, 0, "as near, and listed first"},
                         {-0.9f, 0.9f, 0, "as near, and listed first, on the other side"},
                         {0.9f, 0.6f, 1, "nearer"},
                         {-4, 6, -1, "nobody in reach"}}) {
        Place(*ally, {0, 4.3f});
        Place(*foes[0], {c.first, 4.3f});
        Place(*foes[1], {c.second, 4.3f});
        // Lets the engine take up the new places before the search looks at them.
        Wait(0.02f);
        const Ref<IEnemy> expected = c.found < 0 ? nullptr : foes[static_cast<std::size_t>(c.found)];
        EXPECT_EQ(ally->attack->FindNearestEnemy(), expected) << c.why;
    }
}

}  // namespace
}  // namespace cog
