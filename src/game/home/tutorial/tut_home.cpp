/*
 * Leads the player through the home screen lessons: getting a chest, equipping its gear, playing,
 * then upgrading a unit and a talent. The current step is a number in the save, and the
 * HomeTutorial hooks move it on when the matching event arrives, ignoring events that do not fit
 * the step. TutHome is the overlay they draw with: it moves one target node at a time onto the dim
 * layer, points the hand at it and places the text beside it. A lifted node must go back through
 * PutBack, HideTut or HideTutParent, which restore its parent. The flag isSHowTut tells whether a
 * lesson is on screen now, and is separate from the saved step.
 */
#include "game/home/tutorial/tut_home.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/base/process_state.h"
#include "engine/ui/layout.h"
#include "game/data/data_build.h"
#include "game/data/ids.h"
#include "game/data/save_game.h"
#include "game/flow/screens/not_enough.h"
#include "game/flow/screens/tutorial.h"
#include "game/home/equipment/panel_gear.h"
#include "game/home/panel_character.h"
#include "game/home/panel_home_manager.h"
#include "game/home/panel_skill.h"
#include "game/home/shop/panel_shop.h"
#include "game/home/ui_home.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(TutHome);
COG_PROCESS_STATE(TutHome::isSHowTut);

namespace {

using Varn::SaveGame;

int Chapter() { return SaveGame::dataInGame.ChapterCurrent; }
// Hooks that pass this check may use TutHome::ins without testing it again.
bool Showing() { return TutHome::isSHowTut && TutHome::ins; }

Ref<Node> TabButton(int tab) {
    if (!UIHome::ins || !UIHome::ins->panelHomeManager) return nullptr;
    const auto& buttons = UIHome::ins->panelHomeManager->listBtnMenuHome;
    // Callers pass HomeTab constants, so only the upper bound is checked. A null result makes
    // Prompt do nothing.
    return tab < static_cast<int>(buttons.size()) && buttons[tab] ? &buttons[tab]->node() : nullptr;
}

/// Text, then the hand on the target; nothing at all when the target is missing.
void Prompt(std::string_view text, const Ref<Node>& target) {
    TutHome* tut = TutHome::ins.Get();
    if (!tut || !target) return;
    tut->ShowTutText(text, TutHome::kTextTime);
    tut->ShowTut(*target, false);
}

void PutBackAndHideText() {
    if (!TutHome::ins) return;
    TutHome::ins->PutBack();
    TutHome::ins->HideTutText();
}

/// The prompt comes after a pause in which touches are swallowed.
void PromptLater(std::string_view name, float seconds, std::function<void()> prompt) {
    TutHome* tut = TutHome::ins.Get();
    if (!tut) return;
    tut->ShowBlocker(true);
    tut->After(name, seconds, [prompt = std::move(prompt)] {
        // The blocker comes down before the prompt runs, so a prompt that finds no target still
        // leaves the screen usable.
        if (TutHome::ins) TutHome::ins->ShowBlocker(false);
        prompt();
    });
}

Ref<UIUnitPiece> FirstUnit() {
    const Ref<PanelCharacter> tab = UIHome::ins ? UIHome::ins->panelCharacter : nullptr;
    return tab && !tab->listUIUnitPiece.empty() ? tab->listUIUnitPiece[0] : nullptr;
}

/// Coins cover the price, or gems cover the offer that stands in for it.
bool Affordable(float coins) {
    const DataCurrencyGroup& currency = SaveGame::dataCurrencyGroup;
    // The gem offer is for the whole price, not the shortfall: with 80 coins and a price of 100,
    // the gems must cover PriceOf(100), not PriceOf(20).
    return currency.Coin() >= coins || currency.Gem() >= static_cast<float>(PopUpNotEnough::PriceOf(coins));
}

/// The first unit's next level, read from the tables, since the cell is set up only when its tab first shows;
/// none at its last level.
std::optional<float> UnitPrice() {
    const auto& rows = DataBuild::Instance().listStatUpgradeAlly;
    const auto& levels = SaveGame::dataCharacterGroup.listLevelUnit;
    if (rows.empty() || levels.empty()) return std::nullopt;
    const std::vector<float>& prices = rows.front().price;
    // The current level is the index of the next price. With five prices, levels 0 to 4 have one
    // and level 5 has none.
    if (levels.front() < 0 || levels.front() >= static_cast<int>(prices.size())) return std::nullopt;
    return prices[static_cast<std::size_t>(levels.front())];
}

bool UnitAffordable() {
    const std::optional<float> price = UnitPrice();
    // A unit with no next price counts as not affordable, which keeps its lesson from starting.
    return price && Affordable(*price);
}

float TalentPrice() { return SaveGame::dataStatSkillGroup.PriceUpgradeCurrent; }
bool TalentAffordable() { return Affordable(TalentPrice()); }

/// A lesson's purchase never waits on coins that went elsewhere: when it comes and neither the coins nor the
/// gems would pay, the lesson makes the coins up to the price.
void MakeUpCoins(float price) {
    if (Affordable(price)) return;
    // Setting the balance can't take coins away, because getting here means that the coins are
    // below the price: 30 coins and a price of 100 become 100.
    SaveGame::dataCurrencyGroup.SetCoin(price);
    SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
}

Ref<Node> FirstGearCell() {
    const Ref<PanelGear> tab = UIHome::GearTab();
    if (!tab || tab->listGear.empty() || !tab->listGear[0]) return nullptr;
    const Ref<Node> cell = &tab->listGear[0]->node();
    // A cell that is not active in the scene is treated as missing, so the gear lesson stays on
    // its step.
    return cell->IsActiveInScene() ? cell : nullptr;
}

Ref<Node> SilverHolder() {
    const Ref<PanelShop> shop = UIHome::ShopTab();
    return shop && shop->btnOpenChestSilver ? shop->btnOpenChestSilver->node().Parent() : nullptr;
}

/// The shop's red dot leaves the shop button while it is lifted, and comes back as its first child.
void MoveShopDot(int fromTab, int toTab, bool first) {
    const Ref<PanelHomeManager> tabs = UIHome::ins ? UIHome::ins->panelHomeManager : nullptr;
    const Ref<Node> from = TabButton(fromTab);
    const Ref<Node> to = TabButton(toTab);
    // The dot moves only if it hangs on the expected button, so repeating the same move changes
    // nothing.
    if (!tabs || !tabs->warningShop || !from || !to || tabs->warningShop->Parent() != from) return;
    tabs->warningShop->SetParent(to.Get());
    if (first) tabs->warningShop->SetAsFirstSibling();
}

void PromptUnit() {
    const Ref<UIUnitPiece> cell = FirstUnit();
    if (!UnitAffordable() || !cell || !cell->btnUpgrade) {
        // Neither coins nor gems could pay: the lesson waits for the next upgrade instead of locking.
        TutHome::isSHowTut = false;
        return;
    }
    Prompt("Tap to upgrade unit", &cell->btnUpgrade->node());
}

void PromptTalent() {
    const Ref<PanelSkill> tab = UIHome::ins ? UIHome::ins->panelSkill : nullptr;
    if (!TalentAffordable() || !tab || !tab->btnUpgrade) {
        // With the flag down, tab presses stop restarting this prompt. The step stays at kTalent,
        // so OnTalentUpgraded still accepts an upgrade, and entering home in the talent chapter
        // raises the flag again.
        TutHome::isSHowTut = false;
        return;
    }
    Prompt("Tap to upgrade", &tab->btnUpgrade->node());
}

}  // namespace

