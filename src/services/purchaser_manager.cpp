/*
 * Sells the game's products through the platform store, grants what was paid for and only then
 * confirms it to the store. The store's listeners belong to the process and lead to static
 * functions, so a purchase can arrive and be granted without a component. The component holds just
 * the running buy: its product, its flag and its callback. Purchases whose grant is refused wait
 * in the shared state until SetGrantSink tries them again. Until the store has reported itself
 * started, a buy fails at once.
 */
#include "services/purchaser_manager.h"

#include <optional>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "sdk/sdk.h"
#include "services/config.h"
#include "services/firebase_manager.h"

namespace cog {

namespace {

using IAP_ID = PurchaserManager::IAP_ID;
using State = PurchaserManager::IAP_CALLBACK_STATE;

// Indexed by the value of IAP_ID, so the order must follow that enum.
constexpr std::array<const char*, PurchaserManager::kProductCount> kProductIds = {
    "mirv_starter_pack", "mirv_boost_pack", "mirv_remove_ads", "mirv_item_pack", "mirv_gem_1",
    "mirv_gem_2",        "mirv_gem_3",      "mirv_gem_4",      "mirv_gem_5"};
// Same order as kProductIds: index 3 is "mirv_item_pack" at 1.99.
constexpr std::array<float, PurchaserManager::kProductCount> kDefaultPrices = {
    4.99f, 4.99f, 4.99f, 1.99f, 0.99f, 2.99f, 6.99f, 9.99f, 24.99f};
/// The revenue share as a decimal: 63 hundredths.
constexpr std::int64_t kShareMantissa = 63;
constexpr int kShareScale = 2;

// The root of the product settings: one list under the key "products".
struct Grants {
    void Describe(Fields& fields) { fields("products", products); }
    std::vector<ProductGrant> products;
};

struct Purchasing {
    /// The store that reported itself started; another one installed since has not. This platform's store
    /// has no extensions, so the controller alone tells that purchasing runs.
    const StoreSdk* m_StoreController = nullptr;
    // Answers whether the grant was taken; false keeps the purchase waiting.
    PurchaserManager::GrantSink sink;
    /// Paid products that could not be granted yet.
    std::vector<std::string> waiting;
    // Empty until the first FindGrant and kept afterwards, which keeps the pointers it returns
    // valid until the process state is reset.
    std::optional<Grants> grants;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
Purchasing& State_() {
    static Purchasing purchasing;
    return purchasing;
}

// Replaces everything at once: the started store, the sink, the waiting purchases and the loaded
// grants.
COG_PROCESS_RESET([] { State_() = {}; });

std::optional<std::size_t> IndexOf(IAP_ID id) {
    const int index = static_cast<int>(id);
    if (index < 0 || index >= PurchaserManager::kProductCount) return std::nullopt;
    return static_cast<std::size_t>(index);
}

// removeAds is left out on purpose of the rule: Config applies it directly, so a product with
// nothing else is granted even while no sink is set.
bool NeedsSink(const ProductGrant& grant) {
    return grant.gems || grant.coins || grant.silverKeys || grant.blueprints || grant.rareGears ||
           grant.doubleSpeed;
}

}  // namespace

void ProductGrant::Describe(Fields& fields) {
    fields("id", id)("gems", gems)("coins", coins)("silverKeys", silverKeys)("blueprints", blueprints);
    fields("rareGears", rareGears)("removeAds", removeAds)("doubleSpeed", doubleSpeed);
}

void PurchaserManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.State("isBuying", isBuying)("valueStore", valueStore);
}

void PurchaserManager::OnCreate() {
    instance = this;
    // Inside the services' node, which is kept already.
    if (!node().Parent()) node().KeepAcrossScenes();
}

void PurchaserManager::OnStart() {
    if (!IsInitialized()) InitializePurchasing();
}

void PurchaserManager::OnDestroy() {
    // A newer component may have taken over instance already; only the current one clears it.
    if (instance.Get() == this) instance = nullptr;
}

bool PurchaserManager::IsInitialized() { return State_().m_StoreController == &Sdk::Store(); }

void PurchaserManager::InitializePurchasing() {
    // Guards against registering the products and listeners twice with a store that has started.
    if (IsInitialized()) return;
    std::vector<std::string> ids;
    for (const char* id : kProductIds) {
        Log::Debug("iapID------------- : {}", id);
        ids.emplace_back(id);
    }
    StoreSdk::Listener listener;
    listener.initialized = {Owner::Process(), [] {
                                Log::Info("OnInitialized: PASS");
                                State_().m_StoreController = &Sdk::Store();
                            }};
    listener.initializeFailed = {Owner::Process(), [](const std::string& reason) {
                                     Log::Info("OnInitializeFailed InitializationFailureReason:{}", reason);
                                 }};
    listener.purchaseProcessed = {Owner::Process(), &ProcessPurchase};
    listener.purchaseFailed = {Owner::Process(), &OnPurchaseFailed};
    Sdk::Store().Initialize(ids, std::move(listener));
}

// Null means the product is not ours. Without the settings file the list is empty and every lookup
// answers null.
const ProductGrant* PurchaserManager::FindGrant(const std::string& productId) {
    auto& grants = State_().grants;
    if (!grants)
        grants =
            Assets::Exists("settings/Products.json") ? Assets::LoadSettings<Grants>("Products") : Grants{};
    const auto found = std::ranges::find(grants->products, productId, &ProductGrant::id);
    return found == grants->products.end() ? nullptr : &*found;
}

// True means the store's purchase is finished, which includes an unknown product; false means it
// stays unconfirmed and must be tried again.
bool PurchaserManager::Grant(const std::string& productId) {
    const ProductGrant* grant = FindGrant(productId);
    if (!grant) {
        // Nothing of ours: it can never be granted, so it is not kept waiting for ever.
        Log::Warning("The store delivered {}, which the game does not sell; it is completed ungranted.",
                     productId);
        Sdk::Store().ConfirmPendingPurchase(productId);
        return true;
    }
    if (NeedsSink(*grant)) {
        const GrantSink& sink = State_().sink;
        // A missing sink and a refusing one count the same. This comes before removeAds and the
        // confirmation, so a refused purchase has changed nothing here and can be repeated whole.
        if (!sink || !sink(*grant)) return false;
    }
    if (grant->removeAds) Config::SetRemoveAd();
    // Granted and saved in this frame, which commits with the store's completion.
    Sdk::Store().ConfirmPendingPurchase(productId);
    return true;
}

void PurchaserManager::ProcessPurchase(const std::string& productId) {
    if (!Grant(productId)) {
        auto& waiting = State_().waiting;
        // The store may deliver an unconfirmed purchase again; it is kept once, so a later sink is
        // not asked twice for it.
        if (std::ranges::find(waiting, productId) == waiting.end()) waiting.push_back(productId);
        return;
    }
    if (instance) instance->AnswerPending(productId);
}

void PurchaserManager::AnswerPending(const std::string& productId) {
    // A purchase other than the running buy, such as one delivered after a restart, is granted but
    // has no caller to answer and is not logged as a payment.
    if (!isBuying || productId != GetStringIapId(iapIDCacheBuy)) return;
    // The flag is lowered and the callback taken out before it runs, so a second report of the
    // same purchase finds nothing to answer.
    isBuying = false;
    if (auto callback = PurchaserManager_Callback.Take()) callback(productId, State::SUCCESS);
    Config::AddCountPurchase();
    FirebaseManager::LogPaymentItem(productId, GetValueDefauntsdIap(iapIDCacheBuy) * valueStore);
    const StoreSdk::Product* product = Sdk::Store().FindProduct(productId);
    // Uses the store's own price, unlike the line logged above, which starts from kDefaultPrices.
    // If the store no longer finds the product, the revenue is "0" and the currency empty.
    Sdk::Attribution().SendEvent("af_purchase", {{"af_revenue", RevenueText(product ? product->price : "")},
                                                 {"af_content_id", productId},
                                                 {"af_currency", product ? product->currency : ""}});
}

void PurchaserManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
    // A failure that does not belong to the running buy is only logged.
    if (!instance || !instance->isBuying || productId != GetStringIapId(instance->iapIDCacheBuy)) return;
    instance->isBuying = false;
    if (auto callback = instance->PurchaserManager_Callback.Take()) callback(productId, State::FAIL);
}

