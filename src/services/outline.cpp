/*
 * Gives Config, ConfigIdsAds, FirebaseManager and PurchaserManager bodies that mostly do nothing
 * or answer with a fixed value. Setters and counters drop their arguments, so no getter here
 * reflects an earlier call. The two managers still publish themselves through instance and stay
 * alive across scenes, and purchases and restores still answer their callbacks, with a failure. A
 * program can link this or purchaser_manager.cpp, not both, since the two define the same
 * PurchaserManager members.
 */
#include "sdk/stand_in.h"
#include "services/config.h"
#include "services/config_ids_ads.h"
#include "services/firebase_manager.h"
#include "services/purchaser_manager.h"

namespace cog {

// The checks and counters of Config keep nothing, so calling them in any order or number has no
// effect.
void Config::FirstCheckTypeUser() {}
void Config::CheckSetActiveAds() {}
void Config::AddCountRewardedAds() {}
void Config::AddCountPurchase() {}
void Config::AddCountLevelStartSum() {}
void Config::AddCountLevelWinSum() {}
void Config::AddCountLevelLoseSum() {}
void Config::AddCountLevelQuitSum() {}
void Config::CheckEndLevelSum() {}
void Config::CheckActionBuyView(bool, int) {}
void Config::CheckOutTimeBuyView() {}
bool Config::AddCountCheckWait() { return false; }
void Config::ActiveTimeMenu() {}
void Config::CheckEndTimeMenu() {}
void Config::UpdateTimeMenu(int) {}
// The same text for every argument; no user type is looked up.
std::string Config::GetTypeUser_Debug(int) { return "ERROR"; }
std::string Config::GetLogStringDebugTypeUser() { return ""; }
// Stays false even right after SetRemoveAd, which stores nothing.
bool Config::GetRemoveAd() { return false; }
void Config::SetRemoveAd() {}
void Config::SetRate() {}
bool Config::GetRate() { return false; }
void Config::SetSound(bool) {}
// Sound reads as on and music as off, whatever the setters were given.
bool Config::GetSound() { return true; }
void Config::SetMusic(bool) {}
bool Config::GetMusic() { return false; }
void Config::SetUnlockAll() {}
bool Config::GetUnlockAll() { return false; }
bool Config::CheckWideScreen() { return false; }
bool Config::CheckNewDay() { return false; }
void Config::CheckRetent() {}
void Config::SetCurrLevelComplete(int) {}
// Progress reads as zero: after SetCurrLevelComplete(5) this still answers 0, and the best level
// and fail counts behave alike.
int Config::GetCurrLevelComplete() { return 0; }
void Config::SetLevelBest(int) {}
int Config::GetLevelBest() { return 0; }
void Config::SetLevelFailCount(int) {}
int Config::GetLevelFailCount(int) { return 0; }
// Gold, gems and hints are neither summed nor logged here.
void Config::AddGoldSpent(int, std::string_view) {}
void Config::AddGoldEarn(int, std::string_view) {}
void Config::AddGemSpent(int, std::string_view) {}
void Config::AddGemEarn(int, std::string_view) {}
void Config::AddHintEarn(int, std::string_view) {}
void Config::AddHintSpent(int, int) {}

// Registers no field, so nothing of the settings can be read or written through Fields.
void AdSettings::Describe(Fields&) {}
const AdSettings& ConfigIdsAds::Ads() {
    // Built on the first call and shared by all later ones, so the returned reference stays valid
    // until the process exits. SetAds drops its argument, which leaves the defaults in place.
    static AdSettings settings;
    return settings;
}
void ConfigIdsAds::SetAds(AdSettings) {}
void ConfigIdsAds::LogEventUpgradeTalent() {}
void ConfigIdsAds::LogEventBuyHero() {}
void ConfigIdsAds::LogEventBuyChestByKey() {}
void ConfigIdsAds::LogEventBuyChestByGem() {}
void ConfigIdsAds::LogEventMergeItemSuccess() {}
void ConfigIdsAds::LogEventEquipItem() {}
void ConfigIdsAds::LogEventUpgradeItem() {}
void ConfigIdsAds::LogEventUpgradeHero() {}
void ConfigIdsAds::LogEventUpgradeUnit() {}
void ConfigIdsAds::LogEventWaveComplete(int, int) {}

// Only the base fields are described; the manager adds none.
void FirebaseManager::Describe(Fields& fields) { Component::Describe(fields); }
void FirebaseManager::OnCreate() {
    // Published on creation, before OnStart, so that other components can reach the manager
    // through instance.
    instance = this;
    node().KeepAcrossScenes();
}
void FirebaseManager::OnStart() {}
void FirebaseManager::OnDestroy() {}
void FirebaseManager::InitializeFirebase() {}
void FirebaseManager::ApplyConsentToFirebase() {}
// The log calls accept their arguments and send nothing, so callers need no check before using
// them.
void FirebaseManager::LogLevelStart(int) {}
void FirebaseManager::LogLevelWin(int, int) {}
void FirebaseManager::LogLevelLose(int, int) {}
void FirebaseManager::LogLevelQuit(int, int) {}
void FirebaseManager::LogLevelReplay(int, int) {}
void FirebaseManager::LogShowReward(std::string_view, int) {}
void FirebaseManager::LogRewarded(std::string_view, int) {}
void FirebaseManager::LogShowInter(std::string_view, int) {}
void FirebaseManager::LogValueAds(std::string_view, std::string_view, std::string_view, std::string_view,
                                  std::string_view, std::string_view, std::string_view, double) {}
void FirebaseManager::LogCallShowVR() {}
void FirebaseManager::LogCallShowInter() {}
void FirebaseManager::LogInterSuccLoaded() {}
void FirebaseManager::LogVRSuccLoaded() {}
void FirebaseManager::LogAppOpenDisplayed() {}
void FirebaseManager::LogInterDisplayed() {}
void FirebaseManager::LogVRDisplayed() {}
void FirebaseManager::LogBannerDisplayed() {}
void FirebaseManager::LogMRECDisplayed() {}
void FirebaseManager::LogNativeDisplayed() {}
void FirebaseManager::LogPaymentItem(std::string_view, float) {}
void FirebaseManager::LogUserPropertyLevelReach(int) {}
void FirebaseManager::LogUserPropertyRetent(int) {}
void FirebaseManager::LogUserPropertyCountPlayGame(int) {}
void FirebaseManager::LogUserPropertyPayingType(int) {}
void FirebaseManager::LogUserPropertyDaysPlaying(int) {}
void FirebaseManager::LogUserPropertyTotalSpent(int, std::string_view) {}
void FirebaseManager::LogUserPropertyTotalEarn(int, std::string_view) {}
void FirebaseManager::LogUserPropertyTotalSpentGem(int, std::string_view) {}
void FirebaseManager::LogUserPropertyTotalEarnGem(int, std::string_view) {}
void FirebaseManager::LogUserPropertyTotalSpentHint(int, int) {}
void FirebaseManager::LogUserPropertyTotalEarnHint(int, std::string_view) {}
void FirebaseManager::LogCheckPoint(int) {}
void FirebaseManager::LogUseVacuum(int) {}
void FirebaseManager::LogUsePunch(int) {}
void FirebaseManager::LogUseBomb(int) {}
void FirebaseManager::LogUseSandGlass(int) {}
void FirebaseManager::LogUseFirework(int) {}
void FirebaseManager::LogUseAddTime(int) {}
void FirebaseManager::LogClaimDaily() {}
void FirebaseManager::LogLevelKeyChallenge(int) {}
void FirebaseManager::LogPlayPinBall() {}
void FirebaseManager::LogCheckPointPinBall(int) {}
void FirebaseManager::LogWinStreak(int, int) {}
void FirebaseManager::LogLevelFactoryPass(int) {}
void FirebaseManager::LogSpentCoins(std::string_view) {}
void FirebaseManager::LogEvent(const std::string&) {}
void FirebaseManager::LogLevelFail(int, int, bool) {}
COG_COMPONENT(FirebaseManager);

void ProductGrant::Describe(Fields&) {}
void PurchaserManager::Describe(Fields& fields) { Component::Describe(fields); }
// Works as in FirebaseManager: publish the instance, then keep the node when scenes change.
void PurchaserManager::OnCreate() {
    instance = this;
    node().KeepAcrossScenes();
}
void PurchaserManager::OnStart() {}
void PurchaserManager::OnDestroy() {}
void PurchaserManager::InitializePurchasing() {}
// Never becomes true, since InitializePurchasing does nothing.
bool PurchaserManager::IsInitialized() { return false; }
// The failure is handed to StandIns::Later rather than called from here. The lambda holds copies
// of the callback and the id and no pointer to this manager, so it does not depend on the
// component still existing. It is mutable because Take changes the captured callback.
void PurchaserManager::BuyConsumable(IAP_ID id, PurchaseCallback callback) {
    StandIns::Later(
        [callback, id]() mutable { callback.Take()(GetStringIapId(id), IAP_CALLBACK_STATE::FAIL); });
}
// Same answer as a consumable: the callback hears FAIL.
void PurchaserManager::BuyNonConsumable(IAP_ID id, PurchaseCallback callback) {
    BuyConsumable(id, std::move(callback));
}
// Not part of the buying path here: both buy methods answer without it, and a direct call gives no
// answer.
void PurchaserManager::BuyProductID(const std::string&, IAP_ID) {}
std::string PurchaserManager::GetStringIapId(IAP_ID id) {
    // Indexed by the value of IAP_ID, so a new product needs its id at the matching position. A
    // list shorter than kProductCount would still compile and leave null pointers at its end.
    static constexpr std::array<const char*, kProductCount> kIds = {
        "mirv_starter_pack", "mirv_boost_pack", "mirv_remove_ads", "mirv_item_pack", "mirv_gem_1",
        "mirv_gem_2",        "mirv_gem_3",      "mirv_gem_4",      "mirv_gem_5"};
    const int index = static_cast<int>(id);
    // Value 2 gives "mirv_remove_ads"; a value outside the range, such as -1, gives an empty
    // string instead of reading past the array.
    return index >= 0 && index < kProductCount ? kIds[static_cast<std::size_t>(index)] : "";
}
// Zero for each product, so an amount computed from it is zero too.
float PurchaserManager::GetValueDefauntsdIap(IAP_ID) { return 0; }
// The product id is ignored; the caller's fallback is the price shown.
std::string PurchaserManager::GetLocalizedPriceString(const std::string&, const std::string& fallback) {
    return fallback;
}
// No product has a grant here, so callers have to be ready for null.
const ProductGrant* PurchaserManager::FindGrant(const std::string&) { return nullptr; }
// Answers before returning, unlike the purchases above, so the caller must be ready for its
// callback inside the call.
void PurchaserManager::Restore(Callback<bool> callback) { callback(false); }
void PurchaserManager::RestoreActive(Callback<bool> callback) { callback(false); }
void PurchaserManager::OnApplePurchaseDeferred(const std::string&) {}
// The sink is dropped and never called; Grant answers false without asking it.
void PurchaserManager::SetGrantSink(GrantSink) {}
void PurchaserManager::OnPurchaseProcessed(const std::string&) {}
void PurchaserManager::OnPurchaseFailed(const std::string&, const std::string&) {}
bool PurchaserManager::Grant(const std::string&) { return false; }
void PurchaserManager::AnswerPending(const std::string&) {}
COG_COMPONENT(PurchaserManager);

}  // namespace cog
