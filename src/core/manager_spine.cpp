/*
 * Enrols a figure with ManagerGame on start, withdraws it on destruction, and keeps one done and
 * one event callback per track, a later one replacing the earlier.
 */
#include "core/manager_spine.h"

#include "core/manager_game.h"

namespace cog {

COG_COMPONENT(ManagerSpine);

void ManagerSpine::OnStart() { ManagerGame::AddSpine(*this); }
void ManagerSpine::OnDestroy() { ManagerGame::RemoveSpine(*this); }

void ManagerSpine::SetDoneEvent(Callback<> act, int track) {
    if (track >= 0 && track < kTracks) doneCallback[track] = std::move(act);
}

void ManagerSpine::SetAnimEvent(Callback<std::string> act, int track) {
    if (track >= 0 && track < kTracks) eventCallback[track] = std::move(act);
}

}  // namespace cog
