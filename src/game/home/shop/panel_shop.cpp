/*
 * Runs the shop tab: the daily offers in their cells, the two chests, and the refresh earned by an
 * ad. The saved shop data holds each cell's offer and claim flag; InitDailyShop joins them with
 * the price list and hands each cell its row. A claim charges currency or shows an ad, saves the
 * flag, and only then releases the goods through PendingGrants. Chests are paid by PaySilver or
 * PayGold before the reward popup opens. An ad may answer when the tab is gone, so its callback
 * works on the saved data and touches cells only if they remain.
 */
#include "game/home/shop/panel_shop.h"

#include <fmt/core.h>
#include "game/home/shop/popup_kit.h"

#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/flow/game_init.h"
#include "game/home/check_in.h"
#include "game/home/packs/packs.h"
#include "game/home/reward_grants.h"
#include "game/home/shop/daily_offers.h"
#include "game/home/shop/popup_reward_chest.h"
#include "game/home/tutorial/tut_home.h"
#include "game/home/ui_home.h"
#include "services/ads_controller.h"
#include "services/config_ids_ads.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(UIDailyShopPiece);
COG_COMPONENT(PanelShop);

namespace {

using HomeKit::Display;
using Varn::SaveGame;

/// A daily shop cell's claim flag.
constexpr int kTaken = 1;

void RefreshShopDot() {
    if (UIHome::ins && UIHome::ins->panelHomeManager) UIHome::ins->panelHomeManager->CheckWarningSHop();
}

void Toast(const std::string& text) {
    if (UIHome::ins) UIHome::ins->ShowNoti(text);
}

bool SpendGems(float gems) {
    DataCurrencyGroup& currency = SaveGame::dataCurrencyGroup;
    if (currency.Gem() < gems) return false;
    currency.SetGem(currency.Gem() - gems);
    SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
    return true;
}

}  // namespace

void UIDailyShopPiece::Describe(Fields& fields) {
    fields("icon", icon)("bgGear", bgGear)("txtAmount", txtAmount)("txtPrice", txtPrice)("bgClaim", bgClaim);
    fields("btn", btn)("typePrice", typePrice)("id", id)("panelShop", panelShop)("bgAds", bgAds);
    fields.State("statDailyShop", statDailyShop).State("isClaim", isClaim);
}

void UIDailyShopPiece::OnCreate() {
    if (btn) btn->onClick.Add(this, [this] { Claim(); });
}

void UIDailyShopPiece::Init(bool claimed, const StatDailyShop& row) {
    isClaim = claimed;
    statDailyShop = row;
    Display(bgClaim.Get(), claimed);
    Display(btn.Get(), !claimed);
    Display(bgAds.Get(), !claimed);

    const DataBuild& tables = DataBuild::Instance();
    const auto& prints = tables.sOSprite.listSpriteIconPrint;
    const int offer = row.id;
    // Hidden first, because cells are filled again after a refresh and a former gear offer would
    // leave its frame behind.
    Display(bgGear.Get(), false);
    if (icon && panelShop) {
        if (offer == kOfferCoins) icon->sprite = panelShop->iconCoin;
        if (offer == kOfferGems) icon->sprite = panelShop->iconGem;
        if (offer == kOfferKeys && panelShop->iconKey) icon->sprite = panelShop->iconKey;
    }
    const bool print = offer >= kFirstBlueprintOffer && offer <= kLastBlueprintOffer;
    const bool bundle = offer >= kFirstBlueprintBundle && offer <= kLastBlueprintBundle;
    if (icon && (print || bundle)) {
        // Singles and bundles share one set of pictures: offer 3 and offer 11 both give kind 1.
        const std::size_t kind = offer - (print ? kFirstBlueprintOffer : kFirstBlueprintBundle);
        if (kind < prints.size()) icon->sprite = prints[kind];
    }
    // Gear offers are 6 to 9 and 14 to 25, the second group being the gap between the last bundle
    // and the key offer.
    const bool gear = (offer >= kFirstCommonGearOffer && offer <= kLastCommonGearOffer) ||
                      (offer > kLastBlueprintBundle && offer < kOfferKeys);
    if (icon && gear) {
        const bool common = offer <= kLastCommonGearOffer;
        // A gear offer does not name its gear; the row comes from the saved shop data, one for
        // each of the two groups, and GrantDailyOffer reads the same fields when it pays.
        const int rowIndex =
            common ? SaveGame::dataShop.idGearDailyShop1 : SaveGame::dataShop.idGearDailyShop2;
        const StatGear& definition = tables.listStatGear.at(rowIndex);
        const auto& gears = tables.sOSprite.listSpriteGear;
        const auto& frames = tables.sOSprite.listSpriteBgGear;
        // idGear and rarity count from 1 while the picture lists count from 0, so gear 1 uses
        // picture 0.
        if (definition.idGear - 1 < static_cast<int>(gears.size()))
            icon->sprite = gears[definition.idGear - 1];
        if (bgGear && definition.rarity - 1 < static_cast<int>(frames.size())) {
            bgGear->sprite = frames[definition.rarity - 1];
            Display(bgGear.Get(), true);
        }
    }
    if (txtPrice) txtPrice->SetText(NumberText(row.price));
    if (txtAmount) txtAmount->SetText(fmt::format("x{}", row.amount));
}

