/*
 * Plays two ad networks without any network: calls are logged under "ads", and their outcome
 * follows the scripts and the unit given. Loads, shows and consent requests answer through
 * `StandIns::Later`, so a caller is never called back inside its own call. Full-screen ads of both
 * networks meet in `PlayFullScreen`, which opens the view and calls back to pay and to close.
 * Banners are flags in `StandIns::Banners` that the game draws from. Pending answers hold `this`
 * or references to its events, so a service must outlive them or have them cleared by
 * `StandIns::Reset`.
 */
#include "sdk/stand_in_ads.h"

#include "engine/storage/storage.h"
#include "sdk/service_log.h"
#include "sdk/stand_in.h"

namespace cog {
namespace {

constexpr int kNoFill = 204;
constexpr int kInvalidUnit = -5603;
constexpr int kDisplayFailed = -23;
/// Frames that the game stays covered after a full-screen view closes: its answers pass through the
/// dispatcher's two-frame steps.
constexpr int kCoverAfterClose = 6;
// In whole currency units. The second network reports the same amount in millionths: 0.0125 is
// 12,500.
constexpr double kRevenuePerImpression = 0.0125;
constexpr double kBannerRevenue = 0.0008;

void Note(std::string_view name, ServiceParams params = {}) {
    ServiceLog::Record("ads", name, std::move(params));
}

/// Raised when a full-screen view is gone: on a phone the app comes back to the foreground.
void Returned() {
    // The cover is extended before the event, so that listeners already run with touches held
    // back.
    StandIns::HoldCover(kCoverAfterClose);
    StandIns::AppState()(true);
}

// Any format but the two named here, such as "INTER", gets the interstitial view.
StandInView ViewOf(const std::string& format) {
    if (format == "REWARDED") return StandInView::Rewarded;
    return format == "APPOPEN" ? StandInView::AppOpen : StandInView::Interstitial;
}

/// Puts a full-screen view up that is allowed to show, and runs it to its end. Under the manual script the
/// player watches it: the countdown pays a rewarded view and any answer closes it. Scripted, the view stands
/// for a moment, and the reward comes before the close.
void PlayFullScreen(StandInView view, const std::string& title, float seconds, bool rewarded, AdScript script,
                    std::function<void()> pay, std::function<void()> close) {
    if (script == AdScript::Manual) {
        // The answer's value is ignored, since closing is all it means here. A rewarded view
        // closed before its countdown ends drops `onCountdownEnd` with the screen, so nothing is
        // paid.
        StandInScreen screen{view, title, "", seconds, {}, {}};
        if (rewarded) screen.onCountdownEnd = pay;
        screen.onAnswer = [close](bool) { close(); };
        StandIns::Open(std::move(screen));
        return;
    }
    // This view carries no callbacks and no countdown; the steps below drive it. Opened at frame
    // 10, it calls `pay` at 12 and `close` at 13. Both callers delay their events by one more
    // frame, so the reward arrives at 13 and the close at 14.
    StandIns::Open({view, title, "", 0, {}, {}});
    StandIns::Later(
        [rewarded, script, pay, close] {
            if (rewarded && script == AdScript::Reward) pay();
            StandIns::Later(
                [close] {
                    // Takes the view down without a callback, as `onAnswer` is empty; `close`
                    // therefore has to be called by hand.
                    StandIns::Answer(false);
                    close();
                },
                1);
        },
        2);
}

}  // namespace

void StandInMediation::Initialize(const std::string& sdkKey) {
    // The key is a secret: only whether it is there is written down.
    Note("initialize", {{"key_set", static_cast<std::int64_t>(!sdkKey.empty())}});
    StandIns::Later([this] { initialized(); }, kInitFrames);
}

void StandInMediation::Load(FullScreenEvents& events, const std::string& unit, const std::string& format) {
    Note("load", {{"format", format}, {"unit", unit}});
    formats_[unit] = format;
    // Read now and not when the answer runs, so a script changed in between affects the next load.
    // App-open ads follow the interstitial script.
    const AdScript script =
        format == "REWARDED" ? StandIns::Scripts().rewarded : StandIns::Scripts().interstitial;
    StandIns::Later(
        [this, &events, unit, format, fill = script != AdScript::None] {
            // An empty unit is reported as invalid even when the script has no ad to give. The
            // `Fail` script still loads; it fails at the show.
            if (unit.empty()) return events.loadFailed(unit, {kInvalidUnit, "INVALID_AD_UNIT_ID"});
            if (!fill) return events.loadFailed(unit, {kNoFill, "NO_FILL"});
            ready_.insert(unit);
            events.loaded(unit, {kNetworkName, unit, format, "", 0});
        },
        kLoadFrames);
}

// Shared by the three full-screen formats. `events` tells which one is shown and receives the
// results: either `displayFailed` alone, or `displayed`, `revenuePaid`, perhaps `rewardReceived`,
// then `hidden`.
void StandInMediation::Show(FullScreenEvents& events, AdScript script, const std::string& unit, AdInfo info,
                            float seconds) {
    // Covers the failing path too, while `displayFailed` is on its way.
    StandIns::HoldCover(kCoverAfterClose);
    // As on a phone, a full-screen ad cannot open over another.
    const bool covered = StandIns::Current() != nullptr;
    // The erase stands first so that it runs whatever the other tests say: a show uses up the
    // loaded ad even when it fails, and the unit must be loaded again.
    if (!ready_.erase(unit) || covered || script == AdScript::Fail || script == AdScript::None) {
        StandIns::Later([&events, unit, info] {
            events.displayFailed(unit, {kDisplayFailed, "DISPLAY_FAILED"}, info);
        });
        return;
    }
    // Compared by address: the format is rewarded when the caller passed the `rewarded` member
    // itself.
    const bool isRewarded = &events == &rewarded;
    StandIns::Later([&events, unit, info] {
        events.displayed(unit, info);
        events.revenuePaid(unit, info);
    });
    // The extra frame keeps `hidden` out of the press that answers the view. The app's return is
    // raised first, so its listeners run before those of `hidden`.
    auto close = [&events, unit, info] {
        StandIns::Later([&events, unit, info] {
            Returned();
            events.hidden(unit, info);
        });
    };
    auto pay = [&events, unit, info] {
        StandIns::Later([&events, unit, info] { events.rewardReceived(unit, info); });
    };
    // Opens the view at once, while `displayed` follows on the next frame.
    PlayFullScreen(ViewOf(info.format), info.placement, seconds, isRewarded, script, pay, close);
}

void StandInMediation::ShowRewarded(const std::string& unit, const std::optional<std::string>& placement) {
    Note("show", {{"format", "REWARDED"}, {"unit", unit}, {"placement", placement.value_or("")}});
    Show(rewarded, StandIns::Scripts().rewarded, unit,
         {kNetworkName, unit, "REWARDED", placement.value_or(""), kRevenuePerImpression}, kRewardedSeconds);
}

void StandInMediation::ShowInterstitial(const std::string& unit, const std::string& placement) {
    Note("show", {{"format", "INTER"}, {"unit", unit}, {"placement", placement}});
    Show(interstitial, StandIns::Scripts().interstitial, unit,
         {kNetworkName, unit, "INTER", placement, kRevenuePerImpression}, kInterstitialSeconds);
}

void StandInMediation::ShowAppOpen(const std::string& unit) {
    Note("show", {{"format", "APPOPEN"}, {"unit", unit}});
    Show(appOpen, StandIns::Scripts().interstitial, unit,
         {kNetworkName, unit, "APPOPEN", "", kRevenuePerImpression}, kInterstitialSeconds);
}

void StandInMediation::CreateBanner(const std::string& unit, AdPosition position) {
    Note("create_banner",
         {{"unit", unit}, {"position", position == AdPosition::TopCenter ? "top" : "bottom"}});
    // Stored even when empty; `ShowBanner` and the check below then do nothing with it.
    bannerUnit_ = unit;
    if (unit.empty()) return;
    StandIns::Later(
        [this, unit] {
            // The placement is read when the answer runs, so one set during the wait is included.
            banner.loaded(unit, {kNetworkName, unit, "BANNER", bannerPlacement_, 0});
        },
        kLoadFrames);
}

void StandInMediation::SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                               const std::string& value) {
    Note("banner_parameter", {{"unit", unit}, {"key", key}, {"value", value}});
}

