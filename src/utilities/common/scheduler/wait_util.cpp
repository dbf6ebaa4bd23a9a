/*
 * Every call here ends at the single StepRoutineHost, which does the ticking. The Start overloads
 * that take plain values build a shared event and pass it to the overload that registers it, and
 * that one returns the same pointer so the caller can remove the event later.
 */
#include "utilities/common/scheduler/wait_util.h"

namespace cog::WaitUtil {

void CountdownEvent::Run() {
    // Start keeps the time already counted, so a rerun has to zero it first.
    Restart();
    Start(shared_from_this());
}

// Qualified, because the plain name would find this member, which takes no argument.
void ConditionEvent::Start() { WaitUtil::Start(shared_from_this()); }

Countdown Start(Countdown event) {
    StepRoutineHost::Instance().WaitForSecond(event);
    return event;
}

Countdown Start(float seconds, Callback<float> doSomething) {
    return Start(seconds, false, std::move(doSomething));
}

Countdown Start(float seconds, bool unscaledTime, Callback<float> doSomething) {
    auto event = std::make_shared<CountdownEvent>();
    event->waitTime = seconds;
    event->unscaledTime = unscaledTime;
    event->doSomething = std::move(doSomething);
    return Start(std::move(event));
}

Condition Start(Condition event) {
    StepRoutineHost::Instance().WaitForCondition(event);
    return event;
}

Condition Start(ConditionalDelegate trigger, Callback<> doSomething) {
    auto event = std::make_shared<ConditionEvent>();
    event->triggerCondition = std::move(trigger);
    event->onTrigger = std::move(doSomething);
    return Start(std::move(event));
}

IUpdate& AddUpdate(IUpdate& updater) {
    StepRoutineHost::Instance().AddUpdate(updater);
    return updater;
}

void RemoveUpdate(const IUpdate& updater) { StepRoutineHost::Instance().RemoveUpdate(updater); }
void Enqueue(Callback<> action) { StepRoutineHost::Instance().Enqueue(std::move(action)); }

}  // namespace cog::WaitUtil
