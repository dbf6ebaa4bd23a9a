#include "game/flow/battle/decorations.h"

#include <random>

#include "core/manager_event.h"
#include "engine/input/input.h"
#include "engine/render/world/sprite_renderer.h"
#include "game/flow/game_controller.h"

namespace cog {

COG_COMPONENT(SpawnRandomObjDecord);

namespace {
/// Past the first wave, copies land within one world unit past the right edge for each this many pixels of
/// screen width.
constexpr int kPixelsPerSpread = 100;
constexpr unsigned kSeed = 7;

/// Its own draws, so that strewing pebbles leaves the battle's seeded draws as they were.
std::mt19937& Draws() {
    static std::mt19937 draws(kSeed);
    return draws;
}
int Between(int from, int to) { return std::uniform_int_distribution<int>(from, to - 1)(Draws()); }
float Between(float from, float to) { return std::uniform_real_distribution<float>(from, to)(Draws()); }
}  // namespace

void SpawnRandomObjDecord::Describe(Fields& fields) {
    fields("y", y)("minY", minY)("maxY", maxY)("isRandomY", isRandomY)("listSpr", listSpr);
    fields("objTemplate", objTemplate)("minAmount", minAmount)("maxAmount", maxAmount);
}

void SpawnRandomObjDecord::OnCreate() {
    ManagerEvent::RegEvent(EventCMD::UPDATE_WAVE_NUMBER, {this, &SpawnRandomObjDecord::Scatter});
}

void SpawnRandomObjDecord::Scatter(int wave) {
    if (!objTemplate) return;
    // The most is left out, so a range with no room strews nothing.
    const int count = maxAmount > minAmount ? Between(minAmount, maxAmount) : 0;
    const float left = GameController::leftScreenPoint();
    const float right = GameController::rightScreenPoint();
    // Whole spreads only: the division is meant to drop the rest.
    const int spreads = static_cast<int>(Screen::Size().x) / kPixelsPerSpread;
    const float past = static_cast<float>(spreads);
    for (int i = 0; i < count; ++i) {
        if (isRandomY) y = Between(minY, maxY);
        const float x = wave == 1 ? Between(left, right + 1) : Between(right, right + past);
        const Ref<Node> copy = Instantiate(objTemplate.Get(), Vec3{x, y, 0});
        if (const Ref<SpriteRenderer> picture = copy->GetComponentInChildren<SpriteRenderer>();
            picture && !listSpr.empty()) {
            picture->sprite = listSpr[static_cast<std::size_t>(Between(0, static_cast<int>(listSpr.size())))];
        }
    }
}

}  // namespace cog
