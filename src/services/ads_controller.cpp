/*
 * Decides when ads may load and show, and leaves the showing itself to the wrapper and the
 * app-open manager. Start-up asks for consent once or goes straight to InitStart, which sets up
 * the wrapper and starts the first-load watchdog; the remote fetch, or its timeout, then releases
 * app-open loading. Interstitials are spaced by one shared time before which none may show, and
 * other full-screen ads can push it later. Delayed reloads are named calls, so they can be
 * cancelled by name. The collapsible banner falls back to the plain one until it has loaded.
 */
#include "services/ads_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/process_state.h"
#include "engine/storage/storage.h"
#include "sdk/stand_in.h"
#include "services/ad_debug.h"
#include "services/app_open_ad_manager.h"
#include "services/config.h"
#include "services/config_ids_ads.h"
#include "services/firebase_manager.h"
#include "services/max_ads_controller.h"
#include "services/popup_gdpr.h"

namespace cog {
namespace {

constexpr int kFramesPerSecondAsked = 90;
constexpr float kFirstLoadWatchdogSeconds = 10;
constexpr float kRemoteWaitSeconds = 6;
constexpr int kNotificationStartFrames = 2;
constexpr float kMenuTickSeconds = 5;
constexpr float kBannerReloadSeconds = 3;
constexpr const char* kShowGdprKey = "showGDPR";
// A delayed call is scheduled and cancelled by its name, so both sides must use the same constant,
// and two purposes must not share one.
constexpr const char* kCallLoadRewarded = "LoadRewardedAd";
constexpr const char* kCallLoadInterstitial = "LoadInterstitial";
constexpr const char* kCallLoadBanner = "LoadBannerAds";
constexpr const char* kCallInFlightReset = "ResetActiveLoadBannerCollap";
constexpr const char* kCallFailedReload = "ReloadBannerCollapOnFailLoad";
constexpr const char* kCallRefreshGate = "CountTimeResetCollapBanner";

/// One 64-bit value, written by ad handlers and read by the main thread whole.
std::atomic<std::int64_t>& m_TimeShowInterstitial() {
    // Starts at the local time of the first use, so a read before InitStart gives a real time and
    // not zero.
    static std::atomic<std::int64_t> ticks{Clock::LocalNow().ticks};
    return ticks;
}

DateTime Now() { return Clock::LocalNow(); }

/// Remote values may be absurd: a pause is at most a day, and nothing that is not a number.
double SafeSeconds(double value) {
    constexpr double kLongest = DateTime::kSecondsPerDay;
    // Clamping comes after the finite test because clamp would let NaN through. Negative values
    // are allowed down to minus one day and put the time in the past.
    return std::isfinite(value) ? std::clamp(value, -kLongest, kLongest) : 0;
}

/// The one answer of a rewarded request.
struct RewardedAnswer {
    Callback<bool> done;
    bool answered = false;
};

// Takes the callback by value, since the routine runs on after its caller has returned.
Routine AnswerNextFrame(Callback<bool> done, bool value) {
    co_await NextFrame{};
    done(value);
}

}  // namespace

AdsController::AdsController() = default;
AdsController::~AdsController() = default;

void AdsController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("popupGDPR", popupGDPR)("SplashObj", SplashObj)("objNotification", objNotification);
    fields.State("startActiveLoadAOA", startActiveLoadAOA)("canResetCollapBanner", canResetCollapBanner);
    fields.State("backFillBannerCollap", backFillBannerCollap);
}

DateTime AdsController::TimeShowInterstitial() { return {m_TimeShowInterstitial().load()}; }
void AdsController::SetTimeShowInterstitial(DateTime time) { m_TimeShowInterstitial() = time.ticks; }

void AdsController::MoveClockAtLeast(double seconds) {
    const std::int64_t wanted = Now().AddSeconds(SafeSeconds(seconds)).ticks;
    // Moves the time forward only: if it already stands at 12:00:40 and 12:00:20 is wanted,
    // nothing changes. A failed exchange reloads held with the current value, so the loop ends
    // once this time is stored or another thread has stored one at least as late.
    std::int64_t held = m_TimeShowInterstitial().load();
    while (held < wanted && !m_TimeShowInterstitial().compare_exchange_weak(held, wanted)) {
    }
}

void AdsController::OnCreate() {
    instance = this;
    // The other methods use the wrapper without a null check, so none of them may run before this.
    wrapper_ = std::make_unique<MaxAdsController>(*this);
    node().KeepAcrossScenes();
    StandIns::EnsureHost();
    Time::SetTargetFrameRate(kFramesPerSecondAsked);
}

