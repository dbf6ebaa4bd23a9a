/*
 * Answers the service interfaces locally: calls with an outside effect are written to the service
 * log, and answers come through StandIns::Later instead of inside the call. Outcomes follow the
 * shared scripts, which the settings file can fill with remote values. Remote config moves a set
 * of values from fetched to active, with defaults beneath. The store keeps paid but unconfirmed
 * products in preferences, so a purchase runs from payment through the listener to its
 * confirmation. The deferred callbacks hold plain pointers to these objects, which must outlive
 * them.
 */
#include "sdk/stand_in_services.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/platform/web_page.h"
#include "engine/storage/storage.h"
#include "sdk/stand_in.h"

namespace cog {
namespace {

// Without the file both lists are empty: the remote script stays as it is, and every product is
// refused as unavailable.
StandInSettings LoadStandInSettings() {
    if (!Assets::Exists("settings/StandIns.json")) return {};
    return Assets::LoadSettings<StandInSettings>("StandIns");
}

ServiceValue ToServiceValue(const RemoteConfigSdk::Value& value) {
    // Flags are logged as whole numbers, so true is recorded as 1. What is left after the three
    // checks is taken as text.
    if (const auto* flag = std::get_if<bool>(&value)) return static_cast<std::int64_t>(*flag);
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
    if (const auto* real = std::get_if<double>(&value)) return *real;
    return std::get<std::string>(value);
}

/// Reals that no 64-bit integer holds read as 0, as text that does not parse would.
std::int64_t WholeOf(double real) {
    // Just below 2^63, about 9.22e18, because converting a real outside the integer's range is
    // undefined. So 1e19, infinities and NaN give 0, while -3.7 loses its fraction and gives -3.
    constexpr double kLimit = 9.2e18;
    return std::isfinite(real) && std::fabs(real) < kLimit ? static_cast<std::int64_t>(real) : 0;
}

}  // namespace

StandInRemoteConfig::StandInRemoteConfig() {
    const StandInSettings settings = LoadStandInSettings();
    // Leaves the shared script untouched, including an outcome that was chosen elsewhere.
    if (settings.remoteValues.empty()) return;
    StandInScripts& scripts = StandIns::Scripts();
    scripts.remote = RemoteScript::Values;
    // Merged key by key over what the script already holds. The values arrive as reals, so a
    // switch set to 1 is read through the real branch of GetBool.
    for (const auto& [key, value] : settings.remoteValues) scripts.remoteValues[key] = value;
}

void StandInRemoteConfig::SetDefaults(const Defaults& defaults, std::function<void()> done) {
    ServiceParams params;
    for (const auto& [key, value] : defaults) {
        // Merges as well: a second call replaces the keys it names and keeps the others.
        defaults_[key] = value;
        params.push_back({key, ToServiceValue(value)});
    }
    ServiceLog::Record("remote", "set_defaults", std::move(params));
    StandIns::Later(std::move(done));
}

void StandInRemoteConfig::Fetch(double cacheAgeSeconds, std::function<void()> done) {
    ServiceLog::Record("remote", "fetch", {{"cache_age", cacheAgeSeconds}});
    const StandInScripts& scripts = StandIns::Scripts();
    // Set before the stall check, so a stalled fetch stays Pending and its callback is never run.
    status_ = FetchStatus::Pending;
    if (scripts.remote == RemoteScript::Stall) return;
    // Script and values are copied at the request, so changing the scripts during the wait does
    // not alter a fetch already under way.
    StandIns::Later(
        [this, script = scripts.remote, values = scripts.remoteValues, done = std::move(done)] {
            status_ = script == RemoteScript::Values ? FetchStatus::Success : FetchStatus::Failure;
            // Fetched values are held apart until Activate, and the getters do not see them yet. A
            // failed fetch leaves an earlier set that still waits for activation in place.
            if (status_ == FetchStatus::Success) fetched_ = values;
            done();
        },
        kFetchFrames);
}

void StandInRemoteConfig::Activate(std::function<void(bool)> done) {
    ServiceLog::Record("remote", "activate");
    const bool fresh = fetched_.has_value();
    // Replaces the active set as a whole, so a key missing from the new set falls back to its
    // default. The exchange empties the fetched set: a second Activate with no fetch between them
    // reports false. The new values can be read at once, before the callback runs.
    if (fresh) active_ = *std::exchange(fetched_, std::nullopt);
    StandIns::Later([fresh, done = std::move(done)] { done(fresh); });
}

// Activated values win over defaults. The pointer leads into one of the two maps, so use it at
// once and do not keep it across SetDefaults or Activate.
const RemoteConfigSdk::Value* StandInRemoteConfig::Find(const std::string& key) const {
    if (const auto found = active_.find(key); found != active_.end()) return &found->second;
    if (const auto found = defaults_.find(key); found != defaults_.end()) return &found->second;
    return nullptr;
}

// Converts whichever type is stored: true gives 1, 2.9 gives 2, and text that is no number gives
// 0, the same as a missing key.
std::int64_t StandInRemoteConfig::GetInt64(const std::string& key) const {
    const Value* value = Find(key);
    if (!value) return 0;
    if (const auto* flag = std::get_if<bool>(value)) return *flag ? 1 : 0;
    if (const auto* whole = std::get_if<std::int64_t>(value)) return *whole;
    if (const auto* real = std::get_if<double>(value)) return WholeOf(*real);
    return ParseNumber<std::int64_t>(std::get<std::string>(*value)).value_or(0);
}

double StandInRemoteConfig::GetDouble(const std::string& key) const {
    const Value* value = Find(key);
    if (!value) return 0;
    if (const auto* flag = std::get_if<bool>(value)) return *flag ? 1 : 0;
    if (const auto* whole = std::get_if<std::int64_t>(value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(value)) return *real;
    return ParseNumber<double>(std::get<std::string>(*value)).value_or(0);
}

bool StandInRemoteConfig::GetBool(const std::string& key) const {
    const Value* value = Find(key);
    if (!value) return false;
    if (const auto* flag = std::get_if<bool>(value)) return *flag;
    if (const auto* whole = std::get_if<std::int64_t>(value)) return *whole != 0;
    // Any real but zero counts as true, 0.5 included.
    if (const auto* real = std::get_if<double>(value)) return *real != 0;
    const std::string& text = std::get<std::string>(*value);
    // The match is exact, so "True" and "yes" read as false.
    return text == "true" || text == "1";
}

void StandInAnalytics::CheckDependencies(std::function<void(std::string)> answer) {
    StandIns::Later([answer = std::move(answer)] { answer("Available"); });
}

void StandInAnalytics::LogEvent(const std::string& name, const ServiceParams& params) {
    ServiceLog::Record("analytics", name, params);
}

void StandInAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    ServiceLog::Record("analytics", "set_user_property", {{"name", name}, {"value", value}});
}

void StandInAnalytics::SetConsent(bool adStorageGranted, bool analyticsStorageGranted) {
    ServiceLog::Record("analytics", "set_consent",
                       {{"ad_storage", adStorageGranted ? "granted" : "denied"},
                        {"analytics_storage", analyticsStorageGranted ? "granted" : "denied"}});
}

void StandInAttribution::SendEvent(const std::string& name, const TextPairs& values) {
    ServiceParams params;
    for (const auto& [key, value] : values) params.push_back({key, value});
    ServiceLog::Record("attribution", name, std::move(params));
}

void StandInAttribution::LogAdRevenue(const AdRevenue& revenue) {
    ServiceParams params{{"monetization_network", revenue.monetizationNetwork},
                         {"mediation_network", revenue.mediationNetwork},
                         {"currency", revenue.currency},
                         {"revenue", revenue.revenue}};
    for (const auto& [key, value] : revenue.additional) params.push_back({key, value});
    ServiceLog::Record("attribution", "ad_revenue", std::move(params));
}

void StandInStore::Initialize(const std::vector<std::string>& productIds, Listener listener) {
    ServiceLog::Record("store", "initialize", {{"products", static_cast<std::int64_t>(productIds.size())}});
    listener_ = std::move(listener);
    const StandInSettings settings = LoadStandInSettings();
    products_.clear();
    for (const std::string& id : productIds) {
        // An id that the settings do not list is still kept, with empty prices and marked
        // unavailable. FindProduct returns it, but a purchase of it is refused.
        Product product{id, "", "", "", false};
        for (const auto& listed : settings.products) {
            // The loop runs on after a match, so the last of several entries with the same id
            // wins.
            if (listed.id == id) product = {id, listed.priceText, listed.price, listed.currency, true};
        }
        products_.push_back(product);
    }
    StandIns::Later(
        [this] {
            // Set before the listener is told, so that it can already look products up from inside
            // its callback. Purchases left unconfirmed by an earlier run follow, in the order they
            // were paid.
            initialized_ = true;
            listener_.initialized();
            for (const std::string& id : Storage::Prefs().Get<std::vector<std::string>>(kUnfinishedKey, {})) {
                listener_.purchaseProcessed(id);
            }
        },
        kAnswerFrames);
}

const StoreSdk::Product* StandInStore::FindProduct(const std::string& id) const {
    // Until the store has answered, products are hidden, so a purchase tried too early ends as
    // ProductUnavailable.
    if (!initialized_) return nullptr;
    const auto found = std::ranges::find(products_, id, &Product::id);
    return found == products_.end() ? nullptr : &*found;
}

void StandInStore::InitiatePurchase(const std::string& id) {
    ServiceLog::Record("store", "purchase", {{"product", id}});
    const Product* product = FindProduct(id);
    if (!product || !product->available) return Refuse(id, "ProductUnavailable");
    switch (StandIns::Scripts().store) {
        // Neither listener callback will come, which lets a caller's handling of a silent store be
        // tried.
        case StoreScript::Stall: return;
        case StoreScript::Buy: return Pay(id);
        case StoreScript::Cancel: return Refuse(id, "UserCancelled");
        case StoreScript::Manual: break;
    }
    // The view's answer comes after this call has returned, so the id is captured by value. The
    // app state is raised before the payment or refusal is started.
    StandIns::Open({StandInView::Store, id, product->priceText, 0, {}, [this, id](bool bought) {
                        StandIns::AppState()(true);
                        bought ? Pay(id) : Refuse(id, "UserCancelled");
                    }});
}

void StandInStore::Pay(const std::string& id) {
    // Paid now: the record of it is committed with this frame, before anyone hears of it.
    auto unfinished = Storage::Prefs().Get<std::vector<std::string>>(kUnfinishedKey, {});
    // Appended without looking for duplicates: two payments for one product make two entries, and
    // each needs its own confirmation.
    unfinished.push_back(id);
    Storage::Prefs().Set(kUnfinishedKey, unfinished);
    ServiceLog::Record("store", "paid", {{"product", id}});
    StandIns::Later([this, id] { listener_.purchaseProcessed(id); }, kAnswerFrames);
}

void StandInStore::Refuse(const std::string& id, const std::string& reason) {
    StandIns::Later([this, id, reason] { listener_.purchaseFailed(id, reason); }, kAnswerFrames);
}

void StandInStore::ConfirmPendingPurchase(const std::string& id) {
    auto unfinished = Storage::Prefs().Get<std::vector<std::string>>(kUnfinishedKey, {});
    const auto found = std::ranges::find(unfinished, id);
    // Confirming an unknown or already confirmed product changes nothing and leaves no log entry.
    if (found == unfinished.end()) return;
    ServiceLog::Record("store", "confirm", {{"product", id}});
    // Removes the first match only: a, b, a becomes b, a after one confirmation of a.
    unfinished.erase(found);
    Storage::Prefs().Set(kUnfinishedKey, unfinished);
}

void StandInNotifications::CancelAll() { ServiceLog::Record("notifications", "cancel_all"); }

void StandInNotifications::RegisterChannel(const std::string& id, const std::string& name,
                                           const std::string& description, int importance) {
    ServiceLog::Record(
        "notifications", "register_channel",
        {{"id", id}, {"name", name}, {"description", description}, {"importance", importance}});
}

void StandInNotifications::Send(const std::string& channel, const std::string& title, const std::string& text,
                                const std::string& smallIcon, DateTime fireTime) {
    ServiceLog::Record("notifications", "send",
                       {{"channel", channel},
                        {"title", title},
                        {"text", text},
                        {"icon", smallIcon},
                        {"fire_time", fireTime.ToIso()}});
}

void StandInReview::RequestReviewFlow(std::function<void(SdkError)> answer) {
    ServiceLog::Record("review", "request");
    StandIns::Later([answer = std::move(answer)] { answer(std::nullopt); });
}

void StandInReview::LaunchReviewFlow(std::function<void(SdkError)> answer) {
    ServiceLog::Record("review", "launch");
    StandIns::Later([answer = std::move(answer)] {
        // The app state is raised before the caller hears that the flow ended. The empty error
        // that follows means success.
        StandIns::AppState()(true);
        answer(std::nullopt);
    });
}

void StandInPages::Open(const std::string& address) { ServiceLog::Record("url", "open", {{"url", address}}); }

void DesktopPages::Open(const std::string& address) {
    // Recorded before the page is opened, so the log has the entry whatever the opener does.
    ServiceLog::Record("url", "open", {{"url", address}});
    OpenWebPage(address);
}

void StandInHttp::Get(const std::string& url, std::function<void(bool, std::string)> answer) {
    ServiceLog::Record("url", "get", {{"url", url}});
    StandIns::Later([answer = std::move(answer)] { answer(false, ""); });
}

}  // namespace cog
