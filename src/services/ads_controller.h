/// The single ad front of the game. Screens ask it for rewarded ads, interstitials and the bottom banner; it
/// keeps the capping clock that spaces interstitials, asks the ad policy which format may show, and hands
/// loading and showing to the mediation wrapper, which falls back to the second network. It lives in the
/// start scene for the whole run.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace cog {

class MaxAdsController;
class PopupGDPR;

class AdsController final : public Component {
public:
    static inline Ref<AdsController> instance;

    // The interstitial pauses, in seconds, and the other timing values that remote values set.
    static inline double CAPPING_TIME_INTER_BY_INTER_NOW = 10;
    static inline double CAPPING_TIME_INTER_BY_REWARD_VIDEO_NOW = 10;
    static inline double TIME_AOA_SHOWINTERTITIAL = 1;
    static inline int VALUE_CONFIG_INTER_LEVEL_SHOW = 0;
    static inline int VALUE_CONFIG_LEVEL_SHOW_RATE = 0;
    static inline bool AOA_FIRST_OPEN_ACTIVE = true;
    static inline bool AOA_RESUME_ACTIVE = true;
    static inline float TIME_DELAY_RESET_COLLAPBANNER = 12;

    /// A screen wants the mediation banner on screen.
    static inline std::atomic<bool> isCallShowBanner = true;
    /// An interstitial, or a rewarded ad, of either network is on screen.
    static inline std::atomic<bool> interAdShowing = false;
    static inline std::atomic<bool> rewardAdShowing = false;

    AdsController();
    ~AdsController() override;

    void Describe(Fields& fields) override;

    // For the game.
    /// Answers exactly once, on a later frame: true when the reward was earned, false when the ad was closed
    /// early, failed to show, or there was none, or rewarded ads are off. `pOnClose` is never called.
    void ShowRewardedVideo(Callback<bool> pOnCompleted, Callback<> pOnClose, std::string_view pWhere);
    bool IsRewardedVideoAvailable(std::string_view where) const;
    /// Tries an interstitial; a given callback hears true at once when one starts, and nothing otherwise.
    void ShowInterAd(Callback<bool> pOnCompleted, std::string_view pWhere, bool isPopupBack);
    void ShowBannerAd();
    void HideBannerAd();
    bool IsInterAdAvailable() const;
    bool IsInterAdAvailableNotTime(std::string_view where) const;
    void ShowMrecAd();
    void HideMrecAd();
    void LoadBannerAds();
    void CheckLoadBannerAds();
    void DelayLoadAgainBanner();
    void CancelDelayLoadAgainBanner();

    // For the services.
    void InitStart();
    void ActiveWaitFetchFirebase();
    void ActiveFetchFirebaseDone();
    void ActiveFetchFailed();
    void CheckActiveChangeTypeUser();
    void ActiveCountTimeMenu();
    void EndCountTimeMenu();
    void FirstLoadAOA_Done();

    // For the wrappers.
    void ReloadVideoReward(float seconds);
    void ReloadInter(float seconds);
    void LoadRewardedAd();
    void LoadInterstitial();
    void RewardVideoComplete(std::string_view pWhere);
    void CloseInterShow();
    void CloseAOAShow();
    void CloseVideoRewarded();

    // The collapsible banner.
    void ShowBannerAdCollap();
    void HideBannerAdCollap();
    void ActiveResetBannerCollap();
    void ActiveCountTimeResetCollapBanner();
    void ResetActiveLoadBannerCollap(float seconds);
    void CancelResetActiveLoadBannerCollap();
    void ReloadBannerCollapOnFailLoad(float seconds);
    void CancelReloadBannerCollapOnFailLoad();

    /// The capping clock, on the local wall clock: an interstitial may show only strictly after it.
    static DateTime TimeShowInterstitial();
    static void SetTimeShowInterstitial(DateTime time);

    MaxAdsController& wrapper() { return *wrapper_; }

    /// Runs an operation of the front, when there is one.
    static void Call(void (AdsController::*operation)()) {
        if (instance) (instance.Get()->*operation)();
    }

    Ref<PopupGDPR> popupGDPR;
    Ref<Node> SplashObj;
    Ref<Node> objNotification;
    bool startActiveLoadAOA = false;
    bool canResetCollapBanner = true;
    bool backFillBannerCollap = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine WaitFetch();
    Routine FirstLoadWatchdog();
    Routine StartNotifications();
    Routine CountTimeMenu();
    void MoveClockAtLeast(double seconds);

    std::unique_ptr<MaxAdsController> wrapper_;
    RoutineHandle waitFetchFirebase;
    RoutineHandle corCountMenu;
    bool fetchDoneOnce_ = false;
};

}  // namespace cog