void AdsController::OnStart() {
    if (popupGDPR && Storage::Prefs().Get<int>(kShowGdprKey, 0) != 1) {
        // Stored before any answer: a player who quits here is not asked again.
        Storage::Prefs().Set(kShowGdprKey, 1);
        popupGDPR->SetActive(true);
        popupGDPR->SetUp();
        // Ad setup does not begin on this path; InitStart has to be called once the popup is dealt
        // with.
        return;
    }
    InitStart();
}

void AdsController::OnDestroy() {
    // The wrapper's subscriptions, the foreground handler among them, are owned by this component.
    if (instance.Get() == this) instance = nullptr;
}

void AdsController::InitStart() {
    if (SplashObj) SplashObj->SetActive(true);
    wrapper_->Setup();
    // An interstitial needs a time strictly later than this one, so from here on the clock alone
    // holds none back.
    SetTimeShowInterstitial(Now());
    StartRoutine(FirstLoadWatchdog());
    StartRoutine(StartNotifications());
}

Routine AdsController::FirstLoadWatchdog() {
    co_await Seconds{kFirstLoadWatchdogSeconds};
    // Both steps run after ten seconds even if the first load has finished by then, so start-up
    // cannot wait for an app-open ad without end.
    AppOpenAdManager::Instance().showFirstOpen = true;
    wrapper_->FirstLoadAOA_Done();
}

Routine AdsController::StartNotifications() {
    for (int frame = 0; frame < kNotificationStartFrames; ++frame) co_await NextFrame{};
    if (objNotification) objNotification->SetActive(true);
}

void AdsController::ActiveWaitFetchFirebase() {
    // Stopping the earlier wait makes a repeated call restart the six seconds instead of running
    // two timeouts side by side.
    waitFetchFirebase.Stop();
    waitFetchFirebase = StartRoutine(WaitFetch());
}

Routine AdsController::WaitFetch() {
    co_await Seconds{kRemoteWaitSeconds};
    ActiveFetchFirebaseDone();
}

void AdsController::ActiveFetchFirebaseDone() {
    // Reached by a finished fetch, a failed one or the timeout, and possibly by more than one of
    // them. The exchange lets app-open loading start once, while the steps below run each time.
    if (!std::exchange(startActiveLoadAOA, true)) wrapper_->StartLoadAOA();
    waitFetchFirebase.Stop();
    Config::FirstCheckTypeUser();
    // With app-open ads off there is no first ad to wait for, so the first load counts as done. If
    // the main switch and either of the other two are on, the flag is left alone.
    if (!Config::ENABLE_AOA_ACTIVE || (!Config::isActiveAOA && !Config::isActiveAOA_Switch)) {
        Config::FIRST_LOAD_ADS_DONE = true;
    }
}

void AdsController::ActiveFetchFailed() {
    ActiveFetchFirebaseDone();
    waitFetchFirebase.Stop();
}

void AdsController::ShowRewardedVideo(Callback<bool> pOnCompleted, Callback<>, std::string_view pWhere) {
    // Every request answers once, and never inside this call: the caller may be holding its board still
    // until it hears.
    auto answer = std::make_shared<RewardedAnswer>(RewardedAnswer{std::move(pOnCompleted)});
    // The reply may come after this controller is gone, so it holds a checked reference instead of
    // a bare pointer.
    const Ref<AdsController> self = this;
    auto reply = [self, answer](bool earned) {
        // The first answer wins, and later ones are dropped. This matters when the wrapper replies
        // and also returns false, as both lead here.
        if (std::exchange(answer->answered, true)) return;
        Callback<bool> done = answer->done.Take();
        if (!earned) {
            // A refusal can arise while ShowRewardedVideo is still running, from the switch or a
            // failed show, so it is put off by a frame. An earned reward is passed on at once and
            // counted afterwards.
            if (self) self->StartRoutine(AnswerNextFrame(std::move(done), false));
            return;
        }
        done(true);
        Config::AddCountRewardedAds();
    };
    if (!Config::isActiveVideoReward) return reply(false);
    const std::string where(pWhere);
    const bool shown = wrapper_->ShowRewardedVideo(Callback<bool>(Owner::Process(), reply), where);
    if (shown) {
        FirebaseManager::LogShowReward(where, Config::currLevel);
    } else {
        reply(false);
    }
    // Logged whether or not an ad was shown, but not when rewarded ads are switched off, as that
    // case has already returned.
    FirebaseManager::LogCallShowVR();
}

