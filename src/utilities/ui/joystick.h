/// An on-screen stick whose thumb follows the finger within a radius, and the area that brings it up under
/// the finger.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace cog {

class Canvas;

/// Its output is the thumb's lean, each axis from -1 to 1, reported at every physics step while it leans.
class Joystick final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Steps of a drag that an area passes on.
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);

    Callback<> onDragBegin;
    /// The lean, with z 0.
    Callback<Vec3> onDrag;
    Callback<> onDragEnd;
    Ref<Node> thumb;
    /// The farthest the thumb goes, in the stick's own units.
    float radius = 1;
    Vec2 position{};

private:
    void FixedUpdate() override;
};

/// Shows the stick where the finger comes down and passes the drag on to it.
class JoystickArea final : public PointerHandler {
public:
    void Describe(Fields& fields) override;
    bool TakesDrags() const override { return true; }

    void SetCanvas(const Ref<Canvas>& pSanvas) { canvas = pSanvas; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<Canvas> canvas;
    Ref<Joystick> joystick;
    bool autoHideJoystick = true;

private:
    void OnStart() override;
    void Place(const PointerEvent& event);
};

}  // namespace cog
