/// A patch of screen that reports presses, drags and releases to whoever owns it, and can stand in for an
/// on-screen stick: its base jumps under the finger and its knob leans toward the drag.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace cog {

class TouchArea : public PointerHandler {
public:
    void Describe(Fields& fields) override;
    bool TakesDrags() const override { return true; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// Acts as a stick: needs `rectBG`, and `transControl` under it for the knob.
    bool IsController = false;
    Ref<Node> rectBG;
    Ref<Node> transControl;
    bool IsTouch = false;

    Callback<> OnEventTouch;
    Callback<> OnEventDrag;
    /// From where the press began, in screen pixels.
    Callback<Vec3> OnEventDragV;
    /// Since the last drag step.
    Callback<Vec3> OnEventDragD;
    /// How long the press was held in game time; -1 when the finger had left the area first.
    Callback<float> OnEventRelease;

    Vec3 defaultPos{};
    Vec3 startPos{};
    Vec3 bgPos{};
    Vec3 currentPos{};
    Vec3 lastPos{};
    Vec3 V{};
    Vec3 D{};
    /// -1 while nothing holds it.
    float timer = -1;

protected:
    void OnStart() override;
    void Update() override;

private:
    /// The press point in the space of the base's parent.
    Vec2 BaseSpace(Vec2 screen) const;
};

}  // namespace cog
