#include "game/flow/gears/board_links.h"

#include "core/manager_event.h"
#include "engine/scene/node.h"
#include "game/flow/shop/gear_offers.h"

namespace cog::BoardLinks {

namespace {
/// Rolls made in this battle, for the reroll tables.
int rollTime = 1;
}  // namespace

int Level() { return 1; }
int WaveCurrent() { return 1; }
bool InitComplete() { return true; }
std::vector<ShopItemData> GetSpawnGearRandom() { return GearOffers::Roll(WaveCurrent(), rollTime); }
void CheckCollectionItem(int) {}
void SpawnCoin(Vec3, int, Action onFirst) {
    if (onFirst) onFirst();
}
void RaiseSpawn(bool item, int, int, Vec3) {
    ManagerEvent::RaiseEvent(item ? EventCMD::SPAWN_ITEM : EventCMD::SPAWN_ALLY);
}
void ShowMergeMax(Vec3) {}

Vec3 TrashAnchor() { return {3.6f, -4.5f, 0}; }
void ShowPopUpAdsItem(Callback<> /*succ*/, Callback<> fail) { fail(); }
void ShowPopNotEnough(int, Callback<>, Callback<> actionBack, int) { actionBack(); }
void ShowTop(bool) {}

bool IsRewardedVideoAvailable(std::string_view) { return false; }
void ShowRewardedVideo(Callback<bool> done, std::string_view) { done(false); }

void ShowTutText(std::string_view) {}
void HideTutText() {}
void HandClick(Vec3) {}
void HandDrag(Vec3, Vec3) {}
void HideHand() {}
void ShowHintLine(Node* line, Vec3, Vec3) {
    if (line) line->SetActive(true);
}

}  // namespace cog::BoardLinks
