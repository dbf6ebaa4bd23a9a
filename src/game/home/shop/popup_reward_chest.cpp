/*
 * Carries one chest at a time from paid and closed to opened, and on to the next. ShowInit
 * registers the gear roll with PendingGrants and keeps a shared Roll in mRoll; Open settles that
 * ticket, and the roll writes its gear id back for ShowGear to display. While mRoll is set the
 * chest counts as closed, which lets Open act and holds back OpenAgain and Back. OpenAgain charges
 * through PanelShop and re-enters ShowInit, so payment must come before ShowInit.
 */
#include "game/home/shop/popup_reward_chest.h"

#include "core/manager_audio.h"
#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/api_logic.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/home/shop/panel_shop.h"
#include "game/home/shop/popup_kit.h"
#include "game/home/tutorial/tut_home.h"
#include "game/home/ui_home.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(PopupRewardChest);

namespace {

using HomeKit::Display;
using Varn::SaveGame;

constexpr int kKeyIcon = 0;
constexpr int kGemIcon = 1;

using HomeKit::At;

}  // namespace

void PopupRewardChest::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("btnClose", btnClose)("btnOpen", btnOpen)("btnOpenAgain", btnOpenAgain)("animator", animator);
    fields("listImgChest", listImgChest)("listSprChest", listSprChest)("listSprChestOpen", listSprChestOpen);
    fields("imgGear", imgGear)("imgBgGear", imgBgGear)("txtNameGear", txtNameGear);
    fields("imgIconCurrency", imgIconCurrency)("listSprimgIconCurrency", listSprimgIconCurrency);
    fields("txtPrice", txtPrice).State("typeChest", typeChest);
}

void PopupRewardChest::OnCreate() {
    PanelController::OnCreate();
    if (btnOpen) btnOpen->onClick.Add(this, [this] { Open(); });
    if (btnOpenAgain) btnOpenAgain->onClick.Add(this, [this] { OpenAgain(); });
    // The close button uses the same Back override, so the rule about closed chests holds for it
    // too.
    if (btnClose) btnClose->onClick.Add(this, [this] { Back(); });
}

void PopupRewardChest::ShowInit(int type) {
    typeChest = type;
    // The roll is owed from the payment on, whether or not the player ever presses Open.
    auto roll = std::make_shared<Roll>();
    // The closure copies the chest type and holds the Roll only weakly. If the popup has dropped
    // the Roll, the gear is still rolled and just the id for display is lost.
    roll->ticket = PendingGrants::Hold([type, weak = std::weak_ptr<Roll>(roll)] {
        const int gear = APILogic::GetRandomRewardChest(type).id;
        if (const auto held = weak.lock()) held->gear = gear;
    });
    mRoll = std::move(roll);

    if (animator) animator->CrossFade("init", kFadeSeconds);
    Display(btnOpen.Get(), true);
    Display(btnClose.Get(), false);
    Display(btnOpenAgain.Get(), false);
    Display(imgGear.Get(), false);
    Display(imgBgGear.Get(), false);
    Display(txtNameGear.Get(), false);
    const Sprite* closed = At(listSprChest, type);
    const Sprite* open = At(listSprChestOpen, type);
    if (const Image* shut = listImgChest.empty() ? nullptr : listImgChest[0].Get(); shut && closed) {
        listImgChest[0]->sprite = *closed;
        Display(listImgChest[0].Get(), true);
    }
    if (listImgChest.size() > 1 && listImgChest[1] && open) {
        listImgChest[1]->sprite = *open;
        Display(listImgChest[1].Get(), false);
    }
    ShowPrice();
}

void PopupRewardChest::ShowPrice() {
    // This is the price of the next chest, since the shown one is already paid for. A silver chest
    // with one key left shows "1" and the key; with no keys it shows the 50 gem price, and gold
    // shows 100.
    const bool byKey = typeChest == ChestType::kSilver && SaveGame::dataGearGroup.numberKeySilver > 0;
    const float gems = typeChest == ChestType::kGold ? PanelShop::kGoldGems : PanelShop::kSilverGems;
    if (txtPrice) txtPrice->SetText(byKey ? "1" : NumberText(gems));
    const Sprite* icon = At(listSprimgIconCurrency, byKey ? kKeyIcon : kGemIcon);
    if (imgIconCurrency && icon) imgIconCurrency->sprite = *icon;
}

void PopupRewardChest::Open() {
    if (!mRoll) return;
    // Emptying mRoll first makes a second Open do nothing, while the local pointer keeps the Roll
    // alive so that the grant can lock it and store the gear id.
    const std::shared_ptr<Roll> roll = std::exchange(mRoll, nullptr);
    PendingGrants::Pay(roll->ticket);
    ManagerAudio::PlaySound(ManagerAudio::Data().OpenChest);
    if (animator) animator->CrossFade("open", kFadeSeconds);
    Display(btnOpen.Get(), false);
    Display(btnClose.Get(), true);
    Display(btnOpenAgain.Get(), true);
    if (!listImgChest.empty()) Display(listImgChest[0].Get(), false);
    if (listImgChest.size() > 1) Display(listImgChest[1].Get(), true);
    ShowGear(roll->gear);
    // The tutorial's first chest, opened at its stage, moves the lesson on to equipping it.
    HomeTutorial::OnChestOpened(typeChest);
}

void PopupRewardChest::ShowGear(int statGearId) {
    const DataBuild& tables = DataBuild::Instance();
    // Gear ids run from 1 to the table size. An id of 0, from a roll that has not run, leaves the
    // pictures and name hidden as ShowInit set them.
    if (statGearId < 1 || statGearId > static_cast<int>(tables.listStatGear.size())) return;
    const StatGear& definition = tables.GetStatGearById(statGearId);
    // idGear and rarity count from 1 and the sprite lists from 0, so idGear 3 takes the sprite at
    // index 2.
    const Sprite* picture = At(tables.sOSprite.listSpriteGear, definition.idGear - 1);
    const Sprite* frame = At(tables.sOSprite.listSpriteBgGear, definition.rarity - 1);
    if (imgGear && picture) imgGear->sprite = *picture;
    if (imgBgGear && frame) imgBgGear->sprite = *frame;
    if (txtNameGear) txtNameGear->SetText(definition.name);
    Display(imgGear.Get(), true);
    Display(imgBgGear.Get(), true);
    Display(txtNameGear.Get(), true);
}

void PopupRewardChest::OpenAgain() {
    // Only an opened chest offers another.
    if (mRoll) return;
    // If the payment fails, the opened chest and its gear stay on screen.
    const bool paid = typeChest == ChestType::kGold ? PanelShop::PayGold(false) : PanelShop::PaySilver(false);
    if (paid) ShowInit(typeChest);
}

void PopupRewardChest::Back() {
    // A closed chest is never left behind unopened.
    if (mRoll) return;
    PanelController::Back();
    HomeTutorial::OnChestPopupClosed();
}

void UIHome::ShowPopupRewardChest(int typeChest) { PushPanelToTop(popupRewardChest)->ShowInit(typeChest); }

}  // namespace cog
