/*
 * Counts a timer down by frame steps, runs its interval action on the way and its completion at
 * the end. Update drives both clocks, and CompleteRun uses up one run of the stock, then reloads
 * the countdown or goes idle. Pass sends elapsed seconds through that same completion. Both
 * callbacks run through CallDetached, which relies on the version counters that the two setters
 * raise.
 */
#include "core/easy_timer.h"

#include <algorithm>

#include "core/ez.h"
#include "engine/base/log.h"

namespace cog {
namespace {

/// A callback often restarts its own timer, so it runs outside its slot; unlike a copy, that allocates
/// nothing.
template <class Function, class... Args>
void CallDetached(const std::string& key, Function& slot, const unsigned& version, Args... args) {
    // The slot is empty while its function runs. If that function sets a new one, the version
    // moves on, say from 3 to 4, and the old one is not put back over it. After an exception it is
    // put back as usual.
    if (!slot) return;
    const unsigned before = version;
    Function running = std::exchange(slot, nullptr);
    try {
        running(args...);
    } catch (const std::exception& failure) {
        Log::Error("timer \"{}\": {}", key, failure.what());
    }
    if (version == before) slot = std::move(running);
}

}  // namespace

void EasyTimer::Renew(std::string_view name) {
    std::string kept = std::move(key);
    kept.assign(name);
    *this = EasyTimer({});
    key = std::move(kept);
}

void EasyTimer::Set(double time, Action done, IntervalAction each, float interval) {
    if (interval == kNoInterval && each) interval = 0;
    SetDone(std::move(done));
    SetEachTime(std::move(each), interval);
    timerTotal = totalTime = time;
    timerEach = 0;
    stock = 1;
    pause = false;
}

void EasyTimer::SetDone(Action done) {
    actDone = std::move(done);
    ++doneVersion_;
}

void EasyTimer::SetEachTime(IntervalAction each, float interval) {
    actEachTime = std::move(each);
    eachTime = interval;
    ++eachVersion_;
}

void EasyTimer::Update(bool standAlone) {
    if (pause) return;
    const float step = (standAlone ? Time::Delta() : Ez::TimeMod()) * factor;
    // Goes before the countdown, so the interval action is told the time left before this step.
    StepInterval(step);
    if (timerTotal > 0) {
        // Stops at exactly 0, as a negative value means idle. With 0.01 s left, a step of 0.016
        // gives 0, and the next advance completes; unclamped, the timer would pause without
        // completing.
        timerTotal = std::max(timerTotal - step, 0.0);
    } else if (timerTotal < 0) {
        pause = true;
    } else {
        CompleteRun();
    }
}

void EasyTimer::StepInterval(float step) {
    if (!actEachTime || eachTime < 0) return;
    timerEach += step;
    // With an interval of 0, an advance that adds no time does not fire.
    if (timerEach <= eachTime) return;
    CallDetached(key, actEachTime, eachVersion_, Remain(), static_cast<float>(totalTime));
    timerEach = 0;
}

void EasyTimer::CompleteRun() {
    const bool isLast = --stock <= 0;
    // The state is settled before the callback runs, so a restart made inside it stands.
    timerTotal = isLast ? kIdle : totalTime;
    if (isLast) pause = true;
    CallDetached(key, actDone, doneVersion_);
}

void EasyTimer::AddStock(int runs, bool resume) {
    stock += runs;
    if (timerTotal <= 0) timerTotal = totalTime;
    pause = !resume;
}

void EasyTimer::Stop() {
    stock = 0;
    timerTotal = kIdle;
    pause = true;
}

void EasyTimer::Pass(std::int64_t seconds) {
    while (seconds > 0) {
        if (stock <= 0) return Pause();
        if (timerTotal > static_cast<double>(seconds)) {
            timerTotal -= static_cast<double>(seconds);
            return;
        }
        // Take 25 s on a 10 s timer with 4 s left and a stock of 3: it completes with 21, 11 and 1
        // s still to pass, then pauses with the last second unused.
        seconds = static_cast<std::int64_t>(static_cast<double>(seconds) - timerTotal);
        CompleteRun();
    }
}

void EasyTimer::Cumback(std::int64_t seconds) {
    if (stock != 0) Pass(seconds);
}

std::string EasyTimer::Text() const {
    return Ez::ConvertTime(static_cast<std::int64_t>(timerTotal) + 1, true, false);
}

}  // namespace cog
