/*
 * Runs the shop strip between waves: it fills the slots, slides them in, lets a slot be swapped
 * for its gear piece, and handles the refresh, battle and ad buttons. Reveal obtains the offers,
 * gives the same list to the slots and to the board, and ends in ItemMoveIn, which unlocks
 * dragging once the last slot has landed. A slot holds no piece itself; it finds the matching one
 * in the board's listGearPrepare when pressed. The tutorial takes the same path with fixed offers,
 * steered by the board's tutIndex. GearEffectManager, also here, adds up the fill bonus of the
 * connected support gears.
 */
#include "game/flow/shop/gear_shop.h"

#include "core/manager_event.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/battle_stats.h"
#include "game/data/save_game.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/gears/board_links.h"
#include "game/flow/gears/gear_effects.h"
#include "game/flow/gears/gear_manager.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(ShopItem);
COG_COMPONENT(GearShop);
COG_COMPONENT(GearEffectManager);

namespace {
constexpr float kStripSeconds = 0.5f;
constexpr float kStripOutSeconds = 0.25f;
constexpr float kSlotSeconds = 0.25f;
constexpr float kHintDelay = 0.45f;
constexpr float kUnfreezeDelay = 0.5f;
// Index of the middle slot, the one that offers something and is pointed at during the tutorial.
constexpr int kTutorialSlot = 1;
constexpr int kRefreshShortfallCoins = 50;
constexpr int kMoreStarBurst = 7;
constexpr int kFirstWaveWithGetAll = 5;
constexpr float kTutorialFill = 0.15f;
constexpr int kTutorialUnitPrice = 14;
constexpr int kTutorialSupportPrice = 10;

// Text that does not parse as a colour turns into white.
Color Hex(std::string_view text) { return Color::FromHex(text).value_or(colors::kWhite); }

void Show(Component* target, bool show) {
    if (target) target->SetActive(show);
}

void Show(const Ref<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

// Fixed values in place of a table row, so the first lesson has the same piece and price whatever
// the profile holds.
ShopItemData TutorialUnit() {
    ShopItemData offer;
    offer.itemType = GearVisual::ItemType::UNIT;
    offer.id = 1;
    offer.level = 1;
    offer.price = kTutorialUnitPrice;
    offer.baseFill = kTutorialFill;
    return offer;
}

ShopItemData TutorialSupport() {
    ShopItemData offer;
    offer.itemType = GearVisual::ItemType::SUPPORT;
    offer.id = 1;
    offer.level = 1;
    offer.price = kTutorialSupportPrice;
    offer.baseFill = kTutorialFill;
    return offer;
}

// Without a board no wave counts as running, so the strip behaves as it does between waves.
bool WaveRuns() { return GearManager::instance && GearManager::instance->gameStart; }

// Falls back to the origin when there is no board or the knot lies past the end of the pool.
Vec3 KnotPosition(int knot) {
    const Ref<GearManager> board = GearManager::instance;
    if (!board || knot >= std::ssize(board->poolKnots)) return {};
    return board->poolKnots[static_cast<std::size_t>(knot)]->node().Position();
}
}  // namespace

// A slot.

void ShopItem::Describe(Fields& fields) {
    PointerHandler::Describe(fields);
    fields("txtLevel", txtLevel)("txtPrice", txtPrice)("imgOuter", imgOuter)("imgInner", imgInner)("imgUnit",
                                                                                                   imgUnit);
    fields("listSpriteUnit", listSpriteUnit)("listItemVisuals", listItemVisuals)("colorUnit", colorUnit);
    fields("colorItemOuter", colorItemOuter)("colorItemInner", colorItemInner)("btnSelect", btnSelect);
    fields("nDisplay", nDisplay)("priceTag", priceTag)("adTag", adTag);
    fields.State("itemType", itemType)("canDrag", canDrag)("isAds", isAds)("currentPrice", currentPrice);
    fields.State("indexInShop", indexInShop)("itemID", itemID)("itemLevel", itemLevel);
}

void ShopItem::SetRayTarget(bool target) {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->rayTarget = target;
}

void ShopItem::OnPointerDown(const PointerEvent& event) {
    const Ref<GearShop> shop = GearShop::instance;
    if (!shop) return;
    // The hint goes away on a touch even if the checks below then refuse the pick.
    if (tolvane::InTutorial()) shop->ShowTut(false);
    const Ref<GearManager> board = GearManager::instance;
    // A press is refused while the slot is locked, while another gear is being dragged, or before
    // the shop is ready again.
    if (!canDrag || (board && board->currentDragGear) || !shop->readyToPick) return;
    SelectItem(event.position);
    // Undoes the raised sorting layer that the tutorial lessons give this canvas.
    if (shop->mainCanvas) shop->mainCanvas->SetSortingLayer(SortingLayer::Default);
}

void ShopItem::SelectItem(Vec2 screenPosition) {
    const Ref<GearShop> shop = GearShop::instance;
    if (WaveRuns() || !shop) return;
    // A slot whose offer was spent has no piece left to hand over.
    const Ref<GearBase> piece = GetGear();
    if (!piece) return;
    // Remembered so that ReturnHiddenItem can bring this slot's picture back when the piece is not
    // placed.
    shop->hiddenItem = this;
    // Locks the whole strip while one piece is out; a later PreventDrag(false) opens it again.
    shop->PreventDrag(true);
    const Vec3 world = Camera::ScreenToWorld(screenPosition);
    piece->node().SetPosition(Vec3(world.x, world.y, 0));
    piece->SetActive(true);
    // Hiding the picture also marks the slot as empty, because PreventDrag reads nDisplay to see
    // whether a slot is stocked.
    Show(nDisplay, false);
}

// Finds the prepared piece that belongs to this slot. Type and ad flag must agree; then a troop is
// matched by id and level, and a support gear by level alone. With two identical offers, either
// slot gets the first match in the list. Returns null when nothing matches.
Ref<GearBase> ShopItem::GetGear() const {
    const Ref<GearManager> board = GearManager::instance;
    if (!board) return nullptr;
    for (const Ref<Node>& prepared : board->listGearPrepare) {
        const Ref<GearBase> piece = prepared ? prepared->GetComponent<GearBase>() : nullptr;
        if (!piece || piece->type != refType || piece->isAdsItem != isAds) continue;
        if (piece->IsTroop()) {
            if (piece->id == itemID && piece->refLevel == itemLevel) return piece;
        } else if (const Ref<SupportGear> support = piece->GetComponent<SupportGear>()) {
            if (support->level == itemLevel) return piece;
        }
    }
    return nullptr;
}

void ShopItem::SetInfo(const ShopItemData& data, int sIndex) {
    indexInShop = sIndex;
    itemType = data.itemType;
    refType = tolvane::KindOfOffer(data.itemType);
    itemID = data.id;
    itemLevel = data.level;
    currentPrice = data.price;
    isAds = data.isAdItem;
    Show(adTag, isAds);
    // An offer paid for by an ad shows the ad tag in place of a price, and its price text is left
    // untouched.
    Show(priceTag, !isAds);
    if (!isAds && txtPrice) {
        txtPrice->SetText(currentPrice);
        txtPrice->color = colors::kWhite;
        CheckPrice();
    }
    const auto show = [](const auto& part, bool visible) {
        if (part) part->SetActive(visible);
    };
    switch (itemType) {
        case GearVisual::ItemType::ITEM: {
            show(txtLevel, false);
            show(imgInner, true);
            show(imgUnit, true);
            const auto visual = std::ranges::find(listItemVisuals, itemID, &ItemVisual::id);
            // Levels count from 1, so level 2 takes spriteLevel[1]. An unknown id or a level
            // outside the list leaves the picture as it was.
            if (imgUnit && visual != listItemVisuals.end() && itemLevel >= 1 &&
                itemLevel <= std::ssize(visual->spriteLevel)) {
                imgUnit->sprite = visual->spriteLevel[static_cast<std::size_t>(itemLevel - 1)];
            }
            if (imgInner) imgInner->color = Hex(colorItemInner);
            if (imgOuter) imgOuter->color = Hex(colorItemOuter);
            break;
        }
        case GearVisual::ItemType::SUPPORT: {
            show(txtLevel, true);
            if (txtLevel) txtLevel->SetText(itemLevel);
            show(imgUnit, false);
            show(imgInner, true);
            const auto& [inner, outer] =
                GearVisual::gearColors.at(static_cast<std::size_t>(GearVisual::ColorIndexOfLevel(itemLevel)));
            if (imgInner) imgInner->color = Hex(inner);
            if (imgOuter) imgOuter->color = Hex(outer);
            break;
        }
        // Leaves early, without touching the pictures, their colours or their size.
        case GearVisual::ItemType::AXE: return;
        case GearVisual::ItemType::UNIT:
        case GearVisual::ItemType::UNIT_SPECIAL:
            show(txtLevel, false);
            show(imgUnit, true);
            show(imgInner, false);
            if (imgOuter)
                imgOuter->color = Hex(itemType == GearVisual::ItemType::UNIT ? colorUnit : colorItemOuter);
            // Unit ids count from 1 as well: id 1 shows the first sprite in the list.
            if (imgUnit && itemID >= 1 && itemID <= std::ssize(listSpriteUnit)) {
                imgUnit->sprite = listSpriteUnit[static_cast<std::size_t>(itemID - 1)];
            }
            break;
    }
    // Comes after the switch because the native size depends on the sprite chosen there.
    if (imgUnit) imgUnit->SetNativeSize();
}

// Having exactly the price is enough: at a price of 14, a balance of 14 shows white and 13 shows
// red.
void ShopItem::CheckPrice() {
    if (txtPrice)
        txtPrice->color =
            StatCurrencyInGame::COIN() >= static_cast<float>(currentPrice) ? colors::kWhite : colors::kRed;
}

// Clears the ad flag along with the price. GetGear compares that flag with the piece's, so the
// prepared pieces have to be freed together with the slots, as GetAll does.
void ShopItem::Free() {
    currentPrice = 0;
    Show(priceTag, false);
    Show(adTag, false);
    isAds = false;
}

// The strip.

void GearShop::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("xPosItem", xPosItem)("btnRefresh", btnRefresh)("btnBattle", btnBattle)("btnGetAll", btnGetAll);
    fields("btnMoreStar", btnMoreStar)("shopItems", shopItems)("nContent", nContent)("refreshCoin",
                                                                                     refreshCoin);
    fields("txtRefreshPrice", txtRefreshPrice)("lineTut", lineTut)("shrinkEffect", shrinkEffect)("enableAll",
                                                                                                 enableAll);
    fields("disableAll", disableAll)("mainCanvas", mainCanvas)("imgGray", imgGray)("tray", tray);
    fields.State("mockData", mockData)("hiddenItem", hiddenItem)("clickOnButton", clickOnButton);
    fields.State("useGetAll", useGetAll)("moreClicked", moreClicked)("readyToPick", readyToPick);
    fields.State("battlePressed", battlePressed);
}

