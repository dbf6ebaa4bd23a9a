/*
 * Turns game, ad, purchase and currency happenings into analytics events, user properties and
 * attribution events. On start the single kept component asks the analytics SDK about its
 * dependencies; when they are available it raises a static flag, starts the remote config and runs
 * the day and retention checks. Events that go through Send are dropped until that flag is up,
 * while user properties, currency events and attribution events don't look at it. The methods for
 * a level's start and end also update counters in Config, so a repeated call counts twice.
 */
#include "services/firebase_manager.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/storage/storage.h"
#include "sdk/sdk.h"
#include "services/ads_controller.h"
#include "services/config.h"
#include "services/config_ids_ads.h"
#include "services/firebase_remote_config.h"

namespace cog {
namespace {

constexpr const char* kAvailable = "Available";
constexpr const char* kUsd = "USD";
constexpr const char* kMonetizationNetwork = "monetizationNetworkEx";

std::string Text(int value) { return std::to_string(value); }
std::string LevelText(int level) { return "level_" + Text(level); }
std::string LvText(int level) { return "lv_" + Text(level); }
// Widens to 64 bits so that the value goes out as a whole number, unlike the level, which goes as
// text.
ServiceValue Whole(std::int64_t value) { return value; }

/// Sends an analytics event while the service runs.
void Send(const std::string& name, ServiceParams params = {}) {
    // An event that arrives before the flag is up is lost, not queued for later.
    if (FirebaseManager::firebaseInitialized) Sdk::Analytics().LogEvent(name, params);
}

// Independent of firebaseInitialized, so attribution events go out even when the analytics
// dependencies failed.
void Attribute(const std::string& name, const TextPairs& values = {}) {
    Sdk::Attribution().SendEvent(name, values);
}

// Calls the SDK directly, without Send's check of the flag.
void SetProperty(const std::string& name, const std::string& value) {
    Sdk::Analytics().SetUserProperty(name, value);
    if (Config::ACTIVE_DEBUG_LOG) Log::Info("user property {} = {}", name, value);
}

// Shared by spending and earning: the caller picks the event and the key under which `where` goes,
// the item name when spending and the source when earning. Like SetProperty, it bypasses Send.
void SendCurrency(const char* event, const char* currency, int amount, const char* whereKey,
                  const std::string& where) {
    Sdk::Analytics().LogEvent(event, {{AnalyticsSdk::kParameterCurrencyName, currency},
                                      {AnalyticsSdk::kParameterValue, Whole(amount)},
                                      {whereKey, where}});
}

// Level 7 gives level "7" and level_str "level_7", the same pair that the level events carry.
ServiceParams PlacementParams(std::string_view placement, int level) {
    return {{"level", Text(level)}, {"placement", std::string(placement)}, {"level_str", LevelText(level)}};
}

}  // namespace

void FirebaseManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.State("firebaseInitialized", firebaseInitialized);
}

void FirebaseManager::OnCreate() {
    // A second manager destroys its own node and leaves the first in place.
    if (instance && instance.Get() != this) return node().Destroy();
    instance = this;
    // Inside the services' node, which is kept already.
    if (!node().Parent()) node().KeepAcrossScenes();
}

void FirebaseManager::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the manager still in use.
    if (instance.Get() == this) instance = nullptr;
}

void FirebaseManager::OnStart() {
    // A duplicate that still gets its start must not initialise the service a second time.
    if (instance.Get() != this) return;
    // The callback captures nothing and uses only statics, so it doesn't depend on this component
    // still being alive when the answer comes.
    Sdk::Analytics().CheckDependencies([](const std::string& status) {
        if (status == kAvailable) return InitializeFirebase();
        // The remote config isn't started on this path, so the ads controller, if there is one, is
        // told here. The flag stays down and Send keeps dropping events.
        if (AdsController::instance) AdsController::instance->ActiveWaitFetchFirebase();
        Log::Error("Could not resolve all analytics dependencies: {}", status);
    });
}

