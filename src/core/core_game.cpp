#include "core/core_game.h"

#include "core/manager_game.h"
#include "core/manager_spine.h"
#include "core/manager_timer.h"
#include "engine/base/clock.h"
#include "engine/base/process_state.h"
#include "engine/scene/guarded.h"

namespace cog {

COG_COMPONENT(CoreGame);
COG_PROCESS_STATE(CoreGame::Instance, CoreGame::DEV);

namespace {
constexpr int kFrameRate = 60;
}

void CoreGame::RunOnMainThread(Callback<> action) { ManagerGame::ListAction().push_back(std::move(action)); }

void CoreGame::OnCreate() {
    if (Instance) {
        // Disabled too, or it would advance every timer a second time before the frame ends.
        SetEnabled(false);
        node().Destroy();
        return;
    }
    Instance = this;
    node().KeepAcrossScenes();
    Time::SetTargetFrameRate(kFrameRate);
    DEV = dev;
    systemStartFrom = last = Clock::MillisSinceBoot();
    if (initSDK) return ManagerGame::InitSDK();
    ManagerGame::InitAdsIAP();
}

void CoreGame::Update() {
    RunQueuedActions();
    RaiseQueuedEvents();
    AdvanceTimers();
    for (ManagerSpine* follower : ManagerGame::ListSpine()) {
        if (follower) follower->SetTimeScale(ManagerGame::TIME_SCALE());
    }
}

// The three walks go by position, so that whatever is queued on the way runs in the same step.

void CoreGame::RunQueuedActions() {
    auto& actions = ManagerGame::ListAction();
    for (std::size_t i = 0; i < actions.size(); ++i) Guarded(this, actions[i].Take());
    actions.clear();
}

void CoreGame::RaiseQueuedEvents() {
    auto& events = ManagerGame::ListEvent();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const RaiseEventObject event = std::move(events[i]);
        ManagerEvent::RaiseEvent(event.cmd, event.obj);
    }
    events.clear();
}

void CoreGame::AdvanceTimers() {
    ManagerGame::CloseTimerGaps();
    const auto& sets = ManagerGame::ListTimer();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (sets[i]) sets[i]->Update();
    }
}

}  // namespace cog
