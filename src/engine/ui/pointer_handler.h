/// The base of components that react to touches. An event goes to the handlers of the node that was
/// hit or, when it has none for that kind of event, of its nearest ancestor that has.
#pragma once

#include "engine/scene/component.h"

namespace cog {

struct PointerEvent {
    int pointerId = 0;
    /// Screen pixels from the bottom left.
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
};

class PointerHandler : public Component {
public:
    virtual bool TakesPresses() const { return true; }
    /// A drag that another node takes ends the press without a click.
    virtual bool TakesDrags() const { return false; }
    /// False for a control that is there but does not answer now.
    virtual bool IsInteractable() const { return true; }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, when the finger is still on the node.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The finger that pressed leaves the node, or is lifted.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    /// Makes the node's graphic a ray target. An override calls this first.
    void OnCreate() override;
};

}  // namespace cog
