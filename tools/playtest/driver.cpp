/*
 * Runs the engine frame by frame without a window and records what each frame costs. Input calls
 * queue an event and then call Step, which moves the clocks and hands over to RunFrame for the
 * engine update and the timings; the waiting calls go through Step too. Press looks its control up
 * among those reachable at that moment, so frames run before it decide what it can find. Callers'
 * points have y running down and the engine's have y running up; FlipY converts between them.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include <chrono>
#include <numeric>
#include <thread>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_inspector.h"
#include "playtest/allocation_counter.h"

namespace cog {
namespace {

// Its own inverse: on a screen 600 high, y 100 becomes 500 and 500 becomes 100.
Vec2 FlipY(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.005 s is none.
int FramesIn(float seconds) { return RoundToInt(seconds / Driver::kFrameSeconds); }

std::vector<ScreenItem> OnScreen(const std::vector<UiItem>& items) {
    std::vector<ScreenItem> list;
    for (const UiItem& item : items) {
        // World y runs up, so the top left corner takes the greatest y.
        const Vec2 topLeft = Driver::ScreenPoint({item.rect.min.x, item.rect.max.y});
        const Vec2 bottomRight = Driver::ScreenPoint({item.rect.max.x, item.rect.min.y});
        list.push_back({item.text, item.node->Path(), {topLeft, bottomRight}, item.overflows});
    }
    return list;
}

/// A path that ends in the whole name is preferred to one that only ends in its letters.
std::vector<ScreenItem> ControlsNamed(std::string_view name) {
    std::vector<ScreenItem> loose = Driver::Controls();
    std::erase_if(loose,
                  [name](const ScreenItem& item) { return item.text != name && !item.path.ends_with(name); });
    std::vector<ScreenItem> whole = loose;
    // The slash, put before the path as well, makes the match start at a node's name: for `Play`,
    // `Menu/Play` and a bare `Play` are whole, while `Menu/ButtonPlay` is only loose.
    const std::string ending = "/" + std::string(name);
    std::erase_if(whole, [&](const ScreenItem& item) {
        return item.text != name && !("/" + item.path).ends_with(ending);
    });
    return whole.empty() ? loose : whole;
}

}  // namespace

double MeanOf(const std::vector<float>& milliseconds) {
    return milliseconds.empty() ? 0
                                : std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) /
                                      static_cast<double>(milliseconds.size());
}

double PercentileOf(const std::vector<float>& milliseconds, double share) {
    if (milliseconds.empty()) return 0;
    std::vector<float> sorted = milliseconds;
    std::ranges::sort(sorted);
    // `share` must lie in 0 to 1. Ten samples at 0.99 give 0.99 * 9 = 8.91, rounded up to index 9,
    // the largest.
    return sorted[static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size() - 1)))];
}

Driver::Driver(EngineOptions options, DateTime now)
    : clock_(now), renderer_(std::make_unique<OffscreenRenderer>()) {
    // The engine is given the address of a member, so the Driver must stay where it was built.
    // clock_ is declared before engine_ and so outlives it.
    options.clock = &clock_;
    engine_.emplace(options);
}

Driver::~Driver() = default;

void Driver::MeasureDrawing(bool on) {
    measuresDrawing_ = on;
    renderer_->CountEveryFrame(on);
}

void Driver::RunFrame() {
    using Clock = std::chrono::steady_clock;
    if (measuresDrawing_ && renderer_->IsRasterisingAhead()) {
        std::this_thread::sleep_until(lastFrame_ + std::chrono::duration<double>(kFrameSeconds));
    }
    const std::string sceneBefore = Scenes::CurrentName();
    const auto start = lastFrame_ = Clock::now();
    const std::int64_t allocationsBefore = AllocationCount();
    try {
        engine_->Step(kFrameSeconds);
    } catch (const DataError&) {
        hasAborted_ = true;
        throw;
    }
    costs_.allocations += AllocationCount() - allocationsBefore;
    // Taken before the draw list is built, so that the update's time leaves drawing out.
    const auto updated = Clock::now();
    costs_.milliseconds.push_back(std::chrono::duration<float, std::milli>(updated - start).count());
    const int drawCalls = measuresDrawing_ ? renderer_->CountDrawCalls() : 0;
    const float drawMilliseconds = std::chrono::duration<float, std::milli>(Clock::now() - updated).count();
    // The update time of such a frame is in `milliseconds` as well; only its drawing figures are
    // kept out of the lists.
    if (Scenes::CurrentName() != sceneBefore) {
        // Its draw list rasterises the new scene's pictures: that is the scene's load, timed whole.
        costs_.switches.push_back(
            {Scenes::CurrentName(), std::chrono::duration<float, std::milli>(Clock::now() - start).count()});
    } else if (measuresDrawing_) {
        costs_.mostDrawCalls = std::max(costs_.mostDrawCalls, drawCalls);
        costs_.drawMilliseconds.push_back(drawMilliseconds);
        costs_.drawCalls.push_back(drawCalls);
    }
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clocks move first, so the frame already sees its new time.
        clock_.wall = clock_.wall.AddSeconds(kFrameSeconds);
        clock_.sinceBoot += kFrameSeconds;
        if (!Engine::IsInBackground()) RunFrame();
    }
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& test, float limit) {
    // Tests before each step and once after the last: a limit of 0 tests once and runs no frame, 1
    // s allows up to 60 steps.
    for (int left = FramesIn(limit); !test(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void Driver::Down(Vec2 at) {
    // The point is kept for Up, which is given none and lifts where the finger last was.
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
    // From x 0 to x 120 the moves land on 10, 20 and so on; the twelfth is at `to`.
    for (int i = 1; i <= kMoves; ++i) Move(Lerp(from, to, static_cast<float>(i) / kMoves));
    Up();
}

void Driver::Press(std::string_view name) {
    const std::vector<ScreenItem> found = ControlsNamed(name);
    if (found.size() == 1) return Tap(found.front().rect.Center());
    std::string paths;
    // Lists the rivals when several match, or all reachable controls when none does.
    for (const ScreenItem& item : found.empty() ? Controls() : found) paths += " " + item.path;
    throw std::runtime_error(
        fmt::format("{} controls match \"{}\"; there are:{}", found.size(), name, paths));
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

std::vector<ScreenItem> Driver::Texts() { return OnScreen(VisibleTexts()); }
std::vector<ScreenItem> Driver::Controls() { return OnScreen(ReachableControls()); }
bool Driver::CanPress(std::string_view name) { return ControlsNamed(name).size() == 1; }

bool Driver::Shows(std::string_view fragment) {
    return std::ranges::any_of(Texts(), [fragment](const ScreenItem& item) {
        return item.text.find(fragment) != std::string::npos;
    });
}

void Driver::Shot(const std::string& pngFile) { renderer_->SavePng(pngFile); }
int Driver::DrawCalls() { return renderer_->CountDrawCalls(); }

Vec2 Driver::ScreenPoint(Vec2 world) { return FlipY(Camera::WorldToScreen(world)); }
Vec2 Driver::ScreenPoint(const Node& node) { return ScreenPoint(node.WorldRect().Center()); }

}  // namespace cog
