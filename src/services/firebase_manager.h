/// The analytics front: it starts the analytics service and remote values, sends the game's analytics and
/// attribution events and user properties, and feeds the ad policy's level counters. It lives in the start
/// scene for the whole run. The operations are static, so that they work before it exists; the analytics
/// events wait for the service, while the policy, the bookkeeping, the user properties and the attribution
/// events never do.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace cog {

class FirebaseRemoteConfig;

class FirebaseManager final : public Component {
public:
    static constexpr int MAX_LEVEL_LOG = 300;

    static inline Ref<FirebaseManager> instance;
    /// The analytics service answered that it can run.
    static inline bool firebaseInitialized = false;

    void Describe(Fields& fields) override;

    /// The remote configuration that the front starts.
    static FirebaseRemoteConfig& remoteConfig();

    static void InitializeFirebase();
    /// Ad and analytics storage both granted, once the service runs.
    static void ApplyConsentToFirebase();

    // Level events: the level is the selected chapter, the time whole seconds.
    static void LogLevelStart(int level);
    static void LogLevelWin(int level, int seconds);
    static void LogLevelLose(int level, int seconds);
    static void LogLevelQuit(int level, int seconds);
    static void LogLevelReplay(int level, int seconds);

    // Ad events.
    static void LogShowReward(std::string_view placement, int level);
    static void LogRewarded(std::string_view placement, int level);
    static void LogShowInter(std::string_view placement, int level);
    /// `countryCode` is never sent.
    static void LogValueAds(std::string_view adPlatform, std::string_view adSource,
                            std::string_view adUnitName, std::string_view adFormat, std::string_view currency,
                            std::string_view placement, std::string_view countryCode, double value);
    static void LogCallShowVR();
    static void LogCallShowInter();
    static void LogInterSuccLoaded();
    static void LogVRSuccLoaded();
    static void LogAppOpenDisplayed();
    static void LogInterDisplayed();
    static void LogVRDisplayed();
    static void LogBannerDisplayed();
    static void LogMRECDisplayed();
    static void LogNativeDisplayed();

    /// `usd` is the revenue share of the price.
    static void LogPaymentItem(std::string_view productId, float usd);

    // User properties.
    static void LogUserPropertyLevelReach(int level);
    static void LogUserPropertyRetent(int days);
    static void LogUserPropertyCountPlayGame(int count);
    static void LogUserPropertyPayingType(int type);
    static void LogUserPropertyDaysPlaying(int days);
    static void LogUserPropertyTotalSpent(int amount, std::string_view where);
    static void LogUserPropertyTotalEarn(int amount, std::string_view where);
    static void LogUserPropertyTotalSpentGem(int amount, std::string_view where);
    static void LogUserPropertyTotalEarnGem(int amount, std::string_view where);
    static void LogUserPropertyTotalSpentHint(int amount, int level);
    static void LogUserPropertyTotalEarnHint(int amount, std::string_view where);

    // Further events.
    static void LogCheckPoint(int id);
    static void LogUseVacuum(int level);
    static void LogUsePunch(int level);
    static void LogUseBomb(int level);
    static void LogUseSandGlass(int level);
    static void LogUseFirework(int level);
    static void LogUseAddTime(int level);
    static void LogClaimDaily();
    static void LogLevelKeyChallenge(int level);
    static void LogPlayPinBall();
    static void LogCheckPointPinBall(int level);
    static void LogWinStreak(int streak, int level);
    static void LogLevelFactoryPass(int level);
    static void LogSpentCoins(std::string_view placement);

    /// Sends an event of the game; nothing while the service does not run.
    static void LogEvent(const std::string& name);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static void LogLevelFail(int level, int seconds, bool always);
};

}  // namespace cog
