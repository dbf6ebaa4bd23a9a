/// The one hidden object that runs the utilities' scheduled work and routines, whatever becomes of the scene.
#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "utilities/common/scheduler/wait_events.h"

namespace cog {

class IUpdate : public Object {
public:
    /// Takes the unscaled frame time.
    virtual void Update(float seconds) = 0;
};

/// It ticks after the frame's regular updates, and only while it has work.
class StepRoutineHost final : public Component {
public:
    static StepRoutineHost& Instance();

    void WaitForSecond(std::shared_ptr<WaitUtil::CountdownEvent> event);
    void WaitForCondition(std::shared_ptr<WaitUtil::ConditionEvent> event);
    void AddUpdate(IUpdate& updater);
    void RemoveUpdate(const IUpdate& updater);
    /// One queued action runs in each frame.
    void Enqueue(Callback<> action);
    void Clear();

    /// By id, or the event itself.
    void RemoveCountdownEvent(const auto& which) { countdowns_.UnRegister(which); }
    void RemoveConditionEvent(const auto& which) { conditions_.UnRegister(which); }

    void Tick();
    void OnPauseChanged(bool paused) { countdowns_.OnPauseChanged(paused); }

private:
    static Ref<StepRoutineHost> CreatInstance();

    void LateUpdate() override { Tick(); }
    void OnPause(bool paused) override { OnPauseChanged(paused); }

    CountdownEventsManager countdowns_;
    ConditionEventsManager conditions_;
    std::vector<Ref<IUpdate>> updaters_;
    std::deque<Callback<>> actions_;
};

namespace StepRoutineUtil {

/// Hiding the owner does not stop the routine; destroying it does.
RoutineHandle StartRoutine(Owner owner, Routine routine);
inline void StopRoutine(RoutineHandle handle) { handle.Stop(); }
/// By the boot clock, whatever the time scale and the game speed.
Routine WaitForRealSeconds(float seconds);

}  // namespace StepRoutineUtil
}  // namespace cog
