/*
 * Takes the gear board through a wave and back, links neighbouring gears, refreshes their stats
 * and scripts the tutorial. findConnectedGears rebuilds the sides and chains of the gears, and
 * UpdateStat has the pieces act on them, so links come before stats. StartGame slides the board to
 * its wave height and sets gameStart; EndWave clears it and starts the timers that lead through
 * DelayShop to DelayReveal. The tutorial methods share tutIndex as the current step and address
 * knots by index in poolKnots.
 */
#include "core/ez.h"
#include "core/manager_event.h"
#include "engine/render/world/particle_emitter.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/data/battle_stats.h"
#include "game/data/save_game.h"
#include "game/flow/gears/gear_manager.h"
#include "game/flow/shop/gear_shop.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog::tolvane {

namespace {
constexpr float kSlideIntoWave = 0.5f;
constexpr float kShopAfterWave = 1.5f;
constexpr float kSlideBack = 1;
constexpr float kRevealAfterShop = 1.5f;
constexpr float kPulseScale = 1.4f;
constexpr float kPulseSeconds = 0.5f;
constexpr int kTutorialSupport = 1;
// These three lists hold indices into poolKnots. kOpenKnots is the other two together plus 9, so a
// knot added to either of them belongs there too, or FixedTut covers it with a stone.
constexpr std::array kPulsingKnots{5, 8, 10, 13};
constexpr std::array kOpenKnots{4, 5, 6, 8, 9, 10, 12, 13, 14};
constexpr std::array kFixedKnots{4, 6, 12, 14};

// The neighbour scan dereferences currentKnot only after this test. A frozen piece fails it, so
// thawing one calls for a new scan, as in FreezeCallback.
bool Linkable(const GearBase& piece) {
    return piece.node().IsActiveInScene() && !piece.isFreezed && piece.currentKnot;
}
}  // namespace

// Turning.

void GearManager::updateGear() {
    for (const Ref<GearBase>& piece : activeGears) {
        if (piece) piece->turningThisFrame = false;
    }
    const float dt = Ez::TimeMod();
    // The index and the copied reference keep this loop valid even if rotate changes
    // activeRotators; an iterator could dangle.
    for (std::size_t i = 0; i < activeRotators.size(); ++i) {
        if (const Ref<GearRotator> motor = activeRotators[i]) motor->rotate(dt);
    }
}

// The order of the passes counts: the first two set the sides and fill chain with direct
// neighbours, and the last replaces chain with the group that CollectGroup gathers.
void GearManager::findConnectedGears() {
    for (const Ref<GearBase>& piece : activeGears) findConnectedGears(piece);
    for (const Ref<GearRotator>& motor : activeRotators) findConnectedGears(motor);
    for (const Ref<GearBase>& piece : activeGears) findChain(piece);
}

// Rows grow downwards and columns to the right. For a gear at row 1, column 1, the one at row 1,
// column 0 is left and the one at row 2, column 1 is bottom; row 2, column 2 is diagonal and
// ignored. Each match is written on both pieces.
void GearManager::findConnectedGears(const Ref<GearBase>& gear) {
    if (!gear) return;
    gear->topGear = gear->botGear = gear->leftGear = gear->rightGear = nullptr;
    gear->chain.clear();
    if (!gear->currentKnot) return;
    const GearKnot& mine = *gear->currentKnot;
    for (const Ref<GearBase>& other : activeGears) {
        if (!other || other == gear || !Linkable(*other)) continue;
        const GearKnot& theirs = *other->currentKnot;
        bool linked = true;
        if (theirs.row == mine.row && theirs.column == mine.column - 1) {
            gear->leftGear = other;
            other->rightGear = gear;
        } else if (theirs.row == mine.row && theirs.column == mine.column + 1) {
            gear->rightGear = other;
            other->leftGear = gear;
        } else if (theirs.column == mine.column && theirs.row == mine.row + 1) {
            gear->botGear = other;
            other->topGear = gear;
        } else if (theirs.column == mine.column && theirs.row == mine.row - 1) {
            gear->topGear = other;
            other->botGear = gear;
        } else {
            linked = false;
        }
        if (linked && gear->isPlaced && std::ranges::find(gear->chain, other) == gear->chain.end()) {
            gear->chain.push_back(other);
        }
    }
}

void GearManager::findChain(const Ref<GearBase>& gear) {
    if (!gear) return;
    std::vector<Ref<GearBase>> group;
    CollectGroup(gear, group);
    gear->chain = std::move(group);
}

// Supports are checked at once, while troops only queue a check for 0.1 s later. FillRate then
// reads the level and beAlone of supports that have already had their turn.
void GearManager::UpdateStat() {
    for (const Ref<GearBase>& piece : listGearsOnBoad) {
        if (!piece || piece->type != GearBase::Type::Support) continue;
        if (const Ref<SupportGear> support = piece->GetComponent<SupportGear>()) support->CheckStatus();
    }
    for (const Ref<GearBase>& piece : listGearsOnBoad) {
        if (!piece || !piece->node().IsActiveInScene()) continue;
        if (const Ref<GearItem> troop = piece.As<GearItem>()) troop->RecheckStatus();
    }
}

