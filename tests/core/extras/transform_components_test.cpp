/*
 * Puts small motion, camera and progress components on bare nodes, sets their public fields and
 * runs frames to check the values they produce. Much depends on the clock: SetTimeScale stops game
 * time, while some motion is meant to run on. The fixture is a plain alias of EngineTest, so each
 * test builds the nodes it needs, and the last one loads a small scene from text.
 */
#include "core/extras/easy_transform.h"
#include "core/extras/small_components.h"
#include "core/ez.h"
#include "core/manager_game.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

namespace cog {
namespace {

using TransformComponentsTest = EngineTest;

TEST_F(TransformComponentsTest, EachLegEndsOnItsOwnAndEngineTimeLegsRunWhileTheGameIsPaused) {
    const Ref<Node> node = Node::Create("Pulse");
    const Ref<CanvasGroup> group = node->AddComponent<CanvasGroup>();
    const Ref<EasyTransform> pulse = node->AddComponent<EasyTransform>();
    pulse->IsScale = pulse->IsFade = true;
    pulse->ScaleTo = Vec3(2);
    pulse->ScaleTime = 1;
    pulse->FadeTo = 0;
    pulse->FadeTime = 0.5f;
    pulse->Rotate = {0, 0, 90};
    Step();
    const float spunAtStart = node->LocalEuler().z;

    // A finished leg swaps its ends, so FadeFrom turning 0 marks the end of the first fade after
    // 0.5 s. The scale leg of 1 s is then halfway, which its timer must still show.
    ASSERT_TRUE(driver->WaitUntil([&] { return pulse->FadeFrom == 0; }, 1));
    EXPECT_EQ(pulse->FadeTimer, 0) << "the fade's leg ended and only its timer restarted";
    EXPECT_NEAR(pulse->ScaleTimer, 0.5f, 0.02f);
    // Half of the 0.5 s leg back from 0 to 1, so the alpha should be near 0.5.
    Wait(0.25f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f) << "the next leg runs its full time";

    // Puts the scale and fade legs on engine time; the spin has no such choice and stops with the
    // game.
    pulse->IsTimeScale = false;
    ManagerGame::SetTimeScale(0);
    const float spun = node->LocalEuler().z;
    const Vec3 scale = node->LocalScale();
    Wait(0.1f);
    EXPECT_EQ(node->LocalEuler().z, spun) << "the spin follows the game speed";
    EXPECT_NE(node->LocalScale(), scale);
    // Proves that the node did spin earlier; otherwise a component that never turns would pass the
    // check above.
    EXPECT_NE(spun, spunAtStart);
}

TEST_F(TransformComponentsTest, ALegOfNoLengthEndsAtOnceInsteadOfDividingByZero) {
    const Ref<EasyTransform> pulse = Add<EasyTransform>();
    pulse->IsScale = true;
    pulse->ScaleTo = Vec3(3);
    pulse->ScaleTime = 0;
    Step(2);
    // A leg without length ends and swaps in the same frame, so the scale may rest at either end,
    // 3 or 1, but nowhere in between.
    EXPECT_TRUE(pulse->node().LocalScale() == Vec3(3) || pulse->node().LocalScale() == Vec3(1));
    EXPECT_EQ(pulse->ScaleTimer, 0);
}

TEST_F(TransformComponentsTest, TheSideCameraTrailsItsTargetAndStaysAtHeightZero) {
    const Ref<CameraFollow2D> follow = Add<CameraFollow2D>();
    follow->target = Node::Create("Runner");
    follow->target->SetPosition(Vec3{3, 1, 0});
    Wait(0.5f);
    EXPECT_EQ(follow->node().Position(), Vec3(3, 0, 0)) << "below height 2 the camera stays at 0";

    follow->target->SetPosition(Vec3{50, 12, 0});
    Step();
    // One frame covers 40 * TimeMod and no more, however far the target is. The whole gap, from
    // (3, 0) to (50, 10), is about 48 units or 1.2 s, so the wait of 2 s below is enough.
    EXPECT_NEAR(Distance3D(follow->node().Position(), Vec3(3, 0, 0)), 40 * Ez::TimeMod(), 1e-3f);
    Wait(2);
    // The camera keeps 2 below its target but not under 0: height 12 gives 10, and height 1 gave
    // 0.
    EXPECT_EQ(follow->node().Position(), Vec3(50, 10, 0));
}

TEST_F(TransformComponentsTest, TheResizedCameraSpansItsWidthOnEveryScreen) {
    const Ref<Camera> camera = Add<Camera>();
    const Ref<CameraResize> resize = camera->node().AddComponent<CameraResize>();
    Step();
    // The size is 9.6 times height over width: about 17.07 on a screen of 1080 by 1920 and 9.6 on
    // a square one, so the visible width stays the same.
    EXPECT_FLOAT_EQ(camera->size, 9.6f * 1920 / 1080);
    Screen::SetSize({1000, 1000});
    // The screen changed after the first frame, so the size is worked out again by hand.
    resize->CheckCamera();
    EXPECT_FLOAT_EQ(camera->size, 9.6f);
}

TEST_F(TransformComponentsTest, AShownNumberReachesItsTargetInSixtyFramesAndSaysSoOnce) {
    const Ref<ProgressShow> show = Add<ProgressShow>();
    std::vector<float> shown;
    int done = 0;
    show->Init(
        10, [&](float value) { shown.push_back(value); }, [&] { ++done; });
    show->SetTargetValue(40);
    Step(59);
    EXPECT_LT(show->CurrentValue, 40);
    Step();
    EXPECT_FLOAT_EQ(show->CurrentValue, 40);
    Step(5);
    EXPECT_EQ(done, 1);
    // 65 frames have run by now, so 61 values mean that the calls stop once the target is reached.
    EXPECT_EQ(shown.size(), 61u);
    EXPECT_EQ(shown.back(), 40);
}

TEST_F(TransformComponentsTest, BonesAreFoundByNameUnderTheNewRootAndAMissingOneIsLeftEmpty) {
    const Ref<Node> oldRoot = Node::Create("Old");
    const Ref<SkinnedMesh> mesh = Add<SkinnedMesh>();
    mesh->bones = {Node::Create("Arm", oldRoot.Get()), Node::Create("Tail", oldRoot.Get())};
    const Ref<Node> newRoot = Node::Create("New");
    // This Arm sits one level below Body, so looking at the root's direct children alone would
    // miss it.
    const Ref<Node> arm = Node::Create("Arm", Node::Create("Body", newRoot.Get()).Get());
    const Ref<UpdateRootBone> rebind = mesh->node().AddComponent<UpdateRootBone>();
    rebind->root = newRoot;
    rebind->UpdateRoot();
    EXPECT_EQ(mesh->rootBone, newRoot);
    ASSERT_EQ(mesh->bones.size(), 2u);
    EXPECT_EQ(mesh->bones[0], arm);
    // The slot of the missing Tail stays in the list, so the other bones keep their index.
    EXPECT_FALSE(mesh->bones[1]);
}

TEST_F(TransformComponentsTest, AnAnimationStartsAtARandomPointOfItsFirstSecond) {
    Random::Seed(5);
    const float startAt = Random::Range(0.f, 1.f);
    // Seeding again makes the component draw the very number predicted above, provided nothing
    // else draws before it.
    Random::Seed(5);
    LoadSceneText(R"([{"name": "Orbit", "Animator": {"set": "orbit"}, "EasyAnimation": {"clip": "round"}}])");
    // The orbit's x runs from 0 up to 0.9 at 0.5 s and back to 0 at 1 s.
    const float expected = startAt <= 0.5f ? 1.8f * startAt : 0.9f - 1.8f * (startAt - 0.5f);
    EXPECT_NEAR(Scenes::FindNode("Orbit")->LocalPosition().x, expected, 0.04f) << startAt;
}

}  // namespace
}  // namespace cog
