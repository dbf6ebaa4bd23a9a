/*
 * Checks the pool that hands out hidden copies of a template node, the camera size chosen for a
 * screen shape, the battle camera's zoom, and effects that hide themselves. getPollObject does not
 * mark a copy as taken: a copy counts as free until the caller shows it, so the pool tests
 * activate each one before asking for the next. The camera and effect tests step the engine with
 * Wait and switch the game's time scale between 0 and 1, which separates what runs on battle time
 * from what runs regardless.
 */
#include <gmock/gmock.h>

#include "core/manager_game.h"
#include "engine/render/camera.h"
#include "engine/render/world/particle_emitter.h"
#include "game/combat/battle_camera.h"
#include "game/combat/pool_manager.h"
#include "game/flow/battle/vfx.h"
#include "support/engine_test.h"

namespace cog {
namespace {

class PoolTest : public EngineTest {
protected:
    PoolTest() {
        LoadSceneText(R"([{"name": "Pool", "PoolManager": {}}, {"name": "Parent"},
            {"name": "Template", "active": false}, {"name": "Other", "active": false}])");
        pool = PoolManager::ins;
        shot = Find("Template");
        parent = Find("Parent");
    }

    static Ref<Node> Find(std::string_view name) { return Scenes::FindNode(name); }

    Ref<PoolManager> pool;
    Ref<Node> shot, parent;
};

TEST_F(PoolTest, HandsOutTheOldestHiddenCopyAndGrowsWhenAllAreShown) {
    pool->SetUpInit(shot, 2, parent);
    const Ref<Node> first = pool->getPollObject(shot);
    EXPECT_EQ(first->Name(), "Template0");
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(first->Parent(), parent);
    first->SetActive(true);
    const Ref<Node> second = pool->getPollObject(shot);
    EXPECT_EQ(second->Name(), "Template1");
    second->SetActive(true);
    const Ref<Node> third = pool->getPollObject(shot);
    EXPECT_EQ(third->Name(), "Template") << "made on demand, with the engine's name";
    EXPECT_EQ(pool->CountOf(shot), 3u);
    third->SetActive(true);
    first->SetActive(false);
    EXPECT_EQ(pool->getPollObject(shot), first);
}

TEST_F(PoolTest, AnswersNoneForATemplateWithoutAPoolAndUsesOnlyTheFirstPoolOfOne) {
    EXPECT_FALSE(pool->getPollObject(shot));
    EXPECT_FALSE(pool->getPollObject(nullptr));
    pool->SetUpInit(shot, 1, nullptr);
    pool->SetUpInit(shot, 1, parent);
    // The first pass shows the one copy made up front and the next two each add one, so the first
    // pool ends with 1 + 2 = 3 copies. The second pool for the same template is never reached and
    // keeps its single hidden copy.
    for (int i = 0; i < 3; ++i) pool->getPollObject(shot)->SetActive(true);
    ASSERT_EQ(pool->listPool.size(), 2u);
    EXPECT_EQ(pool->listPool[0]->listPoolObject.size(), 3u);
    EXPECT_EQ(pool->listPool[1]->listPoolObject.size(), 1u);
    EXPECT_FALSE(pool->listPool[1]->listPoolObject[0]->IsActive());
}

TEST_F(PoolTest, ACappedPoolStopsGrowingAndHandsOutItsShownCopiesInTurnHiddenFirst) {
    pool->SetUpInit(shot, 1, parent);
    // Reserve takes a total, not an addition: 1 copy becomes 3, and the later call for 2 changes
    // nothing.
    pool->Reserve(shot, 3);
    pool->Reserve(shot, 2);
    ASSERT_EQ(pool->CountOf(shot), 3u) << "topped up, never cut";
    std::vector<Ref<Node>> shown;
    for (int i = 0; i < 3; ++i) {
        shown.push_back(pool->TakeCapped(shot, 3));
        shown.back()->SetActive(true);
    }
    EXPECT_FALSE(pool->FindHidden(shot));
    // With nothing hidden, the copies come round in the order they were first shown. Pass 3 gives
    // 3 % 3 = 0, the first copy again.
    for (int i = 0; i < 4; ++i) {
        const Ref<Node> again = pool->TakeCapped(shot, 3);
        EXPECT_EQ(again, shown[static_cast<std::size_t>(i % 3)]) << i;
        EXPECT_FALSE(again->IsActive()) << "hidden, so that showing it starts it afresh";
        // Needed for the turn to move on, since a copy left hidden would be handed out again.
        again->SetActive(true);
    }
    EXPECT_EQ(pool->CountOf(shot), 3u);
    shown[1]->SetActive(false);
    EXPECT_EQ(pool->TakeCapped(shot, 3), shown[1]) << "a hidden copy still comes first";
    EXPECT_FALSE(pool->TakeCapped(Find("Other"), 3));
}

TEST(CameraResizerTest, KeepsTheDesignWidthOnNarrowScreens) {
    struct Case {
        float width, height, size;
    };
    // The size is 5.4 times height over width, with 9.6 as the least. 1080x2400 gives 5.4 * 2.222
    // = 12, while 1440x1920 would give 7.2 and is held at 9.6.
    for (const Case c : {Case{1080, 1920, 9.6f}, {1080, 2400, 12}, {1440, 1920, 9.6f}, {1080, 2160, 10.8f}}) {
        EXPECT_NEAR(CameraResizer::FitSize(c.width, c.height), c.size, 1e-4f) << c.width << "x" << c.height;
    }
}

class BattleCameraTest : public EngineTest {
protected:
    BattleCameraTest() {
        // The time scale is shared by the whole program, so it is set here and not taken as found.
        ManagerGame::SetTimeScale(1);
        LoadSceneText(R"([{"name": "Camera", "position": [0, 0, -10], "Camera": {}},
            {"name": "Rig", "CameraController": {"camera": "Camera"}}])");
        rig = CameraController::ins;
        view = Camera::Main();
    }

