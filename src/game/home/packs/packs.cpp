/*
 * Sells coins, gems and packs by three routes: a rewarded ad, gems from the profile, or the store.
 * For ads and gems the cell itself pays with PayWithIcons. For the store, BuyFromStore starts the
 * purchase and shows its outcome, while ApplyProduct, registered by InstallProductGrants, puts the
 * goods into the profile. A store success handler must therefore grant nothing, or the goods would
 * be given twice.
 */
#include "game/home/packs/packs.h"

#include "engine/base/process_state.h"
#include "engine/base/random.h"
#include "engine/ui/text.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/home/reward_grants.h"
#include "game/home/reward_records.h"
#include "game/home/shop/panel_shop.h"
#include "game/home/shop/popup_kit.h"
#include "game/home/ui_home.h"
#include "services/ads_controller.h"
#include "services/config.h"
#include "services/purchaser_manager.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(UIBuyChipPiece);
COG_COMPONENT(UIPruchaseGemPiece);
COG_COMPONENT(UISpecialItem);
COG_COMPONENT(PopUpBoosterPack);

namespace {

using HomeKit::Display;
using Varn::SaveGame;
using Store = PurchaserManager;
using IapId = PurchaserManager::IAP_ID;

constexpr int kPackIcons = 7;
constexpr int kRareGearRarity = 3;

// Adds a product's contents to the profile. One product may touch several groups of the save, and
// only the touched ones are written.
bool ApplyProduct(const ProductGrant& grant) {
    DataCurrencyGroup& currency = SaveGame::dataCurrencyGroup;
    DataGearGroup& gear = SaveGame::dataGearGroup;
    if (grant.gems != 0 || grant.coins != 0) {
        currency.SetGem(currency.Gem() + static_cast<float>(grant.gems));
        currency.SetCoin(currency.Coin() + static_cast<float>(grant.coins));
        SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
    }
    if (grant.silverKeys != 0 || grant.blueprints != 0 || grant.rareGears != 0) {
        gear.numberKeySilver += grant.silverKeys;
        gear.IncreasePrint(grant.blueprints);
        for (int i = 0; i < grant.rareGears; ++i) {
            // Models are numbered from 1, so both ends of the range are shifted by one. Each gear
            // is drawn on its own, so a pack can hold the same model twice.
            const int model = Random::Range(1, StatGear::kModels + 1);
            gear.listGearCollect.emplace_back(
                DataBuild::Instance().GetStatGearByIdGearAndRarity(model, kRareGearRarity).id);
        }
        SaveGame::Save(TYPE_SAVE::GEAR_GROUP);
        PanelShop::OnKeysChanged();
    }
    if (grant.doubleSpeed) {
        SaveGame::dataInGame.isX2SpeedPurchase = true;
        SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
    }
    return true;
}

void Message(const std::string& text) {
    if (UIHome::ins) UIHome::ins->ShowPopUpNoti(text);
}

void Overlay(bool shown) {
    if (UIHome::ins) Display(UIHome::ins->LoadingPurchase.Get(), shown);
}

/// Buys a store product for a cell; `success` runs only for a delivery that this purchase asked for.
void BuyFromStore(int type, std::function<void()> success) {
    // Returns before the overlay is shown, since without a store no callback would lift it.
    if (!Store::instance) return Message("Purchase failed!");
    Overlay(true);
    const std::string wanted = Store::GetStringIapId(type);
    Store::instance->BuyConsumable(
        static_cast<IapId>(type),
        {Owner::Process(), [wanted, success](std::string productId, Store::IAP_CALLBACK_STATE state) {
             // Lifted ahead of the tests below, so that none of their early returns leaves the
             // overlay standing.
             Overlay(false);
             if (state == Store::IAP_CALLBACK_STATE::FAIL) return Message("Purchase failed!");
             // A delivery can be for another product than the one asked for. Its goods do not
             // depend on this callback, so the cell just stays quiet.
             if (productId != wanted) return;
             success();
         }});
}

Vec3 WhereOf(const Ref<Node>& spawn, const Node& fallback) {
    return spawn ? spawn->Position() : fallback.Position();
}

void PriceText(const Ref<Text>& label, int type, const std::string& fallback) {
    if (label) label->SetText(Store::GetLocalizedPriceString(Store::GetStringIapId(type), fallback));
}

/// The store's sink is set once a run; a reset of the store's state clears both.
bool installed = false;
COG_PROCESS_STATE(installed);

}  // namespace

void InstallProductGrants() {
    // The exchange sets the flag and returns its old value, so later calls stop here.
    if (std::exchange(installed, true)) return;
    Store::SetGrantSink(ApplyProduct);
}

void UIBuyChipPiece::Describe(Fields& fields) {
    fields("price", price)("numberChip", numberChip)("btn", btn)("posSpawn", posSpawn)("isAds", isAds);
}