// The newest shop wins: an older one is destroyed and replaced as the shared instance.
void GearShop::OnCreate() {
    if (instance && instance != this) instance->node().Destroy();
    instance = this;
}

void GearShop::OnDestroy() {
    // An older shop destroyed after its replacement took over must not clear the pointer to the
    // new one.
    if (instance == this) instance = nullptr;
}

void GearShop::OnStart() {
    if (btnRefresh) btnRefresh->onClick.Add(this, [this] { RefreshClick(); });
    if (btnBattle) btnBattle->onClick.Add(this, [this] { BattleClick(); });
    if (btnGetAll) btnGetAll->onClick.Add(this, [this] { GetAll(); });
    if (btnMoreStar) btnMoreStar->onClick.Add(this, [this] { MoreStar(); });
    // The buttons stay hidden until the slots have arrived and PopButton shows them.
    for (const Ref<JustButton>& button : {btnRefresh, btnBattle, btnGetAll, btnMoreStar})
        Show(button.Get(), false);
    Show(lineTut, false);
    if (btnGetAll && btnGetAll->img() && enableAll) btnGetAll->img()->sprite = enableAll;
    // With a single touch, a second finger cannot start another drag or press a button during the
    // first.
    Input::SetMultiTouch(false);
    ManagerEvent::RegEvent(EventCMD::UPDATE_COIN, {this, &GearShop::OnCoinChanged});
}

