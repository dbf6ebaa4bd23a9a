/// Shakes the camera once, or again and again while a boss stomps.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class ShakeCamera final : public Component {
public:
    static constexpr float kBossShakeEvery = 0.3f;

    void Describe(Fields& fields) override;

    void Shake();
    void ShakeBoss();
    /// What the shake adds to the camera's place now. Others that move the camera work beneath it.
    Vec3 Offset() const { return applied_; }

    static inline Ref<ShakeCamera> ins;

    /// The camera's node; the main camera's when unset.
    Ref<Node> camTransform;
    float shakeDuration = 0.25f;
    float ShakeDurationInit = 0.25f;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    bool shaketrue = false;
    Vec3 originalPos;
    bool isShake = false;
    float timeCurrent = 0;

private:
    void OnCreate() override;
    void LateUpdate() override;
    Node& Target();

    Vec3 applied_{0};
};

}  // namespace cog
