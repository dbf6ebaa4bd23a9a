/// The mediation wrapper: the first network of every format. It starts the mediation service, keeps the
/// rewarded, interstitial and banner ads loaded, retries failed loads with a growing delay, answers the
/// front's show requests with a fallback to the second network, reports paid impressions, and starts the
/// second network once remote values have answered. The front owns it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/callback.h"

namespace cog {

struct AdInfo;
class AdsController;

class MaxAdsController {
public:
    /// The most doublings of the reload delay: 2, 4, ... 64 s.
    static constexpr int kMaxRetryExponent = 6;
    static constexpr int kBannerBatch = 5;

    /// Subscriptions end with `owner`.
    explicit MaxAdsController(Object& owner);

    void Setup();
    void LoadRewardedAd();
    void LoadInterstitial();
    void LoadBanner();
    void Request_Banner2() { LoadBanner(); }

    bool IsRewardedVideoAvailable(std::string_view where = {}) const;
    /// Answers whether an ad was shown. The callback hears true when the reward was earned, and false when
    /// the ad closed early, failed to show, or, from the second network, was not there.
    bool ShowRewardedVideo(Callback<bool> pOnCompleted, const std::optional<std::string>& pWhere);
    bool IsInterAvailable() const;
    /// A given callback hears the answer at once.
    bool ShowInter(Callback<bool> pOnCompleted, const std::optional<std::string>& placement);

    void ShowBannerAd();
    void HideBannerAd();
    void ShowMRec();
    void HideMRec();

    void FirstLoadAOA_Done();
    void ActiveCheckFirst_LoadAD();

    // The second network's start.
    void StartLoadAOA();
    void CheckLoadPreAOAWhenChangeTypeUser();
    void InitAOA_MAX();
    void ShowAdIfReady();

    /// The retry delay after `failures` failed loads in a row.
    static float RetryDelay(int failures);

    bool isInitMax = false;
    bool isWaitActiveRewardAd = false;
    bool isWaitActiveInterAd = false;
    bool isWaitActiveBannerAd = false;
    int rewardedRetryAttempt = 0;
    int interstitialRetryAttempt = 0;
    Callback<bool> mOnRewardedAdCompleted;
    /// The reward of the running show has been reported; the close answers with it.
    bool rewardEarned = false;
    std::string strWhere = "unknown";
    bool isActiveFirstLoadAOA = false;
    bool isActiveLoadRewardAd = false;
    bool isActiveLoadInterAd = false;
    bool isActiveLoadBannerAd = false;
    bool isFirstLoadRewardMax = false;
    bool isFirstLoadInterMax = false;
    bool isFirstLoadBannerMax = false;
    bool isMRecAdActive = false;
    bool isActiveMRec = false;
    double revenueImpBannerCache = 0;
    double revenueImpMrecCache = 0;
    static inline int countImpBanner = 0;
    static inline int countImpMrec = 0;
    bool isShowingAd = false;
    bool isInitGoogleDone = false;
    bool isActiveLoadAOA_Real = false;
    float timescaleCache = 1;

private:
    void InitActiveMAX();
    void Active_FirstLoadRewardedAd();
    void Active_FirstLoadInterAd();
    void Active_FirstLoadBannerAd();
    void SubscribeRewarded();
    void SubscribeInterstitial();
    void SubscribeBanner();
    void OnBannerLoaded();
    void SetInitGoogleDone();
    void Active_FistLoadAOA();
    void OnAppStateChanged(bool foreground);
    void AnswerRewarded(bool earned);
    /// A queued step of this wrapper, dropped when its owner has gone meanwhile.
    void Queue(std::function<void()> step);
    static void RevenueReport(const AdInfo& info);
    static void AddToBatch(const AdInfo& info, double& sum, int& count);

    Ref<Object> owner_;
    /// Owns the banner-loaded handler alone, so that it can leave after its first call.
    std::unique_ptr<Object> bannerLoadedOwner_;
    bool bannerSubscribed_ = false;
    bool setInitGoogleDone_ = false;
};

}  // namespace cog
