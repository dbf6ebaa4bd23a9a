/*
 * Builds the gear board and keeps its books: which pieces are waiting, which stand on knots, and
 * where the motor sits. InitBoard empties the lists and has loadLevel lay out the knots and motor
 * from pools. GenerateItem then turns shop offers into parked pieces held in storeGears and
 * listGearPrepare, and PlaceGear moves one of them to a knot, into activeGears and
 * listGearsOnBoad, and takes its price. Knots are addressed by their index in poolKnots, row times
 * four plus column, so the order of that pool is shared state that placing and the queries rely
 * on.
 */
#include "game/flow/gears/gear_manager.h"

#include "core/manager_event.h"
#include "engine/base/random.h"
#include "engine/render/world/particle_emitter.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/render/world/world_text.h"
#include "engine/ui/canvas.h"
#include "game/data/battle_stats.h"
#include "game/data/save_game.h"
#include "game/flow/gears/board_links.h"
#include "game/flow/shop/gear_shop.h"
#include "game/flow/shop/shop_item_data.h"
#include "utilities/common/component_extension.h"

namespace cog {

COG_COMPONENT(tolvane::GearManager);

namespace tolvane {

namespace {
// Indices in the 4-column, 6-row grid: rows 1 to 4, columns 1 and 2. None lies on an edge, so a
// motor on one of them has a knot on all eight sides, from 5 - 5 = 0 up to 18 + 5 = 23.
constexpr std::array kMotorKnots{5, 6, 9, 10, 13, 14, 17, 18};
// Level caps that GenerateItem writes to maxLevel for support and item pieces; units get no cap
// from it.
constexpr int kSupportCap = 8;
constexpr int kItemCap = 3;
/// From straight above the motor, clockwise round its eight surrounding knots.
constexpr std::array kFrozenOffsets{-4, -3, 1, 5, 4, 3, -1, -5};

// Erases every equal entry and does nothing when there is none, so callers need not test for
// membership first.
template <class T>
void Remove(std::vector<T>& list, const T& element) {
    std::erase(list, element);
}

// Keeps a list free of duplicates, so placing a piece that is already listed leaves a single
// entry. The search is linear.
template <class T>
void AddOnce(std::vector<T>& list, const T& element) {
    if (std::ranges::find(list, element) == list.end()) list.push_back(element);
}
}  // namespace

bool InTutorial() { return Varn::SaveGame::dataInGame.tut == 1; }

// Support is the fallback: SUPPORT breaks out of the switch, and a value with no case ends at the
// same return.
GearBase::Type KindOfOffer(GearVisual::ItemType itemType) {
    switch (itemType) {
        case GearVisual::ItemType::UNIT: return GearBase::Type::Unit;
        case GearVisual::ItemType::UNIT_SPECIAL: return GearBase::Type::UnitSpecial;
        case GearVisual::ItemType::ITEM: return GearBase::Type::Item;
        case GearVisual::ItemType::AXE: return GearBase::Type::Axe;
        case GearVisual::ItemType::SUPPORT: break;
    }
    return GearBase::Type::Support;
}

void GearManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("trashBin", trashBin)("poolKnots", poolKnots)("poolGearItem", poolGearItem)("poolGearBridge",
                                                                                       poolGearBridge);
    fields("poolRotator", poolRotator)("mergeParticle", mergeParticle)("trashInfo", trashInfo)("trashPrice",
                                                                                               trashPrice);
    fields("txtTrashPrice", txtTrashPrice)("trashRenderer", trashRenderer)("trashClose", trashClose)(
        "trashOpen", trashOpen);
    fields("imgHover", imgHover)("gameBoard", gameBoard)("boardPosY", boardPosY)("vfxSpawn", vfxSpawn);
    fields.State("gameStart", gameStart)("gameFreeze", gameFreeze)("waitForNextTurn", waitForNextTurn);
    fields.State("tutIndex", tutIndex)("currentDragGear", currentDragGear)("mergePause", mergePause);
    fields.State("listGearsOnBoad", listGearsOnBoad)("storeGears", storeGears)("activeGears", activeGears);
    fields.State("listGearPrepare", listGearPrepare)("isWatchingAds", isWatchingAds)("foundNewPos",
                                                                                     foundNewPos);
}

// The newest board wins: an earlier one is destroyed together with its node before this one takes
// over the shared instance.
void GearManager::OnCreate() {
    if (instance && instance != this) instance->node().Destroy();
    instance = this;
    ManagerEvent::RegEvent(EventCMD::END_WAVE, {this, &GearManager::EndWave});
    ManagerEvent::RegEvent(EventCMD::WIN, {this, &GearManager::Win});
    listActiveGearsTut.clear();
}

void GearManager::OnStart() {
    // loadLevel draws the motor's knot from this list with a checked at(), so outside the tutorial
    // the list must be filled before the board is built.
    listSpawnPos.assign(kMotorKnots.begin(), kMotorKnots.end());
    if (mergeParticle) emitters_.push_back(mergeParticle);
    if (vfxSpawn) {
        if (const Ref<ParticleEmitter> flash = vfxSpawn->GetComponent<ParticleEmitter>())
            emitters_.push_back(flash);
    }
}

void GearManager::OnDestroy() {
    // A board that has been replaced may be torn down after its successor registered; the test
    // keeps it from clearing the successor's entry.
    if (instance == this) instance = nullptr;
}

void GearManager::Update() {
    // Runs ahead of the readiness test, so the flashes follow the game speed even while the board
    // is not yet set up.
    BoardLinks::FollowGameSpeed(emitters_);
    if (!BoardLinks::InitComplete()) return;
    const std::span<const Touch> touches = Input::Touches();
    // Exactly one finger counts; with two or more down, no touch is handled in that frame.
    if (touches.size() == 1) {
        if (!cachedTouch) cachedTouch = touches.front();
        // waitForNextTurn holds back touches alone; the gears are still updated below.
        if (!waitForNextTurn) HandleTouch(*cachedTouch);
    }
    updateGear();
}

// Drops the frame's touch so that the next Update reads a fresh one instead of replaying the old.
void GearManager::LateUpdate() { cachedTouch.reset(); }

void GearManager::InitBoard() {
    // Emptied before loadLevel, which may itself place a frozen gear in activeGears; clearing
    // afterwards would lose it.
    storeGears.clear();
    activeGears.clear();
    loadLevel();
    if (trashBin) trashBin->SetPosition(Vec2(BoardLinks::TrashAnchor()));
    const Ref<GearShop> shop = GearShop::instance;
    if (InTutorial()) {
        ComponentExtension::SetActive(trashBin.Get(), false);
    } else if (shop && shop->mainCanvas) {
        shop->mainCanvas->SetSortingLayer(SortingLayer::Default);
    }
    UpdateTrashPrice(trashPrice);
    TrashHint(false);
    if (shop) shop->Reveal();
}

// Changes the label alone; trashPrice keeps its value.
void GearManager::UpdateTrashPrice(int price) {
    if (txtTrashPrice) txtTrashPrice->SetText(std::to_string(price));
}

void GearManager::loadLevel() {
    activeRotators.clear();
    Extends::freeAll(poolGearItem);
    Extends::freeAll(poolGearBridge);
    Extends::freeAll(poolKnots);
    Extends::freeAll(poolRotator);
    // Knots are taken afresh in order, so the list is reordered to row x 4 + column.
    std::vector<Ref<GearKnot>> ordered;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Ref<GearKnot> knot = Extends::obtain(poolKnots);
            // Columns land at x = -2.25, -0.75, 0.75 and 2.25, centred on the board's origin. Rows
            // run downwards from y = 0 to -7.5.
            knot->node().SetLocalPosition(Vec3(static_cast<float>(column) * kKnotSpacing - 2.25f,
                                               -static_cast<float>(row) * kKnotSpacing, 0));
            knot->row = row;
            knot->column = column;
            knot->ShowStone(false);
            ordered.push_back(knot);
        }
    }
    // Pooled knots beyond the 24 in use go behind them, so the pool keeps them without shifting
    // any grid index.
    for (const Ref<GearKnot>& spare : poolKnots) {
        if (std::ranges::find(ordered, spare) == ordered.end()) ordered.push_back(spare);
    }
    poolKnots = std::move(ordered);

    const Ref<GearRotator> motor = Extends::obtain(poolRotator);
    // The tutorial's motor stands at a fixed knot, index 14, which is row 3, column 2. Otherwise
    // the index passed to at() is random, which relies on Range leaving out its upper bound.
    const int knot = InTutorial() ? kTutorialMotorKnot
                                  : listSpawnPos.at(static_cast<std::size_t>(
                                        Random::Range(0, static_cast<int>(listSpawnPos.size()))));
    motor->attactTo(poolKnots.at(static_cast<std::size_t>(knot)));
    motor->isPlaced = true;
    activeRotators.push_back(motor);
    // The motor in play is element 0 of its pool.
    std::erase(poolRotator, motor);
    // getRotatorPosition, GetRotatorAround and PlaceFrozenGear read element 0 without searching,
    // so a motor left further back would be missed.
    poolRotator.insert(poolRotator.begin(), motor);
    // The battle offers no frozen gear; the board still knows how to stand one beside the motor.
    if (const std::optional<ShopItemData> frozen = BoardLinks::FrozenOffer()) PlaceFrozenGear(*frozen);
}