    Ref<CameraController> rig;
    Ref<Camera> view;
};

TEST_F(BattleCameraTest, AZoomHoldsWhilePausedAndTheWayBackRestoresTheWholeView) {
    rig->ZoomIn({2, 3, 0});
    // The pause comes before a frame has run, so after the wait the size must still be the default
    // one.
    ManagerGame::SetTimeScale(0);
    Wait(1);
    EXPECT_FLOAT_EQ(view->size, Camera::kDefaultSize);
    ManagerGame::SetTimeScale(1);
    Wait(4);
    EXPECT_NEAR(view->size, CameraController::kZoomSize, 0.1f);
    EXPECT_NEAR(view->node().Position().x, 2, 0.05f);
    rig->ZoomOut();
    Wait(5);
    EXPECT_FALSE(rig->isZoomOut) << "the way back ends by itself";
    EXPECT_FLOAT_EQ(view->size, Camera::kDefaultSize);
    EXPECT_EQ(Vec2(view->node().Position()), Vec2(0, 0));
}

TEST_F(BattleCameraTest, AnEffectHidesAfterItsGameTimeAndAtOnceWithNone) {
    const Ref<Node> spark = Node::Create("Spark");
    const Ref<Vfx> vfx = spark->AddComponent<Vfx>();
    vfx->Time = 0.5f;
    // Time was set after the component joined an active node; hiding and showing the node starts
    // the effect afresh with 0.5.
    spark->SetActive(false);
    spark->SetActive(true);
    ManagerGame::SetTimeScale(0);
    Wait(1);
    EXPECT_TRUE(spark->IsActive()) << "paused";
    ManagerGame::SetTimeScale(1);
    Wait(0.6f);
    EXPECT_FALSE(spark->IsActive());
    vfx->Time = 0;
    spark->SetActive(true);
    Step();
    EXPECT_FALSE(spark->IsActive());
}

TEST_F(EngineTest, AnEffectsParticlesHoldWhileTheBattleIsPausedEvenWhenShownDuringThePause) {
    LoadSceneText(R"([{"name": "Hit", "template": "battle/effects/hit", "active": false}])");
    const Ref<Node> hit = Scenes::FindNode("Hit");
    const Ref<ParticleEmitter> sparks = hit->GetComponentInChildren<ParticleEmitter>();
    // Paused before the effect is shown, so its emitter starts with battle time already standing
    // still. The burst must still be thrown, but neither it nor the effect may age until the scale
    // returns to 1.
    ManagerGame::SetTimeScale(0);
    hit->SetActive(true);
    Wait(1);
    EXPECT_EQ(sparks->ParticleCount(), sparks->burst) << "thrown, and held in the air";
    EXPECT_TRUE(hit->IsActive());
    ManagerGame::SetTimeScale(1);
    Wait(0.5f);
    EXPECT_EQ(sparks->ParticleCount(), 0);
    EXPECT_FALSE(hit->IsActive());
}

}  // namespace
}  // namespace cog
