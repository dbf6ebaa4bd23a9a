/*
 * Turns a finger's drag into a lean vector. The area moves the stick to the finger on press and
 * release and forwards drag steps; the stick stores the lean, which the physics step reports until
 * the drag's end clears it.
 */
#include "utilities/ui/joystick.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace cog {

COG_COMPONENT(Joystick);
COG_COMPONENT(JoystickArea);

namespace {

constexpr float kStill = 1e-10f;
/// The radius at which the lean's factor has no value.
constexpr float kUndefinedRadius = 2;

/// Keeps small sticks from reaching full lean; every stick wider than two units leans fully.
float LeanFactor(float radius) {
    // The guard avoids a division by zero; a radius of 4 gives -3 / -2 = 1.5, clamped to 1.
    return radius == kUndefinedRadius ? 0 : Clamp01((1 - radius) / (kUndefinedRadius - radius));
}

}  // namespace

void Joystick::Describe(Fields& fields) {
    fields.Required("thumb", thumb)("radius", radius).State("position", position);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!thumb) return;
    // The stick's plane is the screen's, so the finger always projects onto it.
    thumb->SetPosition(Vec2(Camera::ScreenToWorld(event.position)));
    Vec2 offset(node().ToLocal(thumb->Position()));
    // Clamped in the stick's own units: with radius 50, (60, 80) becomes (30, 40), a lean of (0.6,
    // 0.8).
    if (Length(offset) > radius) offset = Normalized(offset) * radius;
    thumb->SetPosition(Vec2(node().ToWorld(Vec3(offset, 0))));
    position = radius > 0 ? offset / radius * LeanFactor(radius) : Vec2{};
}

void Joystick::OnEndDrag(const PointerEvent&) {
    // Cleared before onDragEnd, so listeners already read a lean of zero.
    position = {};
    if (thumb) thumb->SetPosition(Vec2(node().Position()));
    onDragEnd();
}

void Joystick::FixedUpdate() {
    // A centred stick reports nothing; listeners learn of the release through onDragEnd.
    if (Dot(position, position) >= kStill) onDrag(Vec3(position, 0));
}

void JoystickArea::Describe(Fields& fields) {
    fields("canvas", canvas).Required("joystick", joystick)("autoHideJoystick", autoHideJoystick);
}

void JoystickArea::OnStart() {
    if (autoHideJoystick && joystick) joystick->node().SetActive(false);
}

void JoystickArea::Place(const PointerEvent& event) {
    if (!joystick) return;
    joystick->node().SetPosition(Vec2(Camera::ScreenToWorld(event.position)));
}

void JoystickArea::OnPointerDown(const PointerEvent& event) {
    if (autoHideJoystick && joystick) joystick->node().SetActive(true);
    Place(event);
}

void JoystickArea::OnPointerUp(const PointerEvent& event) {
    // A stick that is not hidden stays where the finger lifted.
    Place(event);
    if (autoHideJoystick && joystick) joystick->node().SetActive(false);
}

void JoystickArea::OnBeginDrag(const PointerEvent&) {
    if (joystick) joystick->onDragBegin();
}

void JoystickArea::OnDrag(const PointerEvent& event) {
    if (joystick) joystick->OnDrag(event);
}

void JoystickArea::OnEndDrag(const PointerEvent& event) {
    if (joystick) joystick->OnEndDrag(event);
}

}  // namespace cog
