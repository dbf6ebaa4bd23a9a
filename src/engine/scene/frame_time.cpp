#include "engine/scene/frame_time.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace cog {

double Time::SinceStartup() { return Clock::SecondsSinceBoot() - bootClockAtStart_; }

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    now_ = unscaledNow_ = 0;
    scale_ = 1;
    frame_ = 0;
    bootClockAtStart_ = Clock::SecondsSinceBoot();
}

void Time::Advance(float seconds) {
    unscaledDelta_ = std::clamp(seconds, 0.f, kLongestStep);
    delta_ = unscaledDelta_ * scale_;
    unscaledNow_ += unscaledDelta_;
    now_ += delta_;
    ++frame_;
}

}  // namespace cog
