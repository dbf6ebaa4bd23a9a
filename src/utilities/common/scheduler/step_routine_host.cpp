/*
 * One node kept across scenes ticks countdowns, conditions, updaters and queued actions, and hosts
 * the routines started through StepRoutineUtil. Registering work enables the host, and Tick()
 * disables it again once all four stores are empty.
 */
#include "utilities/common/scheduler/step_routine_host.h"

#include "engine/scene/guarded.h"

namespace cog {

COG_COMPONENT(StepRoutineHost);

StepRoutineHost& StepRoutineHost::Instance() {
    static Ref<StepRoutineHost> host;
    if (!host) host = CreatInstance();
    return *host;
}

Ref<StepRoutineHost> StepRoutineHost::CreatInstance() {
    const Ref<Node> node = Node::Create("Scheduler");
    node->KeepAcrossScenes();
    return node->AddComponent<StepRoutineHost>();
}

void StepRoutineHost::WaitForSecond(std::shared_ptr<WaitUtil::CountdownEvent> event) {
    countdowns_.Register(std::move(event));
    SetEnabled(true);
}

void StepRoutineHost::WaitForCondition(std::shared_ptr<WaitUtil::ConditionEvent> event) {
    conditions_.Register(std::move(event));
    SetEnabled(true);
}

void StepRoutineHost::AddUpdate(IUpdate& updater) {
    if (std::count(updaters_.begin(), updaters_.end(), &updater) == 0) updaters_.emplace_back(&updater);
    SetEnabled(true);
}

void StepRoutineHost::RemoveUpdate(const IUpdate& updater) {
    for (Ref<IUpdate>& held : updaters_) {
        // Emptied, not erased, because an updater may call this while Tick() walks the list by
        // index; Tick() erases the empty entries afterwards.
        if (held.Get() == &updater) held = nullptr;
    }
}

void StepRoutineHost::Enqueue(Callback<> action) {
    actions_.push_back(std::move(action));
    SetEnabled(true);
}

void StepRoutineHost::Clear() {
    countdowns_.Clear();
    conditions_.Clear();
    std::ranges::fill(updaters_, Ref<IUpdate>{});
    actions_.clear();
    SetEnabled(false);
}

void StepRoutineHost::Tick() {
    countdowns_.Tick();
    conditions_.Tick();
    // Walks backwards by index, so an updater added during the loop lands behind it and first runs
    // in the next tick.
    for (std::size_t i = updaters_.size(); i-- > 0;) {
        if (IUpdate* updater = updaters_[i]) Guarded(this, [&] { updater->Update(Time::UnscaledDelta()); });
    }
    std::erase_if(updaters_, [](const Ref<IUpdate>& updater) { return !updater; });
    if (!actions_.empty()) {
        // One action runs per tick, so three queued ones take three ticks. It leaves the queue
        // before it runs, so it may itself call Enqueue() or Clear().
        const Callback<> action = actions_.front().Take();
        actions_.pop_front();
        Guarded(this, action);
    }
    // Checked last, so work registered during this tick keeps the host enabled.
    SetEnabled(!countdowns_.IsEmpty() || !conditions_.IsEmpty() || !updaters_.empty() || !actions_.empty());
}

RoutineHandle StepRoutineUtil::StartRoutine(Owner owner, Routine routine) {
    if (!owner.IsAlive()) return {};
    return Routines::Start(StepRoutineHost::Instance(), owner, std::move(routine));
}

Routine StepRoutineUtil::WaitForRealSeconds(float seconds) {
    const double end = Time::SinceStartup() + seconds;
    while (Time::SinceStartup() < end) co_await NextFrame{};
}

}  // namespace cog