void UIDailyShopPiece::MarkClaimed() {
    isClaim = true;
    Display(bgClaim.Get(), true);
    Display(btn.Get(), false);
    Display(bgAds.Get(), false);
    auto& claims = SaveGame::dataShop.dailyShopClaim;
    // id is the cell's own index into the claim flags, not the offer id in statDailyShop, so it
    // must match the cell's place in listDailyShop.
    if (id >= 0 && id < static_cast<int>(claims.size())) claims[id] = kTaken;
    SaveGame::Save(TYPE_SAVE::SHOP);
}

// The offer id and amount are copied into the held grant, so it can still be paid after the cell
// changes or goes away. For gear the reward id is 0, meaning there are no icons to launch.
void UIDailyShopPiece::Grant(const StatDailyShop& row) const {
    const float amount = static_cast<float>(row.amount);
    const PendingGrants::Ticket ticket =
        PendingGrants::Hold([offer = row.id, amount] { GrantDailyOffer(offer, amount); });
    FlyReward(RewardOfDailyOffer(row.id), icon ? icon->node().Position() : node().Position(), ticket);
}

// The ad cell charges no currency and waits for the ad's answer. Other cells charge, save, mark
// and grant in one go, and the flag set on the way stops a second tap.
void UIDailyShopPiece::Claim() {
    if (isClaim) return;
    if (id == kAdCell) {
        if (!AdsController::instance) return;
        const Ref<UIDailyShopPiece> self = this;
        // Row and index are copied because the cell may show another offer, or be gone, by the
        // time the ad answers.
        const StatDailyShop row = statDailyShop;
        const int cell = id;
        AdsController::instance->ShowRewardedVideo(
            {Owner::Process(),
             [self, row, cell](bool rewarded) {
                 if (!rewarded) return;
                 auto& claims = SaveGame::dataShop.dailyShopClaim;
                 // Answered once; a claim made meanwhile by another way keeps the offer from paying twice.
                 if (cell >= static_cast<int>(claims.size()) || claims[cell] == kTaken) return;
                 if (self) {
                     self->MarkClaimed();
                 } else {
                     // With the cell gone there is nothing to redraw, but the claim must still be
                     // recorded before the reward is paid.
                     claims[cell] = kTaken;
                     SaveGame::Save(TYPE_SAVE::SHOP);
                 }
                 if (row.id == kOfferGems || row.id == kOfferCoins) {
                     const StarRewardPiece reward{row.id == kOfferGems ? RewardId::kGem : RewardId::kCoin,
                                                  static_cast<float>(row.amount)};
                     PayWithIcons(reward, self ? self->node().Position() : Vec3{});
                 }
                 RefreshShopDot();
             }},
            {}, "Get Daily Shop");
        return;
    }
    DataCurrencyGroup& currency = SaveGame::dataCurrencyGroup;
    if (typePrice == kPriceInCoins) {
        if (currency.Coin() < statDailyShop.price) return;
        currency.SetCoin(currency.Coin() - statDailyShop.price);
    } else {
        if (currency.Gem() < statDailyShop.price) return Toast("Not enough gem");
        currency.SetGem(currency.Gem() - statDailyShop.price);
    }
    // Payment and claim are both saved before the goods are released; in the other order, quitting
    // in between could leave goods paid out with the offer still open.
    SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
    MarkClaimed();
    Grant(statDailyShop);
}