// The overlay.

void TutHome::Describe(Fields& fields) {
    fields("tutText", tutText)("hand", hand)("bg", bg)("bgNotClick", bgNotClick);
}

void TutHome::ShowTutText(std::string_view text, float time) {
    if (!tutText) return;
    tutText->SetActive(true);
    tutText->ShowText(text, time, kTextDelay);
}

void TutHome::ShowTut(Node& target, bool flip) {
    // Only one node can be lifted, since there is a single record of where it came from; another
    // one goes back first.
    if (lifted && lifted.Get() != &target) PutBack();
    if (hand) hand->node().SetPosition(Vec3{});
    ComponentExtension::SetActive(bg.Get(), true);
    if (hand) hand->SetActive(true);
    // A target that is already lifted is not lifted again. Its parent is now the dim layer, and
    // recording that would lose its real place.
    if (bg && lifted.Get() != &target) {
        liftedFrom = target.Parent();
        liftedIndex = target.SiblingIndex();
        pausedLayout = nullptr;
        if (liftedFrom) {
            const Ref<Layout> layout = liftedFrom->GetComponent<Layout>();
            if (layout && layout->IsEnabled()) {
                // With the target gone, an active layout would close the gap and shift the
                // siblings. It is remembered only if it was enabled, so Return does not switch on
                // a layout that was off before.
                layout->SetEnabled(false);
                pausedLayout = layout.Get();
            }
        }
        lifted = &target;
        target.SetParent(bg.Get());
    }
    if (hand) hand->TutClick(target.Position(), flip);
    // The text is placed last because it must also keep clear of the hand.
    PlaceText();
}