void PurchaserManager::SetGrantSink(GrantSink sink) {
    State_().sink = std::move(sink);
    // The list is emptied before the retry, because ProcessPurchase puts refused products back
    // into it; looping over the live list would break its iterators. The sink is stored first so
    // that the retry reaches it.
    auto waiting = std::exchange(State_().waiting, {});
    for (const std::string& productId : waiting) ProcessPurchase(productId);
}

void PurchaserManager::BuyConsumable(IAP_ID id, PurchaseCallback callback) {
    Config::showInterOnPause = false;
    // Stored before BuyProductID, which may answer within the call. It replaces the callback of an
    // earlier buy that is still unanswered.
    PurchaserManager_Callback = std::move(callback);
    BuyProductID(GetStringIapId(id), id);
}

void PurchaserManager::BuyNonConsumable(IAP_ID id, PurchaseCallback callback) {
    PurchaserManager_Callback = std::move(callback);
    BuyProductID(GetStringIapId(id), id);
}

void PurchaserManager::BuyProductID(const std::string& productId, IAP_ID id) {
    // Set before the store is asked, since AnswerPending and OnPurchaseFailed match an answer
    // against these two.
    isBuying = true;
    iapIDCacheBuy = id;
    if (!IsInitialized()) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        isBuying = false;
        if (auto callback = PurchaserManager_Callback.Take()) callback(productId, State::FAIL);
        return;
    }
    const StoreSdk::Product* product = Sdk::Store().FindProduct(productId);
    // An unknown product and one the store has withdrawn fail alike, before the call returns.
    if (!product || !product->available) {
        Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase : {}",
            productId);
        isBuying = false;
        if (auto callback = PurchaserManager_Callback.Take()) callback(productId, State::FAIL);
        return;
    }
    Log::Info("Purchasing product asychronously: '{}'", product->id);
    // From here the answer comes through the listeners, as ProcessPurchase or OnPurchaseFailed.
    Sdk::Store().InitiatePurchase(productId);
}

