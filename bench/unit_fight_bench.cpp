/// The cost of a frame of a real fight: the shipped lane, pool and unit templates, with units of both sides
/// that walk, find foes, strike, flinch and show their numbers, driven by their trees.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <numeric>

#include "core/core_game.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/combat/unit/i_enemy.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/battle/environment_manager.h"
#include "game/flow/enemy_manager.h"
#include "playtest/allocation_counter.h"

namespace cog {
namespace {

constexpr float kFrameSeconds = 1.f / 60;
/// Enough to outlive the measured frames, so that the crowd keeps its size.
constexpr float kStamina = 1e7f;
constexpr int kEnemyKinds = 14;
constexpr int kAllyKinds = 6;

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void SpawnCrowd(int count) {
    EnemyManager& units = *EnemyManager::ins;
    for (int i = 0; i < count; ++i) {
        const bool isAlly = i % 2 == 0;
        const int id = 1 + (i / 2) % (isAlly ? kAllyKinds : kEnemyKinds);
        units.SpawnUnit(id, isAlly ? Faction::kAlly : Faction::kEnemy, 1);
        const Ref<IEnemy> unit = isAlly ? units.listAlly.back() : units.listEnemy.back();
        // Each side on its own half, so that the fronts meet and hold.
        const float x = Random::Range(0.5f, 4.f) * (isAlly ? -1.f : 1.f);
        unit->node().SetPosition(Vec2(x, Random::Range(3.8f, 4.8f)));
        unit->hp = unit->hpMax = kStamina;
    }
}

void FightFrames(benchmark::State& state) {
    const std::string folder = (std::filesystem::temp_directory_path() / "cog_fight_bench").string();
    std::filesystem::remove_all(folder);
    Engine engine({.dataFolder = folder});
    DataBuild::Instance().Init();
    DataBuild::battleLevel = 2;
    Varn::SaveGame::Init();
    Node::Create("Camera")->AddComponent<Camera>();
    Node::Create("Pump")->AddComponent<CoreGame>();
    Node::Create("EnemyManager")->AddComponent<EnemyManager>();
    Instantiate(Scenes::Template("battle/scenery"));
    Instantiate(Scenes::Template("battle/pool"));
    engine.Step(kFrameSeconds);
    EnvironmentManager::Instance->Init();
    // Homes far away, so that a unit that slips through stays in the count.
    EnvironmentManager::Instance->homeAlly->SetPosition(Vec2(-1000, 4.3f));
    EnvironmentManager::Instance->homeEnemy->SetPosition(Vec2(1000, 4.3f));
    Varn::Pool::ins->Init();
    SpawnCrowd(static_cast<int>(state.range(0)));
    // Ten seconds of fighting: every unit has struck and been struck, and the pools have grown to the crowd.
    for (int i = 0; i < 600; ++i) engine.Step(kFrameSeconds);

    std::vector<double> milliseconds;
    // Only the frames' own: the list of timings grows meanwhile.
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::int64_t allocationsBefore = AllocationCount();
        engine.Step(kFrameSeconds);
        allocations += AllocationCount() - allocationsBefore;
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const auto frames = static_cast<double>(milliseconds.size());
    state.counters["mean_ms"] = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / frames;
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["allocs"] = static_cast<double>(allocations) / frames;
    state.counters["units"] =
        static_cast<double>(EnemyManager::ins->listAlly.size() + EnemyManager::ins->listEnemy.size());
}

BENCHMARK(FightFrames)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace cog
