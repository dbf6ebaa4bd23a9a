/*
 * Loads, shows and replaces the second network's full-screen ads and its collapsible banner,
 * keeping one object of each format. Interstitial, rewarded and banner loads asked for before
 * `inited` is set are remembered in wait flags and started by `CheckWaitLoadAd`. Once an ad loads
 * or is about to show, handlers on it drive the rest: a close or a failure to open requests the
 * next ad, and the showing flags and the rewarded answer are settled in queued steps. The banner
 * instead runs on shared static flags that tell whether a request is in flight, whether the banner
 * is wanted and whether the loaded ad is still unused.
 */
#include "services/app_open_ad_manager.h"

#include <fmt/core.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/base/random.h"
#include "sdk/sdk.h"
#include "services/ad_debug.h"
#include "services/ads_controller.h"
#include "services/config_ids_ads.h"
#include "services/firebase_manager.h"
#include "services/main_thread_dispatcher.h"
#include "services/max_ads_controller.h"

namespace cog {
namespace {

using Format = SecondNetworkSdk::Format;

const AdSettings& Ads() { return ConfigIdsAds::Ads(); }

/// A random GUID in its standard text form.
std::string NewGuid() {
    // Seeded from the clock on the first call only; later calls continue the same stream, so two
    // ids made within one clock tick still differ.
    static RandomStream stream(static_cast<std::uint64_t>(Clock::UtcNow().ticks));
    const std::uint64_t high = stream.Next();
    const std::uint64_t low = stream.Next();
    // Version 4, variant 1.
    const std::uint64_t a = (high & 0xFFFFFFFFFFFF0FFFull) | 0x4000ull;
    // Clearing the top two bits and setting the highest makes the fourth group start with 8, 9, a
    // or b: a leading 0xFFFF becomes 0x3FFF and then 0xBFFF.
    const std::uint64_t b = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", a >> 32, (a >> 16) & 0xFFFF, a & 0xFFFF,
                       b >> 48, b & 0xFFFFFFFFFFFFull);
}

}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
    static AppOpenAdManager manager;
    return manager;
}

// A reset assigns a fresh manager into the same static object, so handlers that captured `this`
// still point at a live manager. That assignment cannot touch the static flags, which is why they
// are registered separately.
const bool AppOpenAdManager::firstValuesKept_ =
    ProcessState::OnReset([] { Instance() = AppOpenAdManager(); }) &&
    ProcessState::Remember(inited, isActiveCountTimeLoaded, isActiveBannerCollap, firstShowBanner,
                           isBannerLoaded, isBannerCollapLoaded);

void AppOpenAdManager::LoadAd() {
    QueueAdStep([this] { LoadAOA(); });
}

// A failure retries at once with the next tier, against the same unit: tiers 1, 2 and 3 make three
// requests, then `tierIndex` goes back to 1 and the chain stops. The next chain starts with
// another call, such as a show that finds no ad.
void AppOpenAdManager::LoadAOA() {
    AdDebug("Start request Open App Ads Tier {}", tierIndex);
    Sdk::SecondNetwork().Load(
        Format::AppOpen, Ads().secondAppOpenUnit,
        [this](std::shared_ptr<SecondNetworkSdk::FullScreenAd> loaded, const SdkError& error) {
            if (!error && loaded) return OnAppOpenLoaded(std::move(loaded));
            Log::Info("Failed to load the ad. (reason: {}), tier {}", error.value_or(""), tierIndex);
            tierIndex += 1;
            if (tierIndex <= kMaxTier) return LoadAOA();
            tierIndex = 1;
        });
}

void AppOpenAdManager::OnAppOpenLoaded(std::shared_ptr<SecondNetworkSdk::FullScreenAd> loaded) {
    if (ad) ad->Destroy();
    ad = std::move(loaded);
    tierIndex = 1;
    loadTime = Clock::UtcNow();
    if (AdsController::instance) AdsController::instance->wrapper().FirstLoadAOA_Done();
    // The automatic first show gets one chance. `showFirstOpen` is set before the config switches
    // are read, so if they are off now, a later load does not show by itself either.
    if (showFirstOpen || !AdsController::AOA_FIRST_OPEN_ACTIVE) return;
    showFirstOpen = true;
    if (Config::ENABLE_AOA_ACTIVE && Config::isActiveAOA) ShowAdIfAvailable();
}