FirebaseRemoteConfig& FirebaseManager::remoteConfig() { return FirebaseRemoteConfig::Instance(); }

void FirebaseManager::InitializeFirebase() {
    if (Config::ACTIVE_DEBUG_LOG) Log::Info("Enabling data collection.");
    // Raised before the calls below, because Send drops whatever is logged while it is false.
    firebaseInitialized = true;
    remoteConfig().InitializeFirebase();
    Config::CheckNewDay();
    Config::CheckRetent();
}

void FirebaseManager::ApplyConsentToFirebase() {
    // Acts only after initialisation and keeps nothing for later, so the call has to come after
    // it.
    if (firebaseInitialized) Sdk::Analytics().SetConsent(true, true);
}

void FirebaseManager::LogEvent(const std::string& name) { Send(name); }

// The start is counted even when the service isn't running and both events are dropped.
void FirebaseManager::LogLevelStart(int level) {
    Config::AddCountLevelStartSum();
    Send("checkpoint_level_" + Text(level));
    Send("level_start", {{"level", Text(level)}, {"level_str", LevelText(level)}});
}

void FirebaseManager::LogLevelWin(int level, int seconds) {
    Config::AddCountLevelWinSum();
    Config::SetCurrLevelComplete(level);
    Send("level_complete",
         {{"level", Text(level)}, {"timeplayed", Whole(seconds)}, {"level_str", LevelText(level)}});
    // Attribution hears of a level only when it beats the best one: with a best of 5, winning 5
    // again stops here, while winning 6 stores 6 and sends the event.
    if (Config::GetLevelBest() >= level) return;
    Config::SetLevelBest(level);
    Attribute("af_level_achieved", {{"level", Text(level)}});
}

void FirebaseManager::LogLevelLose(int level, int seconds) {
    Config::AddCountLevelLoseSum();
    // Passing true lifts the level limit on the per-level event.
    LogLevelFail(level, seconds, true);
}

void FirebaseManager::LogLevelQuit(int level, int seconds) {
    Config::AddCountLevelQuitSum();
    LogLevelFail(level, seconds, false);
}

// A replay counts as a quit and is reported in the same way.
void FirebaseManager::LogLevelReplay(int level, int seconds) {
    Config::AddCountLevelQuitSum();
    LogLevelFail(level, seconds, false);
}

void FirebaseManager::LogLevelFail(int level, int seconds, bool always) {
    // Updated before it is read back, so the failcount in both events is the value after this
    // failure.
    Config::SetLevelFailCount(level);
    const int failures = Config::GetLevelFailCount(level);
    // This event has a separate name for each level. Losses send it at any level, quits and
    // replays only up to MAX_LEVEL_LOG; level_fail below goes out in every case.
    if (always || level <= MAX_LEVEL_LOG) {
        Send("check_level_Lose_" + Text(level), {{"time", Whole(seconds)}, {"failcount", Whole(failures)}});
    }
    Send("level_fail",
         {{"level", Text(level)}, {"failcount", Whole(failures)}, {"level_str", LevelText(level)}});
}

void FirebaseManager::LogShowReward(std::string_view placement, int level) {
    // The debug line is written whether or not the event can go out, as only Send looks at the
    // flag.
    if (Config::ACTIVE_DEBUG_LOG) Log::Info("rv_show {} {}", placement, level);
    Send("rv_show", PlacementParams(placement, level));
}

void FirebaseManager::LogRewarded(std::string_view placement, int level) {
    if (Config::ACTIVE_DEBUG_LOG) Log::Info("rewarded_video_show {} {}", placement, level);
    Send("rewarded_video_show", PlacementParams(placement, level));
}

void FirebaseManager::LogShowInter(std::string_view placement, int level) {
    if (Config::ACTIVE_DEBUG_LOG) Log::Info("interstitial_show {} {}", placement, level);
    Send("interstitial_show", PlacementParams(placement, level));
}