std::string PurchaserManager::GetStringIapId(IAP_ID id) {
    const auto index = IndexOf(id);
    return index ? kProductIds[*index] : "";
}

float PurchaserManager::GetValueDefauntsdIap(IAP_ID id) {
    const auto index = IndexOf(id);
    return index ? kDefaultPrices[*index] : 0;
}

std::string PurchaserManager::GetLocalizedPriceString(const std::string& productId,
                                                      const std::string& fallback) {
    // The caller's fallback is shown until the store has started, and for products it does not
    // know.
    const StoreSdk::Product* product = IsInitialized() ? Sdk::Store().FindProduct(productId) : nullptr;
    return product ? product->priceText : fallback;
}

// "4.99" becomes 499 * 63 = 31437 with 2 + 2 decimals, so "3.1437"; "5" has no fraction and gives
// "3.15".
std::string PurchaserManager::RevenueText(const std::string& price) {
    // Decimal arithmetic: the product keeps the digits of both factors, "10.00" gives "6.3000".
    const std::size_t point = price.find('.');
    const std::string whole = price.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : price.substr(point + 1);
    const std::string digits = whole + fraction;
    constexpr std::size_t kMostDigits = 15;
    // Fifteen digits times 63 stay below 6.3e16, well within 64 bits. Empty text, a sign, a
    // decimal comma or a second point gives "0".
    if (digits.empty() || digits.size() > kMostDigits || !std::ranges::all_of(digits, ::isdigit)) return "0";
    const std::int64_t product = std::stoll(digits) * kShareMantissa;
    const std::size_t scale = fraction.size() + kShareScale;
    std::string text = std::to_string(product);
    // Zeros are added so that a digit stands before the point: "0.01" gives 63, padded to "00063",
    // then "0.0063".
    if (text.size() <= scale) text.insert(0, scale + 1 - text.size(), '0');
    text.insert(text.size() - scale, ".");
    return text;
}

void PurchaserManager::Restore(Callback<bool> callback) {
    try {
        RestoreActive(std::move(callback));
    } catch (const std::exception&) {
        callback(false);
    }
}

// Both paths answer false before returning; a started store changes only the log line.
void PurchaserManager::RestoreActive(Callback<bool> callback) {
    if (!IsInitialized()) {
        callback(false);
        Log::Info("GamePayment is not initialized.");
        return;
    }
    mOnRestored = std::move(callback);
    if (auto restored = mOnRestored.Take()) restored(false);
    Log::Info("Couldn't restore IAP purchases: not supported on platform Linux");
}

// Grants nothing and leaves the running buy open; only a processed purchase leads to a grant.
void PurchaserManager::OnApplePurchaseDeferred(const std::string& productId) {
    Log::Info("Purchase deferred: {}", productId);
}

COG_COMPONENT(PurchaserManager);
COG_PROCESS_STATE(PurchaserManager::instance);

}  // namespace cog
