/// One named countdown of a `ManagerTimer` set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/callback.h"

namespace cog {

/// It completes on the advance after the one that brought it to 0, whatever the game speed is by then.
class EasyTimer {
public:
    /// Takes the remaining and the total seconds.
    using IntervalAction = std::function<void(float, float)>;
    static constexpr float kNoInterval = -1;

    explicit EasyTimer(std::string_view name, float stepFactor = 1) : key(name), factor(stepFactor) {}

    /// Becomes a new timer of that name, in the storage of this one's name.
    void Renew(std::string_view name);

    /// Starts or restarts, replacing both callbacks. An interval action without an interval runs at every
    /// advance.
    void Set(double time, Action done, IntervalAction each = nullptr, float interval = kNoInterval);
    void SetDone(Action done);
    void SetEachTime(IntervalAction each, float interval);

    void Update(bool standAlone);
    void AddStock(int runs, bool resume);
    void Stop();
    void Pause() { pause = true; }
    void Resume() { pause = false; }
    /// Catches up on whole seconds, completing as often as they and the stock allow.
    void Pass(std::int64_t seconds);
    void Cumback(std::int64_t seconds);

    const std::string& Key() const { return key; }
    float Remain() const { return static_cast<float>(timerTotal); }
    double TotalTime() const { return totalTime; }
    void SetTotalTime(double seconds) { totalTime = seconds; }
    int Stock() const { return stock; }
    void SetStock(int runs) { stock = runs; }
    bool IsRunning() const { return !pause; }
    /// "00:01:05" with 64.2 s to go.
    std::string Text() const;

private:
    static constexpr double kIdle = -1;

    void StepInterval(float step);
    void CompleteRun();

    std::string key;
    float factor;
    double timerTotal = kIdle;
    double totalTime = kIdle;
    int stock = 0;
    bool pause = true;
    float timerEach = -1;
    float eachTime = kNoInterval;
    IntervalAction actEachTime;
    Action actDone;
    /// These count replacements, to tell whether a callback replaced itself while it ran.
    unsigned doneVersion_ = 0;
    unsigned eachVersion_ = 0;
};

}  // namespace cog