void GearShop::OnCoinChanged() {
    // Prices are not recoloured during a wave; SetInfo checks them afresh when the next offers are
    // filled in.
    if (!WaveRuns()) RefreshItem();
}

void GearShop::RefreshItem() {
    for (const Ref<ShopItem>& slot : shopItems) {
        // Ad slots have no price to compare with the balance.
        if (slot && !slot->isAds) slot->CheckPrice();
    }
}

// Opens the shop for the next wave: chooses the offers, fills the slots and the board from them,
// then raises the strip and lets the slots slide in. It does nothing while a wave runs.
void GearShop::Reveal() {
    if (WaveRuns()) return;
    // Lets Update warm the tray on the frames until ItemMoveIn clears the flag.
    trayComing = true;
    if (EnemyManager::ins) EnemyManager::ins->WarmNextWave();
    const Ref<GearManager> board = GearManager::instance;
    if (tolvane::InTutorial()) {
        // Picks the lesson's single offer by step. A missing board counts as the first step, and
        // steps not named below keep the offers already in mockData.
        const int step = board ? board->tutIndex : DRAG_ONE_GEAR;
        if (step == DRAG_ONE_GEAR) mockData = {TutorialUnit()};
        if (step == DRAG_FIRST_SUPPORT || step == DRAG_SECOND_SUPPORT || step == MERGE_SUPPORT) {
            mockData = {TutorialSupport()};
        }
    } else {
        mockData = BoardLinks::GetSpawnGearRandom();
    }
    // A new round brings the buttons back: HideButton and PopButton hold them away while these
    // flags are set.
    battlePressed = false;
    moreClicked = false;
    SetInfoItem(mockData);
    // The board prepares its pieces from the very list the slots were filled with; GetGear depends
    // on the two agreeing.
    if (board) board->GenerateItem(mockData);
    if (txtRefreshPrice) txtRefreshPrice->SetText(refreshCoin);
    for (const Ref<ShopItem>& slot : shopItems) {
        // Parked at the waiting place before the strip rises, so the slots are not seen where the
        // last round left them.
        if (slot) slot->node().SetAnchoredPosition({kSlotWaitX, slot->node().AnchoredPosition().y});
    }
    // Without a strip to raise, the slots start moving straight away.
    if (!nContent) return ItemMoveIn();
    nContent->SetAnchoredPosition({nContent->AnchoredPosition().x, kHiddenY});
    Tween::AnchoredY(*nContent, kShownY, kStripSeconds).SetEase(Ease::OutQuad).OnComplete({this, [this] {
                                                                                               ItemMoveIn();
                                                                                           }});
}