void UIBuyChipPiece::OnCreate() {
    // A cell with no button assigned takes the one on its first child.
    if (!btn && node().Child(0)) btn = node().Child(0)->GetComponent<JustButton>();
    if (btn) btn->onClick.Add(this, [this] { Buy(); });
}

void UIBuyChipPiece::Buy() {
    // Reward and start point are copied up front, because the ad's callback belongs to the process
    // and must not rely on the cell.
    const StarRewardPiece reward{RewardId::kCoin, numberChip};
    const Vec3 from = WhereOf(posSpawn, node());
    if (isAds) {
        if (!AdsController::instance) return;
        AdsController::instance->ShowRewardedVideo({Owner::Process(),
                                                    [reward, from](bool rewarded) {
                                                        if (rewarded) PayWithIcons(reward, from, kPackIcons);
                                                    }},
                                                   {}, "Get Coin");
        return;
    }
    DataCurrencyGroup& currency = SaveGame::dataCurrencyGroup;
    // A balance equal to the price is enough: 80 gems buy a pack for 80 and leave 0.
    if (currency.Gem() < price) {
        if (UIHome::ins) UIHome::ins->ShowNoti("Not enough gem");
        return;
    }
    currency.SetGem(currency.Gem() - price);
    SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
    PayWithIcons(reward, from, kPackIcons);
}

void UIPruchaseGemPiece::Describe(Fields& fields) {
    fields("txtPrice", txtPrice)("btnBuy", btnBuy)("numberGemAdd", numberGemAdd)("price", price);
    fields("posSpawn", posSpawn)("isAds", isAds)("type", type);
}

void UIPruchaseGemPiece::OnCreate() {
    if (btnBuy) btnBuy->onClick.Add(this, [this] { OnBuy(); });
    // A pack for an ad keeps the label it already has; `type` and `price` are used for the store
    // only.
    if (!isAds) PriceText(txtPrice, type, price);
}

void UIPruchaseGemPiece::OnBuy() {
    const Vec3 from = WhereOf(posSpawn, node());
    if (isAds) {
        if (!AdsController::instance) return;
        // `numberGemAdd` counts for the ad alone. The size of a store pack comes from the
        // product's grant.
        const StarRewardPiece reward{RewardId::kGem, static_cast<float>(numberGemAdd)};
        AdsController::instance->ShowRewardedVideo({Owner::Process(),
                                                    [reward, from](bool rewarded) {
                                                        if (rewarded) PayWithIcons(reward, from, kPackIcons);
                                                    }},
                                                   {}, "Get Gem");
        return;
    }
    BuyFromStore(type, [from] {
        Message("Successful!");
        // The gems are in the profile already; the icons only show where they went.
        if (UIHome::ins) UIHome::ins->SpawnIconReward(RewardId::kGem, from, {}, kPackIcons);
    });
}

void UISpecialItem::Describe(Fields& fields) {
    fields("txtPrice", txtPrice)("btnBuy", btnBuy)("price", price)("type", type);
}

void UISpecialItem::OnCreate() {
    if (btnBuy) btnBuy->onClick.Add(this, [this] { OnBuy(); });
    PriceText(txtPrice, type, price);
    // The offer hides itself where ads are already removed, and OnBuy hides it right after the
    // purchase.
    if (type == static_cast<int>(IapId::MIRV_REMOVE_ADS) && Config::GetRemoveAd()) node().SetActive(false);
}

void UISpecialItem::OnBuy() {
    // The cell may be gone when the store answers, so the callback tests this reference, and
    // carries its own copy of `type`.
    const Ref<UISpecialItem> self = this;
    BuyFromStore(type, [self, type = type] {
        Message("Successful!");
        if (self && type == static_cast<int>(IapId::MIRV_REMOVE_ADS)) self->node().SetActive(false);
    });
}

void PopUpBoosterPack::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("type", type)("txtPrice", txtPrice)("btnBuy", btnBuy)("price", price);
}

void PopUpBoosterPack::OnCreate() {
    PanelController::OnCreate();
    if (btnBuy) btnBuy->onClick.Add(this, [this] { OnBuy(); });
    PriceText(txtPrice, type, price);
}

void PopUpBoosterPack::OnBuy() {
    const Ref<PopUpBoosterPack> self = this;
    BuyFromStore(type, [self] {
        // The home button is hidden even if the popup is gone. Back needs the popup to be showing
        // still, as it may have been closed during the purchase.
        if (UIHome::ins) Display(UIHome::ins->btnBosstPack.Get(), false);
        if (self && self->IsShowing()) self->Back();
        Message("Successful!");
    });
}

void UIHome::ShowPopUpPackStart() { PushPanelToTop(popUpBoosterPack); }

}  // namespace cog
