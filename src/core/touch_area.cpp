/*
 * Turns one pointer's events into touch, drag and release callbacks, and moves a stick's base and
 * knob when set to act as a controller. A press records the start point and sets the clock going;
 * drags measure from that start and from the previous step; release or exit reports the clock and
 * stops it. IsTouch says whether a press is on, while timer separately says whether its time still
 * counts.
 */
#include "core/touch_area.h"

#include "core/ez.h"
#include "engine/render/camera.h"

namespace cog {

COG_COMPONENT(TouchArea);

namespace {

constexpr float kShortest = 0.00001f;

Vec3 OnScreen(const PointerEvent& event) { return {event.position, 0}; }

}  // namespace

void TouchArea::Describe(Fields& fields) {
    fields("IsController", IsController)("rectBG", rectBG)("transControl", transControl);
    fields("IsTouch", IsTouch)("timer", timer)("V", V)("D", D);
}

void TouchArea::OnStart() {
    if (IsController && rectBG) defaultPos = rectBG->LocalPosition();
}

void TouchArea::Update() {
    if (timer >= 0) timer += Ez::TimeMod();
}

Vec2 TouchArea::BaseSpace(Vec2 screen) const {
    const Vec3 world = Camera::ScreenToWorld(screen);
    const Ref<Node> parent = rectBG->Parent();
    // Without a parent, local and world positions are the same, so the world point serves as it
    // is.
    return parent ? Vec2(parent->ToLocal(world)) : Vec2(world);
}

void TouchArea::OnPointerDown(const PointerEvent& event) {
    IsTouch = true;
    startPos = currentPos = lastPos = OnScreen(event);
    OnEventTouch();
    timer = 0;
    if (!IsController || !rectBG) return;
    bgPos = {BaseSpace(event.position), rectBG->LocalPosition().z};
    rectBG->SetLocalPosition(bgPos);
    if (transControl) transControl->SetLocalPosition(Vec2{});
}

void TouchArea::OnDrag(const PointerEvent& event) {
    if (!IsTouch) return;
    currentPos = OnScreen(event);
    D = currentPos - lastPos;
    V = currentPos - startPos;
    OnEventDragV(V);
    OnEventDragD(D);
    OnEventDrag();
    // Moved on only after the callbacks, so D covers one step and V the whole press: from x 100 to
    // 130 to 150, D is 30 then 20, V is 30 then 50.
    lastPos = currentPos;
    if (!IsController || !rectBG || !transControl) return;
    const Vec2 drag(V);
    const float length = Length(drag);
    // Below this length a division would give a meaningless or infinite direction, so the knob
    // goes to the centre. Otherwise it sits at the rim however short the drag: 100 from the centre
    // for a base 200 wide.
    const Vec2 direction = length > kShortest ? drag / length : Vec2{};
    transControl->SetLocalPosition(direction * (rectBG->Size().x / 2));
    transControl->SetAngle(AngleOf(direction));
}

void TouchArea::OnPointerUp(const PointerEvent&) {
    if (!IsTouch) return;
    OnEventRelease(timer);
    timer = -1;
    if (IsController && rectBG) rectBG->SetLocalPosition(defaultPos);
    if (IsController && transControl) transControl->SetLocalPosition(Vec2{});
    IsTouch = false;
}

void TouchArea::OnPointerExit(const PointerEvent&) {
    // The press goes on: later drags are still reported, and the release then says -1.
    if (!IsTouch || timer < 0) return;
    OnEventRelease(timer);
    timer = -1;
}

}  // namespace cog
