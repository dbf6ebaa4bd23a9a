/// The engine with no display, on a stepped clock, with a scripted finger. Positions are pixels from the top
/// left.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "engine/engine.h"

namespace cog {

class Node;
class OffscreenRenderer;

/// A text or a control as the player sees it; the rectangle is in pixels from the top left.
struct ScreenItem {
    std::string text;
    std::string path;
    Rect rect;
    /// The text is too large for its box.
    bool overflows = false;
};

/// A frame that put another scene in place of the one before.
struct SceneSwitch {
    std::string scene;
    /// The frame's update, and its draw list when drawing is measured.
    float milliseconds = 0;
};

/// The mean and a percentile of a list of times.
double MeanOf(const std::vector<float>& milliseconds);
/// `share` is 0.99 for the 99th percentile.
double PercentileOf(const std::vector<float>& milliseconds, double share);

/// What a run of frames cost, drawing aside unless `Driver::MeasureDrawing` is on.
struct FrameCosts {
    double Mean() const { return MeanOf(milliseconds); }
    double Percentile(double share) const { return PercentileOf(milliseconds, share); }

    std::vector<float> milliseconds;
    std::int64_t allocations = 0;
    /// Building each frame's draw list, when measured, the draw calls of each of those frames, and the most
    /// of one frame. A frame that put a new scene in place is a load, in `switches`, and not among these.
    std::vector<float> drawMilliseconds;
    std::vector<int> drawCalls;
    int mostDrawCalls = 0;
    std::vector<SceneSwitch> switches;
};

/// Wall and boot clocks that move only when told to. Local time is UTC.
class SteppedClock final : public ClockSource {
public:
    explicit SteppedClock(DateTime start) : wall(start) {}

    DateTime Utc() const override { return wall; }
    DateTime Local() const override { return wall; }
    double SecondsSinceBoot() const override { return sinceBoot; }

    DateTime wall;
    double sinceBoot = 1000;
};

class Driver {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    Driver(EngineOptions options, DateTime now);
    ~Driver();

    /// In the background the clocks advance and no frame runs.
    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until the test holds. False when it still does not after `limit` seconds.
    bool WaitUntil(const std::function<bool()>& test, float limit = 30);

    /// Each is one touch event and one frame.
    void Down(Vec2 at);
    void Move(Vec2 to);
    void Up();
    void Tap(Vec2 at);
    void Drag(Vec2 from, Vec2 to);
    /// Taps the one control with that label, or whose path ends so. Throws when there are none or several.
    void Press(std::string_view name);
    void PressKey(const std::string& name);
    void Type(std::string_view text);
    void SetInBackground(bool inBackground) { engine_->SetInBackground(inBackground); }

    /// Where a world point, or the middle of a node, is on the screen.
    static Vec2 ScreenPoint(Vec2 world);
    static Vec2 ScreenPoint(const Node& node);

    static std::vector<ScreenItem> Texts();
    /// Those that a tap on their middle would reach now.
    static std::vector<ScreenItem> Controls();
    /// Whether a visible text holds `fragment`, and whether `Press` would find its control.
    static bool Shows(std::string_view fragment);
    static bool CanPress(std::string_view name);

    void Shot(const std::string& pngFile);
    int DrawCalls();
    /// Of the frames since the last time.
    FrameCosts TakeCosts() { return std::exchange(costs_, {}); }
    /// Builds every frame's draw list after its update, as a window would, and times it apart. While pictures
    /// are being rasterised ahead, frames come no faster than the game's own pace, as in a window, so that a
    /// frame waits for one as long as a player's would.
    void MeasureDrawing(bool on);
    /// The game cannot go on: shipped data is missing or malformed.
    bool HasAborted() const { return hasAborted_; }

    SteppedClock& clock() { return clock_; }

private:
    void RunFrame();

    SteppedClock clock_;
    std::optional<Engine> engine_;
    std::unique_ptr<OffscreenRenderer> renderer_;
    Vec2 finger_;
    FrameCosts costs_;
    bool hasAborted_ = false;
    bool measuresDrawing_ = false;
    std::chrono::steady_clock::time_point lastFrame_;
};

}  // namespace cog
