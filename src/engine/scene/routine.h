/// Routines: coroutines that a component starts and the engine resumes once a frame.
///
/// A routine's arguments must be values, and a routine must never be a lambda with captures:
/// both would dangle after the first wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/recycled_blocks.h"

namespace cog {

class Component;
class Owner;
struct RunningRoutine;

/// Nothing runs until it is passed to `StartRoutine` or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        // A hit's flash or a knockback starts a routine; their frames are recycled rather than allocated.
        static void* operator new(std::size_t size) { return RecycledBlocks::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RecycledBlocks::Give(frame, size);
        }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    // Awaiting a routine runs it in place, with no frame lost at either end.
    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        frame_.promise().run = caller.promise().run;
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
    }

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Resumes on the first later frame on which the test holds, or at once when it holds already.
/// Let the test capture by reference: g++ 12 mishandles owning captures inside `co_await`.
class Until {
public:
    explicit Until(std::function<bool()> test) : test_(std::move(test)) {}
    bool await_ready() const { return test_(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    std::function<bool()> test_;
};

struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Frame frame) const;
};

/// Engine time; always at least one frame.
struct Seconds : std::suspend_always {
    explicit Seconds(float length) : seconds(length) {}
    void await_suspend(Routine::Frame frame) const;
    float seconds;
};

/// As `Seconds`, whatever the engine's time scale.
struct UnscaledSeconds : std::suspend_always {
    explicit UnscaledSeconds(float length) : seconds(length) {}
    void await_suspend(Routine::Frame frame) const;
    float seconds;
};

/// Names a started routine; an empty or stale one is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class Routines;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

/// The engine's side; game code goes through `Component`.
class Routines {
public:
    /// The routine ends when its host is hidden or destroyed, and also when `owner` is destroyed.
    static RoutineHandle Start(Component& host, const Owner& owner, Routine routine);
    static void StopAll(const Component& host);
    static void Update();
    static void Clear();
};

}  // namespace cog
