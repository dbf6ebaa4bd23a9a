/*
 * Checks how the example manager lends out pooled shapes, takes them back at once or after a
 * delay, and writes its scheduled log lines. Most tests load a scene with the manager alone, spawn
 * red cubes through the fixture and look at the pool's active and inactive lists. The last two
 * load the full sample scene, where shapes spawn and the row changes its spacing without being
 * asked.
 */
#include "demo/example/example_pools.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "utilities/ui/alignment.h"

namespace cog {
namespace {

/// The pools manager alone, so that nothing spawns but what the test asks for.
class ExamplePoolsTest : public EngineTest {
protected:
    ExamplePoolsTest() {
        LoadSceneText(R"([{"name": "Pools", "ExamplePoolsManager": {
            "mBuiltInPool": {"template": "Gear", "initialCount": 2, "name": "Gear"},
            "mRedCube": "@demo/cube_red", "mBlueCube": "@demo/cube_blue", "mGreenCube": "@demo/cube_green",
            "mSphere": "@demo/sphere"},
            "children": [{"name": "Gear", "SpriteRenderer": {"sprite": "board/gear_ring"}}]}])");
        manager = ExamplePoolsManager::Instance();
        // Called directly, so that the pools exist before the first frame.
        manager->Init();
    }

    Ref<Component> Spawn() { return manager->Spawn(manager->mRedCube, Vec3(1, 2, 0)); }
    const BuiltInTransformPool& RedPool() const { return manager->Pools()->Get(manager->mRedCube); }

    Ref<ExamplePoolsManager> manager;
};

TEST_F(ExamplePoolsTest, TheContainerHoldsTheBuiltInPoolUnderTheManager) {
    const PoolsContainer<Component>& pools = *manager->Pools();
    EXPECT_EQ(pools.container->Name(), "Pools");
    EXPECT_EQ(pools.container->Parent(), &manager->node());
    // Only the built-in pool exists so far. The four shapes have none until they are first asked
    // for.
    ASSERT_EQ(pools.poolDict.size(), 1u);
    const BuiltInTransformPool& builtIn = *pools.poolDict.begin()->second;
    EXPECT_EQ(builtIn.Parent(), pools.container);
    // Both initial copies are made up front and wait as inactive.
    EXPECT_EQ(builtIn.InactiveList().size(), 2u);
}

TEST_F(ExamplePoolsTest, AnEleventhCopyOutSendsTheOldestBack) {
    const Ref<Component> first = Spawn();
    EXPECT_EQ(first->node().Position(), Vec3(1, 2, 0));
    // Starts at 1 because the first copy is already out, so ten are out after the loop and the
    // next spawn goes over the limit.
    for (int i = 1; i < ExamplePoolsManager::kMostOut; ++i) Spawn();
    EXPECT_TRUE(first->node().IsActive());
    Spawn();
    EXPECT_FALSE(first->node().IsActive());
    EXPECT_EQ(RedPool().ActiveList().size(), 10u);
    // The limit and the lists belong to each template's own pool, so red spawns leave the sphere's
    // empty.
    EXPECT_EQ(manager->Pools()->Get(manager->mSphere).ActiveList().size(), 0u);
}

TEST_F(ExamplePoolsTest, TheLatestTimedReleaseOfAnObjectCountsAndAnImmediateOneCancelsIt) {
    const Ref<Component> shape = Spawn();
    manager->Release(shape, 2);
    // Replaces the release due at 2 s: the shape is still out at 4.9 s and gone at 5.1 s.
    manager->Release(shape, 5);
    Wait(4.9f);
    EXPECT_TRUE(shape->node().IsActive());
    Wait(0.2f);
    EXPECT_FALSE(shape->node().IsActive());

    const Ref<Component> other = Spawn();
    manager->Release(other, 1);
    // Besides hiding the object, this has to drop its pending release. The pool hands the same
    // object out again, and the stale timer would hide it from its new user within the 1.5 s wait.
    manager->Release(other, 0);
    EXPECT_FALSE(other->node().IsActive());
    const Ref<Component> reused = Spawn();
    EXPECT_EQ(reused, other);
    Wait(1.5f);
    EXPECT_TRUE(reused->node().IsActive());
}

TEST_F(ExamplePoolsTest, TheScheduledLinesComeInOrderAndTheLastWaitIsHeardAtOnce) {
    // Stops just short of the 3 s line, to show that it does not come early.
    Wait(2.9f);
    EXPECT_EQ(LogCount("Wait 3s"), 0);
    EXPECT_GE(LogCount("FPS: 60"), 2);
    ASSERT_TRUE(driver->WaitUntil([this] { return LogCount("Wait 9f") == 1; }, 7));
    EXPECT_EQ(LogCount("Wait 3s") + LogCount("Wait 5f") + LogCount("Wait 7f"), 3);
    EXPECT_EQ(LogCount("Wait till a = 9"), 1);
    EXPECT_EQ(LogCount("Benmark Finished"), 0);
    Wait(6.1f);
    EXPECT_EQ(LogCount("Benmark Finished: FPS:60 MinFPS:60 MaxFPS:60"), 1);
    // Still one after six more seconds: a wait on a condition reports once, although the condition
    // may go on holding.
    EXPECT_EQ(LogCount("Wait till a = 9"), 1);
}

TEST_F(EngineTest, TheSampleSceneSpawnsShapesAndReSpacesItsRow) {
    LoadScene("ExampleScene");
    const Ref<ExamplePoolsManager> manager = ExamplePoolsManager::Instance();
    const Ref<HorizontalAlignmentUI> row = Scenes::FindFirst<HorizontalAlignmentUI>();
    std::vector<float> spacings;
    for (int second = 0; second < 6; ++second) {
        Wait(1);
        spacings.push_back(row->cellDistance);
    }
    int out = 0;
    for (const Ref<Component>& shape : manager->Templates()) {
        const auto active = manager->Pools()->Get(shape).ActiveList().size();
        // About 60 spawns have been made after 6 s, more than the pools may have out, so a sum of
        // 40 means that four shapes each stand at their limit of 10.
        EXPECT_LE(active, 10u);
        out += static_cast<int>(active);
    }
    // One spawn every tenth of a second: all forty are out by now.
    EXPECT_EQ(out, 40);
    for (const float spacing : spacings) EXPECT_TRUE(spacing >= 1 && spacing <= 3) << spacing;
    // The spacing is drawn anew over time; a row spaced only once would give equal readings.
    EXPECT_NE(spacings.front(), spacings.back());
}

TEST_F(EngineTest, TheSampleWorldKeepsItsWholeWidthInViewOnATallScreen) {
    // The view is at least 9.6 high and 5.4 wide, measured from the middle. At 1080 x 2400 a half
    // height of 9.6 would show only 4.32 to each side, so it grows to 5.4 * 2400 / 1080 = 12. The
    // wider 1440 x 1920 already shows 7.2 and keeps 9.6.
    for (const auto& [screen, halfHeight] :
         {std::pair{Vec2(1080, 1920), 9.6f}, {Vec2(1080, 2400), 12.f}, {Vec2(1440, 1920), 9.6f}}) {
        options.screenSize = screen;
        // The new screen size is an option of the engine, so it is restarted before the scene is
        // loaded.
        Restart();
        LoadScene("ExampleScene");
        Step();
        EXPECT_FLOAT_EQ(Camera::Main()->size, halfHeight) << screen.x << "x" << screen.y;
    }
}

}  // namespace
}  // namespace cog