void GearManager::DelayUpdate() { UpdateStat(); }

// The wave cycle.

void GearManager::StartGame() {
    if (trashRenderer) ComponentExtension::SetActive(trashRenderer.Get(), false);
    for (const Ref<GearBase>& piece : listGearsOnBoad) {
        if (piece) piece->ShowPercent(false);
    }
    // gameStart is raised before the event, so listeners to START_WAVE already see a running wave.
    // With a board, both wait for the slide to end.
    const auto begin = [this] {
        gameStart = true;
        ManagerEvent::RaiseEvent(EventCMD::START_WAVE);
    };
    if (!gameBoard) return begin();
    Tween::LocalMoveY(*gameBoard, boardPosY, kSlideIntoWave).OnComplete({this, begin});
}

// The way back takes about 3 s: DelayShop runs after 1.5 s and slides the board for 1 s, and
// DelayReveal follows 1.5 s after DelayShop, half a second after the board has landed.
void GearManager::EndWave() {
    gameStart = false;
    if (!InTutorial()) waitForNextTurn = true;
    for (const Ref<GearBase>& piece : listGearsOnBoad) {
        if (piece) piece->ShowPercent(true);
    }
    if (GearEffectManager::Instance) GearEffectManager::Instance->ResetFill();
    CallLater("DelayShop", kShopAfterWave, [this] { DelayShop(); });
}

void GearManager::DelayShop() {
    const auto arrived = [this] {
        if (!InTutorial() && trashRenderer) ComponentExtension::SetActive(trashRenderer.Get(), true);
        for (const Ref<GearItem>& troop : poolGearItem) {
            if (troop) troop->HoldWave();
        }
    };
    if (gameBoard) {
        Tween::LocalMoveY(*gameBoard, kShopHeight, kSlideBack).OnComplete({this, arrived});
    } else {
        arrived();
    }
    CallLater("DelayReveal", kRevealAfterShop, [this] { DelayReveal(); });
}

void GearManager::DelayReveal() {
    if (GearShop::instance) GearShop::instance->Reveal();
    RenewSpecial();
}

// Undoes what GearItem::spawnItem does to a special unit after its single spawn. While doOnce is
// set, nextLevel returns at once and the piece neither counts turns nor spawns.
void GearManager::RenewSpecial() {
    if (!GearEffectManager::Instance) return;
    for (const Ref<GearItem>& troop : GearEffectManager::Instance->activeTroops) {
        if (!troop || troop->type != GearBase::Type::UnitSpecial) continue;
        troop->doOnce = false;
        if (troop->gearLock) troop->gearLock->SetActive(false);
        if (troop->textSprite) troop->textSprite->SetActive(true);
    }
}

void GearManager::Win() {
    gameStart = false;
    for (const Ref<GearBase>& piece : listGearsOnBoad) {
        if (piece) piece->ShowPercent(true);
    }
    if (GearEffectManager::Instance) GearEffectManager::Instance->ResetFill();
}

// The result is the highest touchPoint of a single Unit piece, not a number of pieces: units with
// 1, 3 and 2 contacts give 3. Without units it is 0, and special units are left out.
int GearManager::GetUnitGearCount() const {
    int most = 0;
    for (const Ref<GearBase>& piece : listGearsOnBoad) {
        if (!piece || piece->type != GearBase::Type::Unit) continue;
        if (const Ref<GearItem> troop = piece.As<GearItem>()) most = std::max(most, troop->touchPoint);
    }
    return most;
}

// The tutorial board.

Ref<GearKnot> GearManager::TutorialKnot(const Ref<GearKnot>& dropped) {
    const Ref<GearShop> shop = GearShop::instance;
    if (shop) shop->ShowTut(false);
    // In the four scripted steps the piece goes to a set knot wherever it was dropped. At other
    // steps fixed stays -1, which the range test below catches along with a board that has too few
    // knots.
    int fixed = -1;
    switch (tutIndex) {
        case GearShop::DRAG_ONE_GEAR: fixed = 13; break;
        case GearShop::DRAG_FIRST_SUPPORT: fixed = 12; break;
        case GearShop::DRAG_SECOND_SUPPORT: fixed = 18; break;
        case GearShop::MOVE_SUPPORT: fixed = 17; break;
        default: break;
    }
    if (fixed < 0 || fixed >= std::ssize(poolKnots)) {
        if (shop && shop->btnBattle) ComponentExtension::SetActive(shop->btnBattle.Get(), true);
        return dropped;
    }
    // This tests the step just finished, so it has to come before tutIndex moves on.
    if (tutIndex == GearShop::DRAG_SECOND_SUPPORT && currentDragGear) currentDragGear->isInTut = true;
    tutIndex += 1;
    if (shop) shop->ShowTut(true);
    return poolKnots[static_cast<std::size_t>(fixed)];
}