void TutHome::PlaceText() {
    if (!tutText || !lifted) return;
    Node& box = tutText->node();
    const Ref<Node> screenNode = box.Parent();
    if (!screenNode) return;
    // All the rectangles are brought into the space of the text box's parent, so that they can be
    // compared with each other and with the screen's bounds.
    const Affine toScreen = screenNode->World().Inverse();
    Rect keep = toScreen.Bounds(lifted->WorldRect());
    const auto cover = [&](const Node& part) {
        const Rect r = toScreen.Bounds(part.WorldRect());
        keep = {{std::min(keep.min.x, r.min.x), std::min(keep.min.y, r.min.y)},
                {std::max(keep.max.x, r.max.x), std::max(keep.max.y, r.max.y)}};
    };
    // A caption may stand outside its button's frame, and is as much a part of what is pointed at.
    const std::function<void(const Node&)> coverShown = [&](const Node& node) {
        for (const Ref<Node>& part : node.Children()) {
            // A hidden part is skipped together with everything below it.
            if (!part->IsActive()) continue;
            cover(*part);
            coverShown(*part);
        }
    };
    coverShown(*lifted);
    if (hand && hand->node().IsActive()) {
        cover(hand->node());
        for (const Ref<Node>& part : hand->node().Children()) cover(*part);
    }
    const Rect screen = screenNode->LocalRect();
    const Vec2 half = box.Size() * 0.5f;
    // The box needs its full height plus the gap. If the covered area tops out at 100, the gap is
    // 20 and the box is 100 high, it reaches 220, and its centre would be at 170.
    const bool fitsAbove = keep.max.y + kTextGap + 2 * half.y <= screen.max.y - kTextMargin;
    const bool fitsBelow = keep.min.y - kTextGap - 2 * half.y >= screen.min.y + kTextMargin;
    const bool lowerHalf = keep.Center().y < screen.Center().y;
    // A target in the lower half prefers text above it, and one in the upper half text below it.
    // The other side is used only when it alone fits; when neither fits, the preferred side stays
    // and the clamp below pulls the box onto the screen.
    const bool above = lowerHalf ? fitsAbove || !fitsBelow : fitsAbove && !fitsBelow;
    float y = above ? keep.max.y + kTextGap + half.y : keep.min.y - kTextGap - half.y;
    // The clamp needs a box no larger than the screen less both margins, or its lower limit would
    // pass its upper one.
    y = std::clamp(y, screen.min.y + kTextMargin + half.y, screen.max.y - kTextMargin - half.y);
    const float x =
        std::clamp(keep.Center().x, screen.min.x + kTextMargin + half.x, screen.max.x - kTextMargin - half.x);
    box.SetPosition(screenNode->World().Apply({x, y}));
}

void TutHome::Return(Node& target, Node& parent) {
    ComponentExtension::SetActive(bg.Get(), false);
    HideHand();
    target.SetParent(&parent);
    // The saved index means something only under the original parent; under another parent the
    // node stays where SetParent put it.
    if (&parent == liftedFrom.Get()) target.SetSiblingIndex(liftedIndex);
    if (lifted.Get() != &target) return;
    // The layout resumes only once the node is back in its slot, so it arranges the full set of
    // children in the old order.
    if (pausedLayout) pausedLayout->SetEnabled(true);
    lifted = nullptr;
    liftedFrom = nullptr;
    pausedLayout = nullptr;
}

void TutHome::HideTut(Node& target, const Node& sibling) {
    // The target goes under the sibling's parent; if the sibling has none, the overlay stays as it
    // is.
    const Ref<Node> parent = sibling.Parent();
    if (parent) Return(target, *parent);
}

void TutHome::HideTutParent(Node& target, Node& parent) { Return(target, parent); }

