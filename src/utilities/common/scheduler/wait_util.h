/// Delayed and conditional calls that survive their caller being hidden, and scene changes.
#pragma once

#include <chrono>

#include "utilities/common/scheduler/step_routine_host.h"

namespace cog::WaitUtil {

using Countdown = std::shared_ptr<CountdownEvent>;
using Condition = std::shared_ptr<ConditionEvent>;

/// The event keeps the time that it has counted already.
Countdown Start(Countdown event);
Countdown Start(float seconds, Callback<float> doSomething);
Countdown Start(float seconds, bool unscaledTime, Callback<float> doSomething);

/// Never fires inside the call. The test runs only while the callback's owner lives.
Condition Start(Condition event);
Condition Start(ConditionalDelegate trigger, Callback<> doSomething);

/// By id, or the event itself; it is not called.
void RemoveCountdownEvent(const auto& which) { StepRoutineHost::Instance().RemoveCountdownEvent(which); }
void RemoveConditionEvent(const auto& which) { StepRoutineHost::Instance().RemoveConditionEvent(which); }

IUpdate& AddUpdate(IUpdate& updater);
void RemoveUpdate(const IUpdate& updater);
void Enqueue(Callback<> action);

/// Calls back on the main thread once a `std::shared_future` has its value or its failure.
template <class Task>
Task WaitTask(Task task, Callback<> onFinished) {
    using Status = decltype(task.wait_for(std::chrono::seconds{}));
    Start([task] { return task.wait_for(std::chrono::seconds{}) != Status::timeout; }, std::move(onFinished));
    return task;
}

}  // namespace cog::WaitUtil
