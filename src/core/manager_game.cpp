/*
 * Holds the speed and the lists that the frame pump works through. Timer sets know their own
 * index, so leaving takes no search: the slot becomes null and the others keep their places until
 * `CloseTimerGaps`. The list holds plain pointers, so a set must leave before it is destroyed.
 */
#include "core/manager_game.h"

#include "core/manager_spine.h"
#include "core/manager_timer.h"
#include "engine/base/process_state.h"

namespace cog {
namespace {

std::vector<Callback<>> listAction;
std::vector<RaiseEventObject> listEvent;
std::vector<ManagerTimer*> listTimer;
std::vector<Ref<ManagerSpine>> listSpine;
bool timersHaveGaps = false;
COG_PROCESS_STATE(listAction, listEvent, listTimer, listSpine, timersHaveGaps);

}  // namespace

// The three variables have constant initial values, set before this runs, so it sees 1, 1 and
// false.
const bool ManagerGame::firstValuesKept_ = ProcessState::Remember(time_scale, speedBonus, IsInitialized);

std::vector<Callback<>>& ManagerGame::ListAction() { return listAction; }
std::vector<RaiseEventObject>& ManagerGame::ListEvent() { return listEvent; }
const std::vector<ManagerTimer*>& ManagerGame::ListTimer() { return listTimer; }
const std::vector<Ref<ManagerSpine>>& ManagerGame::ListSpine() { return listSpine; }

void ManagerGame::AddTimer(ManagerTimer& set) {
    if (set.placeInPump_) return;
    set.placeInPump_ = listTimer.size();
    listTimer.push_back(&set);
}

void ManagerGame::RemoveTimer(ManagerTimer& set) {
    if (!set.placeInPump_) return;
    listTimer[*set.placeInPump_] = nullptr;
    set.placeInPump_.reset();
    timersHaveGaps = true;
}

void ManagerGame::ReserveTimerSets(std::size_t sets) { listTimer.reserve(sets); }

// With A, B, C and B removed, the list is A, null, C; this makes it A, C and moves C's index from
// 2 to 1. It shifts entries, so never call it while walking the list.
void ManagerGame::CloseTimerGaps() {
    if (!std::exchange(timersHaveGaps, false)) return;
    std::erase(listTimer, nullptr);
    for (std::size_t i = 0; i < listTimer.size(); ++i) listTimer[i]->placeInPump_ = i;
}

void ManagerGame::AddSpine(ManagerSpine& follower) {
    if (std::ranges::count(listSpine, &follower, &Ref<ManagerSpine>::Get) == 0)
        listSpine.emplace_back(&follower);
}

void ManagerGame::RemoveSpine(ManagerSpine& follower) { std::erase(listSpine, &follower); }

void ManagerGame::Clear() {
    // The bonus still applies: at 1.5, `TIME_SCALE` is 1.5 afterwards.
    SetTimeScale(1);
    ManagerEvent::ClearEvent();
    listAction.clear();
    listEvent.clear();
    for (ManagerTimer* set : listTimer) {
        // `RemoveTimer` only empties the slot, so the loop stays valid. Each set must be added
        // again to run.
        if (set) RemoveTimer(*set);
    }
    listSpine.clear();
}

}  // namespace cog
