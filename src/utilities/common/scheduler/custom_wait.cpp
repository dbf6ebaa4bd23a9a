/*
 * Counts a wait down frame by frame in a routine that Run() starts and Kill() stops. Both Kill()
 * and a true breakCondition end it without onComplete.
 */
#include "utilities/common/scheduler/custom_wait.h"

#include "utilities/common/scheduler/step_routine_host.h"

namespace cog {

void CustomWait::Run() { routine_ = StepRoutineUtil::StartRoutine(this, Count()); }

void CustomWait::Kill() {
    routine_.Stop();
    isRunning = false;
}

Routine CustomWait::Count() {
    isRunning = true;
    onStart();
    // Waiting 2 s with offset 0.5 and a 0.1 s frame starts at 1.4; a start at or below zero
    // completes without waiting a frame.
    for (remainTime = waitTime - offsetTime - Time::Delta(); remainTime > 0; remainTime -= Time::Delta()) {
        if (breakCondition && breakCondition()) {
            isRunning = false;
            co_return;
        }
        co_await NextFrame{};
    }
    isRunning = false;
    onComplete();
}

}  // namespace cog