bool AdsController::IsRewardedVideoAvailable(std::string_view where) const {
    return Config::isActiveVideoReward && wrapper_->IsRewardedVideoAvailable(where);
}

bool AdsController::IsInterAdAvailable() const {
    // Every condition must hold, and the time must be strictly past: with a pause set until
    // 12:00:30, the first chance comes just after it.
    return !Config::GetRemoveAd() && Config::currLevel >= VALUE_CONFIG_INTER_LEVEL_SHOW &&
           Config::ACTIVE_INTER_ADS && Config::isActiveInter && Now() > TimeShowInterstitial() &&
           wrapper_->IsInterAvailable();
}

bool AdsController::IsInterAdAvailableNotTime(std::string_view) const {
    // Leaves out the level, the ACTIVE_INTER_ADS switch and the pause, so true here does not mean
    // that ShowInterAd would show one.
    return !Config::GetRemoveAd() && Config::isActiveInter && wrapper_->IsInterAvailable();
}

void AdsController::ShowInterAd(Callback<bool> pOnCompleted, std::string_view pWhere, bool isPopupBack) {
    // None of the early returns runs pOnCompleted, so a caller must not hold its own progress back
    // until it is called.
    if (!Config::isActiveInter) return;
    if (isPopupBack && !Config::ENABLE_INTER_BACK_POPUP) return;
    if (!IsInterAdAvailable()) return;
    FirebaseManager::LogCallShowInter();
    if (!wrapper_->IsInterAvailable()) return;
    const std::string where(pWhere);
    if (!wrapper_->ShowInter(std::move(pOnCompleted), where)) return;
    // The pause starts with the showing, so it is in force even before the ad closes;
    // CloseInterShow sets it again.
    SetTimeShowInterstitial(Now().AddSeconds(SafeSeconds(CAPPING_TIME_INTER_BY_INTER_NOW)));
    AdDebug("ShowInterAds");
    FirebaseManager::LogShowInter(where, Config::currLevel);
}

void AdsController::ShowBannerAd() {
    if (!Config::ENABLE_BANNER_ACTIVE || !Config::isActiveBanner) return;
    // Remembered before the removed-ads check, so the flag says that a banner was asked for, not
    // that one is visible.
    isCallShowBanner = true;
    if (!Config::GetRemoveAd()) wrapper_->ShowBannerAd();
}

void AdsController::HideBannerAd() {
    isCallShowBanner = false;
    wrapper_->HideBannerAd();
}

void AdsController::ShowMrecAd() {
    if (!Config::GetRemoveAd()) wrapper_->ShowMRec();
}

void AdsController::HideMrecAd() {
    if (!Config::GetRemoveAd()) wrapper_->HideMRec();
}

void AdsController::LoadBannerAds() {
    if (!Config::GetRemoveAd() && !ConfigIdsAds::Ads().bannerUnit.empty()) wrapper_->Request_Banner2();
}

void AdsController::CheckLoadBannerAds() {
    if (Config::isActiveBanner) LoadBannerAds();
}

void AdsController::DelayLoadAgainBanner() {
    // At most one banner reload is pending, and each new request starts the three seconds again.
    CancelDelayLoadAgainBanner();
    CallLater(kCallLoadBanner, kBannerReloadSeconds, [this] { LoadBannerAds(); });
}

void AdsController::CancelDelayLoadAgainBanner() { CancelCalls(kCallLoadBanner); }

void AdsController::FirstLoadAOA_Done() { wrapper_->FirstLoadAOA_Done(); }

void AdsController::CheckActiveChangeTypeUser() {
    wrapper_->ActiveCheckFirst_LoadAD();
    wrapper_->CheckLoadPreAOAWhenChangeTypeUser();
}

void AdsController::ActiveCountTimeMenu() {
    corCountMenu.Stop();
    corCountMenu = StartRoutine(CountTimeMenu());
}

void AdsController::EndCountTimeMenu() { corCountMenu.Stop(); }

Routine AdsController::CountTimeMenu() {
    for (;;) {
        co_await Seconds{kMenuTickSeconds};
        // Time is added in whole steps of five seconds, so a stop after 13 seconds has counted 10.
        Config::UpdateTimeMenu(static_cast<int>(kMenuTickSeconds));
    }
}

void AdsController::ReloadVideoReward(float seconds) {
    CallLater(kCallLoadRewarded, seconds, [this] { LoadRewardedAd(); });
}

void AdsController::ReloadInter(float seconds) {
    CallLater(kCallLoadInterstitial, seconds, [this] { LoadInterstitial(); });
}