// Needs the motor already attached to its knot, and quietly does nothing without one.
void GearManager::PlaceFrozenGear(const ShopItemData& offer) {
    const Ref<GearRotator> motor = poolRotator.empty() ? nullptr : poolRotator[0];
    if (!motor || !motor->currentKnot) return;
    const int motorKnot = motor->currentKnot->row * kColumns + motor->currentKnot->column;
    const bool known = offer.freezedPos >= 0 && offer.freezedPos < std::ssize(kFrozenOffsets);
    // With the motor on knot 9, freezedPos 2 adds 1 and gives knot 10, to its right; freezedPos 4
    // adds 4 and gives 13, straight below. A freezedPos outside 0 to 7 falls back to knot 0, the
    // top left corner.
    const int knot = known ? motorKnot + kFrozenOffsets[static_cast<std::size_t>(offer.freezedPos)] : 0;
    if (knot < 0 || knot >= std::ssize(poolKnots)) return;
    // GenerateItem clears listGearPrepare, so the current offers are saved here and put back once
    // the new piece has been picked out. The frozen gear thus never stays among the shop's offers,
    // and they survive even when no piece could be made.
    const std::vector<Ref<Node>> offers = listGearPrepare;
    GenerateItem({offer});
    const Ref<GearBase> piece =
        listGearPrepare.empty() ? nullptr : listGearPrepare.back()->GetComponent<GearBase>();
    listGearPrepare = offers;
    if (!piece) return;
    if (piece->imgWarning) piece->imgWarning->SetActive(false);
    piece->isLockItem = true;
    if (piece->lockBasement) piece->lockBasement->SetActive(true);
    piece->isFreezed = offer.isFreezedAd;
    piece->ShowIce(offer.isFreezedAd);
    piece->freezeLeft = false;
    PlaceGear(poolKnots[static_cast<std::size_t>(knot)], false, true, piece);
}

