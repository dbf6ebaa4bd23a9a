/// Components that move, turn, scale or fade the node they sit on, and two that steer a camera.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace cog {

class CanvasGroup;

enum class UpdateType { UPDATE, FIXED_UPDATE, LATE_UPDATE };
constexpr auto EnumNames(UpdateType) { return std::array{"UPDATE", "FIXED_UPDATE", "LATE_UPDATE"}; }

/// Follows, faces, spins, and scales and fades back and forth between two ends. The spin always follows
/// the game speed; the scale and the fade do unless `IsTimeScale` is off.
class EasyTransform final : public Component {
public:
    void Describe(Fields& fields) override;

    /// One step; the component takes one itself per `UpdateType` unless `IsManualUpdate`.
    void ManualUpdate();

    bool IsManualUpdate = false;
    bool IsTimeScale = true;
    UpdateType updateType = UpdateType::UPDATE;
    Ref<Node> FollowTarget;
    Vec3 FollowTargetOffset{};
    /// Turned so that its x axis points at it.
    Ref<Node> LookAtTarget;
    /// Degrees a second about x, y and z.
    Vec3 Rotate{};
    bool RotateRandom = false;
    int RotateDirection = 1;
    bool IsScale = false;
    Vec3 ScaleFrom{1};
    Vec3 ScaleTo{1};
    float ScaleTime = 1;
    float ScaleTimer = 0;
    bool IsFade = false;
    Ref<CanvasGroup> canvasGroup;
    float FadeFrom = 1;
    float FadeTo = 1;
    float FadeTime = 1;
    float FadeTimer = 0;

private:
    void OnStart() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void StepIf(UpdateType type);
    /// Advances one leg and answers how far along it is, from 0 to 1.
    static float Leg(float& timer, float length, float step);
};

/// Trails a target from the side, never below height 0, at most 40 units a second of game time.
class CameraFollow2D final : public Component {
public:
    static constexpr float kHeightBelow = 2;
    static constexpr float kTopSpeed = 40;

    void Describe(Fields& fields) override { fields("target", target).State("offSet", offSet); }

    Ref<Node> target;
    Vec3 offSet{};

private:
    void LateUpdate() override;
};

/// Keeps the view `WidthSize` x 2 units across, whatever the screen's shape.
class CameraResize final : public Component {
public:
    void Describe(Fields& fields) override { fields("cam", cam)("WidthSize", WidthSize); }

    void CheckCamera();

    Ref<Camera> cam;
    float WidthSize = 9.6f;
    static inline float zFlip = 0;

private:
    void OnStart() override;
};

}  // namespace cog
