/// The orthographic camera. Screen points are pixels from the bottom left; viewport points are fractions of
/// the screen.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class Camera final : public Component {
public:
    static constexpr float kDefaultSize = 9.6f;
    static constexpr Color kDefaultBackground{0.247f, 0.251f, 0.357f, 1};

    void Describe(Fields& fields) override { fields("size", size)("background", background); }

    /// The camera enabled last, or none.
    static Ref<Camera> Main();
    /// What the main camera sees of the world; without one, a default-sized view around the origin.
    static Rect View();

    static Vec3 ScreenToWorld(Vec2 screen);
    static Vec2 WorldToScreen(Vec2 world);
    static Vec3 ViewportToWorld(Vec2 viewport);
    static Vec2 WorldToViewport(Vec2 world);

    /// Half the height of the view.
    float size = kDefaultSize;
    Color background = kDefaultBackground;

private:
    void OnEnable() override;
};

}  // namespace cog
