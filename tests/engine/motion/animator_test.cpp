/*
 * Runs an Animator over small state sets written as JSON and reads the outcome from the nodes and
 * sprites it drives. The fixture's chest loops in idle, goes to open by trigger and from there to
 * shut by itself. The tests check values partway through a state, what is restored on leaving it,
 * offsets, speed, blending and the errors for bad names or values.
 */
#include "engine/animation/animator.h"

#include "engine/render/world/sprite_renderer.h"
#include "support/engine_test.h"

namespace cog {
namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        WriteAsset("art/dot.svg", R"(<svg width="10" height="10"><rect width="10" height="10"/></svg>)");
        // A track is named by child and property, and with no child before the dot it drives the
        // animator's own node. A key is a time, a value and how to get there: [1, 2, "linear"]
        // reaches 2 at 1 s in a straight line.
        WriteAsset("animations/chest.json", R"({"default": "idle", "triggers": {"Open": "open"}, "states": {
            "idle": {"length": 1, "loop": true, "tracks": {"Lid.alpha": [[0, 1], [0.5, 0.5, "linear"], [1, 1, "linear"]]}},
            "open": {"length": 1, "loop": false, "next": "shut", "tracks": {
                ".x": [[0, 0], [1, 2, "linear"]], ".scale": [[0, 1], [1, 3, "linear"]],
                "Lid.color": [[0, "#ffffff"], [1, "#000000", "linear"]], "Lid.sprite": [[0, "dot"]],
                "Spark.active": [[0, false], [0.5, true]]}},
            "shut": {"length": 1, "loop": false, "tracks": {".x": [[0, 2], [1, 0, "linear"]]}}}})");
        // Loaded after the files are written, since the scene refers to the set by name.
        LoadSceneText(R"([{"name": "Chest", "Animator": {"set": "chest"}, "children": [
            {"name": "Lid", "SpriteRenderer": {}}, {"name": "Spark", "active": false}]}])");
        animator = Scenes::FindNode("Chest")->GetComponent<Animator>();
        lid = Scenes::FindNode("Chest/Lid")->GetComponent<SpriteRenderer>();
    }

    float X() const { return animator->node().Position().x; }

    Ref<Animator> animator;
    Ref<SpriteRenderer> lid;
};

TEST_F(AnimatorTest, PlaysKeyedValuesAndMovesOnToTheNextState) {
    Wait(0.5f);
    EXPECT_NEAR(lid->color.a, 0.5f, 0.02f);
    animator->SetTrigger("Open");
    EXPECT_EQ(animator->CurrentState(), "open");
    // Idle had faded the lid to 0.5. The trigger brings it back to 1 within the call, before a
    // frame passes.
    EXPECT_EQ(lid->color.a, 1);
    // Half of open: x is halfway from 0 to 2, scale halfway from 1 to 3, and the spark's key at
    // 0.5 s has just been reached.
    Wait(0.5f);
    EXPECT_NEAR(X(), 1, 0.02f);
    EXPECT_NEAR(animator->node().LocalScale().x, 2, 0.02f);
    EXPECT_NEAR(lid->color.r, 0.5f, 0.02f);
    EXPECT_EQ(lid->sprite, Sprite::Named("dot"));
    EXPECT_TRUE(Scenes::FindNode("Chest/Spark")->IsActive());

    // What the next state does not key goes back to how it was.
    Wait(0.6f);
    EXPECT_EQ(animator->CurrentState(), "shut");
    EXPECT_FLOAT_EQ(animator->node().LocalScale().x, 1);
    EXPECT_FALSE(Scenes::FindNode("Chest/Spark")->IsActive());
    EXPECT_EQ(lid->color, colors::kWhite);
}

TEST_F(AnimatorTest, OffsetsAddToOutsideMovesAndSpeedScalesTime) {
    animator->Play("open");
    animator->speed = 2;
    animator->node().SetPosition(Vec2(10, 0));
    // A quarter second at speed 2 is 0.5 s of the state, where x is keyed at 1. That is added to
    // the 10 set from outside.
    Wait(0.25f);
    EXPECT_NEAR(X(), 11, 0.02f);
}

TEST_F(AnimatorTest, ACrossFadeBlendsTheOldStateIntoTheNew) {
    animator->Play("open");
    Wait(1);
    EXPECT_EQ(animator->CurrentState(), "shut");
    animator->Play("open");
    Wait(0.5f);
    animator->CrossFade("shut", 0.5f);
    Wait(0.25f);
    // Halfway from open at 0.75 s (1.5) to shut at 0.25 s (1.5).
    EXPECT_NEAR(X(), 1.5f, 0.05f);
    // A wrong state name is reported as an error to be taken, naming the node and the set, and
    // does not throw.
    animator->Play("dance");
    EXPECT_TRUE(TakeError("Chest: \"chest\" has no state \"dance\""));

    WriteAsset("animations/odd.json",
               R"({"states": {"on": {"length": 1, "tracks": {"Spark.active": [[0, 1]]}}}})");
    LoadSceneText(R"([{"name": "Odd", "Animator": {"set": "odd"}}])");
    EXPECT_TRUE(
        TakeError("Odd: Animator: set: animations/odd.json: on: Spark.active: expected true or false"));
}

}  // namespace
}  // namespace cog
