#include "services/ads_controller.h"

#include <mutex>

#include "engine/base/clock.h"
#include "sdk/stand_in.h"
#include "services/config.h"
#include "services/popup_gdpr.h"

namespace cog {

class MaxAdsController {};

namespace {

std::atomic<std::int64_t> timeShowInterstitial{0};

}  // namespace

AdsController::AdsController() : wrapper_(std::make_unique<MaxAdsController>()) {}
AdsController::~AdsController() = default;

void AdsController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("popupGDPR", popupGDPR)("SplashObj", SplashObj)("objNotification", objNotification);
}

void AdsController::OnCreate() {
    instance = this;
    node().KeepAcrossScenes();
    StandIns::EnsureHost();
}

void AdsController::OnStart() { Config::FIRST_LOAD_ADS_DONE = true; }
void AdsController::OnDestroy() {}

void AdsController::ShowRewardedVideo(Callback<bool> pOnCompleted, Callback<>, std::string_view) {
    StandIns::Later([done = std::move(pOnCompleted)]() mutable { done.Take()(Config::isActiveVideoReward); });
}

bool AdsController::IsRewardedVideoAvailable(std::string_view) const { return Config::isActiveVideoReward; }
void AdsController::ShowInterAd(Callback<bool>, std::string_view, bool) {}
void AdsController::ShowBannerAd() {}
void AdsController::HideBannerAd() { isCallShowBanner = false; }
bool AdsController::IsInterAdAvailable() const { return false; }
bool AdsController::IsInterAdAvailableNotTime(std::string_view) const { return false; }
void AdsController::ShowMrecAd() {}
void AdsController::HideMrecAd() {}
void AdsController::LoadBannerAds() {}
void AdsController::CheckLoadBannerAds() {}
void AdsController::DelayLoadAgainBanner() {}
void AdsController::CancelDelayLoadAgainBanner() {}
void AdsController::InitStart() {}
void AdsController::ActiveWaitFetchFirebase() {}
void AdsController::ActiveFetchFirebaseDone() {}
void AdsController::ActiveFetchFailed() {}
void AdsController::CheckActiveChangeTypeUser() {}
void AdsController::ActiveCountTimeMenu() {}
void AdsController::EndCountTimeMenu() {}
void AdsController::FirstLoadAOA_Done() {}
void AdsController::ReloadVideoReward(float) {}
void AdsController::ReloadInter(float) {}
void AdsController::LoadRewardedAd() {}
void AdsController::LoadInterstitial() {}
void AdsController::RewardVideoComplete(std::string_view) {}
void AdsController::CloseInterShow() {}
void AdsController::CloseAOAShow() {}
void AdsController::CloseVideoRewarded() {}
void AdsController::ShowBannerAdCollap() {}
void AdsController::HideBannerAdCollap() {}
void AdsController::ActiveResetBannerCollap() {}
void AdsController::ActiveCountTimeResetCollapBanner() {}
void AdsController::ResetActiveLoadBannerCollap(float) {}
void AdsController::CancelResetActiveLoadBannerCollap() {}
void AdsController::ReloadBannerCollapOnFailLoad(float) {}
void AdsController::CancelReloadBannerCollapOnFailLoad() {}

DateTime AdsController::TimeShowInterstitial() { return {timeShowInterstitial.load()}; }
void AdsController::SetTimeShowInterstitial(DateTime time) { timeShowInterstitial = time.ticks; }

Routine AdsController::WaitFetch() { co_return; }
Routine AdsController::FirstLoadWatchdog() { co_return; }
Routine AdsController::StartNotifications() { co_return; }
Routine AdsController::CountTimeMenu() { co_return; }
void AdsController::MoveClockAtLeast(double) {}

COG_COMPONENT(AdsController);

}  // namespace cog
