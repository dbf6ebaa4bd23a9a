/*
 * Drives two ad networks behind one front: the mediation SDK is asked first, and AppOpenAdManager
 * serves rewarded and interstitial ads when mediation has none ready. Setup starts mediation,
 * whose completion subscribes the handlers and replays loads that were requested too early.
 * StartLoadAOA separately takes the second network through consent and initialisation to the
 * app-open ads. SDK events change simple flags at once, but answers to callers and most follow-up
 * work go through the dispatcher's queue. The first loads are guarded by one-shot flags, because
 * several start-up paths reach them.
 */
#include "services/max_ads_controller.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/base/process_state.h"
#include "engine/scene/frame_time.h"
#include "sdk/sdk.h"
#include "services/ad_debug.h"
#include "services/ads_controller.h"
#include "services/app_open_ad_manager.h"
#include "services/config_ids_ads.h"
#include "services/firebase_manager.h"
#include "services/main_thread_dispatcher.h"

namespace cog {
COG_PROCESS_STATE(MaxAdsController::countImpBanner, MaxAdsController::countImpMrec);
namespace {

constexpr const char* kBannerPlacement = "Banner";
constexpr const char* kUnknownPlacement = "unknown";
constexpr const char* kRevenueCurrency = "USD";

constexpr std::size_t kSdkKeyLength = 86;

const AdSettings& Ads() { return ConfigIdsAds::Ads(); }

// std::isalnum is defined only for unsigned char values and EOF, hence the cast. An empty key
// fails the length test, so Setup checks for emptiness first and does not warn about it.
bool IsSdkKey(const std::string& key) {
    return key.size() == kSdkKeyLength && std::ranges::all_of(key, [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
           });
}

}  // namespace

// The banner's load handler gets an owner of its own, because handlers are removed by owner; with
// the shared one it could not be removed separately.
MaxAdsController::MaxAdsController(Object& owner)
    : owner_(&owner), bannerLoadedOwner_(std::make_unique<Object>()) {}

// Doubles with each failure: 2 after the first, 4 after the second, 8 after the third. The
// exponent stops at kMaxRetryExponent, so a long series of failures cannot push the wait any
// further.
float MaxAdsController::RetryDelay(int failures) {
    return std::pow(2.f, static_cast<float>(std::min(kMaxRetryExponent, failures)));
}

void MaxAdsController::Setup() {
    isMRecAdActive = !Ads().mrecUnit.empty();
    // The key itself is never written down.
    if (!Ads().sdkKey.empty() && !IsSdkKey(Ads().sdkKey)) {
        // Only a warning: the key is still passed to Initialize below.
        Log::Warning("The mediation SDK key in the settings is not {} URL-safe characters.", kSdkKeyLength);
    }
    MediationSdk& sdk = Sdk::Mediation();
    // Added before Initialize is called, so a completion reported during that call is not missed.
    sdk.initialized.Add(owner_, [this] {
        // Must come first, because the loads started from InitActiveMAX would otherwise only be
        // noted as waiting again.
        isInitMax = true;
        AdDebug("MAX SDK Initialized");
        if (isMRecAdActive) {
            // Subscribed before the MREC is created, so its first paid impression is already
            // counted.
            Sdk::Mediation().mrec.revenuePaid.Add(owner_, [this](const std::string&, const AdInfo& info) {
                AddToBatch(info, revenueImpMrecCache, countImpMrec);
            });
            Sdk::Mediation().CreateMRec(Ads().mrecUnit, AdPosition::TopCenter);
        }
        InitActiveMAX();
    });
    sdk.Initialize(Ads().sdkKey);
}

// Subscribes each format's handlers before replaying its load, so the result of that load finds
// them in place.
void MaxAdsController::InitActiveMAX() {
    SubscribeRewarded();
    Active_FirstLoadRewardedAd();
    // True only if a load was asked for before initialisation. When the line above has just
    // loaded, LoadRewardedAd has cleared the flag and no second request goes out; when its
    // one-shot guard was spent earlier, this line makes the postponed request.
    if (isWaitActiveRewardAd) LoadRewardedAd();
    if (!Ads().bannerUnit.empty()) {
        if (!Ads().secondCollapsibleUnit.empty()) AdsController::Call(&AdsController::HideBannerAd);
        SubscribeBanner();
    }
    if (isWaitActiveBannerAd) LoadBanner();
    SubscribeInterstitial();
    if (isWaitActiveInterAd) LoadInterstitial();
}

// Reward and close may be reported in either order. Both queue an answer to the caller, and the
// first to run takes the callback, so the other finds nothing left to answer.
void MaxAdsController::SubscribeRewarded() {
    MediationSdk::FullScreenEvents& events = Sdk::Mediation().rewarded;
    events.loaded.Add(owner_, [this](const std::string&, const AdInfo&) {
        AdDebug("Rewarded ad loaded");
        rewardedRetryAttempt = 0;
        QueueAdStep(&FirebaseManager::LogVRSuccLoaded);
    });
    events.loadFailed.Add(owner_, [this](const std::string&, const AdError& error) {
        rewardedRetryAttempt += 1;
        AdDebug("Rewarded ad failed to load with error code: {}", error.name);
        // The attempt is counted before the delay is computed, so the first retry waits 2 rather
        // than 1. A successful load sets the count back to zero.
        if (AdsController::instance)
            AdsController::instance->ReloadVideoReward(RetryDelay(rewardedRetryAttempt));
    });
    events.displayFailed.Add(owner_, [this](const std::string&, const AdError& error, const AdInfo&) {
        AdDebug("Rewarded ad failed to display with error code: {}", error.name);
        LoadRewardedAd();
        Queue([this] {
            AnswerRewarded(false);
            AdsController::rewardAdShowing = false;
        });
    });
    events.displayed.Add(owner_, [](const std::string&, const AdInfo&) {
        AdDebug("Rewarded ad displayed");
        // Raised at once but lowered in a queued step, so a foreground check queued in an earlier
        // frame still sees the ad as showing and puts no app-open ad over it.
        AdsController::rewardAdShowing = true;
        QueueAdStep(&FirebaseManager::LogVRDisplayed);
    });
    events.hidden.Add(owner_, [this](const std::string&, const AdInfo&) {
        AdDebug("Rewarded ad dismissed");
        // The next ad is requested right away, without waiting for the queued answer.
        LoadRewardedAd();
        Queue([this] {
            AdsController::Call(&AdsController::CloseVideoRewarded);
            // Reads the flag when the step runs, not when the ad closes, so a reward reported in
            // between still counts.
            AnswerRewarded(rewardEarned);
            AdsController::rewardAdShowing = false;
        });
    });
    events.rewardReceived.Add(owner_, [this](const std::string&, const AdInfo&) {
        AdDebug("Rewarded ad received reward");
        // Noted at once: a close that the service reports first then answers with it.
        rewardEarned = true;
        Queue([this] {
            // The caller's callback runs before RewardVideoComplete is told of the placement.
            AnswerRewarded(true);
            if (AdsController::instance) AdsController::instance->RewardVideoComplete(strWhere);
            AdsController::rewardAdShowing = false;
        });
    });
    events.revenuePaid.Add(owner_, [](const std::string&, const AdInfo& info) { RevenueReport(info); });
}

// The steps capture a bare `this`. The owner is copied into the queued action and tested when it
// runs, so a step that outlives the owner is dropped instead of touching a dead controller.
void MaxAdsController::Queue(std::function<void()> step) {
    QueueAdStep([owner = owner_, step = std::move(step)] {
        if (owner) step();
    });
}

// The callback is taken out before it is called, so a new show started inside it can store its own
// callback without being overwritten.
void MaxAdsController::AnswerRewarded(bool earned) {
    if (auto done = mOnRewardedAdCompleted.Take()) done(earned);
}

void MaxAdsController::SubscribeInterstitial() {
    MediationSdk::FullScreenEvents& events = Sdk::Mediation().interstitial;
    events.loaded.Add(owner_, [this](const std::string&, const AdInfo&) {
        AdDebug("Interstitial loaded");
        interstitialRetryAttempt = 0;
        QueueAdStep(&FirebaseManager::LogInterSuccLoaded);
    });
    events.loadFailed.Add(owner_, [this](const std::string&, const AdError& error) {
        interstitialRetryAttempt += 1;
        AdDebug("Interstitial failed to load with error code: {}", error.name);
        if (AdsController::instance)
            AdsController::instance->ReloadInter(RetryDelay(interstitialRetryAttempt));
    });
    // No caller has to be answered here, since ShowInter already did that when the show was
    // requested.
    events.displayFailed.Add(owner_, [this](const std::string&, const AdError&, const AdInfo&) {
        LoadInterstitial();
        QueueAdStep([] { AdsController::interAdShowing = false; });
    });
    events.displayed.Add(owner_, [](const std::string&, const AdInfo&) {
        AdDebug("Interstitial displayed");
        AdsController::interAdShowing = true;
        QueueAdStep(&FirebaseManager::LogInterDisplayed);
    });
    events.hidden.Add(owner_, [this](const std::string&, const AdInfo&) {
        AdDebug("Interstitial dismissed");
        LoadInterstitial();
        AdsController::Call(&AdsController::CloseInterShow);
        QueueAdStep([] { AdsController::interAdShowing = false; });
    });
    events.revenuePaid.Add(owner_, [](const std::string&, const AdInfo& info) { RevenueReport(info); });
}

void MaxAdsController::SubscribeBanner() {
    // InitActiveMAX may come here again; a second set of handlers would count each paid impression
    // twice.
    if (std::exchange(bannerSubscribed_, true)) return;
    MediationSdk& sdk = Sdk::Mediation();
    sdk.banner.loaded.Add(bannerLoadedOwner_.get(), [this](const std::string&, const AdInfo&) {
        // Only the first load decides; the handler leaves while it is being called.
        Sdk::Mediation().banner.loaded.Remove(bannerLoadedOwner_.get());
        // The decision to show or hide is queued, because it reads ad state and switches that
        // belong to the main thread.
        Queue([this] { OnBannerLoaded(); });
    });
    sdk.banner.revenuePaid.Add(owner_, [this](const std::string&, const AdInfo& info) {
        AddToBatch(info, revenueImpBannerCache, countImpBanner);
    });
}

void MaxAdsController::OnBannerLoaded() {
    // Shown only as `ShowBannerAd` would show it: a buyer of remove-ads, or a run whose banner switch is off,
    // gets none.
    const bool allowed = AdsController::isCallShowBanner && Config::ENABLE_BANNER_ACTIVE &&
                         Config::isActiveBanner && !Config::GetRemoveAd();
    // A banner that is not allowed is hidden explicitly rather than just left alone.
    if (!allowed) return HideBannerAd();
    // While the MREC is up the banner is not shown, but it is not hidden either.
    if (!isActiveMRec) ShowBannerAd();
}

// Gathers small revenues into one event. If kBannerBatch were 3 and each impression paid 0.01, the
// first two calls would only add up, and the third would send 0.03 and start again from zero. A
// batch still unfilled is not sent.
void MaxAdsController::AddToBatch(const AdInfo& info, double& sum, int& count) {
    sum += info.revenue;
    count += 1;
    if (count < kBannerBatch) return;
    // The event carries the network, unit and placement of the last impression, although the sum
    // may come from several.
    AdInfo batch = info;
    batch.revenue = sum;
    RevenueReport(batch);
    sum = 0;
    count = 0;
}

// Full-screen ads come here once per paid impression, banners and MRECs once per batch through
// AddToBatch.
void MaxAdsController::RevenueReport(const AdInfo& info) {
    FirebaseManager::LogValueAds(Ads().adPlatform, info.networkName, info.adUnitIdentifier, info.format,
                                 kRevenueCurrency, info.placement, "", info.revenue);
}

// Before initialisation the request is only remembered, and InitActiveMAX makes it later. Several
// early requests collapse into one, because a flag is kept and not a count.
void MaxAdsController::LoadRewardedAd() {
    if (!isInitMax) {
        isWaitActiveRewardAd = true;
        return;
    }
    isWaitActiveRewardAd = false;
    // An empty unit switches the format off.
    if (!Ads().rewardedUnit.empty()) Sdk::Mediation().LoadRewarded(Ads().rewardedUnit);
}

void MaxAdsController::LoadInterstitial() {
    if (!isInitMax) {
        isWaitActiveInterAd = true;
        return;
    }
    isWaitActiveInterAd = false;
    if (!Ads().interstitialUnit.empty()) Sdk::Mediation().LoadInterstitial(Ads().interstitialUnit);
}

void MaxAdsController::LoadBanner() {
    if (!isInitMax) {
        isWaitActiveBannerAd = true;
        return;
    }
    // Cleared before the unit is checked, so a format that is switched off does not stay marked as
    // waiting.
    isWaitActiveBannerAd = false;
    const std::string& unit = Ads().bannerUnit;
    if (unit.empty()) return;
    MediationSdk& sdk = Sdk::Mediation();
    sdk.CreateBanner(unit, AdPosition::BottomCenter);
    sdk.SetBannerExtraParameter(unit, "adaptive_banner", "true");
    sdk.SetBannerPlacement(unit, kBannerPlacement);
    // Alpha 0 makes the background transparent, so the game shows through where the ad does not
    // fill the banner's area.
    sdk.SetBannerBackgroundColor(unit, Color{0, 0, 0, 0});
}

bool MaxAdsController::IsRewardedVideoAvailable(std::string_view) const {
    return Sdk::Mediation().IsRewardedReady(Ads().rewardedUnit) ||
           AppOpenAdManager::Instance().IsRewardedVideoAvailableGoogle();
}

// Returns whether a show was started; whether the reward was earned comes later through the
// callback. If mediation has nothing ready, the callback is handed on and this controller keeps no
// part in answering it.
bool MaxAdsController::ShowRewardedVideo(Callback<bool> pOnCompleted,
                                         const std::optional<std::string>& pWhere) {
    // Kept because the reward event does not name the placement here; RewardVideoComplete receives
    // it from this field, with "unknown" for a missing name.
    strWhere = pWhere.value_or(kUnknownPlacement);
    if (!Sdk::Mediation().IsRewardedReady(Ads().rewardedUnit)) {
        return AppOpenAdManager::Instance().ShowRewardedAd(std::move(pOnCompleted), pWhere);
    }
    AppOpenAdManager::Instance().StartFullScreenShow();
    // A show still waiting for its answer hears that it is over before its callback is replaced.
    AnswerRewarded(false);
    // Reset before the new show, or a reward from the previous ad would make an early close of
    // this one count as earned.
    rewardEarned = false;
    mOnRewardedAdCompleted = std::move(pOnCompleted);
    Sdk::Mediation().ShowRewarded(Ads().rewardedUnit, pWhere);
    return true;
}

bool MaxAdsController::IsInterAvailable() const {
    return Sdk::Mediation().IsInterstitialReady(Ads().interstitialUnit) ||
           AppOpenAdManager::Instance().IsInterAvailableGoogle();
}

// The callback learns only whether a show was started, and hears it before this method returns;
// closing the ad is reported elsewhere, by CloseInterShow.
bool MaxAdsController::ShowInter(Callback<bool> pOnCompleted, const std::optional<std::string>& placement) {
    if (Sdk::Mediation().IsInterstitialReady(Ads().interstitialUnit)) {
        AppOpenAdManager::Instance().StartFullScreenShow();
        Sdk::Mediation().ShowInterstitial(Ads().interstitialUnit, placement.value_or(kUnknownPlacement));
        pOnCompleted(true);
        return true;
    }
    const bool shown = AppOpenAdManager::Instance().ShowInterstitialAd();
    pOnCompleted(shown);
    return shown;
}

void MaxAdsController::ShowBannerAd() {
    if (!Ads().bannerUnit.empty()) Sdk::Mediation().ShowBanner(Ads().bannerUnit);
}

void MaxAdsController::HideBannerAd() {
    if (!Ads().bannerUnit.empty()) Sdk::Mediation().HideBanner(Ads().bannerUnit);
}

void MaxAdsController::ShowMRec() {
    if (Ads().mrecUnit.empty()) return;
    Sdk::Mediation().ShowMRec(Ads().mrecUnit);
    // OnBannerLoaded reads this flag, so a banner that finishes loading while the MREC is up stays
    // unshown.
    isActiveMRec = true;
}

void MaxAdsController::HideMRec() {
    if (Ads().mrecUnit.empty()) return;
    Sdk::Mediation().HideMRec(Ads().mrecUnit);
    isActiveMRec = false;
}

// Releases the other formats once the app-open ad has loaded or is not to be awaited. Later
// app-open loads call it again and are stopped by the guard.
void MaxAdsController::FirstLoadAOA_Done() {
    if (std::exchange(isActiveFirstLoadAOA, true)) return;
    Config::FIRST_LOAD_ADS_DONE = true;
    AppOpenAdManager::Instance().CheckWaitLoadAd();
    ActiveCheckFirst_LoadAD();
}

// Each format loads only if its switch is on at this moment; one that is off keeps its one-shot
// guard unspent and can still be started later.
void MaxAdsController::ActiveCheckFirst_LoadAD() {
    if (Config::isActiveVideoReward) Active_FirstLoadRewardedAd();
    if (Config::isActiveInter) Active_FirstLoadInterAd();
    if (Config::isActiveBanner) Active_FirstLoadBannerAd();
}

// Two guards with different reach: the outer one lets the whole step run once, the inner one
// covers only the mediation load, so the second network's preload goes out even if the inner one
// is already spent.
void MaxAdsController::Active_FirstLoadRewardedAd() {
    if (std::exchange(isActiveLoadRewardAd, true)) return;
    if (!std::exchange(isFirstLoadRewardMax, true)) LoadRewardedAd();
    AppOpenAdManager::Instance().LoadRewardPre();
}

void MaxAdsController::Active_FirstLoadInterAd() {
    if (std::exchange(isActiveLoadInterAd, true)) return;
    if (!std::exchange(isFirstLoadInterMax, true)) LoadInterstitial();
    AppOpenAdManager::Instance().LoadInterPre();
}

void MaxAdsController::Active_FirstLoadBannerAd() {
    if (std::exchange(isActiveLoadBannerAd, true)) return;
    if (!std::exchange(isFirstLoadBannerMax, true)) LoadBanner();
    AppOpenAdManager::Instance().LoadBannerPre();
}

// With the consent flag off, the network is initialised directly. Otherwise the game stands still
// until the consent flow answers, and each way out of the callbacks puts the time scale back.
void MaxAdsController::StartLoadAOA() {
    SecondNetworkSdk& network = Sdk::SecondNetwork();
    if (!Config::ENABLE_GMA_FLAG_GDPR) {
        network.Initialize([this] { SetInitGoogleDone(); });
        return;
    }
    // A scale of 0 is stored as 1, because restoring 0 afterwards would leave the game frozen.
    timescaleCache = Time::Scale() > 0 ? Time::Scale() : 1;
    Time::SetScale(0);
    network.RequestConsentUpdate(false, [this](const SdkError& error) {
        if (error) {
            Log::Error("{}", *error);
            // This way out ends the flow: the second network is not initialised after a failed
            // consent update.
            Time::SetScale(timescaleCache);
            return;
        }
        Sdk::SecondNetwork().LoadAndShowConsentFormIfRequired([this](const SdkError& formError) {
            // Restored before the checks below, since two of them return early.
            Time::SetScale(timescaleCache);
            if (formError) return Log::Error("{}", *formError);
            if (!Sdk::SecondNetwork().CanRequestAds()) return;
            Sdk::SecondNetwork().Initialize([this] { SetInitGoogleDone(); });
            FirebaseManager::ApplyConsentToFirebase();
        });
    });
}

// Decides how start-up treats app-open ads, and runs its body once even if initialisation reports
// again.
void MaxAdsController::SetInitGoogleDone() {
    if (std::exchange(setInitGoogleDone_, true)) return;
    AppOpenAdManager& manager = AppOpenAdManager::Instance();
    manager.InitActive();
    if (Config::ENABLE_AOA_ACTIVE && (Config::isActiveAOA || Config::isActiveAOA_Switch)) {
        // Only the switch for returning to the game is on, so start-up need not wait for an
        // app-open ad. The other formats are released now, and showFirstOpen is set as if the
        // opening ad had been shown, so the first load does not display one.
        if (!Config::isActiveAOA) {
            FirstLoadAOA_Done();
            manager.showFirstOpen = true;
        }
        Active_FistLoadAOA();
    } else {
        // No app-open ad will be loaded here, so nothing would otherwise mark the first load as
        // done.
        Config::FIRST_LOAD_ADS_DONE = true;
    }
    isInitGoogleDone = true;
}

// A configured mediation unit takes precedence over the second network's app-open ad. Both
// branches subscribe to app-state changes, and the guard keeps that to one subscription.
void MaxAdsController::Active_FistLoadAOA() {
    if (std::exchange(isActiveLoadAOA_Real, true)) return;
    if (!Ads().appOpenUnit.empty()) return InitAOA_MAX();
    AppOpenAdManager::Instance().LoadAd();
    Sdk::SecondNetwork().appStateChanged.Add(owner_,
                                             [this](bool foreground) { OnAppStateChanged(foreground); });
}

// Covers a switch that is turned on after start-up. Before the second network is ready it does
// nothing, because SetInitGoogleDone makes the same check itself.
void MaxAdsController::CheckLoadPreAOAWhenChangeTypeUser() {
    if (isInitGoogleDone && Config::isActiveAOA_Switch) Active_FistLoadAOA();
}

void MaxAdsController::OnAppStateChanged(bool foreground) {
    if (!foreground || !Config::isActiveAOA_Switch) return;
    Queue([this] {
        // A false showInterOnPause suppresses the ad for one return to the game: that return falls
        // through, sets it to true, and the next one may show. A return while a full-screen ad is
        // up is skipped in the same way.
        if (Config::showInterOnPause && !AdsController::interAdShowing && !AdsController::rewardAdShowing) {
            if (Ads().appOpenUnit.empty()) {
                AppOpenAdManager::Instance().ShowAdIfAvailable();
            } else {
                ShowAdIfReady();
            }
            return;
        }
        Config::showInterOnPause = true;
    });
}

void MaxAdsController::InitAOA_MAX() {
    Sdk::SecondNetwork().appStateChanged.Add(owner_,
                                             [this](bool foreground) { OnAppStateChanged(foreground); });
    MediationSdk::FullScreenEvents& events = Sdk::Mediation().appOpen;
    // Copied so that the reload handlers can carry the unit by value and need no `this`.
    const std::string unit = Ads().appOpenUnit;
    events.loaded.Add(owner_, [this](const std::string&, const AdInfo&) {
        if (AdsController::instance) AdsController::instance->wrapper().FirstLoadAOA_Done();
        AppOpenAdManager& manager = AppOpenAdManager::Instance();
        // Only the first load may open the game with an ad; the reloads after closing or failing
        // end here.
        if (manager.showFirstOpen || !AdsController::AOA_FIRST_OPEN_ACTIVE) return;
        // Set before the switches are tested, so the first load uses up the opening chance even
        // when they forbid the ad.
        manager.showFirstOpen = true;
        if (Config::ENABLE_AOA_ACTIVE && Config::isActiveAOA) ShowAdIfReady();
    });
    events.loadFailed.Add(owner_,
                          [unit](const std::string&, const AdError&) { Sdk::Mediation().LoadAppOpen(unit); });
    events.displayFailed.Add(owner_, [unit](const std::string&, const AdError&, const AdInfo&) {
        Sdk::Mediation().LoadAppOpen(unit);
    });
    events.displayed.Add(owner_, [this](const std::string&, const AdInfo&) { isShowingAd = true; });
    events.hidden.Add(owner_, [this, unit](const std::string&, const AdInfo&) {
        Sdk::Mediation().LoadAppOpen(unit);
        isShowingAd = false;
        AdsController::Call(&AdsController::CloseAOAShow);
    });
    events.revenuePaid.Add(owner_, [](const std::string&, const AdInfo& info) { RevenueReport(info); });
    // Requested last, after the handlers above are in place to receive the outcome.
    Sdk::Mediation().LoadAppOpen(unit);
}

void MaxAdsController::ShowAdIfReady() {
    Queue([this] {
        // Tested inside the queued step, so a purchase of remove-ads or another app-open ad that
        // started in the meantime is respected.
        if (Config::GetRemoveAd() || isShowingAd) return;
        const std::string& unit = Ads().appOpenUnit;
        // An ad that is not ready is requested for a later occasion; this call then shows nothing.
        if (!Sdk::Mediation().IsAppOpenReady(unit)) return Sdk::Mediation().LoadAppOpen(unit);
        AppOpenAdManager::Instance().StartFullScreenShow();
        Sdk::Mediation().ShowAppOpen(unit);
    });
}

}  // namespace cog
