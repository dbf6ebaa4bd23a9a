/// Frame time. Engine time is unscaled time times `Scale`; the game lays its own speed on top.
#pragma once

#include <cstdint>

namespace cog {

class Time {
public:
    static constexpr float kFixedDelta = 0.02f;
    static constexpr float kLongestStep = 1.f / 30;

    /// This frame's step in engine time.
    static float Delta() { return delta_; }
    static float UnscaledDelta() { return unscaledDelta_; }
    /// Engine time since the start.
    static double Now() { return now_; }
    /// The sum of the unscaled steps: it leaves out time in the background.
    static double UnscaledNow() { return unscaledNow_; }
    /// By the boot clock: it includes time in the background.
    static double SinceStartup();
    static std::int64_t Frame() { return frame_; }

    static float Scale() { return scale_; }
    static void SetScale(float scale) { scale_ = scale; }
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

private:
    friend class Engine;
    static void Reset();
    static void Advance(float seconds);

    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline float scale_ = 1;
    static inline double now_ = 0;
    static inline double unscaledNow_ = 0;
    static inline double bootClockAtStart_ = 0;
    static inline std::int64_t frame_ = 0;
    static inline int targetFrameRate_ = 60;
};

}  // namespace cog