// The target is the second entry of listGearsOnBoad, not the gear under the finger, so the order
// in which pieces join that list matters. The held piece is paid for and spent even if no support
// is found there.
void GearManager::MergeTut() {
    const Ref<GearBase> held = currentDragGear;
    if (listGearsOnBoad.size() > kTutorialSupport) {
        const Ref<GearBase> target = listGearsOnBoad[kTutorialSupport];
        if (const Ref<SupportGear> support = target ? target->GetComponent<SupportGear>() : nullptr) {
            support->LevelUp();
            PlayMergeParticle(*target);
        }
    }
    if (held) {
        StatCurrencyInGame::SetCOIN(StatCurrencyInGame::COIN() - static_cast<float>(held->refPrice));
        Spend(held);
    }
    currentDragGear = nullptr;
    findConnectedGears();
    UpdateStat();
    tutIndex += 1;
    if (GearShop::instance) GearShop::instance->ShowTut(true);
}

void GearManager::DisableGearTut() {
    for (const Ref<GearBase>& piece : listGearsOnBoad) {
        if (piece) piece->isInTut = true;
    }
}

void GearManager::ReleaseGear() {
    if (const Ref<GearEffectManager> effects = GearEffectManager::Instance) {
        for (const Ref<GearItem>& troop : effects->activeTroops) {
            if (troop) troop->isInTut = false;
        }
        for (const Ref<SupportGear>& support : effects->connectedSupportGears) {
            if (!support) continue;
            support->isInTut = false;
            // The body carries the lock that a finger tests.
            if (support->gearBase) support->gearBase->isInTut = false;
        }
    }
    for (const Ref<GearBase>& piece : listActiveGearsTut) {
        if (piece) piece->isInTut = false;
    }
}

void GearManager::FixedTut() {
    const auto support = [](int id, int level, float fill) {
        ShopItemData offer;
        offer.itemType = GearVisual::ItemType::SUPPORT;
        offer.id = id;
        offer.level = level;
        offer.price = 10;
        offer.baseFill = fill;
        return offer;
    };
    listActiveGearsTut.clear();
    GenerateItem({support(1, 1, 0), support(1, 2, 0.1f), support(5, 4, 0.1f), support(5, 8, 0.1f)});
    // A copy, so that the walk is not disturbed if attaching a piece changes listGearPrepare.
    // Pieces and knots pair by position: the first goes to knot 4, the second to 6, then 12 and
    // 14.
    const std::vector<Ref<Node>> prepared = listGearPrepare;
    for (std::size_t i = 0; i < prepared.size() && i < kFixedKnots.size(); ++i) {
        const Ref<GearBase> piece = prepared[i] ? prepared[i]->GetComponent<GearBase>() : nullptr;
        if (!piece) continue;
        std::erase(storeGears, piece);
        activeGears.push_back(piece);
        piece->attactTo(poolKnots.at(static_cast<std::size_t>(kFixedKnots[i])));
        if (std::ranges::find(listGearsOnBoad, piece) == listGearsOnBoad.end())
            listGearsOnBoad.push_back(piece);
        findConnectedGears();
    }
    for (int knot = 0; knot < std::ssize(poolKnots); ++knot) {
        poolKnots[static_cast<std::size_t>(knot)]->ShowStone(std::ranges::find(kOpenKnots, knot) ==
                                                             kOpenKnots.end());
    }
    for (const Ref<GearBase>& piece : listActiveGearsTut) {
        if (!piece) continue;
        piece->isInTut = true;
        piece->isFromShop = false;
        piece->isPlaced = true;
        if (const Ref<SupportGear> logic = piece->GetComponent<SupportGear>()) logic->CheckStatus();
    }
}

void GearManager::HightlightKnotTut(bool hightlight) {
    for (const int index : kPulsingKnots) {
        if (index >= std::ssize(poolKnots)) continue;
        Node& knot = poolKnots[static_cast<std::size_t>(index)]->node();
        // The pulse repeats forever, so the old one is killed and the scale put back to 1 first.
        // Otherwise a second call would stack pulses, and switching the highlight off would not
        // stop them.
        Tween::KillOf(&knot);
        knot.SetLocalScale(1);
        if (hightlight) Tween::Scale(knot, kPulseScale, kPulseSeconds).SetLoops(Tween::kForever);
    }
}

void GearManager::DisableStone() {
    for (const Ref<GearKnot>& knot : poolKnots) {
        if (knot) knot->ShowStone(false);
    }
}

// The argument may be a reference to this manager's own gear, as ClickOnlyObject::Get passes it.
// Clearing gear can then empty piece as well, so the refused branch must not use piece after that.
void GearManager::FreezeCallback(bool complete, const Ref<GearBase>& piece) {
    if (!complete) {
        gear = nullptr;
        gameFreeze = false;
        isWatchingAds = false;
        return;
    }
    gameFreeze = false;
    isWatchingAds = false;
    if (piece) {
        piece->isFreezed = false;
        piece->ShowIce(false);
    }
    // The thawed piece can pass Linkable again, so links are rebuilt before the stats that depend
    // on them.
    findConnectedGears();
    UpdateStat();
}

}  // namespace cog::tolvane