// Hands out a pooled piece, reset and entered in storeGears, where it stays until PlaceGear,
// removeGear or a clearing of the store takes it out. The type is not written here; GenerateItem
// does that next.
Ref<GearBase> GearManager::spawnNewGear(GearBase::Type type) {
    Ref<GearBase> piece;
    if (type == GearBase::Type::Support) {
        piece = Extends::obtain(poolGearBridge);
    } else if (type == GearBase::Type::Item || type == GearBase::Type::Unit ||
               type == GearBase::Type::UnitSpecial) {
        piece = Extends::obtain(poolGearItem);
    }
    // There is no piece for the motor's kind or for an axe: the shop never offers them.
    if (!piece) return nullptr;
    piece->resetGear();
    storeGears.push_back(piece);
    return piece;
}

// Replaces the previous offers. An offer that yields no piece is skipped, so listGearPrepare can
// be shorter than listData and its indices need not match.
void GearManager::GenerateItem(const std::vector<ShopItemData>& listData) {
    listGearPrepare.clear();
    for (const ShopItemData& offer : listData) {
        const GearBase::Type kind = KindOfOffer(offer.itemType);
        const Ref<GearBase> piece = spawnNewGear(kind);
        if (!piece) continue;
        piece->type = kind;
        piece->isFromShop = true;
        piece->isPlaced = false;
        piece->isDragging = false;
        piece->id = offer.id;
        piece->refPrice = offer.price;
        piece->refLevel = offer.level;
        piece->isAdsItem = offer.isAdItem;
        if (kind == GearBase::Type::Support) piece->maxLevel = kSupportCap;
        if (kind == GearBase::Type::Item) piece->maxLevel = kItemCap;
        piece->setData();
        piece->ShowCanMerge(false);
        piece->node().SetPosition(kParked);
        listGearPrepare.push_back(&piece->node());
        if (InTutorial()) listActiveGearsTut.push_back(piece);
        // Units, special units and items all come from the GearItem pool and take this branch;
        // support pieces are recognised by their SupportGear component instead.
        if (const Ref<GearItem> troop = piece.As<GearItem>()) {
            troop->SetData(offer);
            // Kept packed until the offer is dragged, when it is unpacked ahead.
            troop->WarmRange();
        } else if (const Ref<SupportGear> support = piece->GetComponent<SupportGear>()) {
            support->SetData(offer);
        }
    }
}