void TutHome::HideTutText() {
    if (tutText) tutText->SetActive(false);
}

void TutHome::HandClick(Vec3 pos) {
    if (!hand) return;
    hand->node().SetPosition(pos);
    hand->SetActive(true);
    hand->TutClick(pos, false);
    // Moving the hand changes the area that the text must avoid, so the text is placed again.
    PlaceText();
}

void TutHome::HideHand() {
    if (hand) hand->SetActive(false);
}

void TutHome::ShowBlocker(bool shown) { ComponentExtension::SetActive(bgNotClick.Get(), shown); }

void TutHome::PutBack() {
    if (lifted && liftedFrom) return HideTutParent(*lifted, *liftedFrom);
    // With nothing lifted there is only the dim layer and the hand to hide, so PutBack may be
    // called at any step. The text is left alone, since a following Prompt replaces it.
    ComponentExtension::SetActive(bg.Get(), false);
    HideHand();
}

void TutHome::After(std::string_view name, float seconds, std::function<void()> action) {
    managerTimer.Set(name, seconds, std::move(action));
}

// The steps.

int HomeTutorial::Tut() { return SaveGame::dataInGame.tut; }

void HomeTutorial::SetTut(int step) {
    SaveGame::dataInGame.tut = step;
    // Each step is saved at once, so a restart resumes from the step reached.
    SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
}

void HomeTutorial::OnEnterHome(PanelHomeManager&) {
    if (!TutHome::ins) return;
    if (Chapter() == kShopChapter && Tut() == kEnterShop) {
        // The flag must be up before the chest is opened, because OnSilverChestPaid ignores
        // payments while it is down.
        TutHome::isSHowTut = true;
        if (UIHome::ShopTab()) UIHome::ShopTab()->OpenChestSilver();
    }
    if (Tut() == kUnit && Chapter() == kUnitChapter) {
        // Coins are made up before the check, so what remains to stop the lesson is a unit without
        // a next price.
        if (const std::optional<float> price = UnitPrice()) MakeUpCoins(*price);
        if (UnitAffordable()) {
            TutHome::isSHowTut = true;
            Prompt("Go To Unit", TabButton(HomeTab::kHeroes));
        }
    }
    if (Tut() == kTalent && Chapter() == kTalentChapter) {
        MakeUpCoins(TalentPrice());
        TutHome::isSHowTut = true;
        Prompt("Go To Talent", TabButton(HomeTab::kTalents));
    }
}

void HomeTutorial::OnTabPress(PanelHomeManager&, int id) {
    TutHome* tut = TutHome::ins.Get();
    if (!tut) return;
    if (Tut() == kUnit && Chapter() == kUnitChapter && TutHome::isSHowTut) {
        tut->PutBack();
        PromptLater("tutUnit", kAfterTab, PromptUnit);
    }
    if (Tut() == kTalent && Chapter() == kTalentChapter && TutHome::isSHowTut) {
        tut->PutBack();
        PromptLater("tutTalent", kAfterTab, PromptTalent);
    }
    if (Tut() == kGoToShop && TutHome::isSHowTut) {
        // The step moves before the pause, so another tab press during it does not start this
        // branch again.
        SetTut(kBuyChest);
        tut->PutBack();
        MoveShopDot(HomeTab::kEquipment, HomeTab::kShop, true);
        PromptLater("tutChest", kAfterTab, [] {
            Prompt("Tap to buy chest", SilverHolder());
            // The whole chest is lifted; the hand taps its buy button.
            const Ref<PanelShop> shop = UIHome::ShopTab();
            // Lifted is false when Prompt found no chest to lift, and then the hand is not sent
            // out alone.
            if (TutHome::ins && TutHome::ins->Lifted() && shop && shop->btnOpenChestSilver)
                TutHome::ins->HandClick(shop->btnOpenChestSilver->node().Position());
        });
    }
    // Only the equipment tab leads on, and only to a gear that is there to select.
    if (Tut() == kGoToEquipment && id == HomeTab::kEquipment) {
        PutBackAndHideText();
        PromptLater("tutGear", kAfterTab, [] {
            const Ref<Node> cell = FirstGearCell();
            // The step and the cell are read after the pause, as both may have changed. With no
            // cell the step is kept, and the next press of the equipment tab tries again.
            if (Tut() != kGoToEquipment || !cell) return;
            TutHome::isSHowTut = true;
            SetTut(kSelectGear);
            Prompt("Tap to select weapon", cell);
        });
    }
    // Pressing any tab ends this step. The check stands last so that the new kUnit step is not
    // picked up by the unit branch during the same press.
    if (Tut() == kPlay) {
        SetTut(kUnit);
        tut->ShowBlocker(false);
        PutBackAndHideText();
        TutHome::isSHowTut = false;
    }
}

