/// What the gear board and the shop strip ask of the rest of the battle: its state, its screen, its ads, its
/// pools and its tutorial overlay. Each answer is a plain value or a call, so the board's own logic reads the
/// same whichever object serves it.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "game/flow/shop/shop_item_data.h"

namespace cog {

class Node;
class ParticleEmitter;

namespace BoardLinks {

// The battle.
/// The chapter being played.
int Level();
int WaveCurrent();
/// Whether the board and the hero are ready for touches.
bool InitComplete();
/// A new roll of shop offers; each roll counts towards the reroll tables' roll count.
std::vector<ShopItemData> GetSpawnGearRandom();
/// The frozen gear that the battle stands beside the motor at the board's build, if any.
std::optional<ShopItemData> FrozenOffer();
/// Counts the item as seen in the collection.
void CheckCollectionItem(int itemId);
/// Flies `count` coins from a world point to the coin counter; `onFirst` runs when the first arrives.
void SpawnCoin(Vec3 from, int count, Action onFirst);
/// A unit (`item` false) or an item attack leaves the gear at `position`.
void RaiseSpawn(bool item, int id, int level, Vec3 position);
/// The flash of a gear that reaches its highest level.
void ShowMergeMax(Vec3 position);
/// Runs the emitters on battle time, as every effect of the battle does, so that a pause holds them.
void FollowGameSpeed(const std::vector<Ref<ParticleEmitter>>& emitters);

// The battle screen.
/// Where the trash bin stands on the screen, in the world.
Vec3 TrashAnchor();
void ShowPopUpAdsItem(Callback<> succ, Callback<> fail);
void ShowPopNotEnough(int type, Callback<> actionBuy, Callback<> actionBack, int coin);
void ShowTop(bool show);

// Rewarded ads. `done` runs once, with whether the reward was earned.
bool IsRewardedVideoAvailable(std::string_view placement);
void ShowRewardedVideo(Callback<bool> done, std::string_view placement);

// The tutorial overlay.
void ShowTutText(std::string_view text);
void HideTutText();
void HandClick(Vec3 position);
void HandDrag(Vec3 from, Vec3 to);
void HideHand();
/// The dashed hint line, shown between two world points.
void ShowHintLine(Node* line, Vec3 from, Vec3 to);

}  // namespace BoardLinks
}  // namespace cog
