#include "engine/render/camera.h"

#include "engine/input/input.h"

namespace cog {

COG_COMPONENT(Camera);

namespace {
Ref<Camera> mainCamera;
}

void Camera::OnEnable() { mainCamera = this; }

Ref<Camera> Camera::Main() { return mainCamera; }

Rect Camera::View() {
    const Vec2 center = mainCamera ? Vec2(mainCamera->node().Position()) : Vec2{};
    const Vec2 half =
        Vec2{Screen::Size().x / Screen::Size().y, 1} * (mainCamera ? mainCamera->size : kDefaultSize);
    return {center - half, center + half};
}

Vec3 Camera::ScreenToWorld(Vec2 screen) { return ViewportToWorld(screen / Screen::Size()); }
Vec2 Camera::WorldToScreen(Vec2 world) { return WorldToViewport(world) * Screen::Size(); }

Vec3 Camera::ViewportToWorld(Vec2 viewport) {
    const Rect view = View();
    return {view.min + viewport * view.Size(), 0};
}

Vec2 Camera::WorldToViewport(Vec2 world) {
    const Rect view = View();
    return (world - view.min) / view.Size();
}

}  // namespace cog
