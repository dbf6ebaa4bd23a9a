/// A set of named countdowns, held as a member by the object that owns them. The frame pump advances it,
/// on game time unless it stands alone, also while its owner is hidden. Its callbacks die with it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/easy_timer.h"

namespace cog {

class ManagerTimer {
public:
    /// A key of up to this many characters fits the room that `Reserve` makes.
    static constexpr std::size_t kRoomForKey = 31;

    explicit ManagerTimer(bool onEngineTime = false) : standAlone(onEngineTime) { ++alive_; }
    ~ManagerTimer();
    ManagerTimer(const ManagerTimer&) = delete;
    ManagerTimer& operator=(const ManagerTimer&) = delete;

    /// Starts the key's timer, or restarts it and drops what it was going to do.
    EasyTimer& Set(std::string_view key, float time, Action actDone,
                   EasyTimer::IntervalAction actEachTime = nullptr, float eachTime = EasyTimer::kNoInterval);
    /// The key's timer, made idle when there is none.
    EasyTimer& Get(std::string_view key);
    void Update();
    /// Room for `timers` more timers, and for this set in the pump, so that an owner that makes it when it
    /// comes into play starts its timers later without an allocation.
    void Reserve(std::size_t timers);

    /// For these four the empty key means every timer.
    void RemoveTimer(std::string_view key);
    void Stop(std::string_view key);
    void Pause(std::string_view key);
    void Resume(std::string_view key);

    void AddStock(std::string_view key, int runs);
    void Pass(std::int64_t seconds);

private:
    friend class ManagerGame;

    struct Entry {
        EasyTimer timer;
        bool removed = false;
    };

    /// Newest first. Callbacks may add and remove timers: removed ones are freed after the walk.
    template <class Visit>
    void Walk(std::string_view key, Visit visit);

    std::vector<std::unique_ptr<Entry>> listTimer;
    /// Removed entries, kept for reuse.
    std::vector<std::unique_ptr<Entry>> spare_;
    bool standAlone;
    int walksUnderWay_ = 0;
    bool hasRemoved_ = false;
    std::optional<std::size_t> placeInPump_;
    /// Sets in existence, each of which may join the pump.
    static inline std::size_t alive_ = 0;
};

}  // namespace cog
