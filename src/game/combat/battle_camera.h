/// The battle camera: a weather at random, the zoom toward a dying boss and back, and a follow of the hero.
/// Also the fit of the camera to the screen for a portrait design.
#pragma once

#include "core/manager_timer.h"
#include "engine/scene/component.h"

namespace cog {

class Camera;
class ShakeCamera;

class CameraController final : public Component {
public:
    static constexpr float kZoomSize = 2;
    static constexpr float kZoomRate = 2;
    /// Close enough to the view before the zoom to take its place exactly.
    static constexpr float kSettled = 0.01f;

    void Describe(Fields& fields) override;

    void ZoomIn(Vec3 target);
    void ZoomOut();
    void Init();
    static void StartFollowPlayer() { isFollowPlayer = true; }
    static void StopFollowPlayer() { isFollowPlayer = false; }
    void CamSelectWeapon() { isCamFight = false; }
    void CamFight() { isCamFight = true; }

    static inline Ref<CameraController> ins;
    static inline bool isFollowPlayer = false;

    bool isCamFight = false;
    Vec3 posFight{0, 2, -10};
    Vec3 posSelect{0, 0, -10};
    Ref<ShakeCamera> shakeCamera;
    Ref<Camera> camera;
    Vec3 posZoom;
    bool isZoom = false;
    Vec3 posInit;
    /// The view's size before the zoom, which the zoom-out restores.
    float sizeInit = 9.6f;
    bool isZoomOut = false;
    float OffSet = 0;
    Ref<Node> player;
    float smoothSpeed = 0.1f;
    std::vector<Ref<Node>> listWeather;

private:
    void OnCreate() override;
    void OnStart() override;
    void LateUpdate() override;
    bool HasCamera();
    void Ease(Vec3 toward, float size, float factor);
    Vec3 Shaking() const;
};

/// Fits the orthographic camera so that the whole design width shows on narrow screens.
class CameraResizer final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The size for a screen of this shape.
    static float FitSize(float screenWidth, float screenHeight, float defaultWidth = 1080,
                         float defaultHeight = 1920, float pixelsToUnits = 100);

    float defaultWidth = 1080;
    float defaultHeight = 1920;
    float pixelsToUnits = 100;
    Ref<Camera> cam;

private:
    void OnCreate() override;
};

}  // namespace cog