// Places the held piece, or freezeGear when one is given, which then replaces whatever was held.
// Does nothing without a piece or a knot. On success nothing is held any more.
void GearManager::PlaceGear(const Ref<GearKnot>& knot, bool useDiamond, bool useUpdate,
                            const Ref<GearBase>& freezeGear) {
    if (freezeGear) currentDragGear = freezeGear;
    // A copy of its own, because currentDragGear is cleared at the end while the piece is still
    // being worked on.
    const Ref<GearBase> piece = currentDragGear;
    if (!piece || !knot) return;
    // In the tutorial the knot dropped on is exchanged for the one the lesson prescribes, so the
    // flash below uses target, not knot.
    const Ref<GearKnot> target = InTutorial() ? TutorialKnot(knot) : knot;
    piece->attactTo(target);
    if (vfxSpawn) {
        ComponentExtension::SetActive(vfxSpawn.Get(), true);
        vfxSpawn->SetPosition(target->node().Position());
        if (const Ref<ParticleEmitter> flash = vfxSpawn->GetComponent<ParticleEmitter>()) flash->Play();
    }
    Remove(storeGears, piece);
    AddOnce(activeGears, piece);
    AddOnce(listGearsOnBoad, piece);
    if (const Ref<GearItem> troop = piece.As<GearItem>()) {
        troop->RaiseLayer(false);
        if (GearEffectManager::Instance) AddOnce(GearEffectManager::Instance->activeTroops, troop);
        if (piece->type == GearBase::Type::Item) BoardLinks::CheckCollectionItem(piece->id);
    } else if (const Ref<SupportGear> support = piece->GetComponent<SupportGear>()) {
        support->RaiseLayer(false);
        if (GearEffectManager::Instance) AddOnce(GearEffectManager::Instance->connectedSupportGears, support);
    }
    // Runs after the lists have taken in the piece, and links are found before the rates are
    // worked out. With useUpdate false, both steps are left out.
    if (useUpdate) {
        findConnectedGears();
        UpdateStat();
    }
    // Coins are taken on the first placing alone, since isFromShop is cleared just below: 20 coins
    // and a refPrice of 5 leave 15, and moving the piece later costs nothing. useDiamond skips the
    // charge. Whether the balance covers the price is for the caller to settle.
    if (piece->isFromShop && !useDiamond) {
        StatCurrencyInGame::SetCOIN(StatCurrencyInGame::COIN() - static_cast<float>(piece->refPrice));
    }
    piece->isPlaced = true;
    piece->isFromShop = false;
    // The offers are listed by node, so the piece's node is wrapped to find its entry.
    Remove(listGearPrepare, Ref<Node>(&piece->node()));
    currentDragGear = nullptr;
}

