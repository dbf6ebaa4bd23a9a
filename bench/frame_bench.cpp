/// The cost of a frame of a crowded fight: units that walk to and fro, play their walk, and each look for
/// the nearest foe with one circle query a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/walking_agent.h"
#include "engine/render/puppet.h"
#include "engine/render/renderer.h"
#include "playtest/allocation_counter.h"

namespace cog {
namespace {

constexpr float kFrameSeconds = 1.f / 60;
constexpr float kSightRadius = 1.5f;
constexpr float kEdge = 4.5f;

/// Walks to one side of the field and back, and faces the nearest foe in sight.
class Fighter final : public Component {
public:
    // The unit needs its WalkingAgent before this call, which looks it up and sends it off at
    // once: an ally towards x = 4.5, an enemy towards x = -4.5, each at its present height.
    void Setup(bool isAlly) {
        side_ = isAlly ? 1.f : -1.f;
        foes_ = Physics::Layer(isAlly ? "Enemy" : "Ally");
        agent_ = GetComponent<WalkingAgent>();
        agent_->SetDestination({side_ * kEdge, node().Position().y});
    }

    /// Foes seen so far, summed over the frames.
    static inline std::int64_t seen = 0;

private:
    void Update() override {
        const Vec2 at(node().Position());
        Physics::OverlapCircle(at, kSightRadius, hits_, foes_);
        // The sum is static and so shared by all fighters; RunFrames divides it by the number of
        // frames.
        seen += static_cast<int>(hits_.size());
        // Arrival is tested with a margin, since a float position need not hit the edge exactly.
        // An ally bound for 4.5 that stands at 4.495 is 0.005 away, so side_ flips to -1 and the
        // next goal is x = -4.5.
        if (std::abs(at.x - side_ * kEdge) > 0.01f) return;
        side_ = -side_;
        agent_->SetDestination({side_ * kEdge, at.y});
    }

    Ref<WalkingAgent> agent_;
    Physics::Hits hits_;
    LayerMask foes_ = 0;
    float side_ = 1;
};

void AddFighter(bool isAlly) {
    const Ref<Node> unit = Node::Create(isAlly ? "Ally" : "Enemy");
    const float y = Random::Range(-8.f, 8.f);
    unit->SetPosition(Vec3(Random::Range(-kEdge, kEdge), y, y));
    unit->AddComponent<Puppet>()->SetFigure(
        Sprite::Named(isAlly ? "allies/tin_soldier" : "enemies/wolf_pup"));
    const Ref<Animator> animator = unit->AddComponent<Animator>();
    animator->SetAnimations(AnimationSet::Named(isAlly ? "figures/biped" : "figures/quadruped"));
    animator->Play("move");
    const Ref<Collider> body = unit->AddComponent<Collider>();
    body->SetRadius(0.3f);
    body->SetLayer(isAlly ? "Ally" : "Enemy");
    unit->AddComponent<WalkingAgent>()->speed = Random::Range(0.8f, 1.6f);
    // Comes last, because Setup fetches the WalkingAgent added on the line before.
    unit->AddComponent<Fighter>()->Setup(isAlly);
}

// Sorts its own copy, so the caller's list keeps its order. The index is cut down to a whole
// number: of 200 values, a share of 0.99 gives 0.99 * 199 = 197.01 and picks index 197. The list
// must not be empty, or the size minus one wraps round.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

/// Times each frame on its own, to report the slow ones as well as the mean.
void RunFrames(benchmark::State& state, bool draw) {
    Engine engine({});
    // Even numbers become allies, so 200 fighters make two sides of 100.
    for (int i = 0; i < state.range(0); ++i) AddFighter(i % 2 == 0);
    const std::unique_ptr<GraphicsDevice> device = CreateNullDevice();
    Renderer renderer(*device);
    // Ten seconds of game time pass untimed, so the measured frames start from a fight under way
    // rather than from the setup. Drawing is included only when it is measured too.
    for (int i = 0; i < 600; ++i) {
        engine.Step(kFrameSeconds);
        if (draw) renderer.Draw();
    }

    std::vector<double> milliseconds;
    // The count is static: it still holds the warm-up's sightings and those of earlier runs.
    Fighter::seen = 0;
    // Read after the warm-up, so that what the setup allocates is left out.
    const std::int64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.Step(kFrameSeconds);
        if (draw) renderer.Draw();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const auto frames = static_cast<double>(milliseconds.size());
    state.counters["mean_ms"] = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / frames;
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["seen"] = static_cast<double>(Fighter::seen) / frames;
    state.counters["allocs"] = static_cast<double>(AllocationCount() - allocationsBefore) / frames;
}

// Both run the same fight and differ only in the draw, so the gap between their times is what
// drawing adds.
void UpdateAFight(benchmark::State& state) { RunFrames(state, false); }
void UpdateAndDrawAFight(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(UpdateAFight)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(UpdateAndDrawAFight)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace cog
