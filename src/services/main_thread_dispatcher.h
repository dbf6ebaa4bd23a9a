/// Carries work from the ad services' callbacks, on any thread, to the main thread. Steps wait in one locked
/// queue; every frame the dispatcher starts each as a routine of its own, which waits two frames, or one or
/// two seconds of engine time, before it runs. It lives in the start scene for the whole run.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "engine/scene/component.h"

namespace cog {

class MainThreadDispatcher final : public Component {
public:
    /// The registered dispatcher. Throws when there is none. Main thread only.
    static MainThreadDispatcher& Instance();
    /// Any thread.
    static bool Exists() { return registered_; }

    /// Queues a routine, to be started on the main thread. Any thread; throws when no dispatcher is
    /// registered.
    static void Enqueue(Routine routine);
    /// Two-frame wrappers around an action, queued in one call.
    static void Enqueue(Action action) { Enqueue(ActionWrapper(std::move(action))); }
    static void Enqueue(std::function<void(bool)> action, bool value) {
        Enqueue(ActionWrapper(std::move(action), value));
    }
    static void Enqueue(std::function<void(std::string)> action, std::string value) {
        Enqueue(ActionWrapper(std::move(action), std::move(value)));
    }
    static void EnqueueTime1(Action action) { Enqueue(ActionWrapperTime1(std::move(action))); }
    static void EnqueueTime2(Action action) { Enqueue(ActionWrapperTime2(std::move(action))); }

    /// Waits one frame and one more, then runs the action.
    static Routine ActionWrapper(Action action);
    static Routine ActionWrapper(std::function<void(bool)> action, bool value);
    static Routine ActionWrapper(std::function<void(std::string)> action, std::string value);
    /// Waits 1 s, or 2 s, of engine time.
    static Routine ActionWrapperTime1(Action action);
    static Routine ActionWrapperTime2(Action action);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Update() override;

    /// The waits of the timed wrappers, made once and shared by every step.
    static inline const Seconds timeWait1s{1};
    static inline const Seconds timeWait2s{2};
    static inline std::mutex lock_;
    static inline std::deque<std::function<void(MainThreadDispatcher&)>> _executionQueue;
    static inline Ref<MainThreadDispatcher> _instance;
    static inline std::atomic<bool> registered_ = false;
    /// Holds the first values for `ProcessState`.
    static const bool firstValuesKept_;
};

/// Queues a two-frame step, or a 1 s one, for an ad handler. A missing dispatcher loses the step and logs
/// why; it never escapes into the calling service's thread.
void QueueAdStep(Action step);
void QueueAdStepAfter1s(Action step);

}  // namespace cog
