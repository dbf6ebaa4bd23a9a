/*
 * Passes the gear board's requests on to the battle, so that the board needs no reference to the
 * objects that serve them. Where a function depends on a live object, it looks that object up at
 * the call and has an answer for its absence: a default value, an immediate callback or no action.
 * Code that waits for a callback therefore gets its reply without a battle too.
 */
#include "game/flow/gears/board_links.h"

#include "core/manager_event.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "game/combat/arms/line_hint_merge.h"
#include "game/combat/input_event_spawn_item.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/battle/vfx.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/screens/tutorial.h"
#include "game/flow/screens/ui_game_play.h"
#include "game/flow/shop/shop_item_data.h"
#include "services/ads_controller.h"

namespace cog::BoardLinks {

namespace {
/// The shop strip's own place for the bin, right of the board's lowest rows.
constexpr std::string_view kStripTrashAnchor = "ShopStrip/Canvas/TrashAnchor";
}  // namespace

int Level() { return GamePlayManager::level; }
int WaveCurrent() { return GamePlayManager::waveCurrent; }
bool InitComplete() { return GamePlayManager::initComplete; }
std::vector<ShopItemData> GetSpawnGearRandom() { return GamePlayManager::GetSpawnGearRandom(); }
std::optional<ShopItemData> FrozenOffer() {
    const ShopItemData* offer = GamePlayManager::ins ? GamePlayManager::ins->GetGearFrezze() : nullptr;
    // The offer is copied out, so the caller does not depend on how long the battle keeps its own.
    return offer ? std::optional(*offer) : std::nullopt;
}

void CheckCollectionItem(int itemId) { GamePlayManager::CheckCollectionItem(itemId); }

void SpawnCoin(Vec3 from, int count, Action onFirst) {
    if (GamePlayManager::ins) {
        GamePlayManager::ins->SpawnCoin(from, std::move(onFirst), static_cast<float>(count));
    } else if (onFirst) {
        // Without a battle no coin lands, so the action runs at once and what the caller tied to
        // the landing still happens.
        onFirst();
    }
}

void RaiseSpawn(bool item, int id, int level, Vec3 position) {
    ManagerEvent::RaiseEvent(item ? EventCMD::SPAWN_ITEM : EventCMD::SPAWN_ALLY,
                             InputEventSpawnItem{.pos = position, .id = id, .level = level});
}

void ShowMergeMax(Vec3 position) {
    if (!Varn::Pool::ins) return;
    const Ref<Node> flash = Varn::Pool::ins->GetVfxMergeMax();
    if (!flash) return;
    // Moved first, so that the flash does not become visible at its earlier place.
    flash->SetPosition(position);
    flash->SetActive(true);
}

void FollowGameSpeed(const std::vector<Ref<ParticleEmitter>>& emitters) { Vfx::FollowGameSpeed(emitters); }

Vec3 TrashAnchor() {
    const Ref<UIGamePlay> screen = UIGamePlay::ins;
    // The screen's own marker comes first, then the strip's node, found by path; with neither, the
    // result is the world origin.
    const Ref<Node> anchor =
        screen && screen->posTrash ? screen->posTrash : Scenes::FindNode(kStripTrashAnchor);
    return anchor ? anchor->Position() : Vec3{};
}

// Without a battle screen nobody can answer a popup, so it counts as declined.
void ShowPopUpAdsItem(Callback<> succ, Callback<> fail) {
    if (!UIGamePlay::ins) return fail();
    UIGamePlay::ins->ShowPopUpAdsItem(std::move(succ), std::move(fail));
}

void ShowPopNotEnough(int type, Callback<> actionBuy, Callback<> actionBack, int coin) {
    // Without a screen the player counts as having gone back, and actionBuy is dropped.
    if (!UIGamePlay::ins) return actionBack();
    UIGamePlay::ins->ShowPopNotEnough(type, std::move(actionBuy), std::move(actionBack),
                                      static_cast<float>(coin));
}

void ShowTop(bool show) {
    if (UIGamePlay::ins) UIGamePlay::ins->ShowTop(show);
}

bool IsRewardedVideoAvailable(std::string_view placement) {
    return AdsController::instance && AdsController::instance->IsRewardedVideoAvailable(placement);
}

void ShowRewardedVideo(Callback<bool> done, std::string_view placement) {
    // Reports that no reward was earned, so the caller is not left waiting.
    if (!AdsController::instance) return done(false);
    AdsController::instance->ShowRewardedVideo(std::move(done), nullptr, placement);
}

void ShowTutText(std::string_view text) {
    // Without the tutorial overlay, this and the other overlay calls below do nothing.
    if (TutGameplay::ins) TutGameplay::ins->ShowTutText(text, 0);
}

void HideTutText() {
    if (TutGameplay::ins) TutGameplay::ins->HideTutText();
}

void HandClick(Vec3 position) {
    if (TutGameplay::ins) TutGameplay::ins->HandClick(position);
}

void HandDrag(Vec3 from, Vec3 to) {
    if (TutGameplay::ins) TutGameplay::ins->HandDrag(from, to);
}

void HideHand() {
    if (TutGameplay::ins) TutGameplay::ins->HideHand();
}

void ShowHintLine(Node* line, Vec3 from, Vec3 to) {
    if (!line) return;
    const Ref<LineHintMerge> hint = line->GetComponent<LineHintMerge>();
    // Both ends are moved before the line is updated and shown. A node that lacks the component or
    // either end is shown as it stands.
    if (hint && hint->pointA && hint->pointB) {
        hint->pointA->SetPosition(from);
        hint->pointB->SetPosition(to);
        hint->UpdateLine();
    }
    line->SetActive(true);
}

}  // namespace cog::BoardLinks
