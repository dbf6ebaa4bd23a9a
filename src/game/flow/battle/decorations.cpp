#include "game/flow/battle/decorations.h"

#include "core/ez.h"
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
    const int count = maxAmount > minAmount ? Ez::Random(minAmount, maxAmount) : minAmount;
    const float left = GameController::leftScreenPoint();
    const float right = GameController::rightScreenPoint();
    const float past = static_cast<float>(static_cast<int>(Screen::Size().x) / kPixelsPerSpread);
    for (int i = 0; i < count; ++i) {
        if (isRandomY) y = Ez::Random(minY, maxY);
        const float x = wave == 1 ? Ez::Random(left, right + 1) : Ez::Random(right, right + past);
        const Ref<Node> copy = Instantiate(objTemplate.Get(), Vec3{x, y, 0});
        if (const Ref<SpriteRenderer> picture = copy->GetComponentInChildren<SpriteRenderer>();
            picture && !listSpr.empty()) {
            picture->sprite = Ez::GetRandom(listSpr);
        }
    }
}

}  // namespace cog
