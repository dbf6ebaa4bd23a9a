/*
 * Checks the hero's side of a battle on the shared arms fixture: target picking, the look and
 * weapons taken from the save, item buffs, experience, the dashed hint line and the camera's
 * follow. Tests that need a certain save write it first and call Hero() afterwards, because the
 * skin, the weapons and the base hit points are read right after that call. Hit points, armour,
 * level and experience are static members of StatPlayer and PlayerManager, so they are shared
 * state and not part of the hero object. The line and camera tests move plain nodes and then run
 * frames to see who follows.
 */
#include <gtest/gtest.h>

#include "arms_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/puppet.h"
#include "engine/tween/tween.h"
#include "game/combat/arms/line_hint_merge.h"
#include "game/combat/arms/target_finding.h"
#include "game/combat/battle_camera.h"
#include "game/data/battle_stats.h"
#include "game/flow/battle/environment_manager.h"

namespace cog {
namespace {

using HeroTest = ArmsTest;

// The set-up makes ties on purpose: strong at 3 and twin at -3 are equally far from the origin and
// both have 80 hit points, so only their order in the list separates them. The dead unit has the
// fewest hit points, 5, and would win the lowest rule if isDie were not respected.
TEST_F(HeroTest, TheTargetRulesPickAmongTheLiving) {
    const Ref<IEnemy> weak = Enemy(1, 20);
    const Ref<IEnemy> dead = Enemy(2, 5);
    const Ref<IEnemy> strong = Enemy(3, 80);
    const Ref<IEnemy> twin = Enemy(-3, 80);
    dead->isDie = true;
    const std::vector<Ref<IEnemy>> units{weak, dead, strong, twin};
    const Vec3 origin{0, kLaneY, 0};
    EXPECT_EQ(FindTargetCollection::FindClosest(units, origin), &weak->node());
    EXPECT_EQ(FindTargetCollection::FindFurthest(units, origin), &twin->node()) << "the later of two equals";
    // An origin 100 units off the lane still gets an answer, so the search has no reach limit at
    // that distance; weak stays nearest, 1 to the side against 3.
    EXPECT_EQ(FindTargetCollection::FindClosest(units, {0, kLaneY + 100, 0}), &weak->node());
    EXPECT_EQ(FindTargetCollection::FindLowestHp(units), &weak->node());
    EXPECT_EQ(FindTargetCollection::FindHighestHp(units), &strong->node()) << "the earlier of two equals";
    const std::vector<Ref<IEnemy>> onlyDead{dead};
    EXPECT_EQ(FindTargetCollection::FindEnemyRandom(onlyDead), nullptr);
    EXPECT_EQ(FindTargetCollection::FindClosest({}, origin), nullptr);
    // isDie stays false on these three, so this covers the hit points alone: a unit at zero is no
    // candidate even before it is flagged dead.
    weak->hp = strong->hp = twin->hp = 0;
    EXPECT_EQ(FindTargetCollection::FindHighestHp(units), nullptr);
}

// The result is an optional. Numbers on both sides of the table, 0 and 7, give an empty one, so a
// caller has to test it before using the rule.
TEST_F(HeroTest, TheTableNamesSixRulesAndLeavesOtherNumbersAlone) {
    EXPECT_EQ(TargetRuleOf(3), TypeFindTarget::highestHp);
    EXPECT_EQ(TargetRuleOf(4), TypeFindTarget::lowestHp);
    EXPECT_EQ(TargetRuleOf(5), TypeFindTarget::you);
    EXPECT_EQ(TargetRuleOf(6), TypeFindTarget::furthest);
    EXPECT_EQ(TargetRuleOf(0), std::nullopt);
    EXPECT_EQ(TargetRuleOf(7), std::nullopt);
}

TEST_F(HeroTest, TheHeroIsDressedInItsCharacterGunAndGearAndArmedWithTheGun) {
    auto& gear = Varn::SaveGame::dataGearGroup;
    // Rows count from zero, while pieces are built from row + 1 and Type_Gear counts from one,
    // hence the two shifts. The slot holds just the piece's id; the piece itself has to be in
    // listGearCollect as well.
    const auto equip = [&](int row) {
        DataGearPiece piece(row + 1);
        gear.listGearCollect.push_back(piece);
        gear.listGearEqiup[static_cast<std::size_t>(piece.stat.Type_Gear - 1)] = piece.id;
    };
    Varn::SaveGame::dataCharacterGroup.idCharacterEquip = 5;
    equip(25);  // the comet cannon
    equip(35);  // the monocle
    equip(60);  // the plumed helm
    const Ref<Varn::Player> hero = Hero();
    EXPECT_EQ(hero->CharacterSkin(), (std::vector<std::string>{"character/fox", "weapons/weapon1",
                                                               "glasses/glasses2", "head/head4"}));
    EXPECT_EQ(hero->node().GetComponentInChildren<Puppet>()->Skins(), hero->CharacterSkin());
    ASSERT_EQ(hero->Weapons().size(), 1u);
    EXPECT_EQ(hero->Weapons().front()->Row().name, "Comet Cannon");
    EXPECT_FLOAT_EQ(StatPlayer::HpCurrent(), StatPlayer::GetBaseHp());
}

TEST_F(HeroTest, AHeroWithoutAGunFiresTheDefaultRowAndARevivedHeroFiresTwoWeapons) {
    const Ref<Varn::Player> hero = Hero();
    EXPECT_EQ(hero->CharacterSkin(), std::vector<std::string>{"character/bunny"});
    EXPECT_EQ(hero->Weapons().front()->Row().name, Tables().listStatGearGun[DataBuild::kDefaultGunRow].name);
    // A second Init on the same hero stands for the revival: it adds a weapon to the one already
    // held instead of replacing it.
    hero->Init();
    EXPECT_EQ(hero->Weapons().size(), 2u);
    EXPECT_TRUE(hero->Weapons().back()->IsShooting());
}

TEST_F(HeroTest, TheHerosLevelsRaiseItsHitPointsButNotItsGunsDamage) {
    auto& heroes = Varn::SaveGame::dataCharacterGroup;
    heroes.listCharacterUnlock.front().level = 5;
    // Without this guard the last check could pass for nothing: if the level gave no damage, the
    // gun's figure would be the same whether or not the hero's was added.
    ASSERT_GT(heroes.GetDamage(), 0);
    const Ref<Varn::Player> hero = Hero();
    EXPECT_FLOAT_EQ(StatPlayer::BaseHp, heroes.GetMaxHealth());
    EXPECT_GT(StatPlayer::BaseHp, heroes.GetMaxHealthById(-1)) << "the health perks count";
    const StatWeapon& gun = Tables().listStatGearGun[DataBuild::kDefaultGunRow];
    EXPECT_FLOAT_EQ(hero->Weapons().front()->Row().Damage, gun.Damage) << "the gun fires its own row";
}

TEST_F(HeroTest, ItemBuffsHealTheHeroByAShareAndArmourItUpToTheCap) {
    const Ref<Varn::Player> hero = Hero();
    const float full = StatPlayer::GetBaseHp();
    StatPlayer::SetHpCurrent(full / 2);
    StatWeapon row;
    // Codes and values pair up by position, so kHeal reads "0,25", a quarter written with a
    // decimal comma, and kArmour reads "70". Two buffs lift the hero from half by two quarters to
    // full, and the 140 armour they ask for ends at kArmourCap.
    row.Special_Attack = {StatWeapon::kHeal, StatWeapon::kArmour};
    row.eValue = {"0,25", "70"};
    hero->OnBuff(row);
    hero->OnBuff(row);
    EXPECT_FLOAT_EQ(StatPlayer::HpCurrent(), full);
    EXPECT_FLOAT_EQ(StatPlayer::Ammor, Varn::Player::kArmourCap);
    hero->RestAmmor();
    EXPECT_EQ(StatPlayer::Ammor, 0);
}

TEST_F(HeroTest, ExperienceLevelsTheHeroUpAsOftenAsItPaysFor) {
    Hero();
    PlayerManager::AddExp(29);
    EXPECT_EQ(PlayerManager::level, 1);
    // The first 29 stay under the 30 that level 1 costs. Another 35 make 64, which pays 30 twice
    // and leaves 4 towards the 45 of level 3, so one call can raise several levels and the rest
    // carries over.
    PlayerManager::AddExp(35);
    EXPECT_EQ(PlayerManager::level, 3);
    EXPECT_FLOAT_EQ(PlayerManager::exp, 4);
    EXPECT_FLOAT_EQ(PlayerManager::expTotal, 45);
    PlayerManager::instance->ResetExp();
    EXPECT_EQ(PlayerManager::level, 1);
    EXPECT_FLOAT_EQ(PlayerManager::expTotal, 30);
}

// Each dash is two points, and the counts fit one dash per 0.3 units, rounded down. The dashes are
// then stretched to fill the length: 0.75 gives two steps of 0.375, and the first dash runs from
// 0.75 to 0.5, two thirds of its step, with the gap taking the last third.
TEST_F(HeroTest, TheHintLineLaysWholeDashesFromItsEndBackToItsStart) {
    const Ref<Node> a = Node::Create("A");
    const Ref<Node> b = Node::Create("B");
    const Ref<LineHintMerge> line = Add<LineHintMerge>();
    struct Case {
        float length;
        std::size_t dashes;
    };
    for (const Case test : {Case{0.75f, 2}, Case{0.9f, 3}, Case{0.1f, 0}}) {
        b->SetPosition(Vec2{test.length, 0});
        line->Init(a, b);
        ASSERT_EQ(line->Points().size(), test.dashes * 2) << test.length;
        // With no dashes there is no front point to read, and the step below would divide by zero.
        if (test.dashes == 0) continue;
        EXPECT_NEAR(line->Points().front().x, test.length, 1e-5f) << "it starts at the arrow's end";
        const float step = test.length / static_cast<float>(test.dashes);
        EXPECT_NEAR(line->Points()[1].x, test.length - step * 2 / 3, 1e-5f);
    }
    // Init is not called again: the frame alone has to lay the line anew, now 3 long with ten
    // dashes.
    b->SetPosition(Vec2{0, 3});
    Step();
    EXPECT_EQ(line->Points().size(), 20u) << "it follows its ends";
}

TEST_F(HeroTest, InTheBagModeTheCameraKeepsItsDistanceFromTheHeroOnlyDuringAFenceWalk) {
    // The walks run on the battle's own tweens, which the start object advances in a real battle.
    const auto play = [this](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Tween::UpdateManual(1.f / 60);
            Step();
        }
    };
    const Ref<Varn::Player> hero = Hero();
    Node::Create("Rig")->AddComponent<CameraController>();
    Node& view = Camera::Main()->node();
    // The camera stands two units to the right of the hero, -1 against -3. The follow keeps that
    // gap, so with the hero stopping at 4 the camera heads for 6.
    view.SetPosition({-1, 0, -10});
    hero->node().SetPosition({-3, kLaneY, 0});
    hero->MoveInit();
    play(3.2f);
    const Ref<Node> fence = Node::Create("Fence");
    // The walk ends at this child's place and not at the fence node, which is given no position.
    Node::Create("Stop", fence.Get())->SetPosition({4, kLaneY, 0});
    EnvironmentManager::fenceCurent = fence;
    hero->MoveToFirstFence();
    play(1);
    EXPECT_GT(view.Position().x, 0.5f) << "under way";
    play(1.2f);
    EXPECT_NEAR(hero->node().Position().x, 4, 1e-3f);
    EXPECT_NEAR(view.Position().x, 6, 0.8f)
        << "two to the right of the hero, as when the walk began, and trailing";
    EXPECT_FLOAT_EQ(view.Position().y, 0);
    const float rest = view.Position().x;
    // Putting the hero 7 units back would drag the camera along if the follow were still running.
    hero->node().SetPosition({-3, kLaneY, 0});
    play(0.5f);
    EXPECT_FLOAT_EQ(view.Position().x, rest) << "the follow ends with the walk";
}

}  // namespace
}  // namespace cog
