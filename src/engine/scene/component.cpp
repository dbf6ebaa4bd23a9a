#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/life_cycle.h"

namespace cog {

COG_COMPONENT(Component);

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    LifeCycle::Sync(*this);
}

void Component::DestroyComponent() { LifeCycle::Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node_->IsActiveInScene()) {
        Log::Warning("{}: a hidden node cannot start a routine", node_->Path());
        return {};
    }
    hasRoutines_ = true;
    return Routines::Start(*this, this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines_, false)) Routines::StopAll(*this);
}

void Component::CallLater(std::string_view name, float seconds, Action action) {
    DelayedCalls::Add(*this, name, seconds, std::nullopt, std::move(action));
}

void Component::CallRepeating(std::string_view name, float firstAfter, float every, Action action) {
    DelayedCalls::Add(*this, name, firstAfter, every, std::move(action));
}

void Component::CancelCalls(std::string_view name) { DelayedCalls::Cancel(*this, name); }
void Component::CancelAllCalls() { DelayedCalls::Cancel(*this, std::nullopt); }
bool Component::IsCallPending(std::string_view name) const { return DelayedCalls::IsPending(*this, name); }

void Component::FixedUpdate() { LifeCycle::Unsubscribe(*this, kFixedUpdate); }
void Component::Update() { LifeCycle::Unsubscribe(*this, kUpdate); }
void Component::LateUpdate() { LifeCycle::Unsubscribe(*this, kLateUpdate); }

}  // namespace cog