void PanelShop::Describe(Fields& fields) {
    HorizontalPanelElement::Describe(fields);
    fields("btnOpenChestSilver", btnOpenChestSilver)("btnOpenChestGold", btnOpenChestGold)("typeKey",
                                                                                           typeKey);
    fields("typeGem", typeGem)("txtNumberKey", txtNumberKey)("ListStatDailyShop", ListStatDailyShop);
    fields("iconCoin", iconCoin)("iconGem", iconGem)("iconKey", iconKey)("listDailyShop", listDailyShop);
    fields("txtTimeDailyShop", txtTimeDailyShop)("txtNumberRefeshDailyShop", txtNumberRefeshDailyShop);
    fields("btnRefresh", btnRefresh)("bgLockBtnRefresh", bgLockBtnRefresh);
}

void PanelShop::OnCreate() {
    HorizontalPanelElement::OnCreate();
    if (btnOpenChestSilver) btnOpenChestSilver->onClick.Add(this, [this] { OpenChestSilver(); });
    if (btnOpenChestGold) btnOpenChestGold->onClick.Add(this, [this] { OpenChestGold(); });
    if (btnRefresh) btnRefresh->onClick.Add(this, [this] { RefreshDaily(); });
    for (const Ref<UIDailyShopPiece>& cell : listDailyShop) {
        // The cells borrow the coin, gem and key icons through this link; without it their Init
        // skips those sprites.
        if (cell) cell->panelShop = this;
    }
}

void PanelShop::Init() {
    HorizontalPanelElement::Init();
    InstallProductGrants();
    InitDailyShop();
}

void PanelShop::Show() {
    HorizontalPanelElement::Show();
    UpdateKeySilver();
}

void PanelShop::Update() {
    if (txtTimeDailyShop) txtTimeDailyShop->SetText(CountdownText(GameInit::timeRefesh));
}

// Mirrors PaySilver, which takes a key before gems: the key price shows while a key is left, the
// gem price otherwise.
void PanelShop::UpdateKeySilver() {
    const int keys = SaveGame::dataGearGroup.numberKeySilver;
    Display(typeKey.Get(), keys != 0);
    Display(typeGem.Get(), keys == 0);
    if (txtNumberKey && keys != 0) txtNumberKey->SetText(fmt::format("x{}", keys));
}

// Static, so that grants can call it without a tab at hand; the warning dot is refreshed even when
// there is no tab to update.
void PanelShop::OnKeysChanged() {
    RefreshShopDot();
    if (const Ref<PanelShop> shop = UIHome::ShopTab()) shop->UpdateKeySilver();
}

