/// The two kinds of work that the frame scheduler waits on, and the lists that tick them.
/// An event whose callback has lost its owner is dropped.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/base/callback.h"

namespace cog {

using ConditionalDelegate = std::function<bool()>;

namespace WaitUtil {

class CountdownEvent : public std::enable_shared_from_this<CountdownEvent> {
public:
    explicit CountdownEvent(int eventId = 0) : id(eventId) {}

    float Elapsed() const { return mElapsed; }
    float ElapsedOffset() const { return mElapsedOffset; }
    bool IsTimeOut() const { return mElapsed >= waitTime; }
    float Remain() const { return std::max(0.f, waitTime - mElapsed); }

    /// Copies everything but `autoRestart`.
    void Set(const CountdownEvent& other);
    void SetId(int eventId) { id = eventId; }
    void AddElapsedTime(float seconds) { mElapsed += seconds; }
    /// Kept for the owner; it does not affect the timing.
    void SetElapsedOffset(float value) { mElapsedOffset = value; }
    void Restart() { mElapsed = mElapsedOffset = 0; }
    /// Restarts and registers with the host.
    void Run();

    /// Other than 0, it replaces a registered event with the same id.
    int id;
    /// Takes the overshoot in seconds.
    Callback<float> doSomething;
    ConditionalDelegate breakCondition;
    float waitTime = 0;
    /// Unscaled countdowns also count time in the background.
    bool unscaledTime = false;
    bool autoRestart = false;

private:
    float mElapsed = 0;
    float mElapsedOffset = 0;
};

class ConditionEvent : public std::enable_shared_from_this<ConditionEvent> {
public:
    explicit ConditionEvent(int eventId = 0) : id(eventId) {}

    void Set(const ConditionEvent& other) { *this = other; }
    /// Registers with the host.
    void Start();

    int id;
    ConditionalDelegate triggerCondition;
    Callback<> onTrigger;
    /// Called at every tick at which the test fails.
    Callback<> onUpdate;
};

}  // namespace WaitUtil

/// Events in the order registered. Callbacks may register and unregister during a tick.
template <class Item>
class WaitEventList {
public:
    void Register(std::shared_ptr<Item> event) {
        const auto same = event->id == 0 ? entries_.end() : FindId(event->id);
        if (same == entries_.end()) return entries_.push_back({std::move(event), ++lastSerial_});
        *same = {std::move(event), ++lastSerial_};
    }

    void UnRegister(int id) { Drop(FindId(id)); }
    void UnRegister(const std::shared_ptr<Item>& event) {
        Drop(std::ranges::find(entries_, event, &Entry::event));
    }
    void Clear() { std::ranges::fill(entries_, Entry{}); }

    bool IsEmpty() const {
        return std::ranges::none_of(entries_, [](const Entry& entry) { return entry.event != nullptr; });
    }

    /// From the last to the first; `step` answers whether the event stays.
    template <class Step>
    void Walk(Step step) {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            const Entry entry = entries_[i];
            // The serial tells a finished registration from a new one that a callback put in its place.
            if (entry.event && !step(*entry.event) && entries_[i].serial == entry.serial) entries_[i] = {};
        }
        std::erase_if(entries_, [](const Entry& entry) { return !entry.event; });
    }

private:
    struct Entry {
        std::shared_ptr<Item> event;
        unsigned serial = 0;
    };

    auto FindId(int id) {
        return std::ranges::find_if(
            entries_, [id](const Entry& entry) { return entry.event && entry.event->id == id; });
    }
    void Drop(typename std::vector<Entry>::iterator entry) {
        if (entry != entries_.end()) *entry = {};
    }

    std::vector<Entry> entries_;
    unsigned lastSerial_ = 0;
};

/// The countdowns in the order registered; `backgroundSeconds_` holds the time away not yet counted.
class CountdownEventsManager {
public:
    void Register(std::shared_ptr<WaitUtil::CountdownEvent> event) {
        mCountdownEvents.Register(std::move(event));
    }
    void UnRegister(const auto& which) { mCountdownEvents.UnRegister(which); }
    void Clear() { mCountdownEvents.Clear(); }
    bool IsEmpty() const { return mCountdownEvents.IsEmpty(); }
    void Tick();
    void OnPauseChanged(bool paused);

private:
    WaitEventList<WaitUtil::CountdownEvent> mCountdownEvents;
    std::optional<double> mTimeBeforePause;
    float backgroundSeconds_ = 0;
};

class ConditionEventsManager {
public:
    void Register(std::shared_ptr<WaitUtil::ConditionEvent> event) {
        mConditionEvents.Register(std::move(event));
    }
    void UnRegister(const auto& which) { mConditionEvents.UnRegister(which); }
    void Clear() { mConditionEvents.Clear(); }
    bool IsEmpty() const { return mConditionEvents.IsEmpty(); }
    void Tick();

private:
    WaitEventList<WaitUtil::ConditionEvent> mConditionEvents;
};

}  // namespace cog
