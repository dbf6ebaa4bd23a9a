/// The phone-shaped window and what the player does to it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/graphics_device.h"

namespace cog {

struct WindowEvent {
    /// `Exposed`: what was shown in the window was lost or no longer fits it, and must be drawn again.
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        Exposed,
        Minimised,
        Restored,
        Quit
    };

    Kind kind = Kind::Quit;
    /// Of a touch: pixels from the top left of the window's `Screen`.
    float x = 0, y = 0;
    /// Notches, positive away from the player.
    float wheel = 0;
    /// The name of the key in lower case ("a", "escape"), or the text typed, in UTF-8.
    std::string text{};
};

/// Tells the player why the game cannot go on, in a box that waits to be closed. Does nothing without a
/// display, where the log is all there is.
void ShowFailure(const std::string& title, const std::string& message);

/// The largest area from 3:4 to 9:21 that fits a window, centred in it.
PixelRect FitPhoneScreen(int windowWidth, int windowHeight);

class Window {
public:
    /// Throws, with a message meant for the player, when there is no display.
    explicit Window(const std::string& title);
    ~Window();

    /// The part of the window that the game fills; the rest is bars.
    PixelRect Screen() const;
    GraphicsDevice& Device();
    void Present();
    void SetIcon(const Bitmap& icon);

    /// The left mouse button and the first finger on a touch screen are the same touch. The mouse
    /// also moves while it is not down.
    std::optional<WindowEvent> PollEvent();
    /// Sleeps until there is something to poll.
    void WaitForEvent();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace cog
