#include "game/flow/battle/shake_camera.h"

#include "core/ez.h"
#include "engine/render/camera.h"

namespace cog {

COG_COMPONENT(ShakeCamera);

void ShakeCamera::Describe(Fields& fields) {
    fields("camTransform", camTransform)("ShakeDurationInit", ShakeDurationInit)("shakeAmount", shakeAmount)(
        "decreaseFactor", decreaseFactor)
        .State("shaketrue", shaketrue)
        .State("isShake", isShake);
}

void ShakeCamera::OnCreate() {
    ins = this;
    originalPos = Target().LocalPosition();
    shakeDuration = ShakeDurationInit;
}

// The main camera may be enabled after this component, so it is looked for when first needed.
Node& ShakeCamera::Target() {
    if (!camTransform && Camera::Main()) camTransform = &Camera::Main()->node();
    return camTransform ? *camTransform : node();
}

void ShakeCamera::Shake() {
    originalPos = Target().LocalPosition();
    shaketrue = true;
}

void ShakeCamera::ShakeBoss() {
    isShake = true;
    originalPos = Target().LocalPosition();
}

// A point inside the unit disc: depth only orders drawing, so the shake stays in the plane.
static Vec2 InsideUnitCircle() {
    while (true) {
        const Vec2 point{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
        if (Dot(point, point) <= 1) return point;
    }
}

// The shake lays its offset over wherever the camera rests, so a zoom that moves the camera meanwhile keeps
// its place, and the camera comes back to the rest that the zoom left.
void ShakeCamera::LateUpdate() {
    Node& view = Target();
    const Vec3 rest = view.LocalPosition() - applied_;
    applied_ = Vec3(0);
    if (shaketrue) {
        if (shakeDuration > 0) {
            applied_ = Vec3(InsideUnitCircle() * shakeAmount, 0);
            shakeDuration -= Ez::TimeMod() * decreaseFactor;
        } else {
            shakeDuration = ShakeDurationInit;
            shaketrue = false;
        }
    }
    view.SetLocalPosition(rest + applied_);
    if (!isShake) return;
    timeCurrent += Ez::TimeMod();
    if (timeCurrent < kBossShakeEvery) return;
    shaketrue = true;
    timeCurrent -= kBossShakeEvery;
}

}  // namespace cog