void AdsController::LoadRewardedAd() { wrapper_->LoadRewardedAd(); }
void AdsController::LoadInterstitial() { wrapper_->LoadInterstitial(); }

void AdsController::RewardVideoComplete(std::string_view pWhere) {
    FirebaseManager::LogRewarded(pWhere, Config::currLevel);
}

void AdsController::CloseInterShow() {
    // Replaces any later value.
    SetTimeShowInterstitial(Now().AddSeconds(SafeSeconds(CAPPING_TIME_INTER_BY_INTER_NOW)));
}

// These two only push the time later, so a short pause after an app-open or rewarded ad cannot cut
// a longer one already running.
void AdsController::CloseAOAShow() { MoveClockAtLeast(TIME_AOA_SHOWINTERTITIAL); }
void AdsController::CloseVideoRewarded() { MoveClockAtLeast(CAPPING_TIME_INTER_BY_REWARD_VIDEO_NOW); }

void AdsController::ShowBannerAdCollap() {
    if (!Config::ENABLE_BANNER_ACTIVE || !Config::isActiveBanner || Config::GetRemoveAd()) return;
    if (AppOpenAdManager::isBannerCollapLoaded) return AppOpenAdManager::Instance().ShowBannerCollap();
    ShowBannerAd();
    // Marks the plain banner as a substitute, so that HideBannerAdCollap knows it must take it
    // down as well.
    backFillBannerCollap = true;
}

void AdsController::HideBannerAdCollap() {
    AppOpenAdManager::Instance().HideBannerCollap();
    // The exchange clears the mark as it reads it. A plain banner that was never marked as a
    // substitute stays up.
    if (!std::exchange(backFillBannerCollap, false)) return;
    if (isCallShowBanner) HideBannerAd();
}

void AdsController::ActiveResetBannerCollap() {
    if (!Config::ENABLE_BANNER_ACTIVE || !Config::isActiveBanner) return;
    if (!AppOpenAdManager::isBannerCollapLoaded) {
        ShowBannerAd();
        backFillBannerCollap = true;
        return;
    }
    // While the gate is closed the loaded banner is shown as it is; a refresh happens only when
    // the gate is open, and closes it again.
    if (!canResetCollapBanner) return ShowBannerAdCollap();
    AppOpenAdManager::Instance().ResetShowBannerCollap();
    ActiveCountTimeResetCollapBanner();
}

void AdsController::ActiveCountTimeResetCollapBanner() {
    canResetCollapBanner = false;
    // Dropping the earlier timer gives each refresh its full delay. With a delay of 30 seconds, a
    // call 10 seconds after a refresh only shows the banner, and one after 31 refreshes it.
    CancelCalls(kCallRefreshGate);
    CallLater(kCallRefreshGate, static_cast<float>(SafeSeconds(TIME_DELAY_RESET_COLLAPBANNER)),
              [this] { canResetCollapBanner = true; });
}

void AdsController::ResetActiveLoadBannerCollap(float seconds) {
    // Drops a reload left over from a failed load, so it cannot start another load during the wait
    // set here.
    CancelReloadBannerCollapOnFailLoad();
    CallLater(kCallInFlightReset, seconds, [] { AppOpenAdManager::ResetActiveLoadBannerCollap(); });
}

void AdsController::CancelResetActiveLoadBannerCollap() { CancelCalls(kCallInFlightReset); }

void AdsController::ReloadBannerCollapOnFailLoad(float seconds) {
    // Keeps a single reload pending: a later failure replaces the earlier wait with its own.
    CancelReloadBannerCollapOnFailLoad();
    CallLater(kCallFailedReload, seconds, [] { AppOpenAdManager::Instance().LoadBannerAd(); });
}

void AdsController::CancelReloadBannerCollapOnFailLoad() { CancelCalls(kCallFailedReload); }

COG_COMPONENT(AdsController);
COG_PROCESS_STATE(AdsController::instance, AdsController::CAPPING_TIME_INTER_BY_INTER_NOW,
                  AdsController::CAPPING_TIME_INTER_BY_REWARD_VIDEO_NOW,
                  AdsController::TIME_AOA_SHOWINTERTITIAL, AdsController::VALUE_CONFIG_INTER_LEVEL_SHOW,
                  AdsController::VALUE_CONFIG_LEVEL_SHOW_RATE, AdsController::AOA_FIRST_OPEN_ACTIVE,
                  AdsController::AOA_RESUME_ACTIVE, AdsController::TIME_DELAY_RESET_COLLAPBANNER,
                  AdsController::isCallShowBanner, AdsController::interAdShowing,
                  AdsController::rewardAdShowing);

}  // namespace cog