// Reports one ad's revenue to both services. Analytics gets the caller's platform and currency,
// under two event names with the same parameters; the placement goes to attribution only, and the
// unnamed argument is ignored.
void FirebaseManager::LogValueAds(std::string_view adPlatform, std::string_view adSource,
                                  std::string_view adUnitName, std::string_view adFormat,
                                  std::string_view currency, std::string_view placement, std::string_view,
                                  double value) {
    const ServiceParams params{{"ad_platform", std::string(adPlatform)},
                               {"ad_source", std::string(adSource)},
                               {"ad_unit_name", std::string(adUnitName)},
                               {"ad_format", std::string(adFormat)},
                               {"value", value},
                               {"currency", std::string(currency)}};
    Send("ad_impression", params);
    Send("ad_impression_own", params);
    // Sent regardless of the flag. The platform name comes from the settings and the currency is
    // stated as USD, not taken from the arguments. The extra pairs are text, hence ValueText for
    // the amount that is also passed as a number.
    Sdk::Attribution().LogAdRevenue({kMonetizationNetwork,
                                     ConfigIdsAds::Ads().adPlatform,
                                     kUsd,
                                     value,
                                     {{"ad_platform", ConfigIdsAds::Ads().adPlatform},
                                      {"ad_source", std::string(adSource)},
                                      {"ad_unit_name", std::string(adUnitName)},
                                      {"ad_format", std::string(adFormat)},
                                      {"placement", std::string(placement)},
                                      {"value", ServiceLog::ValueText(value)},
                                      {"currency", kUsd}}});
}

// From here to LogNativeDisplayed the events carry no values; the name alone tells what happened.
void FirebaseManager::LogCallShowVR() { Attribute("af_rewarded_zenthic"); }
void FirebaseManager::LogCallShowInter() { Attribute("af_inters_zenthic"); }
void FirebaseManager::LogInterSuccLoaded() { Attribute("af_inters_successfullyloaded"); }
void FirebaseManager::LogVRSuccLoaded() { Attribute("af_rewarded_successfullyloaded"); }
void FirebaseManager::LogAppOpenDisplayed() { Attribute("af_appopen_displayed"); }
void FirebaseManager::LogInterDisplayed() { Attribute("af_inters_displayed"); }
void FirebaseManager::LogVRDisplayed() { Attribute("af_rewarded_displayed"); }
void FirebaseManager::LogBannerDisplayed() { Attribute("af_banner_displayed"); }
void FirebaseManager::LogMRECDisplayed() { Attribute("af_mrec_displayed"); }
void FirebaseManager::LogNativeDisplayed() { Attribute("af_native_displayed"); }

// One purchase sends three events: one with the product in its name, one common to all products,
// and one with the amount, which is taken to be in USD.
void FirebaseManager::LogPaymentItem(std::string_view productId, float usd) {
    Send("iap_payment_" + std::string(productId));
    Send("iap_payment_buy_successfully");
    Send("iap_succ", {{"value", static_cast<double>(usd)}, {"currency", kUsd}});
}

void FirebaseManager::LogUserPropertyLevelReach(int level) { SetProperty("level", Text(level)); }
void FirebaseManager::LogUserPropertyRetent(int days) { SetProperty("retent_type", Text(days)); }
void FirebaseManager::LogUserPropertyCountPlayGame(int count) { SetProperty("days_played", Text(count)); }
void FirebaseManager::LogUserPropertyPayingType(int type) { SetProperty("paying_type", Text(type)); }

// Writes a debug line only; no user property is set.
void FirebaseManager::LogUserPropertyDaysPlaying(int days) {
    if (Config::ACTIVE_DEBUG_LOG) Log::Info("days playing {}", days);
}

void FirebaseManager::LogUserPropertyTotalSpent(int amount, std::string_view where) {
    SendCurrency(AnalyticsSdk::kSpendVirtualCurrency, "gold", amount, AnalyticsSdk::kParameterItemName,
                 std::string(where));
}

