/// The second ad network: app-open, interstitial and rewarded ads, a banner view, the app-state event and a
/// consent module. A real one replaces the stand-in through `Sdk::Install`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/callback.h"

namespace cog {

/// An error's message; none means no error.
using SdkError = std::optional<std::string>;

class SecondNetworkSdk {
public:
    enum class Format { AppOpen, Interstitial, Rewarded };

    /// One loaded full-screen ad. Its handlers may destroy it while it raises them.
    class FullScreenAd {
    public:
        virtual ~FullScreenAd() = default;
        virtual bool CanShow() const = 0;
        /// `onReward` runs when a rewarded ad pays.
        virtual void Show(std::function<void()> onReward = {}) = 0;
        virtual void Destroy() = 0;
        virtual std::string ResponseInfo() const = 0;

        Event<> opened;
        Event<> closed;
        Event<std::string> failedToOpen;
        Event<> impression;
        Event<> clicked;
        /// Currency code and value in millionths.
        Event<std::string, std::int64_t> paid;
    };

    class BannerView {
    public:
        virtual ~BannerView() = default;
        virtual void Load(const std::vector<std::pair<std::string, std::string>>& extras) = 0;
        virtual void Show() = 0;
        virtual void Hide() = 0;
        virtual void Destroy() = 0;

        Event<> loaded;
        Event<std::string> loadFailed;
        Event<std::string, std::int64_t> paid;
    };

    using LoadAnswer = std::function<void(std::shared_ptr<FullScreenAd>, SdkError)>;

    virtual ~SecondNetworkSdk() = default;

    virtual void Initialize(std::function<void()> onDone) = 0;
    /// An empty unit fails.
    virtual void Load(Format format, const std::string& unit, LoadAnswer answer) = 0;
    /// Full width, at the bottom.
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unit) = 0;

    virtual void RequestConsentUpdate(bool underAgeOfConsent, std::function<void(SdkError)> answer) = 0;
    virtual void LoadAndShowConsentFormIfRequired(std::function<void(SdkError)> answer) = 0;
    virtual bool CanRequestAds() const = 0;

    virtual void OpenAdInspector(std::function<void(SdkError)> onClosed) = 0;

    /// True when the app comes to the foreground, false when it leaves.
    Event<bool> appStateChanged;
};

}  // namespace cog
