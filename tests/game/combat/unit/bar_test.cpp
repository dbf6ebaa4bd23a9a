/*
 * Checks a unit's health bar and the colour of its sprite as hits, slows and time pass. The
 * fixture stands one enemy still on the lane and waits until it is armed; the tests then hit it
 * and look at the bar's nodes and the sprite's colour after a given wait.
 */
#include <gmock/gmock.h>

#include "engine/render/drawable.h"
#include "game/combat/unit/anim_enemy.h"
#include "game/combat/unit/health_hp.h"
#include "lane_fixture.h"

namespace cog {
namespace {

class BarTest : public LaneTest {
protected:
    BarTest() {
        enemy = StandingEnemy();
        bar = enemy->hpBar;
    }

    Ref<IEnemy> StandingEnemy() {
        const Ref<IEnemy> unit = WaveOf(12);
        Place(*unit, {0, 4.3f});
        // Speed zero keeps the unit in its place through the long waits, so it cannot walk off
        // while its bar is watched.
        unit->move->ChangeSpeedMove(0);
        Wait(kArmed);
        return unit;
    }

    bool Shown() const { return bar->Main->IsActive(); }

    Ref<IEnemy> enemy;
    Ref<HealthHp> bar;
};

TEST_F(BarTest, AHitShowsTheBarWithoutItsFullCapAndItHidesTwoSecondsAfterTheFirst) {
    EXPECT_FALSE(Shown()) << "hidden until a hit";
    enemy->Damage(1, nullptr);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(bar->right->IsActive()) << "the right cap shows only on a full bar";
    Wait(1.5f);
    // This hit comes at 1.5 seconds and the check at 2.1, so the bar is hidden because the count
    // runs from the first hit. Once it is hidden, a new hit shows it again.
    enemy->Damage(1, nullptr);
    Wait(0.6f);
    EXPECT_FALSE(Shown()) << "a later hit does not reset the count";
    enemy->Damage(1, nullptr);
    EXPECT_TRUE(Shown());
    Wait(1);
    const float fill = bar->foregroundTransform->LocalScale().x;
    const float trail = bar->foregroundTransform2->LocalScale().x;
    EXPECT_LT(fill, trail) << "the trailing fill eases more slowly";
    EXPECT_NEAR(fill, bar->scaleX * enemy->hp / enemy->hpMax, 0.01f);
}

TEST_F(BarTest, TheBarOfAFallenUnitHidesAtOnce) {
    enemy->Damage(1, nullptr);
    // No frame runs after the killing blow, so the bar has to hide within Damage itself.
    enemy->Damage(kLots, nullptr);
    EXPECT_FALSE(Shown());
}

TEST_F(BarTest, AWalkOrderCrossFadesOnceAndASlowedUnitDoesNotFlash) {
    AnimEnemy& look = *enemy->animCotroller;
    look.PlayerAnimCross("move", 0.25f);
    look.PlayerAnimCross("move", 0.25f);
    EXPECT_EQ(look.animCurrent, "move");
    enemy->Slow(0.5f, 1);
    // The hit lands while the slow's tint is on.
    enemy->Damage(1, nullptr);
    Step();
    EXPECT_EQ(look.m_spriterender->color, look.m_colorBlackOnFrezze) << "the tint holds; no flash over it";
    Wait(1.2f);
    EXPECT_EQ(look.m_spriterender->color, Color(1, 1, 1, 1));
    enemy->Damage(1, nullptr);
    Step(2);
    EXPECT_NE(look.m_spriterender->color, Color(1, 1, 1, 1)) << "a hit flashes once the tint is gone";
}

}  // namespace
}  // namespace cog
