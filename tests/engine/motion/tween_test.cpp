/*
 * Tests tweens by starting them on a node, letting time pass and reading the node's position,
 * scale or colour. Note builds callbacks that leave a word in the trace, so the tests can tell
 * which ones ran and in what order. The later tests are about endings: tweens killed by hand, from
 * inside callbacks, or through the loss of their target or of a callback's owner.
 */
#include "engine/tween/tween.h"

#include "engine/render/world/sprite_renderer.h"
#include "support/engine_test.h"

namespace cog {
namespace {

class TweenTest : public EngineTest {
protected:
    Ref<Node> node = Node::Create("Moved");
    std::string trace;

    // The owner decides whether the callback may still run, and need not be the node that is
    // tweened.
    Callback<> Note(Owner owner, std::string text) {
        return {owner, [this, text = std::move(text)] { trace += text + " "; }};
    }
};

TEST_F(TweenTest, EasesOutByDefaultAndLandsExactly) {
    Tween::MoveX(*node, 10, 1);
    Tween::MoveY(*node, 10, 1).SetEase(Ease::Linear);
    Wait(0.5f);
    // The default ease is ahead of the linear one at half time: 1 - 0.5 * 0.5 is 0.75 of the way
    // to 10.
    EXPECT_NEAR(node->Position().x, 7.5f, 0.01f);
    EXPECT_NEAR(node->Position().y, 5, 0.01f);
    Wait(0.5f);
    EXPECT_EQ(node->Position(), Vec3(10, 10, 0));
}

TEST_F(TweenTest, DelaysReadTheStartLateAndLoopsGoToAndFro) {
    Tween::MoveX(*node, 4, 1)
        .SetEase(Ease::Linear)
        .SetDelay(1)
        .SetLoops(3, LoopType::Yoyo)
        .OnComplete(Note(node, "done"));
    // Moved during the delay, so the tween runs from 2 to 4. At 1.5 s it is halfway out at 3, at
    // 2.5 s halfway back at 3 again, and the third loop ends on 4 at 4 s.
    node->SetPosition(Vec2(2, 0));
    Wait(1.5f);
    EXPECT_NEAR(node->Position().x, 3, 0.01f);
    Wait(1);
    EXPECT_NEAR(node->Position().x, 3, 0.01f);
    Wait(1.5f);
    EXPECT_EQ(node->Position().x, 4);
    EXPECT_EQ(trace, "done ");

    const Tween forever = Tween::Rotate(*node, 90, 0.5f).SetLoops(Tween::kForever);
    Wait(10);
    EXPECT_TRUE(forever.IsActive());
}

TEST_F(TweenTest, KeyframeCurvesShapeTheWay) {
    // The curve is at its full value by half the time and stays there, so the scale is already 3
    // at 0.5 s.
    Tween::Scale(*node, 3, 1).SetEase(Curve{{{0, 0}, {0.5f, 1}, {1, 1}}});
    Wait(0.5f);
    EXPECT_NEAR(node->LocalScale().x, 3, 0.01f);
}

TEST_F(TweenTest, JumpsArcOrDipAndPathsReportEachPoint) {
    const Ref<Node> other = Node::Create("Other");
    // Two jumps in a second peak at 0.25 s and land at 0.5 s. The other makes one, and its
    // negative height turns the arc into a dip, lowest at 0.5 s.
    Tween::Jump(*node, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    Tween::Jump(*other, {4, 0, 0}, -2, 1, 1).SetEase(Ease::Linear);
    Wait(0.25f);
    EXPECT_NEAR(node->Position().y, 2, 0.01f);
    Wait(0.25f);
    EXPECT_NEAR(node->Position().y, 0, 0.01f);
    EXPECT_NEAR(other->Position().y, -2, 0.01f);

    std::vector<int> reached;
    node->SetPosition(Vec2(0, 0));
    // The repeated point makes a leg of no length, which must still be reported. The way is 5
    // long, so at half time 2.5 is covered and the first two points, both at 2, are passed.
    Tween::Path(*node, {{0, 2, 0}, {0, 2, 0}, {3, 2, 0}}, 1,
                {node, [&](int index) { reached.push_back(index); }})
        .SetEase(Ease::Linear);
    Wait(0.5f);
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    Wait(0.5f);
    EXPECT_EQ(node->Position(), Vec3(3, 2, 0));
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
}

TEST_F(TweenTest, ManualTweensMoveOnlyWhenDriven) {
    const Ref<SpriteRenderer> sprite = node->AddComponent<SpriteRenderer>();
    Tween::Fade(*sprite, 0, 1).SetEase(Ease::Linear).SetManual();
    // Twice the tween's length goes by without changing the colour. Only UpdateManual moves it,
    // here by a quarter.
    Wait(2);
    EXPECT_EQ(sprite->color.a, 1);
    Tween::UpdateManual(0.25f);
    EXPECT_NEAR(sprite->color.a, 0.75f, 0.001f);
}

TEST_F(TweenTest, KillingNeverCompletesEvenFromInsideACallback) {
    const Ref<Node> other = Node::Create("Other");
    Tween::MoveX(*node, 1, 1).OnComplete(Note(node, "one"));
    Tween::MoveX(*other, 1, 1).OnComplete(Note(node, "other"));
    Tween::Value(*node, 0, 1, 1, [](float) {}).OnComplete(Note(node, "value"));
    Tween::KillOf(other.Get());
    // Shorter than the two others left on this node, so it completes first. Killing them from its
    // callback, in the middle of an update, must keep both from completing.
    Tween::Value(*node, 0, 1, 0.5f, [](float) {}).OnComplete({node, [this] {
                                                                  trace += "first ";
                                                                  Tween::KillAll();
                                                              }});
    Wait(2);
    EXPECT_EQ(trace, "first ");
    EXPECT_EQ(other->Position().x, 0);

    // Declared before it is assigned, because the callback refers to it and ends the tween on its
    // first update.
    Tween self;
    self = Tween::MoveX(*node, 5, 1).OnUpdate({node, [&] { self.Kill(); }}).OnComplete(Note(node, "self"));
    Wait(2);
    EXPECT_EQ(trace, "first ");
    // The killed move had left x at about 0.75, so staying under 1 allows little more than one
    // frame of the way to 5.
    EXPECT_LT(node->Position().x, 1);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetAndACallbackWithItsOwner) {
    const Ref<Node> target = Node::Create("Target");
    const Ref<Node> listener = Node::Create("Listener");
    // The callback's owner lives on, but the tween ends with its target and so does not complete.
    const Tween orphaned = Tween::MoveX(*target, 1, 1).OnComplete(Note(node, "target"));
    // The other way round: the move itself goes on to 1 and only its callback is dropped.
    Tween::MoveX(*node, 1, 1).OnComplete(Note(listener, "listener"));
    Tween::MoveY(*node, 1, 1).OnComplete(Note(node, "kept"));
    target->Destroy();
    listener->Destroy();
    Wait(2);
    EXPECT_FALSE(orphaned.IsActive());
    EXPECT_EQ(node->Position(), Vec3(1, 1, 0));
    EXPECT_EQ(trace, "kept ");
}

}  // namespace
}  // namespace cog
