/*
 * Carries a gear from touch to drop: HandleTouch picks a piece from the shop or the board, moves
 * it above the finger and, on release, has it merged, placed, swapped, sold or returned.
 * currentDragGear is the piece in hand; a shop piece stays there after the touch, because the
 * return slide and the coin and ad popups finish later and still read it. foundNewPos tells
 * FinishTouch whether a drop branch took charge; if not, the piece is sold or sent home.
 * gameFreeze blocks touches while a popup is open, and the popup's answer has to lift it.
 */
#include "core/manager_audio.h"
#include "engine/render/camera.h"
#include "engine/render/world/particle_emitter.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "game/data/battle_stats.h"
#include "game/data/save_game.h"
#include "game/flow/gears/board_links.h"
#include "game/flow/gears/gear_manager.h"
#include "game/flow/shop/gear_shop.h"

namespace cog::tolvane {

namespace {
constexpr float kReturnSeconds = 0.1f;
constexpr float kRateDelay = 0.15f;
constexpr float kUnfreezeAfterBuy = 0.5f;
// Longer than kReturnSeconds, so the board stays frozen until the piece has slid back into its
// slot.
constexpr float kUnfreezeAfterBack = 0.3f;
constexpr int kSaleCoins = 7;
// Highest level that still gets the merge mark. A support doubles its level on a merge, so
// starting from 1 it qualifies at 1, 2 and 4 but not at 8.
constexpr int kSupportMergeable = 7;
constexpr int kItemMergeable = 2;
/// Steps in which the tutorial means the offered piece, and steps in which Battle is all that is asked.
constexpr std::array kOfferSteps{GearShop::DRAG_FIRST_SUPPORT, GearShop::DRAG_SECOND_SUPPORT,
                                 GearShop::MERGE_SUPPORT};
constexpr std::array kBattleSteps{GearShop::FIRST_BATTLE, GearShop::SECOND_BATTLE};

float PlanarDistance(Vec2 a, Vec2 b) { return Distance(a, b); }

// With the finger on a knot, the held piece lies exactly the drop distance from the next knot up (the knot
// spacing less the hold height); the margin keeps rounding, which differs with the screen's shape, from
// handing it that farther knot.
constexpr float kDropReach = GearManager::kDropDistance - 1e-3f;

void RaiseLayer(const Ref<GearBase>& piece, bool raise) {
    if (const Ref<GearItem> troop = piece.As<GearItem>()) {
        troop->RaiseLayer(raise);
    } else if (const Ref<SupportGear> support = piece->GetComponent<SupportGear>()) {
        support->RaiseLayer(raise);
    }
}

int SupportLevel(const GearBase& piece) {
    const Ref<SupportGear> support = piece.GetComponent<SupportGear>();
    return support ? support->level : 0;
}

int ItemLevel(const GearBase& piece) {
    const auto* troop = dynamic_cast<const GearItem*>(&piece);
    return troop ? troop->level : 0;
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}
}  // namespace

// Touch.

void GearManager::HandleTouch(const Touch& touch) {
    const Ref<GearShop> shop = GearShop::instance;
    // Over the interface the phase does not matter: unless the game is frozen, a piece in hand
    // goes home at once, even after gameStart, which is tested further down.
    if (IsPointerOverUIObject(touch.position)) {
        if (!Holding() || gameFreeze) return;
        CheckCanMerge(false);
        if (currentDragGear->isFromShop) {
            ReturnToSlot();
        } else {
            PutBack();
            currentDragGear = nullptr;
        }
        if (shop) {
            shop->HideButton(false);
            shop->PreventDrag(false);
        }
        if (imgHover) imgHover->SetActive(false);
        TrashHint(false);
        return;
    }
    if (gameStart || gameFreeze) return;
    const Vec3 world = Camera::ScreenToWorld(touch.position);
    switch (touch.phase) {
        case TouchPhase::Ended:
            if (!shop || !shop->clickOnButton) FinishTouch(world);
            break;
        case TouchPhase::Began:
            if (!currentDragGear) BeginTouch(world);
            break;
        case TouchPhase::Moved:
            if (Holding()) MoveTouch(world);
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Canceled: break;
    }
}

// Shop pieces are searched before board pieces. A locked gear, one with isInTut set, or a shop
// that is not readyToPick leaves currentDragGear empty; having no shop at all does not prevent the
// pick.
void GearManager::BeginTouch(Vec3 worldMousePosition) {
    mouseDown = true;
    gear = checkGearClick(storeGears, worldMousePosition);
    if (!gear) gear = checkGearClick(activeGears, worldMousePosition);
    const Ref<GearShop> shop = GearShop::instance;
    if (!gear || gear->isLockItem || (shop && !shop->readyToPick)) return;
    if (gear->isInTut) return;
    currentDragGear = gear;
    currentDragGear->isPlaced = false;
    // The range shows once the drag moves, a frame or more from now.
    if (const Ref<GearItem> troop = gear.As<GearItem>()) troop->WarmRange();
    if (InTutorial() && shop) shop->ShowTut(false);
    ManagerAudio::PlaySound(ManagerAudio::Data().Pick);
    if (shop) {
        shop->HideButton(true);
        shop->PreventDrag(true);
    }
    RaiseLayer(currentDragGear, true);
    if (currentDragGear->type == GearBase::Type::Item || currentDragGear->type == GearBase::Type::Support) {
        CheckCanMerge(true);
    }
    // PutBack returns the piece to this point, so it has to be read before MoveTouch lifts the
    // piece. The piece also leaves activeGears for the drag, so a way back to the board has to add
    // it again, as PutBack and the swap in DropOnTakenKnot do.
    dragGearStartPosition = currentDragGear->node().Position();
    std::erase(activeGears, currentDragGear);
}

void GearManager::MoveTouch(Vec3 worldMousePosition) {
    const Ref<GearBase> held = currentDragGear;
    if (!held->isFromShop && !InTutorial()) TrashHint(true);
    if (!held->isDragging) {
        held->isDragging = true;
        if (const Ref<GearItem> troop = held.As<GearItem>()) {
            troop->UpdatePercent(troop->baseFill, true);
            if (held->type == GearBase::Type::Item) troop->ShowRange(true);
        } else if (const Ref<SupportGear> support = held->GetComponent<SupportGear>()) {
            support->UpdateInfo();
        }
    }
    // Measures from where the last move left the piece, since the new position is set below. The
    // loop has no break, so of several knots within reach the last in poolKnots gets the marker.
    for (const Ref<GearKnot>& knot : poolKnots) {
        if (!knot || !knot->node().IsActiveInScene()) continue;
        if (PlanarDistance(Vec2(knot->node().Position()), held->PlanarPosition()) > kHoverDistance) continue;
        if (imgHover) {
            imgHover->SetActive(true);
            imgHover->SetPosition(Vec2(knot->node().Position()));
        }
    }
    const Vec3 at = held->node().Position();
    held->node().SetPosition(Vec3(worldMousePosition.x, worldMousePosition.y + kHoldAboveFinger, at.z));
}

Ref<GearBase> GearManager::checkGearClick(const std::vector<Ref<GearBase>>& list,
                                          Vec3 worldMousePosition) const {
    for (const Ref<GearBase>& piece : list) {
        if (piece && piece->node().IsActiveInScene() && piece->containPoint(worldMousePosition)) return piece;
    }
    return nullptr;
}

bool GearManager::IsPointerOverUIObject(Vec2 screenPosition) { return Ui::IsPointerOverUi(screenPosition); }

// Shows or hides the merge mark on board pieces that match the one in hand: supports by level,
// items by id and level. The marks are found by comparing with currentDragGear, so HandleTouch and
// FinishTouch clear them before the piece is let go or changed.
void GearManager::CheckCanMerge(bool check) {
    const Ref<GearBase> held = currentDragGear;
    if (!held) return;
    for (const Ref<GearBase>& piece : listGearsOnBoad) {
        if (!piece || piece == held || piece->type != held->type) continue;
        if (held->type == GearBase::Type::Support) {
            const int level = SupportLevel(*piece);
            if (level == SupportLevel(*held) && level <= kSupportMergeable) piece->ShowCanMerge(check);
        } else if (held->type == GearBase::Type::Item) {
            const int level = ItemLevel(*piece);
            if (piece->id == held->id && level == ItemLevel(*held) && level <= kItemMergeable) {
                piece->ShowCanMerge(check);
            }
        }
    }
}

void GearManager::TrashHint(bool hint) {
    if (trashInfo) trashInfo->SetActive(hint);
    if (trashRenderer) trashRenderer->sprite = hint ? trashOpen : trashClose;
}

void GearManager::UnFreeze() { gameFreeze = false; }

// Slides the held piece to its shop slot, hides it and then runs afterwards. A second call for a
// piece already on its way is dropped together with its callback, and so is a call with nothing in
// hand. Without a hiddenItem to slide to, the whole ending runs at once, inside this call.
void GearManager::ReturnToSlot(Action afterwards) {
    const Ref<GearBase> piece = currentDragGear;
    const Ref<GearShop> shop = GearShop::instance;
    if (!piece || piece == returning_) return;
    returning_ = piece;
    const auto finish = [this, piece, afterwards] {
        if (piece) {
            RaiseLayer(piece, false);
            piece->node().SetPosition(kParked);
        }
        if (GearShop::instance) GearShop::instance->ReturnHiddenItem();
        if (piece) piece->SetActive(false);
        if (currentDragGear == piece) currentDragGear = nullptr;
        returning_ = nullptr;
        if (imgHover) imgHover->SetActive(false);
        if (afterwards) afterwards();
    };
    if (!shop || !shop->hiddenItem) {
        finish();
        return;
    }
    Tween::Move(piece->node(), shop->hiddenItem->node().Position(), kReturnSeconds)
        .OnComplete({this, finish});
}

// Sends the held piece back to where the drag began and links the groups again. It leaves
// currentDragGear set, so the caller has to clear it afterwards.
void GearManager::PutBack() {
    const Ref<GearBase> piece = currentDragGear;
    RaiseLayer(piece, false);
    piece->node().SetPosition(dragGearStartPosition);
    piece->isPlaced = true;
    std::erase(storeGears, piece);
    if (!Contains(activeGears, piece)) activeGears.push_back(piece);
    findConnectedGears();
    CallLater("DelayUpdate", kRateDelay, [this] { DelayUpdate(); });
}

// Drop.

void GearManager::FinishTouch(Vec3 /*finishTouchPos*/) {
    const Ref<GearShop> shop = GearShop::instance;
    if (!gameStart && shop) shop->HideButton(false);
    if (!Holding()) return;
    const Ref<GearBase> held = currentDragGear;
    if (!held->isFromShop) held->isPlaced = true;
    ManagerAudio::PlaySound(ManagerAudio::Data().Drop);
    CheckCanMerge(false);
    if (const Ref<GearItem> troop = held.As<GearItem>(); troop && held->type == GearBase::Type::Item) {
        troop->ShowRange(false);
    }
    held->isDragging = false;
    // The drop is judged from the piece, which hangs kHoldAboveFinger above the finger, and not
    // from the touch position; that is why the parameter goes unused.
    const Vec2 at = held->PlanarPosition();
    foundNewPos = false;

    if (const Ref<GearKnot> dropKnot = FreeKnotNear(at)) {
        const Ref<GearBase> other = GearOnKnot(dropKnot);
        // A refusal leaves foundNewPos false, so the piece falls through to DropOffTheKnots and
        // goes home. A frozen gear on the knot refuses in the same way.
        if (TutorialRefuses(*held, other != nullptr) || (other && other->isFreezed)) {
            foundNewPos = false;
        } else if (other) {
            DropOnTakenKnot(held, dropKnot, other);
        } else {
            DropOnFreeKnot(held, dropKnot);
        }
    }
    if (!foundNewPos) DropOffTheKnots(held, at);

    // A board piece is let go here if the drop has not done so already. A shop piece has to stay
    // in hand, since a slide or popup started above may still need it.
    if (currentDragGear && !currentDragGear->isFromShop) {
        currentDragGear->isPlaced = true;
        currentDragGear = nullptr;
    }
    if (shop) shop->PreventDrag(false);
    if (imgHover) imgHover->SetActive(false);
    TrashHint(false);
    findConnectedGears();
    CallLater("DelayUpdate", kRateDelay, [this] { DelayUpdate(); });
}

// Takes the first knot in pool order within reach, not the nearest. A knot that is not isOccupied
// may still carry a gear, so FinishTouch asks GearOnKnot about the result.
Ref<GearKnot> GearManager::FreeKnotNear(Vec2 at) const {
    for (const Ref<GearKnot>& knot : poolKnots) {
        if (knot && knot->node().IsActiveInScene() && !knot->isOccupied &&
            PlanarDistance(Vec2(knot->node().Position()), at) <= kDropReach) {
            return knot;
        }
    }
    return nullptr;
}

bool GearManager::TutorialRefuses(const GearBase& held, bool knotTaken) const {
    // A step that asks for the offered piece sends a board piece back, and a battle step lets no piece onto
    // a taken knot.
    return InTutorial() && ((!held.isFromShop && Contains(kOfferSteps, tutIndex)) ||
                            (knotTaken && Contains(kBattleSteps, tutIndex)));
}

// Claims the drop first and gives the claim back only for a rotator or locked gear that cannot be
// merged with. Another shop piece that cannot merge is sent home here with the claim kept, so
// DropOffTheKnots does not handle it a second time.
void GearManager::DropOnTakenKnot(const Ref<GearBase>& held, const Ref<GearKnot>& dropKnot,
                                  const Ref<GearBase>& other) {
    foundNewPos = true;
    if (InTutorial()) {
        if (tutIndex < GearShop::MERGE_SUPPORT) {
            PlaceGear(dropKnot, false, false, nullptr);
        } else {
            MergeTut();
        }
    } else if (held->canMerge(*other)) {
        DropToMerge(held, other);
    } else if (other->type == GearBase::Type::Rotator || other->isLockItem) {
        foundNewPos = false;
    } else if (held->isFromShop) {
        ReturnToSlot();
    } else if (held->currentKnot) {
        // Two board pieces change places.
        const Ref<GearKnot> formerKnot = held->currentKnot;
        // BeginTouch took the piece out of activeGears, so it is added again. formerKnot is read
        // before either gear moves, so that other receives the knot held came from.
        activeGears.push_back(held);
        held->attactTo(dropKnot);
        other->attactTo(formerKnot);
        RaiseLayer(held, false);
        RaiseLayer(other, false);
        currentDragGear = nullptr;
    }
}

// The tests run in this order: an ad piece asks for a video and skips the coin test, a shop piece
// dearer than the balance opens the coin popup, and the rest merge now. A balance equal to the
// price is enough, so 30 coins pay for a price of 30.
void GearManager::DropToMerge(const Ref<GearBase>& held, const Ref<GearBase>& other) {
    if (held->isAdsItem) {
        gameFreeze = true;
        BoardLinks::ShowPopUpAdsItem({this, [this, other] { MergeByAd(other); }},
                                     {this, [this] { DeclineAdPiece(); }});
        return;
    }
    if (held->isFromShop && StatCurrencyInGame::COIN() < static_cast<float>(held->refPrice)) {
        // The popup may sell the coins that the offer lacks, and the merge then goes ahead.
        mergePause = true;
        gameFreeze = true;
        BoardLinks::ShowPopNotEnough(0, {this, [this, other] { MergeAfterBuying(other); }},
                                     {this,
                                      [this] {
                                          mergePause = false;
                                          ReturnToSlot();
                                          CallLater("UnFreeze", kUnfreezeAfterBack, [this] { UnFreeze(); });
                                      }},
                                     held->refPrice);
        return;
    }
    MergeNow(other);
}

// Runs from the coin popup, long after FinishTouch has linked the groups and returned. The links
// and the stats therefore have to be brought up to date here, once the held piece is used up.
void GearManager::MergeAfterBuying(const Ref<GearBase>& other) {
    ManagerAudio::PlaySound(ManagerAudio::Data().Merge);
    CountMerge();
    MergeIt(other);
    if (other) PlayMergeParticle(*other);
    mergePause = false;
    findConnectedGears();
    UpdateStat();
    CallLater("UnFreeze", kUnfreezeAfterBuy, [this] { UnFreeze(); });
}

void GearManager::DropOnFreeKnot(const Ref<GearBase>& held, const Ref<GearKnot>& dropKnot) {
    // Set before a popup opens, because FinishTouch tests it as soon as this returns and would
    // otherwise send the piece home before the player has answered.
    foundNewPos = true;
    if (!held->isAdsItem) {
        ExecuteOnEmptyKnot(dropKnot, false);
        return;
    }
    gameFreeze = true;
    BoardLinks::ShowPopUpAdsItem({this, [this, dropKnot] { PlaceByAd(dropKnot); }},
                                 {this, [this] { DeclineAdPiece(); }});
}

// The freeze is lifted in the callback, so no new drag can begin until the piece is back in its
// slot.
void GearManager::DeclineAdPiece() {
    ReturnToSlot([this] {
        foundNewPos = false;
        gameFreeze = false;
    });
}

// A sale needs a board piece on a knot, an active bin within kTrashDistance and no tutorial; a
// shop piece dropped on the bin just returns to its slot. Apart from a sale, mergePause leaves the
// piece where it is, because the coin popup still has to decide on it.
void GearManager::DropOffTheKnots(const Ref<GearBase>& held, Vec2 at) {
    const bool overBin = trashBin && trashBin->IsActiveInScene() &&
                         PlanarDistance(Vec2(trashBin->Position()), at) <= kTrashDistance;
    if (!held->isFromShop && held->currentKnot && overBin && !InTutorial()) {
        Sell();
    } else if (!mergePause) {
        if (held->isFromShop) {
            RaiseLayer(held, false);
            ReturnToSlot();
        } else {
            PutBack();
        }
    }
}

void GearManager::TrashConsume() {
    StatCurrencyInGame::SetCOIN(StatCurrencyInGame::COIN() + static_cast<float>(trashPrice));
}

void GearManager::Sell() {
    const Ref<GearBase> held = currentDragGear;
    const Vec3 from = trashRenderer ? trashRenderer->node().Position() : trashBin->Position();
    // The money comes from TrashConsume, called back by SpawnCoin: trashPrice is what the player
    // earns, while kSaleCoins is only the count handed to SpawnCoin. The callback tests its Ref to
    // the board before paying.
    BoardLinks::SpawnCoin(from, kSaleCoins, [board = Ref<GearManager>(this)] {
        if (board) board->TrashConsume();
    });
    held->node().SetPosition(kParked);
    held->currentKnot = nullptr;
    foundNewPos = true;
    std::erase(listGearsOnBoad, held);
    // The effect lists have to drop the piece as well, or they would go on naming a gear that is
    // back in its pool.
    if (GearEffectManager::Instance) {
        if (const Ref<GearItem> troop = held.As<GearItem>())
            std::erase(GearEffectManager::Instance->activeTroops, troop);
        if (const Ref<SupportGear> support = held->GetComponent<SupportGear>()) {
            std::erase(GearEffectManager::Instance->connectedSupportGears, support);
        }
    }
    // A sold piece goes back to its pool, where a later offer may take it.
    held->SetActive(false);
    currentDragGear = nullptr;
    if (imgHover) imgHover->SetActive(false);
}

// The coin test comes before the tutorial branch, so a shop piece that is too dear opens the popup
// there too. Past SECOND_BATTLE the tutorial runs MergeTut instead of placing the piece; up to
// that step the piece is placed, but with afterUpdate forced to false.
void GearManager::ExecuteOnEmptyKnot(const Ref<GearKnot>& knot, bool afterUpdate) {
    const Ref<GearBase> held = currentDragGear;
    if (!held) return;
    if (held->isFromShop && StatCurrencyInGame::COIN() < static_cast<float>(held->refPrice)) {
        gameFreeze = true;
        BoardLinks::ShowPopNotEnough(0,
                                     {this,
                                      [this, knot] {
                                          PlaceGear(knot, true, true, nullptr);
                                          CallLater("UnFreeze", kUnfreezeAfterBuy, [this] { UnFreeze(); });
                                      }},
                                     {this,
                                      [this] {
                                          ReturnToSlot();
                                          CallLater("UnFreeze", kUnfreezeAfterBack, [this] { UnFreeze(); });
                                      }},
                                     held->refPrice);
        return;
    }
    if (InTutorial()) {
        if (tutIndex > GearShop::SECOND_BATTLE) {
            MergeTut();
            return;
        }
        afterUpdate = false;
    }
    PlaceGear(knot, false, afterUpdate, nullptr);
}

// Raises other and uses up the held piece; other must not be null. A shop piece is paid for here,
// while joining two board pieces is free. The local Ref keeps naming the held piece when Spend
// empties currentDragGear.
void GearManager::MergeNow(const Ref<GearBase>& other) {
    const Ref<GearBase> held = currentDragGear;
    ManagerAudio::PlaySound(ManagerAudio::Data().Merge);
    if (other->type == GearBase::Type::Item) {
        if (const Ref<GearItem> troop = other.As<GearItem>()) troop->LevelUp();
    } else {
        other->nextLevel(1, true);
        if (const Ref<SupportGear> support = other->GetComponent<SupportGear>()) support->LevelUp();
    }
    if (held->isFromShop) {
        StatCurrencyInGame::SetCOIN(StatCurrencyInGame::COIN() - static_cast<float>(held->refPrice));
    }
    Spend(held);
    CountMerge();
    PlayMergeParticle(*other);
}

void GearManager::MergeIt(const Ref<GearBase>& otherGear) {
    if (!otherGear) return;
    otherGear->nextLevel(1, true);
    if (otherGear->type == GearBase::Type::Item) {
        if (const Ref<GearItem> troop = otherGear.As<GearItem>()) troop->LevelUp();
    } else if (otherGear->type == GearBase::Type::Support) {
        if (const Ref<SupportGear> support = otherGear->GetComponent<SupportGear>()) support->LevelUp();
    }
    if (currentDragGear) Spend(currentDragGear);
}

// Takes a used-up piece out of play. It has to leave the board, drag, shop and effect lists alike,
// since a list that kept it would go on treating an inactive gear as present.
void GearManager::Spend(const Ref<GearBase>& piece) {
    std::erase(listGearsOnBoad, piece);
    std::erase(activeGears, piece);
    std::erase(storeGears, piece);
    std::erase(listGearPrepare, Ref<Node>(&piece->node()));
    if (GearEffectManager::Instance) {
        if (const Ref<GearItem> troop = piece.As<GearItem>())
            std::erase(GearEffectManager::Instance->activeTroops, troop);
        if (const Ref<SupportGear> support = piece->GetComponent<SupportGear>()) {
            std::erase(GearEffectManager::Instance->connectedSupportGears, support);
        }
    }
    piece->currentKnot = nullptr;
    piece->SetActive(false);
    // Keep this last: MergeIt passes currentDragGear itself by reference, so clearing the member
    // also empties piece, and nothing after it could use the parameter.
    if (currentDragGear == piece) currentDragGear = nullptr;
}

void GearManager::CountMerge() {
    Varn::SaveGame::dataMision.AddMisionWeekly(WeeklyMission::kBoardMerges, 1);
    Varn::SaveGame::dataMision.AddMisionDaily(DailyMission::kBoardMerges, 1);
    Varn::SaveGame::dataCollection.AddChallengeVal(ChallengeId::kBoardMerges, 1);
}

void GearManager::PlayMergeParticle(const GearBase& at) {
    if (!mergeParticle) return;
    mergeParticle->node().SetPosition(Vec2(at.node().Position()));
    mergeParticle->Stop();
    mergeParticle->Clear();
    mergeParticle->Play();
}

// Merges an ad piece once a video has been rewarded. With no video or no reward the piece slides
// back, and the freeze ends with the slide. The answer arrives later, so the held piece and other
// are tested again at that point.
void GearManager::MergeByAd(const Ref<GearBase>& other) {
    const auto giveUp = [this] {
        ReturnToSlot([this] {
            gameFreeze = false;
            foundNewPos = false;
            isWatchingAds = false;
        });
    };
    if (!BoardLinks::IsRewardedVideoAvailable("UseAdsItem")) {
        ReturnToSlot([this] {
            gameFreeze = false;
            foundNewPos = false;
        });
        return;
    }
    isWatchingAds = true;
    BoardLinks::ShowRewardedVideo({this,
                                   [this, other, giveUp](bool rewarded) {
                                       if (!rewarded || !currentDragGear || !other) return giveUp();
                                       gameFreeze = false;
                                       isWatchingAds = false;
                                       // MergeNow charges refPrice for a shop piece, so it is
                                       // zeroed first and the video is the whole payment.
                                       currentDragGear->refPrice = 0;
                                       currentDragGear->isAdsItem = false;
                                       MergeNow(other);
                                       findConnectedGears();
                                       UpdateStat();
                                   }},
                                  "UseAdsItem");
}

void GearManager::PlaceByAd(const Ref<GearKnot>& knot) {
    const auto giveUp = [this] {
        ReturnToSlot([this] {
            gameFreeze = false;
            foundNewPos = false;
            isWatchingAds = false;
        });
    };
    if (!BoardLinks::IsRewardedVideoAvailable("UseItemAds")) return giveUp();
    isWatchingAds = true;
    BoardLinks::ShowRewardedVideo({this,
                                   [this, knot, giveUp](bool rewarded) {
                                       if (!rewarded || !currentDragGear) return giveUp();
                                       gameFreeze = false;
                                       isWatchingAds = false;
                                       currentDragGear->isAdsItem = false;
                                       // ExecuteOnEmptyKnot tests the price again; at 0 even an
                                       // empty balance passes, so no coin popup follows the video.
                                       currentDragGear->refPrice = 0;
                                       ExecuteOnEmptyKnot(knot, true);
                                   }},
                                  "UseItemAds");
}

}  // namespace cog::tolvane
