/*
 * Checks the components that run visual effects and decide what is drawn. Each test works on a
 * small scene loaded from JSON, finds its components by path or type and moves the engine on with
 * Step and Wait, since the components act during frames. A Ref turns false once its object is
 * gone, which serves as the proof of removal.
 */
#include "utilities/ui/effects.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/world/particle_emitter.h"
#include "engine/render/world/sprite_renderer.h"
#include "support/engine_test.h"

namespace cog {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, AKeptObjectNeedsSomethingUnderIt) {
    LoadSceneText(R"([{"name": "Empty", "DontDestroyObject": {}},
                      {"name": "Holder", "DontDestroyObject": {}, "children": [{"name": "Music"}]}])");
    const Ref<Node> empty = Scenes::FindNode("Empty");
    const Ref<Node> holder = Scenes::FindNode("Holder");
    Step(2);
    // Nothing is under it, so the object removes itself within two frames. Holder has a child and
    // lives on through the next scene load.
    EXPECT_FALSE(empty);
    LoadSceneText(R"([{"name": "Other"}])");
    ASSERT_TRUE(holder);
    EXPECT_TRUE(holder->Find("Music"));
}

TEST_F(EffectsTest, AnEffectEndsOnUnscaledTimeOnlyWhenItDeactivatesItself) {
    LoadSceneText(
        R"([{"name": "Sparks", "ParticleEffect": {"lifeTime": 5}, "ParticleEmitter": {"sprite": "ui/sparkle", "rate": 40},
                       "children": [{"name": "Smoke", "ParticleEmitter": {"sprite": "ui/sparkle", "burst": 10, "playOnEnable": false}}]}])");
    const Ref<ParticleEffect> effect = Scenes::FindFirst<ParticleEffect>();
    const Ref<ParticleEmitter> smoke = Scenes::FindNode("Sparks/Smoke")->GetComponent<ParticleEmitter>();
    int hidden = 0;
    effect->onHidden = {effect, [&] { ++hidden; }};
    effect->SetSortingOrder(12);
    EXPECT_EQ(smoke->order, 12);
    EXPECT_EQ(effect->GetLifeTime(), 5);

    // Half speed: the effect still ends after two seconds of real time.
    Time::SetScale(0.5f);
    effect->Play(true, 2);
    Step();
    // Play starts the emitters underneath as well, here one that does not start on enable.
    EXPECT_GT(smoke->ParticleCount(), 0);
    Wait(1.95f);
    EXPECT_TRUE(effect->node().IsActive());
    Wait(0.05f);
    EXPECT_FALSE(effect->node().IsActive());
    EXPECT_EQ(smoke->ParticleCount(), 0);
    EXPECT_EQ(hidden, 1);

    effect->node().SetActive(true);
    effect->Play(false, 2);
    Wait(3);
    // Played with false, the effect switches off its component when the time is up; the node stays
    // active and onHidden is not called again.
    EXPECT_TRUE(effect->node().IsActive());
    EXPECT_FALSE(effect->IsEnabled());
    EXPECT_EQ(hidden, 1);
}

TEST_F(EffectsTest, AnAnimatedEffectLastsOnePassOfItsState) {
    LoadSceneText(R"([{"name": "Pop", "size": [100, 100], "Image": {}, "Animator": {"set": "toast_rise"},
                       "AnimationEffect": {}}])");
    const Ref<AnimationEffect> effect = Scenes::FindFirst<AnimationEffect>();
    // The lifetime comes from the animator state, and Play with 0 leaves it in force.
    EXPECT_EQ(effect->GetLifeTime(), 2.5f);
    effect->Play(true, 0);
    Wait(2.45f);
    EXPECT_TRUE(effect->node().IsActive());
    Wait(0.1f);
    EXPECT_FALSE(effect->node().IsActive());
}

/// A camera at the origin sees 5.4 x 9.6 units either way on a tall screen.
class CullerTest : public EngineTest {
protected:
    CullerTest() {
        LoadSceneText(R"([{"name": "Camera", "Camera": {}}, {"name": "Culler", "OcclusionCuller": {}},
          {"name": "Near", "position": [1, 1], "SpriteRenderer": {"size": [1, 1]}, "OcclusionCulledRenderer": {}},
          {"name": "Far", "position": [20, 0], "SpriteRenderer": {"size": [1, 1]}, "OcclusionCulledRenderer": {}},
          {"name": "Pair", "OcclusionCulledRenderer": {"scheme": "Children"}, "children": [
            {"name": "In", "position": [-5, 0], "SpriteRenderer": {"size": [1, 1]}},
            {"name": "Out", "position": [-30, 0], "SpriteRenderer": {"size": [1, 1]}}]}])");
        culler = Scenes::FindFirst<OcclusionCuller>();
        Step();
    }

    static bool Drawn(std::string_view path) {
        return Scenes::FindNode(path)->GetComponent<SpriteRenderer>()->IsEnabled();
    }

    Ref<OcclusionCuller> culler;
};

