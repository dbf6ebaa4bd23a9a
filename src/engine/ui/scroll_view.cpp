/*
 * Drags and the wheel write the content's anchored position directly, while LateUpdate turns drag
 * movement into a velocity and spends it after the release. These moves are measured against
 * Range(): what lies beyond it is softened in a drag, cut off on the wheel and sprung back in
 * LateUpdate.
 */
#include "engine/ui/scroll_view.h"

#include <glm/common.hpp>

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace cog {

COG_COMPONENT(ScrollView);

namespace {

constexpr float kSpeedKeptAfterASecond = 0.135f;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kSlackBeyondTheEnd = 0.35f;
constexpr float kPixelsPerNotch = 140;
constexpr float kRestingSpeed = 4;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", content)("horizontal", horizontal)("vertical", vertical)("inertia", inertia);
}

void ScrollView::OnCreate() {
    PointerHandler::OnCreate();
    node().GetOrAddComponent<ClipRect>();
    if (!GetComponent<Graphic>()) node().AddComponent<TouchCatcher>();
}

void ScrollView::OnDisable() {
    // Ui skips disabled handlers, so the OnEndDrag of a drag in progress may not arrive here.
    isDragging_ = false;
    velocity = {};
}

Rect ScrollView::Range() const {
    const Rect view = node().LocalRect();
    const Vec2 origin = Vec2(content->LocalPosition()) - content->AnchoredPosition();
    const Rect rect = content->LocalRect();
    // Content smaller than the view counts as padded to it, about its pivot.
    const Vec2 padding = glm::max(view.Size() - rect.Size(), Vec2{});
    // At `low` the content's top right meets the view's. A view 100 high and content 300 high,
    // both with their tops at the anchor, give 0 to 200: 0 shows the top, 200 the bottom.
    const Vec2 low = view.max - origin - rect.max - padding * (Vec2(1) - content->Pivot());
    return {low, low + glm::max(rect.Size() - view.Size(), Vec2{})};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect range = Range();
    return (position - glm::clamp(position, range.min, range.max)) * Axes();
}

Vec2 ScrollView::LocalPoint(Vec2 screen) const { return node().ToLocal(Camera::ScreenToWorld(screen)); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    isDragging_ = true;
    velocity = {};
    lastPosition_ = content->AnchoredPosition();
    // Kept for the whole drag, so the content doesn't jump to the finger.
    grip_ = lastPosition_ - LocalPoint(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 wanted = glm::mix(content->AnchoredPosition(), LocalPoint(event.position) + grip_, Axes());
    // A finger that pulls 100 past the end moves the content 35 past it.
    content->SetAnchoredPosition(wanted - Overshoot(wanted) * (1 - kSlackBeyondTheEnd));
}

void ScrollView::OnWheel(float notches) {
    const Vec2 wanted =
        content->AnchoredPosition() + (vertical ? Vec2{0, -1} : Vec2{1, 0}) * (notches * kPixelsPerNotch);
    content->SetAnchoredPosition(wanted - Overshoot(wanted));
    velocity = {};
}

void ScrollView::LateUpdate() {
    const float step = Time::UnscaledDelta();
    Vec2 position = content->AnchoredPosition();
    if (step <= 0) return;
    if (isDragging_) {
        // The exchange stores this frame's position and yields the last one. At 60 frames a second
        // the new speed counts for a third.
        velocity = Lerp(velocity, (position - std::exchange(lastPosition_, position)) / step,
                        step * kVelocitySmoothing);
        return;
    }
    const Vec2 overshoot = Overshoot(position);
    const float spring = 1 - std::exp(-kSpringRate * step);
    velocity *= overshoot == Vec2{} ? std::pow(kSpeedKeptAfterASecond, step) : (1 - spring) * (1 - spring);
    if (!inertia || Length(velocity) < kRestingSpeed) velocity = {};
    // An overshoot shorter than 1 is removed at once, which ends the spring.
    position += velocity * step - overshoot * (Length(overshoot) < 1 ? 1 : spring);
    content->SetAnchoredPosition(position);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // The floor of 1 avoids a division by zero where the content fits the view.
    return (range.max - content->AnchoredPosition()) / glm::max(range.Size(), Vec2(1));
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Range() depends on sizes that a pending layout may still change.
    Ui::Arrange();
    const Rect range = Range();
    content->SetAnchoredPosition(
        glm::mix(content->AnchoredPosition(), range.max - position * range.Size(), Axes()));
    velocity = {};
}

}  // namespace cog
