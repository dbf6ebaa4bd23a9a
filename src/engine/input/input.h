/// Touches, keys and typed text, as the current frame sees them. The mouse is a finger like any other.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace cog {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels from the bottom left.
    Vec2 position;
    /// Since the previous frame.
    Vec2 delta;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The part of the window that the game draws on, in pixels from the bottom left.
namespace Screen {
Vec2 Size();
/// What notches and rounded corners leave free.
Rect SafeArea();
/// Also makes all of it safe.
void SetSize(Vec2 size);
void SetSafeArea(Rect area);
}  // namespace Screen

namespace Input {

/// A finger has one phase a frame, so a tap shorter than a frame begins in one and ends in the next.
std::span<const Touch> Touches();
/// Whether the first finger went down, is down, or was lifted in this frame.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
/// Where the first finger is or last was, or where the mouse hovers.
Vec2 PointerPosition();
/// Notches turned in this frame; positive is away from the player.
float Wheel();
/// While off, a second finger is ignored.
void SetMultiTouch(bool enabled);

/// Keys are named in lower case: "a", "escape", "space", "return", "backspace", "left", "left shift".
bool KeyPressed(std::string_view key);
bool KeyHeld(std::string_view key);
bool KeyReleased(std::string_view key);
const std::string& TypedText();

// The platform's side. What is queued shows from the next frame on. A move with no finger down is a hover.
void QueueTouch(int finger, TouchPhase phase, Vec2 position);
void QueueWheel(float notches);
void QueueKey(std::string key, bool down);
void QueueText(std::string_view text);
/// Cancels the fingers that are down, as when the app leaves the foreground.
void CancelTouches();

void BeginFrame();
void Reset();

}  // namespace Input
}  // namespace cog