TEST_F(CullerTest, RenderersOutOfViewAreOffAndAGroupPartlyInStaysOn) {
    EXPECT_TRUE(Drawn("Near"));
    EXPECT_FALSE(Drawn("Far"));
    // Pair switches its children together: In at -5 lies within the 5.4 units and keeps Out at -30
    // on with it. The count below is therefore 2, for Near and Pair, not 3 for the sprites.
    EXPECT_TRUE(Drawn("Pair/In") && Drawn("Pair/Out"));
    EXPECT_EQ(culler->visibleCount, 2);

    // A still camera costs nothing: what was switched by hand stays so.
    Scenes::FindFirst<OcclusionCulledRenderer>()->MakeInvisible();
    Step(3);
    EXPECT_FALSE(Drawn("Near"));

    const Ref<Node> camera = &Camera::Main()->node();
    camera->SetPosition(Vec2{18, 0});
    Step();
    // The view now spans 12.6 to 23.4, which holds Far alone.
    EXPECT_FALSE(Drawn("Near"));
    EXPECT_TRUE(Drawn("Far"));
    EXPECT_FALSE(Drawn("Pair/In"));

    // Seeing more by zooming out counts as a move.
    Camera::Main()->size = 30;
    Step();
    // Size 30 makes the half width 30 * 5.4 / 9.6 = 16.875, so the left edge is at 1.125 and still
    // touches Near, which reaches to 1.5.
    EXPECT_TRUE(Drawn("Near") && Drawn("Far"));

    camera->SetPosition(Vec2{100, 0});
    Step();
    // Disabling the culler must give back what it hid, or renderers out of view at that moment
    // would stay off.
    culler->SetEnabled(false);
    EXPECT_TRUE(Drawn("Near") && Drawn("Far") && Drawn("Pair/In"));
}

TEST_F(EffectsTest, TheLeanEffectsKeepTheirCurvesAndOneHolder) {
    LoadSceneText(R"([{"name": "A", "SimpleLeanFX": {}}, {"name": "B", "SimpleLeanFX": {}}])");
    Step();
    EXPECT_TRUE(Scenes::FindNode("A"));
    EXPECT_FALSE(Scenes::FindNode("B"));
    SimpleLeanFX& effects = *SimpleLeanFX::instance();
    int called = 0;
    EXPECT_EQ(effects.Bubble(Scenes::FindNode("A"), 1, {&effects, [&] { ++called; }}), 0);
    effects.Shake(Scenes::FindNode("A"), 1, {&effects, [&] { ++called; }});
    Wait(1.5f);
    // Neither effect runs its callback, even after its one second has passed.
    EXPECT_EQ(called, 0);
    effects.CreateAnimationCurves();
    // Each point is a time and a value. The bubble rises to 1.1 at a quarter, falls to 0.9 at
    // three quarters and ends at 1, where it began.
    EXPECT_EQ(effects.mBubbleAnim,
              (std::vector<Vec2>{{0, 1}, {0.25f, 1.1f}, {0.5f, 1}, {0.75f, 0.9f}, {1, 1}}));
    EXPECT_EQ(effects.mShakeAnim, effects.mBubbleAnim);
    EXPECT_EQ(effects.mFadeInAndOutAnim, (std::vector<Vec2>{{0, 0}, {0.5f, 1}, {1, 0}}));
}

TEST_F(EffectsTest, AnIndicatorCameraSetsItsViewPointBesideItsTarget) {
    LoadSceneText(R"([{"name": "Boss", "position": [2, 3], "IndicatorTarget": {},
                       "IndicatorTargetCamera": {"cameraPositionOffset": [0, 1, -5]}}])");
    const Ref<IndicatorTargetCamera> view = Scenes::FindFirst<IndicatorTargetCamera>();
    EXPECT_EQ(view->Target(), Scenes::FindFirst<IndicatorTarget>());
    EXPECT_EQ(view->Target()->DistanceFromViewer(), 0);
    Step(2);
    ASSERT_TRUE(view->TargetCameraObject());
    // The offset is added to the target's position: (2, 3, 0) + (0, 1, -5).
    EXPECT_EQ(view->TargetCameraObject()->Position(), Vec3(2, 4, -5));
}

}  // namespace
}  // namespace cog