// An ad expires by age: with a life of 4 hours, 14399 seconds after loading it still counts and at
// 14400 it does not.
bool AppOpenAdManager::IsAdAvailable() const {
    return ad && Clock::UtcNow().SecondsSince(loadTime) < kAdLifeSeconds;
}

// With ads removed this neither shows nor loads. A missing or expired ad turns the call into a
// load, and the fresh ad then waits for another call unless the first-open show is still due.
void AppOpenAdManager::ShowAdIfAvailable() {
    QueueAdStep([this] {
        if (Config::GetRemoveAd()) return;
        if (!IsAdAvailable()) return LoadAOA();
        if (isShowingAd) return;
        SubscribeAppOpen(*ad);
        StartFullScreenShow();
        ad->Show();
    });
}

void AppOpenAdManager::SubscribeAppOpen(SecondNetworkSdk::FullScreenAd& shown) {
    shown.closed.Add(Owner::Process(), [this] {
        AdDebug("Closed app open ad");
        // Dropping the used ad makes `IsAdAvailable` false until the replacement requested below
        // has loaded.
        ad = nullptr;
        isShowingAd = false;
        LoadAOA();
        if (AdsController::instance) AdsController::instance->CloseAOAShow();
    });
    shown.failedToOpen.Add(Owner::Process(), [this](const std::string& error) {
        AdDebug("Failed to present the ad (reason: {})", error);
        ad = nullptr;
        LoadAOA();
    });
    shown.opened.Add(Owner::Process(), [this] {
        AdDebug("Displayed app open ad");
        isShowingAd = true;
        QueueAdStep(&FirebaseManager::LogAppOpenDisplayed);
    });
    shown.impression.Add(Owner::Process(), [] { AdDebug("Recorded ad impression"); });
    shown.paid.Add(Owner::Process(), [](const std::string& currency, std::int64_t micros) {
        AdDebug("Received paid event. (currency: {}, value: {}", currency, micros);
    });
}

void AppOpenAdManager::StartFullScreenShow() {
    Config::showInterOnPause = false;
    showFirstOpen = true;
}

// Must run after `InitActive`: before that, each load would only set its wait flag again. Each
// load clears its own flag once it gets past the `inited` check.
void AppOpenAdManager::CheckWaitLoadAd() {
    if (isWaitRewardAd) LoadRewardedAd();
    if (isWaitInterAd) LoadInterstitialAd();
    if (isWaitBannerAd) LoadBannerAd();
}

void AppOpenAdManager::LoadInterPre() {
    // `std::exchange` returns the old value, so only the first call loads. A first call made
    // before `inited` is not lost, because the wait flag carries the request.
    if (!std::exchange(isActiveFirstLoad_Inter, true)) LoadInterstitialAd();
}

void AppOpenAdManager::LoadInterstitialAd() {
    if (!inited) {
        isWaitInterAd = true;
        return;
    }
    isWaitInterAd = false;
    if (Ads().secondInterstitialUnit.empty()) return;
    // The old ad goes before the request is sent, so no fallback interstitial is available while
    // the new one loads. A failed load leaves the pointer null and is not retried here.
    if (_interstitialAd) _interstitialAd->Destroy();
    _interstitialAd = nullptr;
    AdDebug("Loading the interstitial ad.");
    Sdk::SecondNetwork().Load(
        Format::Interstitial, Ads().secondInterstitialUnit,
        [this](std::shared_ptr<SecondNetworkSdk::FullScreenAd> loaded, const SdkError& error) {
            if (error || !loaded) {
                AdDebug("interstitial ad failed to load an ad with error : {}", error.value_or(""));
                return;
            }
            AdDebug("Interstitial ad loaded with response : {}", loaded->ResponseInfo());
            _interstitialAd = std::move(loaded);
            SubscribeInterstitial(*_interstitialAd);
        });
}