void HomeTutorial::OnStageChestsClaimed() {
    if (!Showing() || Tut() != kEnterShop) return;
    TutHome::ins->PutBack();
    SetTut(kGoToShop);
    PromptLater("tutShop", kAfterClaim, [] {
        // The dot is parked on the equipment button just before the shop button is lifted;
        // OnTabPress brings it back.
        MoveShopDot(HomeTab::kShop, HomeTab::kEquipment, false);
        Prompt("Go to Shop", TabButton(HomeTab::kShop));
    });
}

void HomeTutorial::OnSilverChestPaid(bool byKey) {
    if (!Showing()) return;
    // At kEnterShop only a key payment counts. A chest bought with gems falls through to the next
    // check and leaves the step alone.
    if (Tut() == kEnterShop && byKey) return SetTut(kCloseChest);
    if (Tut() != kBuyChest) return;
    PutBackAndHideText();
    SetTut(kCloseChest);
}

void HomeTutorial::OnSilverChestUnpaid() {
    if (!Showing() || Tut() != kBuyChest) return;
    // Nothing else could be pressed under the dim layer; the lesson goes on once the chest is bought.
    PutBackAndHideText();
}

void HomeTutorial::OnChestOpened(int typeChest) {
    // In this chapter the step moves as the chest opens, so OnChestPopupClosed no longer finds
    // kCloseChest and shows no prompt. In other chapters the move waits for the popup to close.
    if (typeChest == ChestType::kSilver && Chapter() == kFreeChestChapter && Tut() == kCloseChest)
        SetTut(kGoToEquipment);
}

void HomeTutorial::OnChestPopupClosed() {
    if (!Showing() || Tut() != kCloseChest) return;
    Prompt("Go to Equipment", TabButton(HomeTab::kEquipment));
    SetTut(kGoToEquipment);
}

void HomeTutorial::OnGearCellPressed() {
    if (!Showing() || Tut() != kSelectGear) return;
    SetTut(kEquip);
    PutBackAndHideText();
    PromptLater("tutEquip", kAfterPopup, [] {
        const Ref<PopUpStatGear> card = UIHome::ins ? UIHome::ins->popUpStatGear : nullptr;
        // The card may be gone or the gear already equipped by the time the pause ends, so both
        // are checked again before the button is lifted.
        if (!TutHome::ins || !card || !card->btnEquip || Tut() != kEquip) return;
        TutHome::ins->ShowTut(card->btnEquip->node(), false);
    });
}

void HomeTutorial::OnEquip() {
    if (!Showing() || Tut() != kEquip) return;
    SetTut(kPlay);
    TutHome::ins->PutBack();
    PromptLater("tutPlay", kAfterClaim, [] { Prompt("Tap to play", TabButton(HomeTab::kMain)); });
}

void HomeTutorial::OnUnitUpgraded() {
    // The flag is not checked, so an upgrade that the player makes unprompted also completes the
    // lesson. The talent lesson then waits for OnEnterHome in its own chapter.
    if (Tut() != kUnit) return;
    SetTut(kTalent);
    PutBackAndHideText();
    TutHome::isSHowTut = false;
}

void HomeTutorial::OnTalentUpgraded() {
    if (Tut() != kTalent) return;
    PutBackAndHideText();
    if (TutHome::ins) TutHome::ins->ShowBlocker(false);
    // None of the hooks here acts on kDone, so the lessons end with it.
    SetTut(kDone);
    TutHome::isSHowTut = false;
}

void HomeTutorial::OnOfferShown() {
    // An offer interrupts only a lesson that has a node lifted. The saved step is kept, so the
    // unit and talent lessons can start again from OnEnterHome.
    if (!Showing() || !TutHome::ins->Lifted()) return;
    PutBackAndHideText();
    TutHome::isSHowTut = false;
}

}  // namespace cog