void FirebaseManager::LogUserPropertyTotalEarn(int amount, std::string_view where) {
    SendCurrency(AnalyticsSdk::kEarnVirtualCurrency, "gold", amount, AnalyticsSdk::kParameterSource,
                 std::string(where));
}

void FirebaseManager::LogUserPropertyTotalSpentGem(int amount, std::string_view where) {
    SendCurrency(AnalyticsSdk::kSpendVirtualCurrency, "gem", amount, AnalyticsSdk::kParameterItemName,
                 std::string(where));
}

void FirebaseManager::LogUserPropertyTotalEarnGem(int amount, std::string_view where) {
    SendCurrency(AnalyticsSdk::kEarnVirtualCurrency, "gem", amount, AnalyticsSdk::kParameterSource,
                 std::string(where));
}

// Sends two events: use_hint with the level as parameters, then the currency event with the level
// text as its item name, so level 7 is spent on "level_7".
void FirebaseManager::LogUserPropertyTotalSpentHint(int amount, int level) {
    Sdk::Analytics().LogEvent("use_hint", {{"level", Text(level)}, {"level_str", LevelText(level)}});
    SendCurrency(AnalyticsSdk::kSpendVirtualCurrency, "hint", amount, AnalyticsSdk::kParameterItemName,
                 LevelText(level));
}

void FirebaseManager::LogUserPropertyTotalEarnHint(int amount, std::string_view where) {
    SendCurrency(AnalyticsSdk::kEarnVirtualCurrency, "hint", amount, AnalyticsSdk::kParameterSource,
                 std::string(where));
}

// Pads ids below ten with a zero: 7 gives "checkpoint_07" and 12 gives "checkpoint_12".
void FirebaseManager::LogCheckPoint(int id) { Send((id < 10 ? "checkpoint_0" : "checkpoint_") + Text(id)); }
// The item events down to LogUseAddTime write the level as "lv_7", not as the "level_7" of the
// level events.
void FirebaseManager::LogUseVacuum(int level) { Send("use_vacuum", {{"level", LvText(level)}}); }
void FirebaseManager::LogUsePunch(int level) { Send("use_punch", {{"level", LvText(level)}}); }
void FirebaseManager::LogUseBomb(int level) { Send("use_bomb", {{"level", LvText(level)}}); }
void FirebaseManager::LogUseSandGlass(int level) { Send("use_sandglass", {{"level", LvText(level)}}); }
void FirebaseManager::LogUseFirework(int level) { Send("use_firework", {{"level", LvText(level)}}); }
void FirebaseManager::LogUseAddTime(int level) { Send("use_addtime", {{"level", LvText(level)}}); }

void FirebaseManager::LogClaimDaily() {
    // The day sent is one less than the stored count: a count of 3 sends "day_2".
    Send("claim_daily_rw", {{"day", "day_" + Text(Storage::Prefs().Get<int>("count_day_active", 0) - 1)}});
}

void FirebaseManager::LogLevelKeyChallenge(int level) { Send("key_challenge_" + Text(level)); }
void FirebaseManager::LogPlayPinBall() { Send("play_pin_ball"); }
void FirebaseManager::LogCheckPointPinBall(int level) { Send("stage_pinball_" + Text(level)); }
// A streak of 3 at level 12 sends "win_streak_3" with the level "lv_12"; the streak is part of the
// name, so each length is a separate event.
void FirebaseManager::LogWinStreak(int streak, int level) {
    Send("win_streak_" + Text(streak), {{"level", LvText(level)}});
}
void FirebaseManager::LogLevelFactoryPass(int level) { Send("factory_pass_level_" + Text(level)); }
void FirebaseManager::LogSpentCoins(std::string_view placement) {
    Send("spent_coin", {{"placement", std::string(placement)}});
}

COG_COMPONENT(FirebaseManager);
COG_PROCESS_STATE(FirebaseManager::instance, FirebaseManager::firebaseInitialized);

}  // namespace cog