// Fills the slots from the list and switches off those that have no offer. Normally slot i takes
// offer i, so with three offers a slot at index 3 goes dark; in the tutorial slot 1 takes offer 0.
void GearShop::SetInfoItem(const std::vector<ShopItemData>& list) {
    const bool tutorial = tolvane::InTutorial();
    for (int i = 0; i < std::ssize(shopItems); ++i) {
        const Ref<ShopItem>& slot = shopItems[static_cast<std::size_t>(i)];
        if (!slot) continue;
        // In the tutorial only the middle slot offers; a roll with fewer offers leaves the rest empty.
        const int offer = tutorial ? (i == kTutorialSlot ? 0 : -1) : i;
        const bool offered = offer >= 0 && offer < std::ssize(list);
        slot->SetActive(offered);
        if (!offered) continue;
        slot->SetInfo(list[static_cast<std::size_t>(offer)], i);
        // SelectItem hides this picture when a piece is taken, so a refilled slot has to show it
        // again to count as stocked.
        if (slot->nDisplay) slot->nDisplay->SetActive(true);
    }
}

void GearShop::Update() {
    if (trayComing && tray) tray->Warm();
}

// Brings the active slots in one after another, with dragging locked and the buttons hidden until
// the last has landed. Reveal and both refresh paths end here.
void GearShop::ItemMoveIn() {
    trayComing = false;
    PreventDrag(true);
    for (const Ref<JustButton>& button : {btnBattle, btnRefresh, btnGetAll}) Show(button.Get(), false);
    std::vector<Ref<ShopItem>> arriving;
    for (int i = 0; i < std::ssize(shopItems); ++i) {
        const Ref<ShopItem>& slot = shopItems[static_cast<std::size_t>(i)];
        if (!slot || !slot->node().IsActive()) continue;
        // Parked here too, because a refresh arrives without passing through Reveal.
        slot->node().SetAnchoredPosition({kSlotWaitX, slot->node().AnchoredPosition().y});
        arriving.push_back(slot);
    }
    const bool tutorial = tolvane::InTutorial();
    // Runs after the last slot lands. The tutorial gets its hint, while a normal round releases
    // the board's wait and shows the buttons.
    const auto done = [this, tutorial] {
        if (tutorial) {
            clickOnButton = false;
            PreventDrag(false);
            ShowTut(true);
            return;
        }
        if (GearManager::instance) GearManager::instance->waitForNextTurn = false;
        PreventDrag(false);
        PopButton();
    };
    // Each slot starts when the one before it arrives.
    auto next = std::make_shared<std::function<void(std::size_t)>>();
    *next = [this, arriving, done, weakNext = std::weak_ptr(next)](std::size_t index) {
        // Past the last slot the strip is complete; with no active slots this is reached on the
        // first call.
        if (index >= arriving.size()) return done();
        const Ref<ShopItem>& slot = arriving[index];
        const std::size_t place = static_cast<std::size_t>(slot->indexInShop);
        const float x = place < xPosItem.size() ? xPosItem[place] : 0;
        // The function holds just a weak pointer to itself, since a strong one would form a cycle
        // that is never released. The locked copy goes into the tween's callback and keeps the
        // function alive until the slot arrives.
        const auto self = weakNext.lock();
        // At 0.25 seconds a slot, three slots take about 0.75 seconds to arrive.
        Tween::AnchoredX(slot->node(), x, kSlotSeconds).OnComplete({this, [self, index] {
                                                                        if (self) (*self)(index + 1);
                                                                    }});
    };
    (*next)(0);
}

