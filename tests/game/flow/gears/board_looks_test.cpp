/*
 * Checks how the board looks while pieces are held, engaged or merged, and how hint dots travel.
 * All tests but the last build the gear board through the fixture and read layers, orders, texts
 * and particle counts from its pieces. The last loads a small canvas of its own and drives
 * MovingDotsDynamic directly. Bubble, flash and dots change with time, so Wait has to run before
 * their later state is read.
 */
#include <algorithm>

#include "core/manager_game.h"
#include "engine/render/world/particle_emitter.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/render/world/world_text.h"
#include "game/flow/gears/board_fixture.h"
#include "game/flow/gears/gear_effects.h"

namespace cog {

/// Whether every picture and text of the piece, hidden ones included, is drawn in `layer`.
bool AllIn(const GearBase& piece, SortingLayer layer) {
    const std::vector<Ref<Drawable>> drawables = piece.node().GetComponentsInChildren<Drawable>();
    // all_of is true for an empty range, so without the first check a piece with no pictures would
    // pass for any layer.
    return !drawables.empty() && std::ranges::all_of(drawables, [&](const Ref<Drawable>& drawable) {
        return drawable->layer == layer;
    });
}

// The hero on the motor is drawn in the effects layer, so a held piece has to rise into it.
TEST_F(BoardTest, AHeldGearIsDrawnAboveEveryPieceOnTheBoardAndTheHero) {
    Build();
    MoveMotorTo(10);
    GearItem& troop = *Put(Unit(), 9).As<GearItem>();
    const Ref<GearBase> support = Put(Support(), 5);
    EXPECT_EQ(troop.troopSprite->order, 5);
    EXPECT_TRUE(AllIn(troop, SortingLayer::Default));
    driver->Down(Driver::ScreenPoint(KnotAt(9)));
    // Rising keeps the piece's own stacking: the troop's picture at 12 stays above its gear at 9.
    EXPECT_EQ(troop.troopSprite->order, 12);
    EXPECT_EQ(troop.gearSprite->order, 9);
    EXPECT_TRUE(AllIn(troop, SortingLayer::Effects));
    EXPECT_FALSE(troop.imgStatus->node().IsActive());
    driver->Up();
    EXPECT_EQ(troop.troopSprite->order, 5);
    EXPECT_TRUE(AllIn(troop, SortingLayer::Default));

    driver->Down(Driver::ScreenPoint(KnotAt(5)));
    EXPECT_TRUE(AllIn(*support, SortingLayer::Effects));
    driver->Up();
    EXPECT_TRUE(AllIn(*support, SortingLayer::Default));
}

TEST_F(BoardTest, TheEngagementBubbleCountsTheContactsOfOneTurn) {
    Build();
    MoveMotorTo(10);
    GamePlayManager::level = 1;
    GearItem& troop = *Put(Unit(), 9).As<GearItem>();
    // With collisions paused the motor adds no contacts of its own, so the five SpeakNow calls
    // alone make the counts.
    Motor()->pauseCollide = true;
    troop.touchPoint = 3;
    std::vector<std::string> counts;
    for (int i = 0; i < 5; ++i) {
        troop.SpeakNow();
        counts.push_back(troop.txtSpeak->text);
    }
    // touchPoint is 3, so the fourth call starts a new turn at 1.
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2", "3", "1", "2"}));
    EXPECT_TRUE(troop.speakBox->IsActive());
    Wait(0.5f);
    EXPECT_FALSE(troop.speakBox->IsActive());
}

TEST_F(BoardTest, TheMergeFlashHoldsWhileTheBattleIsPaused) {
    Build();
    Put(Support(), 9);
    Offer({Support()});
    ManagerGame::SetTimeScale(0);
    DragSlotTo(0, KnotAt(9));
    const ParticleEmitter& flash = *board->mergeParticle;
    const int thrown = flash.ParticleCount();
    ASSERT_GT(thrown, 0) << "no merge";
    // At normal speed the flash is gone within 1 s, as the end of this test shows, so 2 s would
    // expose one that ran on through the pause.
    Wait(2);
    EXPECT_EQ(flash.ParticleCount(), thrown);
    ManagerGame::SetTimeScale(1);
    Wait(1);
    EXPECT_EQ(flash.ParticleCount(), 0);
}

TEST_F(BoardTest, HintDotsRunEvenlyFromStartToEnd) {
    LoadSceneText(R"([{"name": "Canvas", "Canvas": {}, "children": [
        {"name": "Dots", "MovingDotsDynamic": {"dotTemplate": "Dot", "arrowTemplate": "Arrow", "dotCount": 10, "speed": 2}, "children": [
          {"name": "Dot", "active": false, "size": [20, 20], "Image": {}},
          {"name": "Arrow", "active": false, "size": [40, 40], "Image": {}}]}]}])");
    MovingDotsDynamic& dots = *Scenes::FindFirst<MovingDotsDynamic>();
    dots.Initialize({0, 0}, {100, 0});
    ASSERT_EQ(dots.dots.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(dots.distances[i], static_cast<float>(i) / 10);
    EXPECT_FLOAT_EQ(dots.arrowInstance->AnchoredPosition().x, 100);
    Wait(1);
    // 0.2 of the way a second at speed 2.
    EXPECT_NEAR(dots.distances[0], 0.2f, 0.01f);
    // The last dot starts at 0.9 and wraps at the end of the path: 0.9 + 0.2 = 1.1, which becomes
    // 0.1. The first has covered 0.2 of 100 units, hence 20 below.
    EXPECT_NEAR(dots.distances[9], 0.1f, 0.01f);
    EXPECT_NEAR(dots.dots[0]->AnchoredPosition().x, 20, 1);
    dots.Clear();
    EXPECT_TRUE(dots.dots.empty());
    EXPECT_FALSE(dots.initialized);
}

}  // namespace cog
