/// The ad-mediation service: the first network of every ad format. A real one replaces the stand-in through
/// `Sdk::Install`.
#pragma once

#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/color.h"

namespace cog {

/// One impression or one loaded ad.
struct AdInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string format;
    std::string placement;
    // Stays 0 unless the service fills it in, so 0 can also mean that no amount was reported.
    double revenue = 0;
};

struct AdError {
    int code = 0;
    /// The code's name, "NO_FILL".
    std::string name;
};

enum class AdPosition { TopCenter, BottomCenter };

// The events live in the object itself, so listeners belong to one instance: after `Sdk::Install`
// swaps the service, they must be added again to the new one. Apart from the ready checks the
// operations return nothing, and outcomes come through the events.
class MediationSdk {
public:
    /// The callbacks of one full-screen format. A real service may raise them on its own threads.
    struct FullScreenEvents {
        Event<std::string, AdInfo> loaded;
        Event<std::string, AdError> loadFailed;
        // Carries the ad as well as the error, since a loaded ad was there to show; `loadFailed`
        // has none to describe.
        Event<std::string, AdError, AdInfo> displayFailed;
        Event<std::string, AdInfo> displayed;
        // Closing is not earning: the reward has its own event, so `hidden` alone must not pay it
        // out.
        Event<std::string, AdInfo> hidden;
        /// Rewarded ads only.
        Event<std::string, AdInfo> rewardReceived;
        Event<std::string, AdInfo> revenuePaid;
    };

    struct ViewEvents {
        Event<std::string, AdInfo> loaded;
        Event<std::string, AdInfo> revenuePaid;
    };

    // Virtual because `Sdk` owns and destroys services through a pointer to this base.
    virtual ~MediationSdk() = default;

    virtual void Initialize(const std::string& sdkKey) = 0;

    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady(const std::string& unit) const = 0;
    // `placement` may be left out here, which is distinct from an empty name; ShowInterstitial
    // must be given a string.
    virtual void ShowRewarded(const std::string& unit, const std::optional<std::string>& placement) = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit, const std::string& placement) = 0;

    virtual void LoadAppOpen(const std::string& unit) = 0;
    virtual bool IsAppOpenReady(const std::string& unit) const = 0;
    virtual void ShowAppOpen(const std::string& unit) = 0;

    // The position is chosen at creation, as no call here moves a banner later; the calls below
    // name it by `unit`.
    virtual void CreateBanner(const std::string& unit, AdPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerPlacement(const std::string& unit, const std::string& placement) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, Color color) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    virtual void CreateMRec(const std::string& unit, AdPosition position) = 0;
    virtual void ShowMRec(const std::string& unit) = 0;
    virtual void HideMRec(const std::string& unit) = 0;

    Event<> initialized;
    FullScreenEvents rewarded;
    FullScreenEvents interstitial;
    FullScreenEvents appOpen;
    ViewEvents banner;
    ViewEvents mrec;
};

}  // namespace cog