void GearShop::PreventDrag(bool prevent) {
    for (const Ref<ShopItem>& slot : shopItems) {
        if (!slot) continue;
        // A slot whose piece was placed or merged stays inert until the next offers fill it.
        const bool stocked = slot->nDisplay && slot->nDisplay->IsActive();
        // Sets the drag flag and the ray target together, so a locked or empty slot neither starts
        // a drag nor catches the pointer.
        slot->canDrag = !prevent && stocked;
        slot->SetRayTarget(!prevent && stocked);
    }
}

// Hiding is unconditional, but showing is a request that the tutorial, a pressed Battle button or
// a running wave turns down.
void GearShop::HideButton(bool hide) {
    if (hide) {
        for (const Ref<JustButton>& button : {btnRefresh, btnBattle, btnGetAll, btnMoreStar})
            Show(button.Get(), false);
        return;
    }
    // Once Battle is pressed the buttons stay away until the next offers.
    if (!tolvane::InTutorial() && !battlePressed && !WaveRuns()) PopButton();
}

void GearShop::PopButton() {
    clickOnButton = false;
    Show(btnRefresh.Get(), true);
    Show(btnBattle.Get(), true);
    // Comes back after a refresh only if it has not been used since the last Reveal, which is
    // where moreClicked is cleared.
    Show(btnMoreStar.Get(), !moreClicked);
    Show(btnGetAll.Get(), !tolvane::InTutorial() && BoardLinks::WaveCurrent() >= kFirstWaveWithGetAll);
}

