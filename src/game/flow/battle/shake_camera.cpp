#include "game/flow/battle/shake_camera.h"

#include "core/ez.h"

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
    if (!camTransform) camTransform = &node();
    originalPos = camTransform->LocalPosition();
    shakeDuration = ShakeDurationInit;
}

void ShakeCamera::Shake() {
    originalPos = camTransform->LocalPosition();
    shaketrue = true;
}

void ShakeCamera::ShakeBoss() {
    isShake = true;
    originalPos = camTransform->LocalPosition();
}

// A point inside the unit disc: depth only orders drawing, so the shake stays in the plane.
static Vec2 InsideUnitCircle() {
    while (true) {
        const Vec2 point{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
        if (Dot(point, point) <= 1) return point;
    }
}

void ShakeCamera::LateUpdate() {
    if (shaketrue) {
        if (shakeDuration > 0) {
            camTransform->SetLocalPosition(originalPos + Vec3(InsideUnitCircle() * shakeAmount, 0));
            shakeDuration -= Ez::TimeMod() * decreaseFactor;
        } else {
            shakeDuration = ShakeDurationInit;
            camTransform->SetLocalPosition(originalPos);
            shaketrue = false;
        }
    }
    if (!isShake) return;
    timeCurrent += Ez::TimeMod();
    if (timeCurrent < kBossShakeEvery) return;
    shaketrue = true;
    timeCurrent -= kBossShakeEvery;
}

}  // namespace cog
