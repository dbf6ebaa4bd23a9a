#include "core/manager_timer.h"

#include <algorithm>

#include "core/manager_game.h"
#include "engine/base/log.h"

namespace cog {

ManagerTimer::~ManagerTimer() {
    ManagerGame::RemoveTimer(*this);
    --alive_;
}

template <class Visit>
void ManagerTimer::Walk(std::string_view key, Visit visit) {
    ++walksUnderWay_;
    for (std::size_t i = listTimer.size(); i-- > 0;) {
        Entry& entry = *listTimer[i];
        if (!entry.removed && (key.empty() || entry.timer.Key() == key)) visit(entry);
    }
    if (--walksUnderWay_ > 0 || !std::exchange(hasRemoved_, false)) return;
    // Removed timers wait for the next ones, so that a unit back from its pool sets its timers again without
    // an allocation. Their callbacks go now, as they would with the timers.
    for (std::unique_ptr<Entry>& entry : listTimer) {
        if (!entry->removed) continue;
        entry->timer.Renew({});
        spare_.push_back(std::move(entry));
    }
    std::erase(listTimer, nullptr);
}

EasyTimer& ManagerTimer::Set(std::string_view key, float time, Action actDone,
                             EasyTimer::IntervalAction actEachTime, float eachTime) {
    EasyTimer& timer = Get(key);
    timer.Set(time, std::move(actDone), std::move(actEachTime), eachTime);
    return timer;
}

EasyTimer& ManagerTimer::Get(std::string_view key) {
    ManagerGame::AddTimer(*this);
    for (const auto& entry : listTimer) {
        if (!entry->removed && entry->timer.Key() == key) return entry->timer;
    }
    if (spare_.empty()) return listTimer.emplace_back(std::make_unique<Entry>(Entry{EasyTimer(key)}))->timer;
    // The newest spare whose name has room for the key; they are all idle, so which one serves is the same.
    auto roomy = std::ranges::find_if(spare_.rbegin(), spare_.rend(), [key](const auto& spare) {
        return spare->timer.Key().capacity() >= key.size();
    });
    if (roomy == spare_.rend()) roomy = spare_.rbegin();
    std::unique_ptr<Entry> entry = std::move(*roomy);
    spare_.erase(std::next(roomy).base());
    entry->timer.Renew(key);
    entry->removed = false;
    return listTimer.emplace_back(std::move(entry))->timer;
}

void ManagerTimer::Reserve(std::size_t timers) {
    for (std::size_t i = 0; i < timers; ++i) {
        auto entry = std::make_unique<Entry>(Entry{EasyTimer(std::string(kRoomForKey, ' ')), true});
        entry->timer.Renew({});
        spare_.push_back(std::move(entry));
    }
    // Removing and setting timers moves entries between the two lists.
    const std::size_t entries = listTimer.size() + spare_.size();
    listTimer.reserve(entries);
    spare_.reserve(entries);
    ManagerGame::ReserveTimerSets(alive_);
}

void ManagerTimer::Update() {
    Walk("", [this](Entry& entry) { entry.timer.Update(standAlone); });
}

void ManagerTimer::RemoveTimer(std::string_view key) {
    Walk(key, [this](Entry& entry) {
        entry.timer.Stop();
        entry.removed = hasRemoved_ = true;
    });
}

void ManagerTimer::Stop(std::string_view key) {
    Walk(key, [](Entry& entry) { entry.timer.Stop(); });
}

void ManagerTimer::Pause(std::string_view key) {
    Walk(key, [](Entry& entry) {
        entry.timer.Pause();
        Log::Info("pauseeeeeee");
    });
}

void ManagerTimer::Resume(std::string_view key) {
    Walk(key, [](Entry& entry) {
        entry.timer.Resume();
        Log::Info("REsumeeeee");
    });
}

void ManagerTimer::AddStock(std::string_view key, int runs) {
    if (!key.empty()) Walk(key, [runs](Entry& entry) { entry.timer.AddStock(runs, true); });
}

void ManagerTimer::Pass(std::int64_t seconds) {
    Walk("", [seconds](Entry& entry) { entry.timer.Cumback(seconds); });
}

}  // namespace cog
