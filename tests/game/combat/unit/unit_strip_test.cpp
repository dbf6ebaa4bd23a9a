/*
 * Poses units of both sides, and the battle effects, and writes what the offscreen renderer sees
 * to PNG files. Stand sends out one copy for each unit and pose and notes its place; Picture lets
 * the copies arm, places and poses them all, and then takes the shot. The pictures are not
 * compared with anything: the checks cover who is dead, which parts of a fallen boss are on show,
 * and that each effect exists.
 */
#include <fmt/core.h>

#include "engine/behaviour/behaviour_tree.h"
#include "engine/platform/bitmap.h"
#include "engine/render/renderer.h"
#include "game/combat/unit/anim_enemy.h"
#include "game/flow/battle/vfx.h"
#include "lane_fixture.h"

namespace cog {
namespace {

/// Pictures of every unit walking, striking, flinching and dying, in rows of those four, left beside the test
/// for a person to look at; each also checks that the poses show what they should.
class UnitStripTest : public LaneTest {
protected:
    static constexpr float kColumn = 1.5f;
    static constexpr float kBossColumn = 2.6f;
    static constexpr float kRow = 3.6f;
    static constexpr float kTop = 5.2f;
    /// What a flinching unit has left, so that its bar shows the loss.
    static constexpr float kFlinchShare = 0.55f;

    // The value of a pose is also its row in the picture, and kPoses, kept last, is their number.
    enum Pose { kWalk, kStrike, kFlinch, kDie, kPoses };