void AppOpenAdManager::SubscribeInterstitial(SecondNetworkSdk::FullScreenAd& loaded) {
    loaded.paid.Add(Owner::Process(), [](const std::string& currency, std::int64_t micros) {
        AdDebug("Interstitial ad paid {} {}.", micros, currency);
    });
    loaded.impression.Add(Owner::Process(), [] { AdDebug("Interstitial ad recorded an impression."); });
    loaded.clicked.Add(Owner::Process(), [] { AdDebug("Interstitial ad was clicked."); });
    loaded.opened.Add(Owner::Process(), [] {
        AdDebug("Interstitial ad full screen content opened.");
        AdsController::interAdShowing = true;
    });
    loaded.closed.Add(Owner::Process(), [this] {
        AdDebug("Interstitial ad full screen content closed.");
        LoadInterstitialAd();
        if (AdsController::instance) AdsController::instance->CloseInterShow();
        // The flag falls in a queued step, after `CloseInterShow` has been called.
        QueueAdStep([] {
            AdsController::interAdShowing = false;
            FirebaseManager::LogInterDisplayed();
        });
    });
    loaded.failedToOpen.Add(Owner::Process(), [this](const std::string& error) {
        AdDebug("Interstitial ad failed to open full screen content with error : {}", error);
        LoadInterstitialAd();
        QueueAdStep([] { AdsController::interAdShowing = false; });
    });
}

bool AppOpenAdManager::IsInterAvailableGoogle() const {
    return inited && _interstitialAd && _interstitialAd->CanShow();
}

// True means that a show was started, not that the ad opened; a failure to open arrives later
// through `failedToOpen`. False leaves the state unchanged.
bool AppOpenAdManager::ShowInterstitialAd() {
    if (Ads().secondInterstitialUnit.empty()) return false;
    if (!IsInterAvailableGoogle()) {
        AdDebug("Interstitial ad is not ready yet.");
        return false;
    }
    StartFullScreenShow();
    AdDebug("Showing interstitial ad.");
    _interstitialAd->Show();
    return true;
}

void AppOpenAdManager::LoadRewardPre() {
    if (!std::exchange(isActiveFirstLoad_Reward, true)) LoadRewardedAd();
}

void AppOpenAdManager::LoadRewardedAd() {
    if (!inited) {
        isWaitRewardAd = true;
        return;
    }
    isWaitRewardAd = false;
    if (Ads().secondRewardedUnit.empty()) return;
    if (_rewardedAd) _rewardedAd->Destroy();
    _rewardedAd = nullptr;
    AdDebug("Loading the rewarded ad.");
    Sdk::SecondNetwork().Load(
        Format::Rewarded, Ads().secondRewardedUnit,
        [this](std::shared_ptr<SecondNetworkSdk::FullScreenAd> loaded, const SdkError& error) {
            if (error || !loaded) {
                AdDebug("Rewarded ad failed to load an ad with error : {}", error.value_or(""));
                return;
            }
            AdDebug("Rewarded ad loaded with response : {}", loaded->ResponseInfo());
            _rewardedAd = std::move(loaded);
            SubscribeRewarded(*_rewardedAd);
        });
}

