#include "playtest/driver.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace cog {
namespace {

Vec2 FlipY(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

int FramesIn(float seconds) { return RoundToInt(seconds / Driver::kFrameSeconds); }

}  // namespace

Driver::Driver(EngineOptions options, DateTime now) : clock_(now) {
    options.clock = &clock_;
    engine_.emplace(options);
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock_.wall = clock_.wall.AddSeconds(kFrameSeconds);
        clock_.sinceBoot += kFrameSeconds;
        if (!Engine::IsInBackground()) engine_->Step(kFrameSeconds);
    }
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& test, float limit) {
    for (int left = FramesIn(limit); !test(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void Driver::Down(Vec2 at) {
    Input::QueueTouch(0, TouchPhase::Began, finger_ = FlipY(at));
    Step();
}

void Driver::Move(Vec2 to) {
    Input::QueueTouch(0, TouchPhase::Moved, finger_ = FlipY(to));
    Step();
}

void Driver::Up() {
    Input::QueueTouch(0, TouchPhase::Ended, finger_);
    Step();
}

void Driver::Tap(Vec2 at) {
    Down(at);
    Up();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 12;
    Down(from);
    for (int i = 1; i <= kMoves; ++i) Move(Lerp(from, to, static_cast<float>(i) / kMoves));
    Up();
}

void Driver::PressKey(const std::string& name) {
    for (const bool down : {true, false}) {
        Input::QueueKey(name, down);
        Step();
    }
}

void Driver::Type(std::string_view text) {
    Input::QueueText(text);
    Step();
}

Vec2 Driver::ScreenPoint(Vec2 world) { return FlipY(Camera::WorldToScreen(world)); }
Vec2 Driver::ScreenPoint(const Node& node) { return ScreenPoint(node.WorldRect().Center()); }

}  // namespace cog