    /// A copy of the unit that only does what it is told, at its column and pose's row.
    Ref<IEnemy> Stand(int faction, int id, int column, int pose, int columns, float width) {
        const Ref<IEnemy> unit = Spawn(faction, id);
        // Far more than a unit normally has, so that nothing kills it before its pose is set.
        unit->hp = unit->hpMax = kLots;
        // units_ and at_ grow together, and Picture pairs them by index.
        units_.push_back({unit, pose});
        // Centres the columns on x = 0. Seven columns of 1.5 run from (0 - 3) * 1.5 = -4.5 to 4.5,
        // and the dying row, pose 3, lies at 5.2 - 10.8 = -5.6.
        at_.push_back({(static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * width,
                       kTop - static_cast<float>(pose) * kRow});
        return unit;
    }

    static void Pose(IEnemy& unit, int pose) {
        // The behaviour tree, the attack and the walk are stopped first, or they could replace the
        // animation chosen below or move the unit.
        unit.GetComponent<BehaviourTree>()->SetEnabled(false);
        unit.attack->SetEnabled(false);
        unit.move->ChangeSpeedMove(0);
        switch (pose) {
            case kWalk: unit.animCotroller->PlayerAnimCross("move", 0); break;
            case kStrike: unit.animCotroller->PlayerAnimCross("attack", 0); break;
            case kFlinch:
                unit.hp = unit.hpMax * kFlinchShare;
                unit.Damage(12, nullptr);
                break;
            case kDie:
                // One point against a hit of 5, so the unit dies by the ordinary path of a hit.
                unit.hp = 1;
                unit.Damage(5, nullptr);
                break;
        }
    }

    /// Every unit of the list in each pose, pictured once the poses are under way.
    void Picture(int faction, const std::vector<int>& ids, const std::string& name, float width = kColumn) {
        const int columns = static_cast<int>(ids.size());
        for (int pose = 0; pose < kPoses; ++pose) {
            for (int column = 0; column < columns; ++column)
                Stand(faction, ids[static_cast<std::size_t>(column)], column, pose, columns, width);
        }
        // An arming unit ignores hits, so without this wait the flinching and dying poses would
        // not happen.
        Wait(kArmed);
        for (std::size_t i = 0; i < units_.size(); ++i) Place(*units_[i].first, at_[i]);
        for (auto& [unit, pose] : units_) Pose(*unit, pose);
        Wait(0.2f);
        // Placed again, because the poses may have shifted the units while they got under way.
        for (std::size_t i = 0; i < units_.size(); ++i) Place(*units_[i].first, at_[i]);
        Wait(0.05f);
        WritePng(renderer_.Capture(), name + ".png");
        for (auto& [unit, pose] : units_) {
            EXPECT_EQ(unit->isDie, pose == kDie) << name << " " << unit->node().Name();
        }
    }

    OffscreenRenderer renderer_;
    std::vector<std::pair<Ref<IEnemy>, int>> units_;
    std::vector<Vec2> at_;
};

TEST_F(UnitStripTest, Allies) { Picture(Faction::kAlly, {1, 2, 3, 4, 5, 6}, "units-allies"); }

TEST_F(UnitStripTest, Raiders) { Picture(Faction::kEnemy, {1, 2, 3, 4, 5, 6, 7}, "units-raiders-1"); }

TEST_F(UnitStripTest, MoreRaiders) {
    Picture(Faction::kEnemy, {8, 9, 10, 11, 12, 13, 14}, "units-raiders-2");
}

TEST_F(UnitStripTest, Bosses) { Picture(Faction::kEnemy, {15, 16, 17, 18}, "units-bosses-1", kBossColumn); }

TEST_F(UnitStripTest, MoreBosses) { Picture(Faction::kEnemy, {19, 20, 21}, "units-bosses-2", kBossColumn); }

TEST_F(UnitStripTest, TheOlderBossesFallAndTheirRaiderStepsOut) {
    std::vector<Ref<IEnemy>> bosses;
    for (const int id : {20, 21}) bosses.push_back(Spawn(Faction::kEnemy, id));
    Wait(kArmed);
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        Pose(*bosses[i], kWalk);
        // The two bosses stand at -1.6 and 1.6, side by side in the picture. Each is placed before
        // the killing hit, so that it falls where it should be seen.
        Place(*bosses[i], {-1.6f + 3.2f * static_cast<float>(i), 1});
        bosses[i]->Damage(kLots, nullptr);
    }
    Wait(0.9f);
    WritePng(renderer_.Capture(), "units-bosses-fall.png");
    for (const Ref<IEnemy>& boss : bosses) {
        // By now the fall has swapped the parts: the raider is out and the boss's own model is
        // hidden.
        EXPECT_TRUE(boss->node().Find("Human")->IsActiveInScene());
        EXPECT_FALSE(boss->node().Find("Body/Model")->IsActiveInScene());
    }
}

TEST_F(UnitStripTest, Effects) {
    Varn::Pool& pool = *Varn::Pool::ins;
    const std::vector<Ref<Node>> effects{
        pool.GetVfxHit(),        pool.GetVfxHitBlood(), pool.GetVfxBoom(),       pool.GetVfxSomkeDie(),
        pool.GetVfxStun(),       pool.GetVfxPoison(),   pool.GetVfxIce(),        pool.GetVfxBuffHp(),
        pool.GetVfxBuffStrong(), pool.GetVfxLight(),    pool.GetVfxThunder(),    pool.GetVfxSpawnUnit(0),
        pool.GetVfxSpawnUnit(1), pool.GetTxtHealth(),   pool.GetTxtDamageCrit(), pool.GetCoin()};
    for (std::size_t i = 0; i < effects.size(); ++i) {
        ASSERT_TRUE(effects[i]) << i;
        // Four to a row, filled from the top left. Effect 5 is in column 1 of row 1, at x = -3.6 +
        // 2.4 = -1.2 and y = 3.6 - 3.2 = 0.4.
        const Vec3 at{-3.6f + 2.4f * static_cast<float>(i % 4), 3.6f - 3.2f * static_cast<float>(i / 4), 0};
        Vfx::Show(effects[i], at);
    }
    // Kept short, because effects hide themselves once their time is up.
    Wait(0.15f);
    WritePng(renderer_.Capture(), "units-effects.png");
}

}  // namespace
}  // namespace cog