// Hides the pieces that were never placed and forgets them here; they are not destroyed, and their
// pools still list them.
void GearManager::clearGearOnStoreList() {
    for (const Ref<GearBase>& piece : storeGears) {
        if (piece) piece->SetActive(false);
    }
    storeGears.clear();
}

// Takes the piece out of the working lists at once, while its components can still be queried, and
// then destroys its node. The pools go on listing it until DelayRemove sweeps them 0.2 later.
void GearManager::removeGear(const Ref<GearBase>& geear) {
    if (!geear) return;
    geear->resetGear();
    Remove(storeGears, geear);
    Remove(activeGears, geear);
    if (GearEffectManager::Instance) {
        if (const Ref<SupportGear> support = geear->GetComponent<SupportGear>()) {
            Remove(GearEffectManager::Instance->connectedSupportGears, support);
        }
    }
    geear->node().Destroy();
    CallLater("DelayRemove", 0.2f, [this] { DelayRemove(); });
}

void GearManager::DelayRemove() {
    // Generic because the lists hold different kinds of reference; an entry counts as gone when it
    // tests false.
    const auto gone = [](const auto& element) { return !element; };
    std::erase_if(storeGears, gone);
    std::erase_if(activeGears, gone);
    std::erase_if(listGearPrepare, gone);
    std::erase_if(poolGearBridge, gone);
    std::erase_if(poolGearItem, gone);
    if (GearEffectManager::Instance) std::erase_if(GearEffectManager::Instance->connectedSupportGears, gone);
}

// Gives the origin when there is no motor, which a caller cannot tell from a motor standing there.
Vec3 GearManager::getRotatorPosition() const {
    return poolRotator.empty() || !poolRotator[0] ? Vec3{} : poolRotator[0]->node().Position();
}

std::vector<Ref<GearBase>> GearManager::GetRotatorAround() const {
    return poolRotator.empty() || !poolRotator[0] ? std::vector<Ref<GearBase>>{} : poolRotator[0]->chain;
}

// One id per unit piece, in list order, so two pieces of the same unit give the same id twice.
std::vector<int> GearManager::GetUnitID() const {
    std::vector<int> ids;
    for (const Ref<GearBase>& piece : listGearsOnBoad) {
        if (piece && (piece->type == GearBase::Type::Unit || piece->type == GearBase::Type::UnitSpecial)) {
            ids.push_back(piece->id);
        }
    }
    return ids;
}

// Gathers all matches first and then draws one, so the draw is among the matches alone; none gives
// null.
Ref<GearBase> GearManager::GetGearRandomByTypeAndLevel(GearBase::Type type, int level) const {
    std::vector<Ref<GearBase>> matches;
    for (const Ref<GearBase>& piece : listGearsOnBoad) {
        if (piece && piece->type == type && piece->refLevel == level) matches.push_back(piece);
    }
    if (matches.empty()) return nullptr;
    return matches[static_cast<std::size_t>(Random::Range(0, static_cast<int>(matches.size())))];
}

Ref<GearKnot> GearManager::KnotAt(int row, int column) const {
    // The column needs its own test: row 0, column 4 would otherwise compute index 4, which is row
    // 1, column 0.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return nullptr;
    const std::size_t index = static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column);
    // Row 2, column 1 gives index 9. The size test covers a pool that does not yet hold the whole
    // grid.
    return index < poolKnots.size() ? poolKnots[index] : nullptr;
}

Ref<GearBase> GearManager::GearOnKnot(const Ref<GearKnot>& knot) const {
    // Without this early return, a null knot would match any listed piece that has no knot.
    if (!knot) return nullptr;
    // Pieces still in storeGears are not searched, so an unplaced offer never counts as occupying
    // a knot.
    for (const Ref<GearBase>& piece : activeGears) {
        if (piece && piece->currentKnot == knot) return piece;
    }
    for (const Ref<GearRotator>& motor : activeRotators) {
        if (motor && motor->currentKnot == knot) return motor;
    }
    return nullptr;
}

}  // namespace tolvane
}  // namespace cog
