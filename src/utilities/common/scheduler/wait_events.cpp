#include "utilities/common/scheduler/wait_events.h"

#include "engine/scene/frame_time.h"
#include "engine/scene/guarded.h"

namespace cog {
namespace {

/// An event that fails is logged and dropped, so that it does not fail again at every tick.
template <class Step>
bool StaysAfter(Step step) {
    bool stays = false;
    Guarded(nullptr, [&] { stays = step(); });
    return stays;
}

bool Count(WaitUtil::CountdownEvent& event, float seconds) {
    if (!event.doSomething) return false;
    event.AddElapsedTime(seconds);
    if (!event.breakCondition || !event.breakCondition()) {
        if (!event.IsTimeOut()) return true;
        event.doSomething(event.Elapsed() - event.waitTime);
    }
    if (event.autoRestart) event.Restart();
    return event.autoRestart;
}

bool Poll(const WaitUtil::ConditionEvent& event) {
    if (!event.onTrigger) return false;
    const bool holds = event.triggerCondition();
    (holds ? event.onTrigger : event.onUpdate)();
    return !holds;
}

}  // namespace

void WaitUtil::CountdownEvent::Set(const CountdownEvent& other) {
    const bool restarts = autoRestart;
    *this = other;
    autoRestart = restarts;
}

void CountdownEventsManager::Tick() {
    const float unscaled = Time::UnscaledDelta() + std::exchange(backgroundSeconds_, 0);
    mCountdownEvents.Walk([unscaled](WaitUtil::CountdownEvent& event) {
        return StaysAfter([&] { return Count(event, event.unscaledTime ? unscaled : Time::Delta()); });
    });
}

void CountdownEventsManager::OnPauseChanged(bool paused) {
    const auto left =
        std::exchange(mTimeBeforePause, paused ? std::optional(Time::SinceStartup()) : std::nullopt);
    // With nothing counting there is no tick to use the gap up, and a later countdown would inherit it.
    if (left && !IsEmpty()) backgroundSeconds_ += static_cast<float>(Time::SinceStartup() - *left);
}

void ConditionEventsManager::Tick() {
    mConditionEvents.Walk(
        [](const WaitUtil::ConditionEvent& event) { return StaysAfter([&] { return Poll(event); }); });
}

}  // namespace cog
