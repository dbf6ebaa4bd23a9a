/*
 * Runs started coroutines from one list, resuming each at most once a frame. A start runs the body
 * at once up to its first wait; there the awaiter hands the innermost frame and a readiness test
 * to the record that the coroutine's promise points at. The frame update later asks that test,
 * resumes the coroutine, and sweeps out ended ones after the loop. Stopping only sets a flag, so a
 * coroutine can stop itself or others while the list is being walked.
 */
#include "engine/scene/routine.h"

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/guarded.h"

namespace cog {

struct RunningRoutine {
    RunningRoutine(std::uint64_t number, Component& runsOn, const Owner& tiedTo, Routine body)
        : id(number), host(&runsOn), owner(tiedTo), routine(std::move(body)), resumeAt(routine.frame_) {
        // Awaiters reach this record through the promise, so it is set before the first resume; a
        // nested routine copies it from its caller.
        routine.frame_.promise().run = this;
    }

    static void* operator new(std::size_t size) { return RecycledBlocks::Take(size); }
    static void operator delete(void* run, std::size_t size) noexcept { RecycledBlocks::Give(run, size); }

    bool IsLive() const { return !ended && host && owner.IsAlive(); }

    void Suspend(Routine::Frame frame, std::function<bool()> test) {
        resumeAt = frame;
        suspendedInFrame = Time::Frame();
        isReady = std::move(test);
    }

    void ResumeIfDue() {
        const bool ok = Guarded(owner.Get(), [this] {
            if (isReady && !isReady()) return;
            // Resumes the innermost routine; when that ends, control passes straight to its
            // caller, so the outer frame is the one tested for being done.
            resumeAt.resume();
            if (!routine.frame_.done()) return;
            ended = true;
            // Rethrows what the body threw, here inside the guard.
            routine.await_resume();
        });
        if (!ok) ended = true;
    }

    std::uint64_t id;
    Ref<Component> host;
    Owner owner;
    Routine routine;
    /// The innermost routine, when they are nested.
    std::coroutine_handle<> resumeAt;
    std::function<bool()> isReady;
    std::int64_t suspendedInFrame = -1;
    bool ended = false;
};

namespace {

// In the order started, which is also the order of their ids. An ended routine keeps its frame
// until the next sweep, because it may be the one that is running.
std::vector<std::unique_ptr<RunningRoutine>> running;
std::uint64_t lastId = 0;

RunningRoutine* Find(std::uint64_t id) {
    // Ids start at 1, so the 0 of an empty handle finds nothing.
    const auto found = std::ranges::lower_bound(running, id, {}, [](const auto& run) { return run->id; });
    return found != running.end() && (*found)->id == id ? found->get() : nullptr;
}

void SuspendFor(Routine::Frame frame, double (*clock)(), float seconds) {
    // Sixty float steps of 1/60 must add up to a second.
    constexpr double kSlack = 1e-6;
    frame.promise().run->Suspend(frame, [clock, due = clock() + seconds - kSlack] { return clock() >= due; });
}

}  // namespace

void Until::await_suspend(Routine::Frame frame) { frame.promise().run->Suspend(frame, std::move(test_)); }
void NextFrame::await_suspend(Routine::Frame frame) const { frame.promise().run->Suspend(frame, nullptr); }
void Seconds::await_suspend(Routine::Frame frame) const { SuspendFor(frame, Time::Now, seconds); }
void UnscaledSeconds::await_suspend(Routine::Frame frame) const {
    SuspendFor(frame, Time::UnscaledNow, seconds);
}

bool RoutineHandle::IsRunning() const {
    const RunningRoutine* run = Find(id_);
    return run && run->IsLive();
}

void RoutineHandle::Stop() const {
    if (RunningRoutine* run = Find(id_)) run->ended = true;
}

RoutineHandle Routines::Start(Component& host, const Owner& owner, Routine routine) {
    RunningRoutine& run =
        *running.emplace_back(std::make_unique<RunningRoutine>(++lastId, host, owner, std::move(routine)));
    run.ResumeIfDue();
    return RoutineHandle(run.id);
}

void Routines::StopAll(const Component& host) {
    for (const auto& run : running) {
        if (run->host.Get() == &host) run->ended = true;
    }
}

void Routines::Update() {
    // By index, as a resumed routine may start another and make the vector reallocate. The new one
    // is reached in this pass too, but the frame it suspended in holds it back until the next.
    for (std::size_t i = 0; i < running.size(); ++i) {
        RunningRoutine& run = *running[i];
        if (run.IsLive() && run.suspendedInFrame != Time::Frame()) run.ResumeIfDue();
    }
    std::erase_if(running, [](const auto& run) { return !run->IsLive(); });
}

void Routines::Clear() { running.clear(); }

}  // namespace cog
