/*
 * Runs four scene helpers that share no state with each other. The tap on a frozen gear has the
 * longest path: Update follows the finger through Press, Held and Release, and a tap without a
 * drag freezes the game, stores the piece in the manager's gear and opens the popup. Get then
 * passes the ad's result to FreezeCallback, while Decline lifts the freeze. The dots move only
 * between Initialize and Clear.
 */
#include "game/flow/gears/gear_effects.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/flow/gears/board_links.h"
#include "game/flow/gears/gear_manager.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(GearUI);
COG_COMPONENT(ClickOnlyObject);
COG_COMPONENT(MovingDotsDynamic);
COG_COMPONENT(ShrinkEffect);

namespace {
constexpr float kTinyLength = 0.00001f;
// Scales speed to shares of the whole line: speed 2 gives 0.2 per second, so a dot needs 5 s to
// cross, however long the line is.
constexpr float kDotStep = 0.1f;
}  // namespace

void GearUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("btnSpawnGear", btnSpawnGear)("btnSpawnItem", btnSpawnItem)("anchor", anchor);
}

void GearUI::OnStart() {
    if (btnSpawnGear) btnSpawnGear->onClick.Add(this, [this] { Spawn(GearBase::Type::Support); });
    // This button makes a piece of type Unit, not of type Item.
    if (btnSpawnItem) btnSpawnItem->onClick.Add(this, [this] { Spawn(GearBase::Type::Unit); });
}

void GearUI::Spawn(GearBase::Type type) {
    const Ref<GearManager> board = GearManager::instance;
    if (!board) return;
    board->clearGearOnStoreList();
    const Ref<GearBase> piece = board->spawnNewGear(type);
    if (!piece) return;
    piece->setData();
    const Vec3 at = anchor ? anchor->Position() : Vec3{};
    piece->node().SetPosition(Vec3(at.x, at.y, 0));
}

void ClickOnlyObject::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("canClick", canClick)("attachGear", attachGear);
    fields.State("isDragged", isDragged);
}

void ClickOnlyObject::Update() {
    // The tap collider is a world shape, so the finger is followed here rather than by the UI's events.
    const Ref<Collider> tapArea = attachGear ? attachGear->collider : nullptr;
    if (!tapArea || !tapArea->IsActiveAndEnabled()) return;
    const Vec2 screen = Input::PointerPosition();
    // The hit test needs world coordinates, but the press is kept in screen pixels because
    // kTapSlop is measured in them.
    if (Input::PointerPressed() && tapArea->Contains(Vec2(Camera::ScreenToWorld(screen)))) Press(screen);
    if (!pressed_) return;
    if (Input::PointerHeld()) Held(screen);
    if (Input::PointerReleased()) Release();
}

void ClickOnlyObject::Press(Vec2 screen) {
    pressed_ = true;
    startPosition = screen;
}

// The mark sticks until release, so wandering off and coming back is still a drag. From (100,
// 100), a move to (106, 108) is exactly 10 pixels and still a tap.
void ClickOnlyObject::Held(Vec2 screen) {
    if (Distance(screen, startPosition) > kTapSlop) isDragged = true;
}

void ClickOnlyObject::Release() {
    pressed_ = false;
    const Ref<GearManager> board = GearManager::instance;
    if (canClick && attachGear && attachGear->isFreezed && !isDragged && board) {
        board->gameFreeze = true;
        // This must be set before the popup opens: Get later hands it to FreezeCallback as the
        // piece to thaw.
        board->gear = attachGear;
        BoardLinks::ShowPopUpAdsItem({this, [this] { Get(); }}, {this, [this] { Decline(); }});
    }
    isDragged = false;
}

void ClickOnlyObject::Get() {
    const Ref<GearManager> board = GearManager::instance;
    // With no ad to show, Decline lifts the freeze that Release put on; a plain return would leave
    // the game frozen.
    if (!board || !BoardLinks::IsRewardedVideoAvailable("UnlockFreezeGear")) return Decline();
    board->isWatchingAds = true;
    BoardLinks::ShowRewardedVideo({this,
                                   [this](bool rewarded) {
                                       // Fetched again, because the board may be gone by the time
                                       // the ad ends.
                                       const Ref<GearManager> manager = GearManager::instance;
                                       if (!manager) return;
                                       manager->FreezeCallback(rewarded, manager->gear);
                                       // A refused ad leaves the offer open for another try.
                                       canClick = !rewarded;
                                   }},
                                  "UnlockFreezeGear");
}

