/// The sample of the library's pools, countdowns, frame scheduler, frame-rate counter and benchmark: a
/// manager that keeps one pool for each of four sample shapes, and a spawner that keeps it busy.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "utilities/common/assets/assets_list.h"
#include "utilities/common/pools/pools_container.h"
#include "utilities/common/scene_loader.h"
#include "utilities/common/scheduler/wait_events.h"

namespace cog {

class HorizontalAlignmentUI;

/// Plain objects: any component of a node stands for the node, as a transform would.
using BuiltInTransformPool = CustomPool<Component>;

/// What the scene sets for the built-in pool.
struct BuiltInPoolSetting {
    void Describe(Fields& fields) {
        fields.Required("template", objectTemplate)("initialCount", initialCount)("name", name);
        fields("autoRelocate", autoRelocate);
    }

    Ref<Component> objectTemplate;
    int initialCount = 0;
    std::string name;
    bool autoRelocate = false;
};

/// Samples of assets for an editor to show; nothing reads them.
struct ExampleAssetsCollection {
    SpritesList sprites;
    std::vector<Ref<Node>> objects;
    TemplateObjectList templates;
};

class ExamplePoolsManager final : public Component {
public:
    /// More than this many copies of one template out, and the oldest goes back.
    static constexpr int kMostOut = 10;
    static constexpr int kStartCount = 3;
    static constexpr float kBenchmarkSeconds = 15;

    void Describe(Fields& fields) override;

    /// The scene's manager, looked up on first use.
    static Ref<ExamplePoolsManager> Instance();

    /// Makes the container "Pools" under this node and hands it the built-in pool.
    void Init();

    /// None before `Init`.
    Ref<Component> Spawn(const Ref<Component>& pTemplate, Vec3 pPosition);
    Ref<Component> Spawn(const Ref<Component>& pTemplate, const Node& pPosition);
    /// At once for a countdown of 0, which also drops a timed release still waiting; else after the
    /// countdown, the latest request for an object replacing any earlier one.
    void Release(const Ref<Component>& pObject, float pCountdown = 0);
    void Release(Node& pObject, float pCountdown = 0);
    void RegisterWait(std::shared_ptr<WaitUtil::CountdownEvent> pEvent);
    void UnRegistereWait(int pId) { mCountdownEventsManager.UnRegister(pId); }

    /// Red cube, blue cube, green cube, sphere.
    std::array<Ref<Component>, 4> Templates() const { return {mRedCube, mBlueCube, mGreenCube, mSphere}; }
    PoolsContainer<Component>* Pools() const { return mPoolsContainerTransform.get(); }

    Ref<Component> mRedCube;
    Ref<Component> mBlueCube;
    Ref<Component> mGreenCube;
    Ref<Component> mSphere;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void LateUpdate() override { mCountdownEventsManager.Tick(); }
    void ReleaseNow(const Node& object);

    static inline Ref<ExamplePoolsManager> mInstance;

    BuiltInPoolSetting mBuiltInPoolSetting;
    std::unique_ptr<BuiltInTransformPool> mBuiltInPool;
    std::unique_ptr<PoolsContainer<Component>> mPoolsContainerTransform;
    CountdownEventsManager mCountdownEventsManager;
    FPSCounter mFPSCounter;
    /// Set by the last scheduled line; another waits for it.
    int mWaitCounter = 0;
};

/// Keeps spawning random shapes at random points, and re-spaces a row every second.
class ExampleSpawner final : public Component {
public:
    static constexpr float kSpawnSeconds = 0.1f;
    static constexpr float kSpacingSeconds = 1;
    static constexpr float kNarrowest = 1;
    static constexpr float kWidest = 3;

    void Describe(Fields& fields) override;

    std::vector<Ref<Node>> spawnPositions;
    Ref<HorizontalAlignmentUI> alignment;

private:
    void OnEnable() override;
    Routine Spawner();
    Routine RowSpacing();
};

}  // namespace cog
