/// The second ad network's ads: the app-open ad at the first start and on return to the app, the fallback
/// interstitial and rewarded ads, and the collapsible banner. One instance, made on first use.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/date_time.h"
#include "sdk/second_network_sdk.h"

namespace cog {

class AppOpenAdManager {
public:
    static constexpr int kMaxTier = 3;
    static constexpr double kAdLifeSeconds = 4.0 * DateTime::kSecondsPerHour;
    static constexpr float kInFlightSeconds = 6;
    static constexpr float kFailedReloadSeconds = 5;

    static AppOpenAdManager& Instance();

    // App-open.
    void LoadAd();
    void LoadAOA();
    void ShowAdIfAvailable();
    bool IsAdAvailable() const;
    void InitActive() { inited = true; }
    void CheckWaitLoadAd();
    /// Called as any full-screen ad of either network goes up: coming back from it shows no app-open ad, and
    /// a player who has seen an ad is past the opening, so a first app-open ad that loads later is held for
    /// the next return from the background.
    void StartFullScreenShow();

    // Fallback interstitial and rewarded ads.
    void LoadInterPre();
    void LoadInterstitialAd();
    bool IsInterAvailableGoogle() const;
    bool ShowInterstitialAd();
    void LoadRewardPre();
    void LoadRewardedAd();
    bool IsRewardedVideoAvailableGoogle() const;
    /// With its unit set and no ad loaded, the callback hears false at once.
    bool ShowRewardedAd(Callback<bool> pOnCompleted, const std::optional<std::string>& pWhere);

    // The collapsible banner.
    void LoadBannerPre();
    void LoadBannerAd();
    void ShowBannerCollap();
    void HideBannerCollap();
    void ResetShowBannerCollap();
    void DestroyBannerView();
    static void ResetActiveLoadBannerCollap() { isActiveCountTimeLoaded = false; }

    static inline bool inited = false;
    std::shared_ptr<SecondNetworkSdk::FullScreenAd> ad;
    DateTime loadTime;
    bool isShowingAd = false;
    bool showFirstOpen = false;
    int tierIndex = 1;
    std::shared_ptr<SecondNetworkSdk::FullScreenAd> _interstitialAd;
    std::shared_ptr<SecondNetworkSdk::FullScreenAd> _rewardedAd;
    bool isWaitInterAd = false;
    bool isWaitRewardAd = false;
    bool isActiveFirstLoad_Inter = false;
    bool isActiveFirstLoad_Reward = false;
    Callback<bool> mOnRewardedAdCompletedGoogle;
    /// The reward of the running fallback show has been reported; the close answers with it.
    bool rewardEarnedGoogle = false;
    std::string strWhere = "unknown";

    static inline bool isActiveCountTimeLoaded = false;
    static inline bool isActiveBannerCollap = false;
    static inline bool firstShowBanner = false;
    static inline bool isBannerLoaded = false;
    static inline bool isBannerCollapLoaded = false;
    std::shared_ptr<SecondNetworkSdk::BannerView> _bannerView;
    bool isWaitBannerAd = false;
    bool isActiveFirstLoad_Banner = false;

private:
    /// Holds the first values for `ProcessState`.
    static const bool firstValuesKept_;
    AppOpenAdManager() = default;
    void OnAppOpenLoaded(std::shared_ptr<SecondNetworkSdk::FullScreenAd> loaded);
    void SubscribeAppOpen(SecondNetworkSdk::FullScreenAd& shown);
    void SubscribeInterstitial(SecondNetworkSdk::FullScreenAd& loaded);
    void SubscribeRewarded(SecondNetworkSdk::FullScreenAd& loaded);
    /// The queued steps of the fallback rewarded ad's reward and close.
    void VideoRewardComplete();
    void ClickCloseVideo();
    void AnswerRewarded(bool earned);
    void OnBannerLoaded();
    void OnBannerFailed();

    bool isActiveFirstLoad_AppOpen = false;
};

}  // namespace cog
