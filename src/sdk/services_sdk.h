/// The remaining outside services: remote values, analytics, attribution, the store, local notifications,
/// the review prompt, plain web requests and the browser. A real one replaces its stand-in through
/// `Sdk::Install`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/date_time.h"
#include "sdk/second_network_sdk.h"
#include "sdk/service_log.h"

namespace cog {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

class RemoteConfigSdk {
public:
    enum class FetchStatus { Success, Failure, Pending };
    using Value = std::variant<bool, std::int64_t, double, std::string>;
    using Defaults = std::vector<std::pair<std::string, Value>>;

    virtual ~RemoteConfigSdk() = default;
    /// Each answer comes on the main thread.
    virtual void SetDefaults(const Defaults& defaults, std::function<void()> done) = 0;
    virtual void Fetch(double cacheAgeSeconds, std::function<void()> done) = 0;
    /// Answers whether fetched values became active.
    virtual void Activate(std::function<void(bool)> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;

    /// The active value, else the default, else 0 or false.
    virtual std::int64_t GetInt64(const std::string& key) const = 0;
    virtual double GetDouble(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
};

class AnalyticsSdk {
public:
    /// The names of the standard currency events and their parameters.
    static constexpr const char* kSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* kEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* kParameterCurrencyName = "virtual_currency_name";
    static constexpr const char* kParameterValue = "value";
    static constexpr const char* kParameterItemName = "item_name";
    static constexpr const char* kParameterSource = "source";

    virtual ~AnalyticsSdk() = default;
    /// Answers "Available" when the service can run, else a status that says why not.
    virtual void CheckDependencies(std::function<void(std::string)> answer) = 0;
    virtual void LogEvent(const std::string& name, const ServiceParams& params = {}) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetConsent(bool adStorageGranted, bool analyticsStorageGranted) = 0;
};

class AttributionSdk {
public:
    struct AdRevenue {
        std::string monetizationNetwork;
        std::string mediationNetwork;
        std::string currency;
        double revenue = 0;
        TextPairs additional;
    };

    virtual ~AttributionSdk() = default;
    virtual void SendEvent(const std::string& name, const TextPairs& values = {}) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

class StoreSdk {
public:
    struct Product {
        std::string id;
        /// As the player reads it: "$4.99".
        std::string priceText;
        /// A decimal with '.': "4.99".
        std::string price;
        /// ISO 4217: "USD".
        std::string currency;
        bool available = true;
    };

    /// What the store tells its listener; each may arrive on a later frame.
    struct Listener {
        Callback<> initialized;
        Callback<std::string> initializeFailed;
        /// A paid product; the listener confirms it when it has been granted.
        Callback<std::string> purchaseProcessed;
        Callback<std::string, std::string> purchaseFailed;
    };

    virtual ~StoreSdk() = default;
    /// All the products are consumables. A paid product that was never confirmed is delivered again after
    /// the store has started.
    virtual void Initialize(const std::vector<std::string>& productIds, Listener listener) = 0;
    /// None before the store has started, or for an unknown product.
    virtual const Product* FindProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    /// Consumes a delivered product.
    virtual void ConfirmPendingPurchase(const std::string& id) = 0;
};

class NotificationsSdk {
public:
    virtual ~NotificationsSdk() = default;
    virtual void CancelAll() = 0;
    virtual void RegisterChannel(const std::string& id, const std::string& name,
                                 const std::string& description, int importance) = 0;
    /// `fireTime` is local. An empty icon keeps the system's.
    virtual void Send(const std::string& channel, const std::string& title, const std::string& text,
                      const std::string& smallIcon, DateTime fireTime) = 0;
};

class ReviewSdk {
public:
    virtual ~ReviewSdk() = default;
    /// Each step answers with an error, or none.
    virtual void RequestReviewFlow(std::function<void(SdkError)> answer) = 0;
    virtual void LaunchReviewFlow(std::function<void(SdkError)> answer) = 0;
};

class HttpSdk {
public:
    virtual ~HttpSdk() = default;
    /// Answers whether the request succeeded, and the body.
    virtual void Get(const std::string& url, std::function<void(bool, std::string)> answer) = 0;
};

/// The system's browser.
class PagesSdk {
public:
    virtual ~PagesSdk() = default;
    virtual void Open(const std::string& address) = 0;
};

}  // namespace cog
