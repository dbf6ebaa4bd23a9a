/// The local stand-ins of the two ad networks. They answer on later frames, as scripted, and show their ads
/// as full-screen views that say what they are.
#pragma once

#include <map>
#include <set>

#include "sdk/mediation_sdk.h"
#include "sdk/second_network_sdk.h"
#include "sdk/stand_in.h"

namespace cog {

// Gives both ad networks a local form behind the same interfaces the real ones use. In the
// mediation half, the rewarded, interstitial and app-open formats share one Load, one Show
// signature and one set of ready units, and differ in the event set and format text they pass. Its
// banner and MRec calls are kept apart from that set, with one unit held for each. The second
// network takes an answer callback with each load and keeps its consent state in a flag that
// callers read before asking for ads.
class StandInMediation final : public MediationSdk {
public:
    /// Frames from a request to its answer.
    static constexpr int kInitFrames = 2;
    static constexpr int kLoadFrames = 20;
    static constexpr float kRewardedSeconds = 5;
    static constexpr float kInterstitialSeconds = 2;
    /// Banners pay an impression at every refresh.
    static constexpr int kBannerRefreshFrames = 30 * 60;
    static constexpr const char* kNetworkName = "Local";

    void Initialize(const std::string& sdkKey) override;

    void LoadRewarded(const std::string& unit) override { Load(rewarded, unit, "REWARDED"); }
    // Readiness is looked up by unit id alone, in the set that the interstitial and app-open
    // checks read too. An id used for two formats would therefore read as ready for both, so each
    // format needs its own.
    bool IsRewardedReady(const std::string& unit) const override { return ready_.contains(unit); }
    void ShowRewarded(const std::string& unit, const std::optional<std::string>& placement) override;

    void LoadInterstitial(const std::string& unit) override { Load(interstitial, unit, "INTER"); }
    bool IsInterstitialReady(const std::string& unit) const override { return ready_.contains(unit); }
    void ShowInterstitial(const std::string& unit, const std::string& placement) override;

    void LoadAppOpen(const std::string& unit) override { Load(appOpen, unit, "APPOPEN"); }
    bool IsAppOpenReady(const std::string& unit) const override { return ready_.contains(unit); }
    void ShowAppOpen(const std::string& unit) override;

    void CreateBanner(const std::string& unit, AdPosition position) override;
    void SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                 const std::string& value) override;
    void SetBannerPlacement(const std::string& unit, const std::string& placement) override;
    // Accepted and dropped, so callers can set a colour without a branch for local runs; nothing
    // changes on screen.
    void SetBannerBackgroundColor(const std::string&, Color) override {}
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;

    void CreateMRec(const std::string& unit, AdPosition position) override;
    void ShowMRec(const std::string& unit) override;
    void HideMRec(const std::string& unit) override;

private:
    void Load(FullScreenEvents& events, const std::string& unit, const std::string& format);
    void Show(FullScreenEvents& events, AdScript script, const std::string& unit, AdInfo info, float seconds);
    void PayBanner(int generation);

    std::set<std::string> ready_;
    std::map<std::string, std::string> formats_;
    // A single unit rather than a map: there is room for one banner here, and for one MRec below.
    std::string bannerUnit_;
    std::string bannerPlacement_ = "Banner";
    std::string mrecUnit_;
    int bannerGeneration_ = 0;
};

class StandInSecondNetwork final : public SecondNetworkSdk {
public:
    static constexpr int kInitFrames = 2;
    static constexpr int kLoadFrames = 20;
    static constexpr const char* kConsentKey = "stand_in_consent";

    StandInSecondNetwork();

    void Initialize(std::function<void()> onDone) override;
    void Load(Format format, const std::string& unit, LoadAnswer answer) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unit) override;

    void RequestConsentUpdate(bool underAgeOfConsent, std::function<void(SdkError)> answer) override;
    void LoadAndShowConsentFormIfRequired(std::function<void(SdkError)> answer) override;
    // Reads a flag kept by this object and asks nobody, so it can be called every frame.
    bool CanRequestAds() const override { return canRequestAds_; }

    void OpenAdInspector(std::function<void(SdkError)> onClosed) override;

private:
    /// Owns the app-state subscription, which ends with this stand-in.
    Object subscriber_;
    bool canRequestAds_ = false;
};

}  // namespace cog
