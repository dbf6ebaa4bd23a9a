/// A wait on engine time that reports its progress and can be broken off. It stops when it is destroyed.
#pragma once

#include "engine/scene/routine.h"
#include "utilities/common/scheduler/wait_events.h"

namespace cog {

class CustomWait final : public Object {
public:
    void Run();
    void Kill();
    void Dispose() { Kill(); }
    float GetProgress() const { return waitTime == 0 ? 1 : 1 - remainTime / waitTime; }

    Callback<> onStart;
    Callback<> onComplete;
    ConditionalDelegate breakCondition;
    /// Kept for the owner; a break does not call it.
    Callback<> onBreak;
    float waitTime = 0;
    /// Seconds that count as waited already.
    float offsetTime = 0;
    float progress = 0;
    bool isRunning = false;
    float remainTime = 0;

private:
    Routine Count();

    RoutineHandle routine_;
};

}  // namespace cog
