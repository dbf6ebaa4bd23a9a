/*
 * Holds the working parts of a few small ad components. Each impression is added to a stored count
 * and revenue sum for every threshold, and reaching one sends an analytics event and starts that
 * threshold again. The counters live in preferences, so progress carries over between runs. The
 * native-ad holder only prepares sizes, while the network probe and the inspector hook pass a
 * request to an SDK service and log the answer.
 */
#include "services/ad_side_pieces.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/storage/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/sdk.h"
#include "services/config.h"
#include "services/config_ids_ads.h"

namespace cog {
namespace {

constexpr std::array<int, 2> kThresholds = {5, 10};

// These names are the stored keys, for example NumberShowAdsThre5. Changing the spelling would
// abandon the progress already saved.
std::string CountKey(int threshold) { return "NumberShowAdsThre" + std::to_string(threshold); }
std::string RevenueKey(int threshold) { return "revenueAd" + std::to_string(threshold); }

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void AnalyticsRevenueAds::SendEventAdsThreshold(const ImpressionData& data) {
    // The thresholds count independently: starting from zero, the fifth impression sends the event
    // for 5, and the tenth sends both.
    for (const int threshold : kThresholds) SendEventThreshold(data, threshold);
}

void AnalyticsRevenueAds::SendEventThreshold(const ImpressionData& data, int threshold) {
    const int count = GetNumberShowAds(threshold) + 1;
    // Stored before the threshold is tested, so the impression counts on either path. With
    // threshold 5 and five impressions of 0.01, the first four only add up, and the fifth sends a
    // value of about 0.05.
    SetNumberShowAds(threshold, count);
    const double sum = GetRevenueCache(threshold) + data.Revenue;
    Log::Info("log_number_{}", count);
    if (count < threshold) return SetRevenueCache(threshold, sum);
    Log::Info("log_ads_{}", threshold);
    Log::Info("log_rev_{}", sum);
    Sdk::Analytics().LogEvent("ad_impression_threshold_" + std::to_string(threshold),
                              {{"ad_platform", Lower(ConfigIdsAds::Ads().adPlatform)},
                               {"ad_source", data.NetworkName},
                               {"ad_unit_name", data.AdUnitIdentifier},
                               {"currency", "USD"},
                               {"value", sum},
                               {"placement", data.Placement},
                               {"country_code", data.CountryCode},
                               {"ad_format", data.AdFormat}});
    SetRevenueCache(threshold, 0);
    // Takes off the reported impressions instead of writing zero; 5 - 5 leaves 0 when nothing else
    // was counted meanwhile.
    SetNumberShowAds(threshold, GetNumberShowAds(threshold) - count);
}

void AnalyticsRevenueAds::SetNumberShowAds(int threshold, int numberAds) {
    Storage::Prefs().Set(CountKey(threshold), numberAds);
}

int AnalyticsRevenueAds::GetNumberShowAds(int threshold) {
    return Storage::Prefs().Get<int>(CountKey(threshold), 0);
}

double AnalyticsRevenueAds::GetRevenueCache(int threshold) {
    return Storage::Prefs().Get<float>(RevenueKey(threshold), 0);
}

void AnalyticsRevenueAds::SetRevenueCache(int threshold, double revenue) {
    // Kept with the precision that the store gives a float.
    Storage::Prefs().Set(RevenueKey(threshold), static_cast<float>(revenue));
}

void ItemAdNative::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("fitBg", fitBg)("limitFitSize", limitFitSize)("keepBgSize", keepBgSize)("bg", bg);
    fields("adIconGame", adIconGame)("adChoices", adChoices)("adImage", adImage);
    fields("txtAdHeadline", txtAdHeadline)("txtAdBody", txtAdBody)("txtAdAdvertiser", txtAdAdvertiser);
    fields("txtAdCallToAction", txtAdCallToAction)("btnCallAction", btnCallAction)("noAdCover", noAdCover);
    fields("canvas", canvas)("autoUseBgSize", autoUseBgSize)("itemRect", itemRect);
    fields.State("originalHeight", originalHeight)("isFirstSetupCallback", isFirstSetupCallback);
}

void ItemAdNative::Validate() {
    // Without a background the flag stays set, so the size is taken at a later edit, once one is
    // assigned.
    if (!autoUseBgSize || !bg) return;
    autoUseBgSize = false;
    limitFitSize = bg->node().Size();
}

void ItemAdNative::OnStart() {
    if (itemRect) originalHeight = itemRect->Size().y;
}

void NetworkController::OnCreate() {
    // The newest controller wins: the node of the earlier one is destroyed and the reference moves
    // here.
    if (instance && instance.Get() != this) instance->node().Destroy();
    instance = this;
}

Routine NetworkController::Check() {
    const std::string& url = ConfigIdsAds::Ads().probeUrl;
    // With no probe address the routine ends without a request.
    if (url.empty()) co_return;
    // Shared, since the answer may come after this routine has stopped.
    auto answer = std::make_shared<std::optional<bool>>();
    Sdk::Http().Get(url, [answer](bool ok, const std::string&) { *answer = ok; });
    // There is no time limit: a request that is never answered keeps the routine here until it is
    // stopped.
    co_await Until([&answer] { return answer->has_value(); });
    // The first star opens the shared pointer and the second the optional. A failed probe writes
    // nothing.
    if (**answer && Config::ACTIVE_DEBUG_LOG) Log::Info("Have network");
}

void TestAdmob::ActiveDebugAdmob() {
    Sdk::SecondNetwork().OpenAdInspector(
        [](const SdkError& error) { Log::Info("ActiveDebugAdmob :{}", error.value_or("")); });
}

COG_COMPONENT(ItemAdNative);
COG_COMPONENT(NetworkController);
COG_COMPONENT(TestAdmob);
COG_PROCESS_STATE(NetworkController::instance);

}  // namespace cog
