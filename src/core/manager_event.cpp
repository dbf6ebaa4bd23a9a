/*
 * Keeps all registrations in one list and calls the matching ones on each raise. Removing only
 * marks an entry, so a handler may remove itself or others while the list is being walked; `Sweep`
 * erases later. Delayed events go to the queue in `ManagerGame` instead.
 */
#include "core/manager_event.h"

#include <algorithm>
#include <deque>

#include "core/manager_game.h"
#include "engine/base/process_state.h"
#include "engine/scene/guarded.h"

namespace cog {
namespace {

struct Registration : EventObject {
    bool removed = false;

    bool Hears(EventCMD command) const { return cmd == command && !removed && callBack; }
};

// Entries keep their address while handlers add more, and leave only when no raise is under way.
std::deque<Registration> listEvent;
int raisesUnderWay = 0;
COG_PROCESS_STATE(listEvent, raisesUnderWay);

// `RaiseEvent` does not sweep, so entries marked during a raise stay, unheard, until a later
// removal outside one.
void Sweep() {
    if (raisesUnderWay == 0)
        std::erase_if(listEvent, [](const Registration& entry) { return entry.removed || !entry.callBack; });
}

}  // namespace

bool EventHandler::operator==(const EventHandler& other) const {
    // The types must match before `same_` runs, as its `any_cast` throws on any other type.
    if (target_.Get() != other.target_.Get() || method_.type() != other.method_.type()) return false;
    return !same_ || same_(method_, other.method_);
}

void EventHandler::operator()(const Payload& payload) const {
    // The payload is unpacked inside `Guarded` too: an int sent to a method that takes a float
    // throws there.
    if (target_) Guarded(target_, [&] { call_(*target_, method_, payload); });
}

namespace ManagerEvent {

void RegEvent(EventCMD cmd, EventHandler handler) {
    const auto isSame = [&](const Registration& entry) {
        // `Hears` skips removed entries, so a handler removed during a raise can be registered
        // again at once.
        return entry.Hears(cmd) && entry.callBack == handler;
    };
    if (!handler || std::ranges::any_of(listEvent, isSame)) return;
    listEvent.push_back({{cmd, std::move(handler)}});
}

void RaiseEvent(EventCMD cmd, const Payload& payload) {
    ++raisesUnderWay;
    // By index, since adding to a deque invalidates its iterators.
    for (std::size_t i = 0; i < listEvent.size(); ++i) {
        if (listEvent[i].Hears(cmd)) listEvent[i].callBack(payload);
    }
    --raisesUnderWay;
}

void RaiseEventNextFrame(EventCMD cmd, Payload payload) {
    ManagerGame::ListEvent().push_back({cmd, std::move(payload)});
}

// A handler also counts as null once its object is gone, so remove it while the object lives.
void RemoveEvent(EventCMD cmd, const EventHandler& handler) {
    for (Registration& entry : listEvent) {
        if (entry.cmd == cmd && (!handler || entry.callBack == handler)) entry.removed = true;
    }
    Sweep();
}

void ClearEvent() {
    for (Registration& entry : listEvent) entry.removed = true;
    Sweep();
}

}  // namespace ManagerEvent
}  // namespace cog