// Returns true only when a key or the gems were taken and saved. Missions and the chest challenge
// count after that, so a refused payment leaves them alone.
bool PanelShop::PaySilver(bool logEvent) {
    DataGearGroup& gear = SaveGame::dataGearGroup;
    if (gear.numberKeySilver > 0) {
        --gear.numberKeySilver;
        SaveGame::Save(TYPE_SAVE::GEAR_GROUP);
        if (logEvent) ConfigIdsAds::LogEventBuyChestByKey();
    } else if (SpendGems(kSilverGems)) {
        if (logEvent) ConfigIdsAds::LogEventBuyChestByGem();
    } else {
        Toast("Not enough gem");
        return false;
    }
    SaveGame::dataMision.AddMisionDaily(DailyMission::kSilverChests, 1);
    SaveGame::dataMision.AddMisionWeekly(WeeklyMission::kSilverChests, 1);
    SaveGame::dataCollection.AddChallengeVal(ChallengeId::kChests, 1);
    OnKeysChanged();
    return true;
}

// No key is accepted here, and only the chest challenge advances, not the silver chest missions.
bool PanelShop::PayGold(bool logEvent) {
    if (!SpendGems(kGoldGems)) {
        Toast("Not enough gem");
        return false;
    }
    if (logEvent) ConfigIdsAds::LogEventBuyChestByGem();
    SaveGame::dataCollection.AddChallengeVal(ChallengeId::kChests, 1);
    return true;
}

void PanelShop::OpenChestSilver() {
    // Read before paying: spending the last key drops the count to 0, and the tutorial would then
    // be told that no key was used.
    const bool byKey = SaveGame::dataGearGroup.numberKeySilver > 0;
    if (!PaySilver()) return HomeTutorial::OnSilverChestUnpaid();
    HomeTutorial::OnSilverChestPaid(byKey);
    if (UIHome::ins) UIHome::ins->ShowPopupRewardChest(ChestType::kSilver);
}

void PanelShop::OpenChestGold() {
    if (!PayGold()) return;
    if (UIHome::ins) UIHome::ins->ShowPopupRewardChest(ChestType::kGold);
}

void PanelShop::RefreshDaily() {
    if (SaveGame::dataShop.numberRefreshDaily <= 0 || !AdsController::instance) return;
    const Ref<PanelShop> self = this;
    AdsController::instance->ShowRewardedVideo({Owner::Process(),
                                                [self](bool rewarded) {
                                                    DataShop& shop = SaveGame::dataShop;
                                                    // The remaining count is checked again, because it
                                                    // may have changed while the ad ran.
                                                    if (!rewarded || shop.numberRefreshDaily <= 0) return;
                                                    --shop.numberRefreshDaily;
                                                    shop.RefreshDaily();
                                                    SaveGame::Save(TYPE_SAVE::SHOP);
                                                    if (self) self->InitDailyShop();
                                                    RefreshShopDot();
                                                }},
                                               {}, "Get Refresh Daily Shop");
}

const StatDailyShop& PanelShop::RowOf(int offerId) const {
    // Static, so the returned reference stays valid for an id missing from the list; such a cell
    // shows price 0 and amount 0.
    static const StatDailyShop none;
    const auto found = std::ranges::find(ListStatDailyShop, offerId, &StatDailyShop::id);
    return found == ListStatDailyShop.end() ? none : *found;
}

void PanelShop::InitDailyShop() {
    const DataShop& shop = SaveGame::dataShop;
    for (std::size_t i = 0; i < listDailyShop.size(); ++i) {
        const Ref<UIDailyShopPiece>& cell = listDailyShop[i];
        if (!cell || i >= shop.dailyShopReward.size()) continue;
        // A flag list shorter than the offers reads as not yet claimed.
        const bool claimed = i < shop.dailyShopClaim.size() && shop.dailyShopClaim[i] == kTaken;
        cell->Init(claimed, RowOf(shop.dailyShopReward[i]));
    }
    Display(bgLockBtnRefresh.Get(), shop.numberRefreshDaily <= 0);
    if (txtNumberRefeshDailyShop) {
        txtNumberRefeshDailyShop->SetText(
            fmt::format("({}/{})", shop.numberRefreshDaily, DataShop::kRefreshesADay));
    }
}

}  // namespace cog