// Puts a taken piece's offer back on the strip. The picture must be active again before dragging
// is unlocked, because PreventDrag(false) skips a slot whose picture is hidden.
void GearShop::ReturnHiddenItem() {
    PreventDrag(true);
    if (hiddenItem && hiddenItem->nDisplay) hiddenItem->nDisplay->SetActive(true);
    if (tolvane::InTutorial()) ShowTut(true);
    readyToPick = true;
    PreventDrag(false);
    if (GearManager::instance) GearManager::instance->currentDragGear = nullptr;
    Log::Debug("Ready to pick again");
}

void GearShop::NewOffers() {
    mockData = BoardLinks::GetSpawnGearRandom();
    SetInfoItem(mockData);
    if (GearManager::instance) GearManager::instance->GenerateItem(mockData);
    ItemMoveIn();
}

void GearShop::RefreshClick() {
    clickOnButton = true;
    const Ref<GearManager> board = GearManager::instance;
    if (tolvane::InTutorial()) {
        // During the tutorial the button works in its own lesson and is ignored at the other
        // steps.
        if (!board || board->tutIndex != REFRESH) return;
        ShowTut(false);
        Show(btnRefresh.Get(), false);
        // The step moves on before the slots slide in, so the hint shown on their arrival belongs
        // to the next lesson.
        board->tutIndex += 1;
        mockData = {TutorialSupport()};
        SetInfoItem(mockData);
        board->GenerateItem(mockData);
        ItemMoveIn();
        return;
    }
    if (StatCurrencyInGame::COIN() < static_cast<float>(refreshCoin)) {
        // Holds the board still while the popup is open. Both answers release it half a second
        // later through UnFreeze.
        if (board) board->gameFreeze = true;
        BoardLinks::ShowPopNotEnough(0,
                                     {this,
                                      [this] {
                                          Varn::SaveGame::dataCollection.AddChallengeVal(
                                              ChallengeId::kRerolls, 1);
                                          // Buying leads to new offers and counts as a reroll,
                                          // just like the paid path below, but no refresh price is
                                          // taken here.
                                          NewOffers();
                                          CallLater("UnFreeze", kUnfreezeDelay, [this] { UnFreeze(); });
                                      }},
                                     {this,
                                      [this] {
                                          // Turned down: the offers stay, and the button press is
                                          // marked as finished.
                                          clickOnButton = false;
                                          CallLater("UnFreeze", kUnfreezeDelay, [this] { UnFreeze(); });
                                      }},
                                     kRefreshShortfallCoins);
        return;
    }
    Varn::SaveGame::dataCollection.AddChallengeVal(ChallengeId::kRerolls, 1);
    StatCurrencyInGame::SetCOIN(StatCurrencyInGame::COIN() - static_cast<float>(refreshCoin));
    NewOffers();
}

// Closes the shop and starts the wave. The flag turns away a second press and also keeps
// HideButton(false) from bringing the buttons back before the next Reveal.
void GearShop::BattleClick() {
    if (battlePressed) return;
    battlePressed = true;
    for (const Ref<JustButton>& button : {btnRefresh, btnBattle, btnGetAll, btnMoreStar})
        Show(button.Get(), false);
    const Ref<GearManager> board = GearManager::instance;
    if (tolvane::InTutorial()) {
        ShowTut(false);
        BoardLinks::HideTutText();
        BoardLinks::ShowTop(true);
        if (mainCanvas) mainCanvas->SetOverlay(false);
        // The last battle lesson is recorded in the profile. The check has to come before tutIndex
        // grows, or it would look at the wrong step.
        if (board && board->tutIndex == THIRD_BATTLE) {
            Varn::SaveGame::dataInGame.tut = 2;
            Varn::SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
        }
        if (board) {
            board->ReleaseGear();
            board->tutIndex += 1;
        }
    }
    // The strip slides out while the game is already starting; nothing waits for the tween.
    if (nContent) Tween::AnchoredY(*nContent, kHiddenY, kStripOutSeconds);
    if (board) board->StartGame();
}