void StandInMediation::SetBannerPlacement(const std::string& unit, const std::string& placement) {
    Note("banner_placement", {{"unit", unit}, {"placement", placement}});
    bannerPlacement_ = placement;
}

void StandInMediation::ShowBanner(const std::string& unit) {
    Note("show_banner", {{"unit", unit}});
    // A banner already on screen is left alone; otherwise a second chain of payments would start
    // beside the first.
    if (unit != bannerUnit_ || unit.empty() || StandIns::Banners().bottom) return;
    StandIns::Banners().bottom = true;
    // A new generation for each showing. Show, hide, show gives 1, 2, 3: a payment still waiting
    // from 1 finds 3 and stops, and only the new chain pays.
    PayBanner(++bannerGeneration_);
}

void StandInMediation::HideBanner(const std::string& unit) {
    Note("hide_banner", {{"unit", unit}});
    if (unit != bannerUnit_) return;
    StandIns::Banners().bottom = false;
    // Ends the running chain of payments, whose next payment no longer finds its own number.
    ++bannerGeneration_;
}

// Pays on the next frame, then queues itself again after `kBannerRefreshFrames`. The chain has no
// other end than a changed generation, which is checked just before each payment.
void StandInMediation::PayBanner(int generation) {
    StandIns::Later([this, generation] {
        if (generation != bannerGeneration_) return;
        banner.revenuePaid(bannerUnit_,
                           {kNetworkName, bannerUnit_, "BANNER", bannerPlacement_, kBannerRevenue});
        StandIns::Later([this, generation] { PayBanner(generation); }, kBannerRefreshFrames);
    });
}

