/*
 * Moves the battle camera and fits its size to the screen. ZoomIn saves the current view and sets
 * an aim, ZoomOut starts the way back, and LateUpdate eases toward one or the other on battle
 * time, then follows the hero sideways. The zoom works on the position without the shake offset
 * and adds the offset back, so shaking doesn't build up in the view. Init looks up the hero, so it
 * has to run once there is one.
 */
#include "game/combat/battle_camera.h"

#include "core/ez.h"
#include "engine/base/process_state.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/combat/arms/player.h"
#include "game/flow/battle/shake_camera.h"
#include "game/flow/player_manager.h"

namespace cog {

COG_COMPONENT(CameraController);
COG_COMPONENT(CameraResizer);
COG_PROCESS_STATE(CameraController::isFollowPlayer);

void CameraController::Describe(Fields& fields) {
    fields("shakeCamera", shakeCamera)("camera", camera)("smoothSpeed", smoothSpeed)("listWeather",
                                                                                     listWeather)
        .State("isZoom", isZoom)
        .State("isZoomOut", isZoomOut);
}

void CameraController::OnCreate() {
    ins = this;
    if (!camera) camera = GetComponent<Camera>();
}

// The scene's main camera when none is named; it may be enabled after this component.
bool CameraController::HasCamera() {
    if (!camera) camera = Camera::Main();
    return static_cast<bool>(camera);
}

void CameraController::OnStart() {
    if (listWeather.empty()) return;
    for (const Ref<Node>& weather : listWeather) weather->SetActive(false);
    listWeather[Ez::Random(0, static_cast<int>(listWeather.size()))]->SetActive(true);
}

void CameraController::ZoomIn(Vec3 target) {
    if (!HasCamera()) return;
    // A further call while zoomed in changes only the aim; saving again would make the zoomed view
    // the one to return to.
    if (!isZoom) {
        posInit = camera->node().Position() - Shaking();
        sizeInit = camera->size;
    }
    posZoom = target;
    isZoom = true;
    isZoomOut = false;
}

void CameraController::ZoomOut() {
    isZoom = false;
    isZoomOut = true;
}

void CameraController::Init() {
    player = PlayerManager::player ? &PlayerManager::player->node() : nullptr;
    // The sideways gap to keep while following: a camera at 1 and a hero at -2 give 3, so a hero
    // at 4 draws the camera toward 7.
    OffSet = player && HasCamera() ? camera->node().Position().x - Shaking().x - player->Position().x : 0;
}

Vec3 CameraController::Shaking() const { return shakeCamera ? shakeCamera->Offset() : Vec3(0); }

void CameraController::Ease(Vec3 toward, float size, float factor) {
    Node& view = camera->node();
    // With a shake of 0.2, a view at x 1.2 eased halfway to 3 goes from 1 to 2 and is set at 2.2.
    const Vec3 at = view.Position() - Shaking();
    view.SetPosition(Vec3(Lerp(Vec2(at), Vec2(toward), factor), at.z) + Shaking());
    camera->size = Lerp(camera->size, size, factor);
}

void CameraController::LateUpdate() {
    if (!HasCamera()) return;
    // A step closes 2 * dt of the gap, 4% at 0.02 s; the clamp keeps a step longer than 0.5 s from
    // overshooting.
    const float factor = Clamp01(kZoomRate * Ez::TimeMod());
    if (isZoom) Ease(posZoom, kZoomSize, factor);
    // The way back ends where the zoom began, so the board is never left cropped.
    if (isZoomOut) {
        Ease(posInit, sizeInit, factor);
        const Vec3 at = camera->node().Position() - Shaking();
        // Easing closes a share of the gap and need not land exactly, so once place and size are
        // both within 0.01 the saved view is set outright.
        if (Distance(Vec2(at), Vec2(posInit)) < kSettled && std::abs(camera->size - sizeInit) < kSettled) {
            camera->node().SetPosition(Vec3(Vec2(posInit), at.z) + Shaking());
            camera->size = sizeInit;
            isZoomOut = false;
        }
    }
    if (isFollowPlayer && player) {
        Node& view = camera->node();
        const Vec3 at = view.Position();
        const float toward = player->Position().x + OffSet;
        view.SetPosition(Vec3(Lerp(at.x, toward, std::clamp(smoothSpeed, 0.f, 1.f)), at.y, at.z));
    }
}

void CameraResizer::Describe(Fields& fields) {
    fields("defaultWidth", defaultWidth)("defaultHeight", defaultHeight)("pixelsToUnits", pixelsToUnits);
}

float CameraResizer::FitSize(float screenWidth, float screenHeight, float defaultWidth, float defaultHeight,
                             float pixelsToUnits) {
    const float designRatio = defaultWidth / defaultHeight;
    const float screenRatio = screenWidth / screenHeight;
    const float baseSize = defaultHeight * 0.5f / pixelsToUnits;
    // A screen narrower than the design gets a larger size: 1080 x 2400 has a ratio of 0.45
    // against 0.5625, so 9.6 becomes 12, which shows 2 * 12 * 0.45 = 10.8 units, the full 1080
    // pixels.
    return designRatio <= screenRatio ? baseSize : baseSize * designRatio / screenRatio;
}

void CameraResizer::OnCreate() {
    if (!cam) cam = GetComponent<Camera>();
    const Vec2 screen = Screen::Size();
    // A screen side of 0 would make FitSize divide by zero, so the camera then keeps its size.
    if (cam && screen.x > 0 && screen.y > 0)
        cam->size = FitSize(screen.x, screen.y, defaultWidth, defaultHeight, pixelsToUnits);
}

}  // namespace cog