void AppOpenAdManager::SubscribeRewarded(SecondNetworkSdk::FullScreenAd& loaded) {
    loaded.paid.Add(Owner::Process(), [](const std::string& currency, std::int64_t micros) {
        AdDebug("Rewarded ad paid {} {}.", micros, currency);
    });
    loaded.impression.Add(Owner::Process(), [] { AdDebug("Rewarded ad recorded an impression."); });
    loaded.clicked.Add(Owner::Process(), [] { AdDebug("Rewarded ad was clicked."); });
    loaded.opened.Add(Owner::Process(), [] {
        AdDebug("Rewarded ad full screen content opened.");
        AdsController::rewardAdShowing = true;
        QueueAdStep(&FirebaseManager::LogVRDisplayed);
    });
    loaded.closed.Add(Owner::Process(), [this] {
        AdDebug("Rewarded ad full screen content closed.");
        LoadRewardedAd();
        // The caller's callback runs while `rewardAdShowing` is still true, since the flag is
        // cleared only after the answer.
        QueueAdStep([this] {
            ClickCloseVideo();
            AdsController::rewardAdShowing = false;
        });
    });
    loaded.failedToOpen.Add(Owner::Process(), [this](const std::string& error) {
        AdDebug("Rewarded ad failed to open full screen content with error : {}", error);
        LoadRewardedAd();
        QueueAdStep([this] {
            // A show that never opened still has a caller waiting, so it is answered with false.
            AnswerRewarded(false);
            AdsController::rewardAdShowing = false;
        });
    });
}

// If the close step ran first, it has already answered with true; `AnswerRewarded` then finds no
// callback, and only the report to the controller is left to do.
void AppOpenAdManager::VideoRewardComplete() {
    AnswerRewarded(true);
    if (AdsController::instance) AdsController::instance->RewardVideoComplete(strWhere);
}

void AppOpenAdManager::ClickCloseVideo() {
    // A reward reported before the close has been noted, and the close answers with it.
    AnswerRewarded(rewardEarnedGoogle);
    if (AdsController::instance) AdsController::instance->CloseVideoRewarded();
}

void AppOpenAdManager::AnswerRewarded(bool earned) {
    // The callback is taken out of the field before it is called, so a second answer does nothing,
    // and a callback that starts another show can store a new one.
    if (auto done = mOnRewardedAdCompletedGoogle.Take()) done(earned);
}

bool AppOpenAdManager::IsRewardedVideoAvailableGoogle() const {
    return inited && _rewardedAd && _rewardedAd->CanShow();
}

bool AppOpenAdManager::ShowRewardedAd(Callback<bool> pOnCompleted, const std::optional<std::string>& pWhere) {
    // Without a unit the callback is not called, while the false return further down comes after
    // it has heard false. The return value alone does not tell the two apart.
    if (Ads().secondRewardedUnit.empty()) return false;
    strWhere = pWhere.value_or("unknown");
    if (!IsRewardedVideoAvailableGoogle()) {
        pOnCompleted(false);
        return false;
    }
    StartFullScreenShow();
    // A callback left over from an earlier show is answered before the new one overwrites it;
    // otherwise its caller would never hear back.
    AnswerRewarded(false);
    rewardEarnedGoogle = false;
    mOnRewardedAdCompletedGoogle = std::move(pOnCompleted);
    _rewardedAd->Show([this] {
        // Noted at once: a close that comes first then answers with it.
        rewardEarnedGoogle = true;
        QueueAdStep([this] { VideoRewardComplete(); });
    });
    return true;
}

void AppOpenAdManager::LoadBannerPre() {
    if (std::exchange(isActiveFirstLoad_Banner, true)) return;
    // Marks the banner as not wanted, so the first load is not kept on screen unless
    // `ShowBannerCollap` is called in the meantime.
    HideBannerCollap();
    LoadBannerAd();
}

void AppOpenAdManager::LoadBannerAd() {
    if (!inited) {
        isWaitBannerAd = true;
        return;
    }
    isWaitBannerAd = false;
    // `isActiveCountTimeLoaded` marks a request in flight and lets only one run at a time.
    // Loading, failing or `ResetActiveLoadBannerCollap` clears it; the 6 seconds given to the
    // controller are cancelled by either outcome.
    if (isActiveCountTimeLoaded) return;
    isActiveCountTimeLoaded = true;
    if (AdsController::instance) {
        AdsController::instance->ResetActiveLoadBannerCollap(kInFlightSeconds);
        AdsController::instance->CancelReloadBannerCollapOnFailLoad();
    }
    DestroyBannerView();
    isBannerLoaded = false;
    isBannerCollapLoaded = false;
    _bannerView = Sdk::SecondNetwork().CreateBanner(Ads().secondCollapsibleUnit);
    _bannerView->loaded.Add(Owner::Process(), [this] { OnBannerLoaded(); });
    _bannerView->loadFailed.Add(Owner::Process(), [this](const std::string&) { OnBannerFailed(); });
    _bannerView->paid.Add(Owner::Process(), [](const std::string&, std::int64_t) {});
    _bannerView->Load({{"collapsible", "bottom"}, {"collapsible_request_id", NewGuid()}});
}

