/*
 * Shows a support gear's level as a number and a pair of colours, and greys the gear while it has
 * no connected neighbour. SetData, LevelUp and CheckStatus change the state and redraw it through
 * UpdateInfo; for a gear on its own, CheckStatus calls BeAlone instead, which paints grey over the
 * level colours.
 */
#include <cmath>

#include "core/manager_audio.h"
#include "engine/base/random.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/render/world/world_text.h"
#include "engine/tween/tween.h"
#include "game/data/save_game.h"
#include "game/flow/gears/board_links.h"
#include "game/flow/gears/gear_base.h"
#include "game/flow/shop/shop_item_data.h"

namespace cog {

COG_COMPONENT(Varn::SupportGear);

namespace Varn {

namespace {
constexpr int kRingOrder = 2;
constexpr int kInnerOrder = 3;
constexpr int kLabelOrder = 4;
constexpr int kHeldRaise = 6;
constexpr float kWobbleSeconds = 0.5f;

Color Hex(std::string_view text) { return Color::FromHex(text).value_or(colors::kWhite); }
}  // namespace

void SupportGear::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("txtLevel", txtLevel)("innerGear", innerGear)("outerGear", outerGear)("grayInner", grayInner);
    fields("grayOuter", grayOuter)("viewGear", viewGear)("aloneRotateDegree", aloneRotateDegree)("gearBase",
                                                                                                 gearBase);
    fields.State("level", level)("price", price)("isInTut", isInTut)("beAlone", beAlone);
}

void SupportGear::SetData(const ShopItemData& d) {
    level = d.level;
    price = d.price;
    beAlone = false;
    isInTut = false;
    RaiseLayer(false);
    if (viewGear) viewGear->SetLocalAngle(0);
    UpdateInfo();
}

// One lift for all three parts keeps their order among themselves: 2, 3 and 4 become 8, 9 and 10,
// above the label of a resting support. Lowering does not bring the warning back; that is left to
// CheckStatus.
void SupportGear::RaiseLayer(bool raise) {
    const int lift = raise ? kHeldRaise : 0;
    if (gearBase) gearBase->DrawInFront(raise);
    if (outerGear) outerGear->order = kRingOrder + lift;
    if (innerGear) innerGear->order = kInnerOrder + lift;
    if (txtLevel) txtLevel->order = kLabelOrder + lift;
    if (raise && gearBase && gearBase->imgWarning) gearBase->imgWarning->SetActive(false);
}

void SupportGear::CheckStatus() {
    if (!gearBase) return;
    const std::vector<Ref<tolvane::GearBase>>& group = gearBase->chain;
    if (group.size() <= 1) {
        beAlone = true;
        BeAlone();
        return;
    }
    if (gearBase->imgWarning) gearBase->imgWarning->SetActive(false);
    UpdateInfo();
    // Also true for a connected group without a troop, but such a gear keeps its level colours and
    // shows no warning.
    beAlone = std::ranges::none_of(
        group, [](const Ref<tolvane::GearBase>& piece) { return piece && piece->IsTroop(); });
}

void SupportGear::BeAlone() {
    if (gearBase && gearBase->imgWarning) gearBase->imgWarning->SetActive(true);
    if (innerGear) innerGear->color = Hex(grayInner);
    if (outerGear) outerGear->color = Hex(grayOuter);
    if (!viewGear) return;
    const float sign = Random::Range(0, 2) == 0 ? -1.f : 1.f;
    // Turns on from the current angle, so repeated calls add up or cancel out until SetData sets
    // the angle back to 0.
    Tween::Rotate(*viewGear, viewGear->LocalAngle() + sign * aloneRotateDegree, kWobbleSeconds);
}

void SupportGear::LevelUp() {
    level *= 2;
    // Tested with >= because doubling can step past maxLevel: with a limit of 6, level 4 goes
    // straight to 8.
    if (gearBase && level >= gearBase->maxLevel) {
        ManagerAudio::PlaySound(ManagerAudio::Data().MergeMax);
        SaveGame::dataCollection.AddChallengeVal(ChallengeId::kMaxLevelGears, 1);
        BoardLinks::ShowMergeMax(node().Position());
    }
    UpdateInfo();
}

void SupportGear::UpdateInfo() {
    if (txtLevel) txtLevel->SetText(std::to_string(level));
    const auto& [inner, outer] = GearVisual::gearColors.at(static_cast<std::size_t>(getIndexFromLevel()));
    if (innerGear) innerGear->color = Hex(inner);
    if (outerGear) outerGear->color = Hex(outer);
}

// The index counts doublings: level 1 gives 0, 2 gives 1, 8 gives 3, and 6 is cut down to 2. A
// level of 0 or less gives 0 without converting its logarithm, which is not a finite number, and
// the clamp keeps high levels on the last colour pair.
int SupportGear::getIndexFromLevel() const {
    const auto exponent = static_cast<float>(std::log2(static_cast<double>(level)));
    const int index = level > 0 ? static_cast<int>(exponent) : 0;
    return std::clamp(index, 0, static_cast<int>(GearVisual::gearColors.size()) - 1);
}

}  // namespace Varn
}  // namespace cog