// Makes the current offers free in exchange for a rewarded video. Nothing changes if no video is
// available or the reward is not earned.
void GearShop::GetAll() {
    if (!BoardLinks::IsRewardedVideoAvailable("ClickGetAll")) return;
    BoardLinks::ShowRewardedVideo(
        {this,
         [this](bool rewarded) {
             // useGetAll is 1 while the offer can still be used and 0 afterwards, so a second
             // reward has no effect.
             if (!rewarded || useGetAll != 1) return;
             for (const Ref<ShopItem>& slot : shopItems) {
                 if (slot) slot->Free();
             }
             if (const Ref<GearManager> board = GearManager::instance) {
                 for (const Ref<Node>& prepared : board->listGearPrepare) {
                     // Entries in the list may be empty or carry no gear, and those are passed
                     // over.
                     if (const Ref<GearBase> piece =
                             prepared ? prepared->GetComponent<GearBase>() : nullptr) {
                         piece->Free();
                     }
                 }
             }
             useGetAll = 0;
             if (!btnGetAll) return;
             if (btnGetAll->img() && disableAll) btnGetAll->img()->sprite = disableAll;
             // The button remains visible with its disabled picture but no longer reacts.
             btnGetAll->interactable = false;
         }},
        "ClickGetAll");
}

// Grants coins for a rewarded video. They are added in the callback given to SpawnCoin, not here,
// so the balance follows the flying coins.
void GearShop::MoreStar() {
    if (!BoardLinks::IsRewardedVideoAvailable("MoreStarClick")) return;
    BoardLinks::ShowRewardedVideo(
        {this,
         [this](bool rewarded) {
             if (!rewarded) return;
             // Without the button the coins start from the origin.
             const Vec3 from = btnMoreStar ? btnMoreStar->node().Position() : Vec3{};
             BoardLinks::SpawnCoin(from, kMoreStarBurst, [] {
                 StatCurrencyInGame::SetCOIN(StatCurrencyInGame::COIN() + kMoreStarCoins);
             });
             moreClicked = true;
             Show(btnMoreStar.Get(), false);
         }},
        "MoreStarClick");
}

void GearShop::UnFreeze() {
    if (GearManager::instance) GearManager::instance->gameFreeze = false;
}

void GearShop::ShowTut(bool show) {
    if (show) {
        // Drops a hint that is still waiting, so several calls in a row lead to a single
        // DelayShow, 0.45 seconds after the last of them.
        CancelAllCalls();
        CallLater("DelayShow", kHintDelay, [this] { DelayShow(); });
        return;
    }
    Show(lineTut, false);
    if (imgGray) imgGray->SetActive(false);
    BoardLinks::HideHand();
}

// Shows the hint for the step the board is at when the delay ends, which may be later than the
// step at the time of the request. Steps outside the scripted range show nothing.
void GearShop::DelayShow() {
    const Ref<GearManager> board = GearManager::instance;
    if (!board) return;
    const int step = board->tutIndex;
    if (step < DRAG_ONE_GEAR || step > THIRD_BATTLE) return;
    // The top bar stays away during a lesson; BattleClick brings it back.
    BoardLinks::ShowTop(false);
    const bool dragStep = step == DRAG_ONE_GEAR || step == DRAG_FIRST_SUPPORT ||
                          step == DRAG_SECOND_SUPPORT || step == MOVE_SUPPORT || step == MERGE_SUPPORT;
    // The first step leaves the board as it is; the others lock what stands on it.
    if (step != DRAG_ONE_GEAR && (dragStep || step == REFRESH)) board->DisableGearTut();
    // Drag steps point from a start to a knot on the board; the two remaining kinds of step point
    // at a button.
    if (dragStep) {
        ShowDragLesson(*board, step);
    } else {
        ShowButtonLesson(step == REFRESH);
    }
}

