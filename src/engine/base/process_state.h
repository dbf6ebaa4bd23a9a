/// Values that live as long as the program: a fresh start of it holds each at its first value. Their owners
/// register them here, so that a process that runs many starts of the game one after the other (the tests)
/// can put them all back as a new program would have them.
#pragma once

#include <atomic>
#include <functional>

namespace cog::ProcessState {

/// Adds a step of `ResetAll`; true, so that it can start a static.
bool OnReset(std::function<void()> reset);

namespace detail {
template <class T>
T FirstValue(const T& value) {
    return value;
}
template <class T>
T FirstValue(const std::atomic<T>& value) {
    return value.load();
}
}  // namespace detail

/// Keeps a copy of each value as it stands now, and `ResetAll` writes the copies back. Called while statics
/// start, it keeps their first values.
template <class... T>
bool Remember(T&... values) {
    // The places are kept as pointers: clang 14, which the bug-finding checks run on, takes a pack captured
    // by reference for one captured by copy.
    return OnReset(
        [... first = detail::FirstValue(values), ... place = &values] { ((*place = first), ...); });
}

/// Runs every registered step, in the order of registration. No engine may be running.
void ResetAll();

}  // namespace cog::ProcessState

#define COG_PROCESS_STATE_JOIN2(a, b) a##b
#define COG_PROCESS_STATE_JOIN(a, b) COG_PROCESS_STATE_JOIN2(a, b)
/// At namespace scope in the owner's source file: a step of `ResetAll`.
#define COG_PROCESS_RESET(...)                                                          \
    [[maybe_unused]] static const bool COG_PROCESS_STATE_JOIN(processReset, __LINE__) = \
        ::cog::ProcessState::OnReset(__VA_ARGS__)
/// At namespace scope in the owner's source file, after the values' definitions: remembers their first
/// values.
#define COG_PROCESS_STATE(...)                                                          \
    [[maybe_unused]] static const bool COG_PROCESS_STATE_JOIN(processState, __LINE__) = \
        ::cog::ProcessState::Remember(__VA_ARGS__)
