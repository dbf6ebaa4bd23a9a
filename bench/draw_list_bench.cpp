/// The cost of building one frame's draw list, for a crowd of every kind of enemy with a bar and a number
/// each.
#include <benchmark/benchmark.h>

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/render/puppet.h"
#include "engine/render/renderer.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/render/world/world_text.h"

namespace cog {
namespace {

// Makes three nodes: the unit with its puppet, and the bar and the number as its children, so both
// go where the unit goes.
void AddUnit(Sprite figure, int number) {
    const Ref<Node> unit = Node::Create("Unit");
    const float y = Random::Range(-8.f, 8.f);
    // The height also serves as depth, so units at different heights lie at different depths.
    unit->SetPosition(Vec3(Random::Range(-5.f, 5.f), y, y));
    unit->AddComponent<Puppet>()->SetFigure(figure);
    Node::Create("Bar", unit)->AddComponent<SpriteRenderer>()->size = {0.8f, 0.1f};
    Node::Create("Damage", unit)->AddComponent<WorldText>()->SetText(std::to_string(number));
}

void BuildDrawList(benchmark::State& state) {
    const Engine engine({});
    const std::vector<std::string> figures = Assets::List("art/enemies", ".svg");
    // Figures are dealt out in turn: with 3 files, unit 4 gets file 1. The list must not be empty,
    // as the index is a remainder by its size.
    for (int i = 0; i < state.range(0); ++i)
        AddUnit(Sprite::Named("enemies/" + figures[i % figures.size()]), i);

    const std::unique_ptr<GraphicsDevice> device = CreateNullDevice();
    Renderer renderer(*device);
    // One draw ahead of the loop keeps first-time work out of the timings.
    renderer.Draw();
    for (auto _ : state) renderer.Draw();
    state.counters["draw_calls"] = renderer.DrawCalls();
}
BENCHMARK(BuildDrawList)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cog
