/*
 * Moves routines from the calling thread to the main thread through a locked queue. Enqueue wraps
 * a routine as an action, and Update of the registered dispatcher swaps the queue out and starts
 * what it held. Registration follows the component's life, and the free functions at the end turn
 * a missing dispatcher into a log line.
 */
#include "services/main_thread_dispatcher.h"

#include <memory>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/process_state.h"

namespace cog {
namespace {

// Catches failures of queueing only; an exception from the step itself arises later, on the main
// thread, and does not pass through here.
void QueueSafely(Routine routine) {
    try {
        MainThreadDispatcher::Enqueue(std::move(routine));
    } catch (const std::exception& failure) {
        Log::Error("An ad step is lost: {}", failure.what());
    }
}

}  // namespace

const bool MainThreadDispatcher::firstValuesKept_ =
    ProcessState::Remember(_instance, registered_) && ProcessState::OnReset([] {
        const std::scoped_lock held(lock_);
        _executionQueue.clear();
    });

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    if (!registered_ || !_instance) {
        throw std::runtime_error(
            "No MainThreadDispatcher is in the scene. Add one to a node that lives as long as the ads do.");
    }
    return *_instance;
}

void MainThreadDispatcher::Enqueue(Routine routine) {
    // Called just for its exception. Other threads test the atomic flag and leave `_instance`
    // alone while a dispatcher is registered.
    if (!registered_) Instance();
    // std::function demands a copyable callable, so the routine travels behind a shared pointer
    // and is moved out when its action runs.
    auto held = std::make_shared<Routine>(std::move(routine));
    const std::scoped_lock queued(lock_);
    _executionQueue.push_back([held](MainThreadDispatcher& host) { host.StartRoutine(std::move(*held)); });
}

void MainThreadDispatcher::OnCreate() {
    // The first living dispatcher keeps the role; a second one stays idle in Update.
    if (registered_ && _instance) return;
    _instance = this;
    registered_ = true;
}

void MainThreadDispatcher::OnDestroy() {
    // A duplicate that dies must not unregister the active dispatcher.
    if (_instance.Get() != this) return;
    registered_ = false;
    _instance = nullptr;
}

void MainThreadDispatcher::Update() {
    if (_instance.Get() != this) return;
    // What is queued from here on waits for the next frame; the routines start outside the lock, so a
    // first step that queues again cannot block.
    std::deque<std::function<void(MainThreadDispatcher&)>> taken;
    {
        const std::scoped_lock taking(lock_);
        taken.swap(_executionQueue);
    }
    for (auto& action : taken) action(*this);
}

Routine MainThreadDispatcher::ActionWrapper(Action action) {
    co_await NextFrame{};
    co_await NextFrame{};
    action();
}

Routine MainThreadDispatcher::ActionWrapper(std::function<void(bool)> action, bool value) {
    co_await NextFrame{};
    co_await NextFrame{};
    action(value);
}

Routine MainThreadDispatcher::ActionWrapper(std::function<void(std::string)> action, std::string value) {
    co_await NextFrame{};
    co_await NextFrame{};
    action(std::move(value));
}

Routine MainThreadDispatcher::ActionWrapperTime1(Action action) {
    co_await timeWait1s;
    action();
}

Routine MainThreadDispatcher::ActionWrapperTime2(Action action) {
    co_await timeWait2s;
    action();
}

void QueueAdStep(Action step) { QueueSafely(MainThreadDispatcher::ActionWrapper(std::move(step))); }
void QueueAdStepAfter1s(Action step) {
    QueueSafely(MainThreadDispatcher::ActionWrapperTime1(std::move(step)));
}

COG_COMPONENT(MainThreadDispatcher);

}  // namespace cog
