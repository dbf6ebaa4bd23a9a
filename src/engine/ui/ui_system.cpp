/*
 * Turns the frame's touches into calls on handlers. Each finger's press and drag nodes are chosen
 * when it goes down and kept in `fingers` until it is lifted, so later events go to those nodes
 * and not to whatever lies under the finger by then. Target finds a node by hit test and a climb
 * through its ancestors, and Send calls the handlers there that accept the kind of event.
 */
#include "engine/ui/ui_system.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/guarded.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_handler.h"

namespace cog {

COG_COMPONENT(PointerHandler);

void PointerHandler::OnCreate() {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->rayTarget = true;
}

namespace Ui {
namespace {

using Kind = bool (PointerHandler::*)() const;

/// A share of the screen's height, so that a drag starts as readily in any window.
constexpr float kDragThreshold = 0.0125f;

struct Finger {
    int id;
    Vec2 pressPosition;
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool isDragging = false;
    bool hasLeft = false;
};

std::vector<Finger> fingers;

// The constructor walks the canvases, so the result is ready once the object exists. Each match
// overwrites the one before, which leaves the last graphic visited as the hit.
struct Hit final : UiVisitor {
    explicit Hit(Vec2 screen) : world(Camera::ScreenToWorld(screen)) { Canvas::VisitAll(*this); }

    void Visit(Drawable& drawable, const UiState& state) override {
        const auto* graphic = dynamic_cast<const Graphic*>(&drawable);
        if (!graphic || !graphic->rayTarget || !state.blocksRays) return;
        if ((state.clip && !state.clip->Contains(world)) || !graphic->Covers(world)) return;
        node = &graphic->node();
        interactable = state.interactable;
    }

    Vec2 world;
    Node* node = nullptr;
    bool interactable = true;
};

PointerHandler* AsHandler(Component& component, Kind kind) {
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    return handler && handler->IsActiveAndEnabled() && (handler->*kind)() ? handler : nullptr;
}

/// Where the UI is not in the way, colliders take the touch.
Node* Target(Vec2 screen, Kind kind) {
    const Hit hit(screen);
    // A graphic that is not interactable still counts as hit, so it shields what lies behind it
    // instead of letting the touch through.
    if (!hit.interactable) return nullptr;
    Node* node = hit.node;
    // Colliders are asked only when no graphic was hit. A graphic without a handler on it or above
    // it therefore still keeps the touch from the world.
    if (const Ref<Collider> collider = node ? nullptr : Physics::AtPoint(hit.world)) node = &collider->node();
    for (; node; node = node->Parent()) {
        if (std::ranges::any_of(node->Components(),
                                [kind](const auto& held) { return AsHandler(*held, kind); }))
            return node;
    }
    return nullptr;
}

template <class Argument, class Value>
void Send(Node* node, Kind kind, void (PointerHandler::*method)(Argument), const Value& value) {
    // By position: a handler may add components.
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
        // The check is repeated for each component, so a handler that disables a later one keeps
        // the event from it.
        if (PointerHandler* handler = AsHandler(*node->Components()[i], kind))
            Guarded(handler, [&] { (handler->*method)(value); });
    }
}

void SendPress(const Finger& finger, void (PointerHandler::*method)(const PointerEvent&),
               const PointerEvent& event) {
    Send(finger.pressed, &PointerHandler::TakesPresses, method, event);
}

void SendDrag(const Finger& finger, void (PointerHandler::*method)(const PointerEvent&),
              const PointerEvent& event) {
    Send(finger.dragged, &PointerHandler::TakesDrags, method, event);
}

void Move(Finger& finger, const PointerEvent& event) {
    // Sent once per press: `hasLeft` stays set even if the finger comes back.
    if (finger.pressed && !finger.hasLeft && PressTarget(event.position) != finger.pressed) {
        finger.hasLeft = true;
        SendPress(finger, &PointerHandler::OnPointerExit, event);
    }
    if (!finger.dragged) return;
    if (!finger.isDragging) {
        // On a screen 1080 pixels high, the drag starts 13.5 pixels from the press.
        if (Distance(event.position, event.pressPosition) < kDragThreshold * Screen::Size().y) return;
        finger.isDragging = true;
        // When one node takes both, its press goes on and can still end in a click. Otherwise the
        // press ends here, and the null node makes later press events do nothing.
        if (finger.pressed != finger.dragged) {
            SendPress(finger, &PointerHandler::OnPointerUp, event);
            finger.pressed = nullptr;
        }
        SendDrag(finger, &PointerHandler::OnBeginDrag, event);
    }
    SendDrag(finger, &PointerHandler::OnDrag, event);
}

void Lift(const Finger& finger, const PointerEvent& event, bool canceled) {
    // The release comes first: it lets a shrunken button grow back under a finger on its edge.
    SendPress(finger, &PointerHandler::OnPointerUp, event);
    // The target is looked up again after the release, whose handlers may have resized, moved or
    // disabled the node.
    if (finger.pressed && !canceled && PressTarget(event.position) == finger.pressed)
        SendPress(finger, &PointerHandler::OnPointerClick, event);
    if (finger.isDragging) SendDrag(finger, &PointerHandler::OnEndDrag, event);
    if (!finger.hasLeft) SendPress(finger, &PointerHandler::OnPointerExit, event);
}

void Dispatch(const Touch& touch) {
    if (touch.phase == TouchPhase::Stationary) return;
    Arrange();
    if (touch.phase == TouchPhase::Began) {
        // Both targets are found before OnPointerDown is sent, so what that handler changes does
        // not affect them.
        fingers.push_back({touch.finger, touch.position, PressTarget(touch.position),
                           Target(touch.position, &PointerHandler::TakesDrags)});
    }
    const auto finger = std::ranges::find(fingers, touch.finger, &Finger::id);
    // A finger whose press was not recorded, such as one held down across Reset, is ignored.
    if (finger == fingers.end()) return;
    const PointerEvent event{touch.finger, touch.position, touch.delta, finger->pressPosition};
    if (touch.phase == TouchPhase::Began) SendPress(*finger, &PointerHandler::OnPointerDown, event);
    if (touch.phase == TouchPhase::Moved) Move(*finger, event);
    if (!touch.IsLifted()) return;
    Lift(*finger, event, touch.phase == TouchPhase::Canceled);
    fingers.erase(finger);
}

}  // namespace

void Arrange() {
    Canvas::FitAll();
    Layout::ArrangeAll();
}

Ref<Node> HitTest(Vec2 screen) {
    Arrange();
    return Hit(screen).node;
}

Ref<Node> PressTarget(Vec2 screen) { return Target(screen, &PointerHandler::TakesPresses); }

void DispatchPointers() {
    for (const Touch& touch : Input::Touches()) Dispatch(touch);
    if (Input::Wheel() == 0) return;
    // The wheel goes to the node that would take a drag there, so it scrolls what a finger would.
    Send(Target(Input::PointerPosition(), &PointerHandler::TakesDrags), &PointerHandler::TakesDrags,
         &PointerHandler::OnWheel, Input::Wheel());
}

void Reset() { fingers.clear(); }

}  // namespace Ui
}  // namespace cog
