/*
 * Runs the game in a window until it is asked to quit, and turns an exception into a message and a
 * failing exit code. Each turn of the loop waits until the frame is due, passes the window's
 * events to the input queues or the engine, steps the engine and draws if something has changed.
 * In the background the loop sleeps until an event arrives and steps nothing.
 */
#include "engine/main_loop.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/audio/audio_mixer.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/heap.h"
#include "engine/platform/user_folder.h"
#include "engine/platform/window.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_time.h"

namespace cog {
namespace {

constexpr int kIconPixels = 128;
constexpr int kUsualFrameRate = 60;

class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the seconds since the one before.
    float Wait() {
        // Read anew at every frame, so a changed target rate applies from the next wait; zero or
        // less means the usual rate.
        const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kUsualFrameRate;
        // Counting from when the last frame was due keeps oversleeping from lowering the rate; a late frame
        // is not made up for.
        due_ = std::max(due_ + Steady::duration(std::chrono::seconds(1)) / rate, Steady::now());
        // The first call does not sleep, since `due_` starts at the clock's epoch and is raised to
        // the present. At 60 frames a second, later calls are due about 16.7 ms apart.
        std::this_thread::sleep_until(due_);
        // Taken after the sleep, so the answer is the time that really passed, oversleeping
        // included.
        const Steady::time_point before = std::exchange(last_, Steady::now());
        return std::chrono::duration<float>(last_ - before).count();
    }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point last_ = Steady::now();
    Steady::time_point due_;
};

Vec2 SizeOf(const Window& window) {
    const PixelRect screen = window.Screen();
    return {screen.width, screen.height};
}

void Deliver(WindowEvent& event, Engine& engine) {
    using Kind = WindowEvent::Kind;
    // The window counts y from the top, the game from the bottom: in a height of 1920, a y of 100
    // becomes 1820.
    const Vec2 position{event.x, Screen::Size().y - event.y};
    switch (event.kind) {
        // The pointer is always finger 0, so a press, its moves and its release belong to one
        // touch.
        case Kind::TouchDown: return Input::QueueTouch(0, TouchPhase::Began, position);
        case Kind::TouchMove: return Input::QueueTouch(0, TouchPhase::Moved, position);
        case Kind::TouchUp: return Input::QueueTouch(0, TouchPhase::Ended, position);
        case Kind::Wheel: return Input::QueueWheel(event.wheel);
        case Kind::KeyDown: return Input::QueueKey(std::move(event.text), true);
        case Kind::KeyUp: return Input::QueueKey(std::move(event.text), false);
        case Kind::Text: return Input::QueueText(event.text);
        case Kind::Exposed: return;
        case Kind::Minimised: return engine.SetInBackground(true);
        case Kind::Restored: return engine.SetInBackground(false);
        case Kind::Quit: return Engine::RequestQuit();
    }
}

void ReadWindow(Window& window, Engine& engine, Renderer& renderer) {
    using Kind = WindowEvent::Kind;
    while (std::optional<WindowEvent> event = window.PollEvent()) {
        // The picture may have to be shown again although nothing in the game has changed, and
        // `DrawChanged` alone would leave it out.
        if (event->kind == Kind::Exposed || event->kind == Kind::Restored) renderer.Repaint();
        Deliver(*event, engine);
    }
    // Only on a real change, because `SetSize` also resets the safe area.
    if (const Vec2 size = SizeOf(window); size != Screen::Size()) Screen::SetSize(size);
}

void Run(const AppInfo& app) {
    ReturnLargeBlocksWhenFreed();
    // The order of these locals matters, as they are destroyed in reverse: the renderer uses the
    // window's device and must go before the window, and the engine needs the window's size to
    // start.
    Window window(app.title);
    AudioMixer mixer(AudioDevice::OpenSpeakers());
    Engine engine({.dataFolder = UserDataFolder(app.folderName),
                   .scene = app.firstScene,
                   .seed = std::random_device()(),
                   .screenSize = SizeOf(window)});
    // Comes after the engine, whose constructor sets the folders that assets are read from.
    window.SetIcon(
        RasteriseSvg(Sprite::Named(app.icon).picture()->document.Compose(kIconPixels, kIconPixels)));
    Renderer renderer(window.Device());
    renderer.MakeNewStepsAhead(true);

    for (FramePacer pacer; !Engine::IsQuitRequested();) {
        if (Engine::IsInBackground()) window.WaitForEvent();
        const float seconds = pacer.Wait();
        ReadWindow(window, engine, renderer);
        // Asked again because the events just read may have sent the app to the background. A quit
        // read there still lets this frame finish.
        if (Engine::IsInBackground()) continue;
        engine.Step(seconds);
        // A screen that stands still is not drawn again: in software that would cost several cores.
        if (renderer.DrawChanged()) window.Present();
    }
}

}  // namespace

// When a handler below runs, `Run` has been unwound and its window and engine are gone, so the
// failure is shown with nothing but the title and the message.
int RunInWindow(const AppInfo& app) {
    try {
        Run(app);
        return EXIT_SUCCESS;
    } catch (const DataError& failure) {
        // The loader has named the file and the node already; one line is enough.
        if (Log::ErrorCount() == 0) Log::Error("{}", failure.what());
        ShowFailure(app.title, failure.what());
        return EXIT_FAILURE;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        ShowFailure(app.title, failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace cog
