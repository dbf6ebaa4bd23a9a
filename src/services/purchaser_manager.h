/// Sells the game's nine consumable products through the store. Every paid product is granted here, once,
/// by its id, before the store is told that it is complete: also one that arrives when no screen waits
/// (the game was closed mid-purchase), and one that arrives after the screen that asked has gone. The
/// buying screen then hears SUCCESS and only shows the result. It lives in the start scene for the whole run.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace cog {

/// What one product gives.
struct ProductGrant {
    void Describe(Fields& fields);

    std::string id;
    int gems = 0;
    int coins = 0;
    int silverKeys = 0;
    /// Of each of the four kinds.
    int blueprints = 0;
    /// New gears of a random kind at rarity 3.
    int rareGears = 0;
    bool removeAds = false;
    bool doubleSpeed = false;
};

class PurchaserManager final : public Component {
public:
    enum class IAP_ID {
        MIRV_STARTER_PACK,
        MIRV_BOOST_PACK,
        MIRV_REMOVE_ADS,
        MIRV_ITEM_PACK,
        MIRV_GEM_1,
        MIRV_GEM_2,
        MIRV_GEM_3,
        MIRV_GEM_4,
        MIRV_GEM_5,
    };
    static constexpr int kProductCount = 9;

    enum class IAP_CALLBACK_STATE { SUCCESS, FAIL };
    using PurchaseCallback = Callback<std::string, IAP_CALLBACK_STATE>;

    /// Applies a whole grant to the player's saves, or nothing of it; answers false when it cannot yet, and
    /// the product then stays with the store until it can. The game sets it; remove-ads alone needs none.
    using GrantSink = std::function<bool(const ProductGrant&)>;

    static inline Ref<PurchaserManager> instance;

    void Describe(Fields& fields) override;

    static void InitializePurchasing();
    static bool IsInitialized();
    /// The callback hears SUCCESS once the product has been granted, or FAIL. A screen that is gone by then
    /// hears nothing; the product is granted all the same.
    void BuyConsumable(IAP_ID id, PurchaseCallback callback);
    void BuyNonConsumable(IAP_ID id, PurchaseCallback callback);
    void BuyConsumable() {}
    void BuyNonConsumable() {}
    void BuySubscription() {}
    void BuyProductID(const std::string& productId, IAP_ID id);

    static std::string GetStringIapId(IAP_ID id);
    static std::string GetStringIapId(int id) { return GetStringIapId(static_cast<IAP_ID>(id)); }
    static float GetValueDefauntsdIap(IAP_ID id);
    static float GetValueDefauntsdIap(int id) { return GetValueDefauntsdIap(static_cast<IAP_ID>(id)); }
    float GetUsdRevenuePassStore(float usd) const { return valueStore * usd; }
    /// The store's price text, else `fallback`.
    static std::string GetLocalizedPriceString(const std::string& productId, const std::string& fallback);
    /// None for an unknown product.
    static const ProductGrant* FindGrant(const std::string& productId);

    /// The purchase event's "af_revenue": the store's decimal price times 0.63, exactly, with the scale the
    /// product gives it ("24.99" gives "15.7437"); "0" for a price that is no decimal.
    static std::string RevenueText(const std::string& price);

    /// Answers false here: this platform cannot restore purchases.
    void Restore(Callback<bool> callback);
    void RestoreActive(Callback<bool> callback);
    static void OnApplePurchaseDeferred(const std::string& productId);

    /// Grants what waited for it.
    static void SetGrantSink(GrantSink sink);

    static inline Event<> RestoreCompleted;
    static inline Event<> RestoreFailed;

    bool isBuying = false;
    IAP_ID iapIDCacheBuy = IAP_ID::MIRV_STARTER_PACK;
    float valueStore = 0.63f;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static void ProcessPurchase(const std::string& productId);
    static void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    /// Grants the product and tells the store; false when it must wait.
    static bool Grant(const std::string& productId);
    void AnswerPending(const std::string& productId);

    PurchaseCallback PurchaserManager_Callback;
    Callback<bool> mOnRestored;
};

}  // namespace cog
