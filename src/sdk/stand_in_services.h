/// The local stand-ins of remote values, analytics, attribution, the store, local notifications, the review
/// prompt, web requests and the browser. Their catalogue and remote values are settings
/// (settings/StandIns.json).
#pragma once

#include <map>

#include "engine/base/fields.h"
#include "sdk/services_sdk.h"

namespace cog {

struct StandInSettings {
    struct Product {
        void Describe(Fields& fields) {
            fields("id", id)("priceText", priceText)("price", price)("currency", currency);
        }
        std::string id;
        std::string priceText;
        std::string price;
        std::string currency;
    };

    void Describe(Fields& fields) { fields("products", products)("remoteValues", remoteValues); }

    std::vector<Product> products;
    /// With none, every fetch fails. Switches are 1 or 0.
    std::map<std::string, double> remoteValues;
};

class StandInRemoteConfig final : public RemoteConfigSdk {
public:
    static constexpr int kFetchFrames = 3;

    StandInRemoteConfig();

    void SetDefaults(const Defaults& defaults, std::function<void()> done) override;
    void Fetch(double cacheAgeSeconds, std::function<void()> done) override;
    void Activate(std::function<void(bool)> done) override;
    FetchStatus LastFetchStatus() const override { return status_; }

    std::int64_t GetInt64(const std::string& key) const override;
    double GetDouble(const std::string& key) const override;
    bool GetBool(const std::string& key) const override;

private:
    /// None when the key has no value.
    const Value* Find(const std::string& key) const;

    std::map<std::string, Value> defaults_;
    std::optional<std::map<std::string, Value>> fetched_;
    std::map<std::string, Value> active_;
    FetchStatus status_ = FetchStatus::Pending;
};

class StandInAnalytics final : public AnalyticsSdk {
public:
    void CheckDependencies(std::function<void(std::string)> answer) override;
    void LogEvent(const std::string& name, const ServiceParams& params) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetConsent(bool adStorageGranted, bool analyticsStorageGranted) override;
};

class StandInAttribution final : public AttributionSdk {
public:
    void SendEvent(const std::string& name, const TextPairs& values) override;
    void LogAdRevenue(const AdRevenue& revenue) override;
};

/// Paid products that were not confirmed are kept in the preference store, so that a kill between payment
/// and grant delivers them again at the next start.
class StandInStore final : public StoreSdk {
public:
    static constexpr int kAnswerFrames = 2;
    static constexpr const char* kUnfinishedKey = "stand_in_store_unfinished";

    void Initialize(const std::vector<std::string>& productIds, Listener listener) override;
    const Product* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const std::string& id) override;

private:
    void Pay(const std::string& id);
    void Refuse(const std::string& id, const std::string& reason);

    std::vector<Product> products_;
    Listener listener_;
    bool initialized_ = false;
};

class StandInNotifications final : public NotificationsSdk {
public:
    void CancelAll() override;
    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                         int importance) override;
    void Send(const std::string& channel, const std::string& title, const std::string& text,
              const std::string& smallIcon, DateTime fireTime) override;
};

class StandInReview final : public ReviewSdk {
public:
    void RequestReviewFlow(std::function<void(SdkError)> answer) override;
    void LaunchReviewFlow(std::function<void(SdkError)> answer) override;
};

/// Opens no connection: every request fails.
class StandInHttp final : public HttpSdk {
public:
    void Get(const std::string& url, std::function<void(bool, std::string)> answer) override;
};

/// Opens nothing: the page is only recorded.
class StandInPages final : public PagesSdk {
public:
    void Open(const std::string& address) override;
};

/// The desktop's browser, through the system's page opener; each page is recorded as the stand-in's is.
class DesktopPages final : public PagesSdk {
public:
    void Open(const std::string& address) override;
};

}  // namespace cog
