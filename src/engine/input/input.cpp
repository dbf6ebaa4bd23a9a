/*
 * Collects input events in queues and releases them to the game one frame at a time. The
 * platform's side only adds to the queues; `BeginFrame` moves their content into the current
 * frame's half of `state`, which the queries read and which stays the same until the next call.
 * Keys, text and wheel move over whole, while touch events may stay queued for several frames.
 * Everything is shared and unlocked, so one thread must do both.
 */
#include "engine/input/input.h"

#include <utility>
#include <vector>

namespace cog {
namespace {

Vec2 screenSize{1080, 1920};
Rect safeArea{{}, screenSize};

struct KeyChange {
    std::string key;
    bool down;
    bool operator==(const KeyChange&) const = default;
};

// The queued members gather what arrives between frames; the others are what the current frame
// sees.
struct State {
    std::vector<Touch> queuedTouches;
    std::vector<KeyChange> queuedKeys;
    std::string queuedText;
    float queuedWheel = 0;

    std::vector<Touch> touches;
    std::vector<KeyChange> keyChanges;
    std::vector<std::string> heldKeys;
    std::string text;
    float wheel = 0;
    Vec2 pointer;
    bool multiTouch = true;
} state;

/// False when the event has to wait, because its finger already shows another phase in this frame.
bool Apply(const Touch& event) {
    const auto touch = std::ranges::find(state.touches, event.finger, &Touch::finger);
    if (touch == state.touches.end()) {
        // With no finger down, even a mere move places the pointer, which is how a hover works.
        if (state.touches.empty()) state.pointer = event.position;
        // Other events of an unknown finger, and a second finger while multi-touch is off, are
        // used up without effect.
        if (event.phase == TouchPhase::Began && (state.multiTouch || state.touches.empty()))
            state.touches.push_back(event);
        return true;
    }
    const bool movesAgain = touch->phase == TouchPhase::Moved && event.phase == TouchPhase::Moved;
    // Moves within one frame merge, but a move after `Began` waits for the next frame, so that the
    // game gets to see the press.
    if (touch->phase != TouchPhase::Stationary && !movesAgain) return false;
    if (event.phase == TouchPhase::Began) return true;
    touch->phase = event.phase;
    // Adds up over merged moves: from x 10 to 14 and then to 20 gives 4 + 6 = 10.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

void AdvanceTouches() {
    // Lifted touches were kept for one frame so that the game could see them end; they go before
    // new events apply.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    auto& queue = state.queuedTouches;
    // Stops at the first event that has to wait, and all behind it wait too, whichever finger they
    // belong to, which keeps their order. A quick tap thus shows `Began` now and `Ended` in the
    // next frame.
    queue.erase(queue.begin(), std::ranges::find_if_not(queue, Apply));
    if (!state.touches.empty()) state.pointer = state.touches.front().position;
}

void AdvanceKeys() {
    state.keyChanges.swap(state.queuedKeys);
    state.queuedKeys.clear();
    for (const auto& [key, down] : state.keyChanges) {
        // Erased before it is added, so a key that repeats while held is listed once.
        std::erase(state.heldKeys, key);
        if (down) state.heldKeys.push_back(key);
    }
}

bool KeyChanged(std::string_view key, bool down) {
    return std::ranges::any_of(
        state.keyChanges, [&](const KeyChange& change) { return change.key == key && change.down == down; });
}

}  // namespace

Vec2 Screen::Size() { return screenSize; }
Rect Screen::SafeArea() { return safeArea; }
void Screen::SetSafeArea(Rect area) { safeArea = area; }

void Screen::SetSize(Vec2 size) {
    screenSize = size;
    safeArea = {{}, size};
}

namespace Input {

std::span<const Touch> Touches() { return state.touches; }
bool PointerPressed() { return !state.touches.empty() && state.touches.front().phase == TouchPhase::Began; }
bool PointerHeld() { return !state.touches.empty() && !state.touches.front().IsLifted(); }
bool PointerReleased() { return !state.touches.empty() && state.touches.front().IsLifted(); }
Vec2 PointerPosition() { return state.pointer; }
float Wheel() { return state.wheel; }
void SetMultiTouch(bool enabled) { state.multiTouch = enabled; }

bool KeyPressed(std::string_view key) { return KeyChanged(key, true); }
bool KeyReleased(std::string_view key) { return KeyChanged(key, false); }
// The first test covers a key pressed and released within one frame, which is no longer in
// `heldKeys`.
bool KeyHeld(std::string_view key) { return KeyPressed(key) || std::ranges::count(state.heldKeys, key) > 0; }
const std::string& TypedText() { return state.text; }

void QueueTouch(int finger, TouchPhase phase, Vec2 position) {
    state.queuedTouches.push_back({finger, phase, position});
}
void QueueWheel(float notches) { state.queuedWheel += notches; }
void QueueKey(std::string key, bool down) { state.queuedKeys.push_back({std::move(key), down}); }
void QueueText(std::string_view text) { state.queuedText += text; }

void CancelTouches() {
    // Presses that the game has not seen yet are dropped; those it has seen get a `Canceled` in
    // the next frame.
    state.queuedTouches.clear();
    for (const Touch& touch : state.touches) QueueTouch(touch.finger, TouchPhase::Canceled, touch.position);
}

void BeginFrame() {
    AdvanceTouches();
    AdvanceKeys();
    state.text = std::exchange(state.queuedText, {});
    state.wheel = std::exchange(state.queuedWheel, 0);
}

// Drops queued events as well and turns multi-touch back on; the screen size and safe area stay.
void Reset() { state = {}; }

}  // namespace Input
}  // namespace cog
