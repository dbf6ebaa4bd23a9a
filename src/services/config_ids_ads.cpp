/*
 * Holds one lazily loaded set of ad settings for the process and forwards named game actions to
 * analytics. The first read loads the settings unless a caller has already put its own in place,
 * and later reads return the same object. The event methods keep no state; they pass a fixed or
 * composed name to FirebaseManager, which drops it until its service runs.
 */
#include "services/config_ids_ads.h"

#include <optional>

#include "engine/assets/assets.h"
#include "engine/base/process_state.h"
#include "services/firebase_manager.h"

namespace cog {

namespace {

std::optional<AdSettings>& Held() {
    static std::optional<AdSettings> settings;
    return settings;
}

// Empties the holder, so the next Ads() loads again; a reference kept from before would then
// dangle.
COG_PROCESS_RESET([] { Held().reset(); });

}  // namespace

// A member left out here stays unseen by the visitor.
void AdSettings::Describe(Fields& fields) {
    fields("sdkKey", sdkKey)("adPlatform", adPlatform)("rewardedUnit", rewardedUnit);
    fields("interstitialUnit", interstitialUnit)("bannerUnit", bannerUnit)("mrecUnit", mrecUnit);
    fields("appOpenUnit", appOpenUnit)("secondAppOpenUnit", secondAppOpenUnit);
    fields("secondInterstitialUnit", secondInterstitialUnit)("secondRewardedUnit", secondRewardedUnit);
    fields("secondCollapsibleUnit", secondCollapsibleUnit)("secondNativeUnit", secondNativeUnit);
    fields("probeUrl", probeUrl);
}

const AdSettings& ConfigIdsAds::Ads() {
    auto& settings = Held();
    if (!settings) settings = Assets::LoadSettings<AdSettings>("Ads");
    return *settings;
}

// Called before the first Ads(), it also prevents the load.
void ConfigIdsAds::SetAds(AdSettings settings) { Held() = std::move(settings); }

void ConfigIdsAds::LogEventUpgradeTalent() { FirebaseManager::LogEvent("upgrade_talent"); }
void ConfigIdsAds::LogEventBuyHero() { FirebaseManager::LogEvent("buy_hero"); }
void ConfigIdsAds::LogEventBuyChestByKey() { FirebaseManager::LogEvent("buy_chest_by_key"); }
void ConfigIdsAds::LogEventBuyChestByGem() { FirebaseManager::LogEvent("buy_chest_by_gem"); }
void ConfigIdsAds::LogEventMergeItemSuccess() { FirebaseManager::LogEvent("merge_item_success"); }
void ConfigIdsAds::LogEventEquipItem() { FirebaseManager::LogEvent("equip_item"); }
void ConfigIdsAds::LogEventUpgradeItem() { FirebaseManager::LogEvent("upgrade_item"); }
void ConfigIdsAds::LogEventUpgradeHero() { FirebaseManager::LogEvent("upgrade_hero"); }
void ConfigIdsAds::LogEventUpgradeUnit() { FirebaseManager::LogEvent("upgrade_unit"); }

// Wave 3 of level 12 gives "wave_complete_3_level_12"; the numbers are in the name, not in
// parameters.
void ConfigIdsAds::LogEventWaveComplete(int wave, int level) {
    FirebaseManager::LogEvent("wave_complete_" + std::to_string(wave) + "_level_" + std::to_string(level));
}

}  // namespace cog
