/*
 * Runs a sample load on the pools and logs how it performs. The spawner picks a template and a
 * point and asks the manager for a copy; the manager takes it from that template's pool and sends
 * the oldest back once too many are out. Timed releases wait in a countdown list that LateUpdate
 * ticks. Init has to run before anything can be spawned, because it makes the container that holds
 * the pools.
 */
#include "demo/example/example_pools.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scenes.h"
#include "utilities/common/scheduler/wait_util.h"
#include "utilities/ui/alignment.h"

namespace cog {

COG_COMPONENT(ExamplePoolsManager);
COG_COMPONENT(ExampleSpawner);

namespace {

constexpr int kLastWait = 9;

}  // namespace

void ExamplePoolsManager::Describe(Fields& fields) {
    fields.Required("mBuiltInPool", mBuiltInPoolSetting);
    fields.Required("mRedCube", mRedCube).Required("mBlueCube", mBlueCube);
    fields.Required("mGreenCube", mGreenCube).Required("mSphere", mSphere);
}

Ref<ExamplePoolsManager> ExamplePoolsManager::Instance() {
    if (!mInstance) mInstance = Scenes::FindFirst<ExamplePoolsManager>();
    return mInstance;
}

void ExamplePoolsManager::OnCreate() {
    const BuiltInPoolSetting& setting = mBuiltInPoolSetting;
    // Made without a parent, since the container does not exist yet; Init gives it one.
    mBuiltInPool = std::make_unique<BuiltInTransformPool>(setting.objectTemplate, setting.initialCount,
                                                          nullptr, setting.name, setting.autoRelocate);
}

void ExamplePoolsManager::Init() {
    mPoolsContainerTransform = std::make_unique<PoolsContainer<Component>>("Pools", kStartCount, &node());
    if (!mBuiltInPool) return;
    // The parent is set before the move, which leaves mBuiltInPool null. From then on the
    // container owns the pool.
    mBuiltInPool->SetParent(mPoolsContainerTransform->container.Get());
    mPoolsContainerTransform->Add(std::move(mBuiltInPool));
}

void ExamplePoolsManager::OnStart() {
    Benchmark::Instance().StartBenchmark(kBenchmarkSeconds,
                                         {this,
                                          [](int fps, int minFps, int maxFps) {
                                              Log::Info("Benmark Finished: FPS:{} MinFPS:{} MaxFPS:{}", fps,
                                                        minFps, maxFps);
                                          }},
                                         0);
    WaitUtil::Start(3, {this, [](float) { Log::Info("Wait 3s"); }});
    WaitUtil::Start(5, {this, [](float) { Log::Info("Wait 5f"); }});
    WaitUtil::Start(7, {this, [](float) { Log::Info("Wait 7f"); }});
    WaitUtil::Start(kLastWait, {this, [this](float) {
                                    Log::Info("Wait 9f");
                                    // This value is what the condition below waits for, so that
                                    // line is logged only after this wait has ended.
                                    mWaitCounter = kLastWait;
                                }});
    WaitUtil::Start([this] { return mWaitCounter == kLastWait; },
                    {this, [] { Log::Info("Wait till a = 9"); }});
}

void ExamplePoolsManager::Update() {
    mFPSCounter.Update(Time::Delta());
    if (mFPSCounter.updated) Log::Info("FPS: {}", mFPSCounter.fps);
}

Ref<Component> ExamplePoolsManager::Spawn(const Ref<Component>& pTemplate, Vec3 pPosition) {
    if (!mPoolsContainerTransform || !pTemplate) return nullptr;
    const Ref<Component> spawned = mPoolsContainerTransform->Spawn(pTemplate, pPosition);
    BuiltInTransformPool& pool = mPoolsContainerTransform->Get(pTemplate);
    // The new copy is already in the list. The eleventh makes the count 11, so the front one is
    // released and 10 remain.
    if (static_cast<int>(pool.ActiveList().size()) <= kMostOut) return spawned;
    // A copy: the pool moves the item out of the very list that the front refers into.
    const Ref<Component> oldest = pool.ActiveList().front();
    pool.Release(oldest);
    return spawned;
}

Ref<Component> ExamplePoolsManager::Spawn(const Ref<Component>& pTemplate, const Node& pPosition) {
    return Spawn(pTemplate, pPosition.Position());
}

void ExamplePoolsManager::Release(const Ref<Component>& pObject, float pCountdown) {
    if (pObject) Release(pObject->node(), pCountdown);
}

void ExamplePoolsManager::Release(Node& pObject, float pCountdown) {
    // The node's instance id is the key of its countdown, which lets a later request find and
    // replace an earlier one.
    const int id = pObject.InstanceId();
    if (pCountdown == 0) {
        // Dropped first, or the old countdown could later release the object while it is out again
        // for another use.
        mCountdownEventsManager.UnRegister(id);
        return ReleaseNow(pObject);
    }
    auto event = std::make_shared<WaitUtil::CountdownEvent>(id);
    event->waitTime = pCountdown;
    event->doSomething = {this, [this, object = Ref<Node>(&pObject)](float) {
                              // The node may have been destroyed during the wait, so the reference
                              // is checked before use.
                              if (object) ReleaseNow(*object);
                          }};
    RegisterWait(std::move(event));
}

void ExamplePoolsManager::ReleaseNow(const Node& object) {
    if (mPoolsContainerTransform) mPoolsContainerTransform->Release(object);
}

void ExamplePoolsManager::RegisterWait(std::shared_ptr<WaitUtil::CountdownEvent> pEvent) {
    mCountdownEventsManager.Register(std::move(pEvent));
    // Countdowns advance only in LateUpdate, so a disabled manager is switched on for the new one
    // to run.
    SetEnabled(true);
}

void ExampleSpawner::Describe(Fields& fields) {
    fields("spawnPositions", spawnPositions)("alignment", alignment);
}

void ExampleSpawner::OnEnable() {
    StartRoutine(Spawner());
    StartRoutine(RowSpacing());
}

Routine ExampleSpawner::Spawner() {
    while (true) {
        const Ref<ExamplePoolsManager> manager = ExamplePoolsManager::Instance();
        // Ends the routine for good; it starts again only when the component is next enabled.
        if (!manager || spawnPositions.empty()) co_return;
        const auto templates = manager->Templates();
        // The upper end is left out, so four templates give indices 0 to 3.
        const Ref<Component> chosen = templates[Random::Range(0, static_cast<int>(templates.size()))];
        // The wait also lets the frame go on; without it the loop would never yield. At about ten
        // spawns a second over four templates, each gets some 2.5, so a copy stays out for roughly
        // four seconds before the limit of 10 sends it back.
        co_await Seconds{kSpawnSeconds};
        const Ref<Node> point = spawnPositions[Random::Range(0, static_cast<int>(spawnPositions.size()))];
        if (point) manager->Spawn(chosen, *point);
    }
}

Routine ExampleSpawner::RowSpacing() {
    while (alignment) {
        co_await Seconds{kSpacingSeconds};
        // Checked again because the row may have gone during the wait.
        if (!alignment) co_return;
        // The distance alone is just a setting; the call after it moves the row to the new
        // spacing.
        alignment->cellDistance = Random::Range(kNarrowest, kWidest);
        alignment->AlignByTweener({});
    }
}

}  // namespace cog