// Draws the hand, the line and the text for a drag from the middle slot, or from a knot, to a
// target knot. The first lesson uses the defaults: from the slot to knot 13.
void GearShop::ShowDragLesson(GearManager& board, int step) {
    const Ref<ShopItem> slot = kTutorialSlot < std::ssize(shopItems) ? shopItems[kTutorialSlot] : nullptr;
    const Vec3 slotAt = slot ? slot->node().Position() : Vec3{};
    if (imgGray) imgGray->SetActive(false);
    if (mainCanvas) {
        mainCanvas->SetOverlay(false);
        mainCanvas->SetSortingLayer(SortingLayer::Ui);
    }
    Show(btnRefresh.Get(), false);
    Show(btnBattle.Get(), false);
    Vec3 from = slotAt;
    int to = 13;
    const char* text = "Drag the gear and put it on the field";
    switch (step) {
        case DRAG_FIRST_SUPPORT: to = 12; break;
        case DRAG_SECOND_SUPPORT:
            to = 18;
            text = "Drag another gear and put it on the field";
            break;
        case MOVE_SUPPORT:
            // DelayShow has just locked the gears on the board, so the one to be moved is released
            // again here.
            if (board.listGearsOnBoad.size() > 1 && board.listGearsOnBoad[1])
                board.listGearsOnBoad[1]->isInTut = false;
            // Starts at knot 12, where the first support lesson had its target, and leads to knot
            // 17, which the merge lesson then uses as its own target.
            from = KnotPosition(12);
            to = 17;
            text = "Move a gear on the board";
            break;
        case MERGE_SUPPORT:
            to = 17;
            text = "Merge two same level gears";
            break;
        default: break;
    }
    BoardLinks::HandDrag(from, KnotPosition(to));
    BoardLinks::ShowHintLine(lineTut.Get(), from, KnotPosition(to));
    BoardLinks::ShowTutText(text);
}

// Lights up a single button over the dimmed board, Refresh or Battle depending on the step.
void GearShop::ShowButtonLesson(bool refresh) {
    const Ref<JustButton> lit = refresh ? btnRefresh : btnBattle;
    // Over the board and under the battle screen, whose tutorial hand and text must read above the dimmer.
    if (mainCanvas) {
        mainCanvas->SetOverlay(false);
        mainCanvas->SetSortingLayer(SortingLayer::Ui);
    }
    if (imgGray) imgGray->SetActive(true);
    // For the refresh lesson Battle is hidden, so the fight cannot start early; in the battle
    // lesson there is nothing to hide here.
    Show(refresh ? btnBattle.Get() : nullptr, false);
    if (!lit) return;
    lit->SetActive(true);
    // Set to full size first, so the shrink effect starts from scale 1 whatever size the button
    // had.
    lit->node().SetLocalScale(1);
    BoardLinks::HandClick(lit->node().Position());
    if (shrinkEffect) shrinkEffect->PlayShrinkEffect(&lit->node());
    BoardLinks::ShowTutText(refresh ? "Press Refresh button to get more gears!"
                                    : "Press the Battle to start the fight.");
}

// The registry of working gears.

void GearEffectManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("baseFillActive", baseFillActive)("baseFillInactive", baseFillInactive);
    fields.State("activeTroops", activeTroops)("connectedSupportGears", connectedSupportGears);
}

// As with the shop, the newest manager replaces and destroys an older one.
void GearEffectManager::OnCreate() {
    if (Instance && Instance != this) Instance->node().Destroy();
    Instance = this;
}

// Sets the registered troops back to the start of their fill; empty entries are skipped.
void GearEffectManager::ResetFill() {
    for (const Ref<GearItem>& troop : activeTroops) {
        if (!troop) continue;
        troop->currentProgress = 0;
        troop->nRotate = 0;
    }
}

float GearEffectManager::CalculateExtraFill() const {
    const Ref<GearManager> board = GearManager::instance;
    if (!board || board->listGearsOnBoad.empty()) return 0;
    float extra = 0;
    for (const Ref<SupportGear>& support : connectedSupportGears) {
        // A gear standing alone counts neither for nor against the bonus.
        if (!support || support->beAlone) continue;
        if (support->connectedToTroop || !support->connectedToRotator || support->connectedToGear) {
            extra += baseFillActive * static_cast<float>(support->level);
        } else {
            extra -= baseFillInactive;
        }
    }
    return extra;
}

}  // namespace cog