void ClickOnlyObject::Decline() {
    if (const Ref<GearManager> board = GearManager::instance) {
        board->gear = nullptr;
        board->gameFreeze = false;
        board->isWatchingAds = false;
    }
    canClick = true;
}

void MovingDotsDynamic::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("dotTemplate", dotTemplate)("arrowTemplate", arrowTemplate)("dotCount", dotCount)("speed", speed);
    fields("dotParent", dotParent);
    fields.State("initialized", initialized);
}

float MovingDotsDynamic::GetRotationFromTo(Vec2 start, Vec2 end) {
    const Vec2 gap = end - start;
    const float length = Length(gap);
    // Two points this close give no usable direction, and equal points would mean a division by
    // zero; the angle is then 0.
    if (length <= kTinyLength) return 0;
    return AngleOf(gap / length);
}

void MovingDotsDynamic::Initialize(Vec2 start, Vec2 end) {
    startPos = start;
    endPos = end;
    initialized = true;
    // A negative count is raised to 0, since as an unsigned size it would ask for a huge array.
    distances.assign(static_cast<std::size_t>(std::max(dotCount, 0)), 0);
    for (const Ref<Node>& dot : dots) {
        if (dot) dot->Destroy();
    }
    dots.clear();
    const float rotation = GetRotationFromTo(start, end);
    Node* parent = dotParent ? dotParent.Get() : &node();
    for (int i = 0; i < dotCount && dotTemplate; ++i) {
        const Ref<Node> dot = Instantiate(dotTemplate, &node());
        dot->SetActive(true);
        dot->SetParent(parent, false);
        dot->SetLocalAngle(rotation);
        dots.push_back(dot);
        // Dots start evenly spread: four of them at 0, 0.25, 0.5 and 0.75. None starts at 1, which
        // would put it on top of the first dot once it wrapped.
        distances[static_cast<std::size_t>(i)] = static_cast<float>(i) / static_cast<float>(dotCount);
    }
    if (arrowInstance) arrowInstance->Destroy();
    if (!arrowTemplate) return;
    arrowInstance = Instantiate(arrowTemplate, parent);
    arrowInstance->SetActive(true);
    arrowInstance->SetAnchoredPosition(end);
    arrowInstance->SetLocalAngle(rotation);
}

void MovingDotsDynamic::Update() {
    if (!initialized) return;
    for (std::size_t i = 0; i < dots.size() && i < distances.size(); ++i) {
        float& distance = distances[i];
        distance += Time::Delta() * speed * kDotStep;
        // Subtracting 1 instead of resetting to 0 keeps the overshoot, 1.03 becoming 0.03, so the
        // gaps between dots stay even.
        if (distance > 1) distance -= 1;
        if (dots[i])
            dots[i]->SetAnchoredPosition(startPos + (endPos - startPos) * std::clamp(distance, 0.f, 1.f));
    }
}

void MovingDotsDynamic::Clear() {
    for (const Ref<Node>& dot : dots) {
        if (dot) dot->Destroy();
    }
    dots.clear();
    if (arrowInstance) arrowInstance->Destroy();
    arrowInstance = nullptr;
    initialized = false;
}

void MovingDotsDynamic::ResetAndInitialize(Vec2 start, Vec2 end) {
    Clear();
    Initialize(start, end);
}

void ShrinkEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("shrinkRectangle", shrinkRectangle)("duration", duration);
}

void ShrinkEffect::PlayShrinkEffect(Node* target) {
    if (!shrinkRectangle || !target) return;
    Node& frame = *shrinkRectangle;
    frame.SetActive(true);
    targetButton = target;
    frame.SetSize(kStartSize);
    frame.SetPosition(Vec2(target->Position()));
    // Turns the wanted size into a size delta by adding the gap between the frame's delta and its
    // size. If both are 550 by 500, a target of 200 by 80 gives just (200, 80). The start size
    // must be set first, as it is read here.
    const Vec2 delta = target->Size() - frame.Size() + frame.SizeDelta();
    Tween::Size(frame, delta, duration).SetEase(Ease::InOutQuad).OnComplete({this, [this] {
                                                                                 if (shrinkRectangle)
                                                                                     shrinkRectangle
                                                                                         ->SetActive(false);
                                                                             }});
}

}  // namespace cog