void AppOpenAdManager::OnBannerLoaded() {
    const bool shownBefore = firstShowBanner;
    isBannerLoaded = true;
    isBannerCollapLoaded = true;
    if (!shownBefore && AdsController::instance) AdsController::instance->ActiveCountTimeResetCollapBanner();
    isActiveCountTimeLoaded = false;
    if (AdsController::instance) AdsController::instance->CancelResetActiveLoadBannerCollap();
    const bool substitute = AdsController::instance && AdsController::instance->backFillBannerCollap;
    // The collapsible banner shows only when the mediation banner is not wanted or when it stands
    // in for it. If it was already active it stays up; otherwise it is shown and hidden again
    // after a second.
    if (!AdsController::isCallShowBanner || substitute) {
        if (isActiveBannerCollap) {
            isBannerLoaded = false;
            return ShowBannerCollap();
        }
        ShowBannerCollap();
        // `ShowBannerCollap` has just set this flag, so it is cleared again here. If another show
        // sets it within the second, the delayed step leaves the banner up.
        isActiveBannerCollap = false;
        QueueAdStepAfter1s([this] {
            if (!isActiveBannerCollap) HideBannerCollap();
        });
        return;
    }
    QueueAdStepAfter1s([this] { HideBannerCollap(); });
}

// `isActiveBannerCollap` is left alone, so a banner that was wanted when the load failed can still
// be shown when the reload, asked for with a 5 second delay, succeeds.
void AppOpenAdManager::OnBannerFailed() {
    isBannerLoaded = false;
    isBannerCollapLoaded = false;
    isActiveCountTimeLoaded = false;
    if (AdsController::instance) AdsController::instance->CancelResetActiveLoadBannerCollap();
    QueueAdStep([] {
        if (AdsController::instance)
            AdsController::instance->ReloadBannerCollapOnFailLoad(kFailedReloadSeconds);
    });
}

void AppOpenAdManager::ShowBannerCollap() {
    // Set before the view is checked: with no view yet, only a load starts, and `OnBannerLoaded`
    // reads this flag to decide whether the banner stays.
    isActiveBannerCollap = true;
    firstShowBanner = true;
    if (!_bannerView) return LoadBannerAd();
    // Showing uses up the loaded ad; `ResetShowBannerCollap` reads this to tell a used view from a
    // fresh one.
    isBannerLoaded = false;
    if (AdsController::instance && AdsController::instance->backFillBannerCollap) {
        AdsController::instance->backFillBannerCollap = false;
        AdsController::instance->HideBannerAd();
    }
    _bannerView->Show();
}

// The view is only hidden, not destroyed, so a later show can reuse it without a new request.
void AppOpenAdManager::HideBannerCollap() {
    isActiveBannerCollap = false;
    if (_bannerView) _bannerView->Hide();
}

// A view that has been shown, with no request in flight and no unused ad, is destroyed, so
// `ShowBannerCollap` finds none and loads a new one. If an unused ad is waiting, that view is
// shown instead.
void AppOpenAdManager::ResetShowBannerCollap() {
    if (firstShowBanner && !isActiveCountTimeLoaded && !isBannerLoaded) DestroyBannerView();
    ShowBannerCollap();
}

void AppOpenAdManager::DestroyBannerView() {
    if (_bannerView) _bannerView->Destroy();
    _bannerView = nullptr;
}

}  // namespace cog
