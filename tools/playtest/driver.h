/// The engine with no display, on a stepped clock, with a scripted finger. Positions are pixels from the top
/// left.
#pragma once

#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "engine/engine.h"

namespace cog {

class Node;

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
    void PressKey(const std::string& name);
    void Type(std::string_view text);
    void SetInBackground(bool inBackground) { engine_->SetInBackground(inBackground); }

    /// Where a world point, or the middle of a node, is on the screen.
    static Vec2 ScreenPoint(Vec2 world);
    static Vec2 ScreenPoint(const Node& node);

    SteppedClock& clock() { return clock_; }

private:
    SteppedClock clock_;
    std::optional<Engine> engine_;
    Vec2 finger_;
};

}  // namespace cog