// The position is ignored; the view has a single on-screen flag.
void StandInMediation::CreateMRec(const std::string& unit, AdPosition) {
    Note("create_mrec", {{"unit", unit}});
    mrecUnit_ = unit;
}

void StandInMediation::ShowMRec(const std::string& unit) {
    Note("show_mrec", {{"unit", unit}});
    if (unit.empty() || unit != mrecUnit_) return;
    StandIns::Banners().mediumRectangle = true;
    // Pays once per call, with no refresh chain as the bottom banner has. Hiding does not cancel a
    // payment already queued.
    StandIns::Later([this, unit] {
        mrec.revenuePaid(unit, {kNetworkName, unit, "MREC", "", kBannerRevenue});
    });
}

void StandInMediation::HideMRec(const std::string& unit) {
    Note("hide_mrec", {{"unit", unit}});
    if (unit == mrecUnit_) StandIns::Banners().mediumRectangle = false;
}

namespace {

const char* FormatName(SecondNetworkSdk::Format format) {
    switch (format) {
        case SecondNetworkSdk::Format::AppOpen: return "app_open";
        case SecondNetworkSdk::Format::Interstitial: return "interstitial";
        case SecondNetworkSdk::Format::Rewarded: return "rewarded";
    }
    // Reached only by a value outside the enum.
    return "";
}

// An ad that can be shown once. The queued steps hold it through `shared_from_this`, so it stays
// alive when a handler drops the last outside reference. It must therefore be owned by a
// `shared_ptr`, as `StandInSecondNetwork::Load` makes it.
class StandInFullScreenAd final : public SecondNetworkSdk::FullScreenAd,
                                  public std::enable_shared_from_this<StandInFullScreenAd> {
public:
    StandInFullScreenAd(SecondNetworkSdk::Format format, std::string unit)
        : format_(format), unit_(std::move(unit)) {}

    bool CanShow() const override { return !shown_ && !destroyed_; }
    std::string ResponseInfo() const override {
        return std::string("stand-in ") + FormatName(format_) + " " + unit_;
    }
    // Blocks later shows only. A view already open plays on and still raises `closed`.
    void Destroy() override { destroyed_ = true; }

    void Show(std::function<void()> onReward) override {
        Note("second_show", {{"format", FormatName(format_)}, {"unit", unit_}});
        StandIns::HoldCover(kCoverAfterClose);
        const bool rewarded = format_ == SecondNetworkSdk::Format::Rewarded;
        // The script is read again here, so an ad loaded under one script can fail under another.
        const AdScript script = rewarded ? StandIns::Scripts().rewarded : StandIns::Scripts().interstitial;
        auto self = shared_from_this();
        // Returns before `shown_` is set, so an ad refused because another view is open can be
        // tried again, unlike a unit of the mediation.
        if (!CanShow() || StandIns::Current() || script == AdScript::Fail || script == AdScript::None) {
            StandIns::Later([self] { self->failedToOpen("The ad could not be shown."); });
            return;
        }
        shown_ = true;
        StandIns::Later([self] {
            self->opened();
            self->impression();
            self->paid("USD", 12'500);
        });
        auto close = [self] {
            StandIns::Later([self] {
                Returned();
                self->closed();
            });
        };
        // `onReward` is held by value because it runs frames after `Show` has returned. It may be
        // empty, as when the caller leaves it out.
        auto pay = [onReward] {
            StandIns::Later([onReward] {
                if (onReward) onReward();
            });
        };
        const StandInView view = rewarded                                       ? StandInView::Rewarded
                                 : format_ == SecondNetworkSdk::Format::AppOpen ? StandInView::AppOpen
                                                                                : StandInView::Interstitial;
        const float seconds =
            rewarded ? StandInMediation::kRewardedSeconds : StandInMediation::kInterstitialSeconds;
        // The title is empty, since `Show` is given no placement.
        PlayFullScreen(view, "", seconds, rewarded, script, pay, close);
    }

private:
    SecondNetworkSdk::Format format_;
    std::string unit_;
    bool shown_ = false;
    bool destroyed_ = false;
};

// A banner of the second network, drawn through the `collapsible` flag. It has to be owned by a
// `shared_ptr`, because `Load` keeps the view alive until its answer.
class StandInBannerView final : public SecondNetworkSdk::BannerView,
                                public std::enable_shared_from_this<StandInBannerView> {
public:
    explicit StandInBannerView(std::string unit) : unit_(std::move(unit)) {}

    void Load(const std::vector<std::pair<std::string, std::string>>& extras) override {
        ServiceParams params{{"unit", unit_}};
        for (const auto& [key, value] : extras) params.push_back({key, value});
        Note("second_banner_load", std::move(params));
        auto self = shared_from_this();
        StandIns::Later(
            [self] {
                // Checked when the answer runs, so a view destroyed during the wait raises neither
                // `loaded` nor `loadFailed`.
                if (self->destroyed_) return;
                if (self->unit_.empty()) return self->loadFailed("Invalid ad unit.");
                self->loaded();
            },
            StandInSecondNetwork::kLoadFrames);
    }
    void Show() override {
        // After `Destroy` a show does nothing, so the flag cannot be raised by a dead view.
        if (!destroyed_) StandIns::Banners().collapsible = true;
    }
    void Hide() override { StandIns::Banners().collapsible = false; }
    void Destroy() override {
        destroyed_ = true;
        Hide();
    }

private:
    std::string unit_;
    bool destroyed_ = false;
};

}  // namespace

// Passes the shared app state on as this network's own event. Both a window brought back and a
// full-screen ad that has closed arrive this way.
StandInSecondNetwork::StandInSecondNetwork() {
    StandIns::AppState().Add(&subscriber_, [this](bool foreground) { appStateChanged(foreground); });
}

void StandInSecondNetwork::Initialize(std::function<void()> onDone) {
    Note("second_initialize");
    StandIns::Later(std::move(onDone), kInitFrames);
}

void StandInSecondNetwork::Load(Format format, const std::string& unit, LoadAnswer answer) {
    Note("second_load", {{"format", FormatName(format)}, {"unit", unit}});
    // Taken at the request, as in the mediation's load. `None` is the one script that gives no ad.
    const AdScript script =
        format == Format::Rewarded ? StandIns::Scripts().rewarded : StandIns::Scripts().interstitial;
    StandIns::Later(
        [format, unit, answer = std::move(answer), fill = script != AdScript::None] {
            if (unit.empty()) return answer(nullptr, "Invalid ad unit.");
            if (!fill) return answer(nullptr, "No fill.");
            // The ad is created when the answer runs, and the caller's `shared_ptr` is what keeps
            // it afterwards.
            answer(std::make_shared<StandInFullScreenAd>(format, unit), std::nullopt);
        },
        kLoadFrames);
}

std::shared_ptr<SecondNetworkSdk::BannerView> StandInSecondNetwork::CreateBanner(const std::string& unit) {
    Note("second_create_banner", {{"unit", unit}});
    return std::make_shared<StandInBannerView>(unit);
}

// First step of consent: finds out whether an earlier answer is stored. On a fresh install under
// `Ask` there is none, so `canRequestAds_` turns false until the form is answered.
void StandInSecondNetwork::RequestConsentUpdate(bool underAgeOfConsent,
                                                std::function<void(SdkError)> answer) {
    Note("consent_update", {{"under_age", static_cast<std::int64_t>(underAgeOfConsent)}});
    const ConsentScript script = StandIns::Scripts().consent;
    StandIns::Later([this, script, answer = std::move(answer)] {
        // Leaves `canRequestAds_` as it was.
        if (script == ConsentScript::UpdateError)
            return answer("The consent information could not be updated.");
        canRequestAds_ = script != ConsentScript::Refuse && Storage::Prefs().Has(kConsentKey);
        answer(std::nullopt);
    });
}

// Second step of consent. It ends in one of three ways: an error, no form because none is needed,
// or the form itself, which answers when the player does.
void StandInSecondNetwork::LoadAndShowConsentFormIfRequired(std::function<void(SdkError)> answer) {
    Note("consent_form");
    const ConsentScript script = StandIns::Scripts().consent;
    if (script == ConsentScript::FormError) {
        StandIns::Later([answer = std::move(answer)] { answer("The consent form could not be shown."); });
        return;
    }
    // The form is needed only under `Ask` with nothing stored. In the other cases the script
    // decides: `Refuse` forbids ads and the rest allow them, even with no stored key.
    if (script != ConsentScript::Ask || Storage::Prefs().Has(kConsentKey)) {
        // Set at once, so `CanRequestAds` is already right before the answer arrives.
        canRequestAds_ = script != ConsentScript::Refuse;
        StandIns::Later([answer = std::move(answer)] { answer(std::nullopt); });
        return;
    }
    StandIns::Open({StandInView::Consent, "", "", 0, {}, [this, answer = std::move(answer)](bool agreed) {
                        // Both choices are stored, 1 for yes and 2 for no. The checks here ask
                        // only whether the key exists, so either one keeps the form from coming
                        // back and lets ads be requested.
                        Storage::Prefs().Set(kConsentKey, agreed ? 1 : 2);
                        canRequestAds_ = true;
                        StandIns::Later([answer] { answer(std::nullopt); });
                    }});
}

// Opens no view; it reports a close without error on the next frame.
void StandInSecondNetwork::OpenAdInspector(std::function<void(SdkError)> onClosed) {
    Note("inspector");
    StandIns::Later([onClosed = std::move(onClosed)] { onClosed(std::nullopt); });
}

}  // namespace cog
