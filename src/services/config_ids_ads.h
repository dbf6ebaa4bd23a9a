/// The ad unit settings of both networks (settings/Services.json, overridable in the data folder), and the
/// game-action events that the home screens and the battle send.
#pragma once

#include <string>

#include "engine/base/fields.h"

namespace cog {

struct AdSettings {
    void Describe(Fields& fields);

    /// A secret: it comes from the data folder's settings, is never shipped and never written down.
    std::string sdkKey;
    /// The mediation vendor's name as the revenue reports give it.
    std::string adPlatform = "mediation";
    std::string rewardedUnit;
    std::string interstitialUnit;
    std::string bannerUnit;
    /// Empty switches these off.
    std::string mrecUnit;
    std::string appOpenUnit;
    /// The second network's units; empty switches a format off.
    std::string secondAppOpenUnit;
    std::string secondInterstitialUnit;
    std::string secondRewardedUnit;
    std::string secondCollapsibleUnit;
    std::string secondNativeUnit;
    /// The page that the connectivity probe asks for; empty asks nothing.
    std::string probeUrl;
};

class ConfigIdsAds {
public:
    ConfigIdsAds() = delete;

    /// Loaded on first use.
    static const AdSettings& Ads();
    /// Replaces the settings, for tests.
    static void SetAds(AdSettings settings);

    static constexpr bool TEST_TYPE_USER = false;
    static constexpr bool TEST_GOOOGLE_ADS = false;

    static void LogEventUpgradeTalent();
    static void LogEventBuyHero();
    static void LogEventBuyChestByKey();
    static void LogEventBuyChestByGem();
    static void LogEventMergeItemSuccess();
    static void LogEventEquipItem();
    static void LogEventUpgradeItem();
    static void LogEventUpgradeHero();
    static void LogEventUpgradeUnit();
    /// "wave_complete_<wave>_level_<level>", at the end of a wave that was not lost.
    static void LogEventWaveComplete(int wave, int level);
    static void FetchFirebaseDone() {}
};

}  // namespace cog
