#include "core/manager_timer.h"

#include "core/manager_game.h"
#include "engine/base/log.h"

namespace cog {

ManagerTimer::~ManagerTimer() { ManagerGame::RemoveTimer(*this); }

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
    std::unique_ptr<Entry> entry = std::move(spare_.back());
    spare_.pop_back();
    entry->timer.Renew(key);
    entry->removed = false;
    return listTimer.emplace_back(std::move(entry))->timer;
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
