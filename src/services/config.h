/// The services' settings holder. It sorts the player into a user type from purchases, rewarded views and
/// the recent win rate, and derives from it which ad formats may load and show and how long interstitials
/// pause; it keeps the remote switches, the remove-ads and rate flags, and the day, retention, level and
/// currency bookkeeping behind the analytics user properties. Main thread only, except the flags marked
/// atomic, which ad handlers may write.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace cog {

class Config {
public:
    Config() = delete;

    // User types.
    static constexpr int TYPE_USER_PURCHASE_1 = 1;
    static constexpr int TYPE_USER_PURCHASE_2 = 2;
    static constexpr int TYPE_USER_ADS_1 = 3;
    static constexpr int TYPE_USER_ADS_2 = 4;
    static constexpr int TYPE_USER_FREE = 5;
    static constexpr int TYPE_USER_FREE_2 = 6;
    static constexpr int TYPE_USER_PURCHASE_1_FREE = 7;

    /// Counters stop here, not at the largest int.
    static constexpr int MAX_VALUE_RATE_WIN = 715'827'882;
    static constexpr int MAX_VALUE_TIME_MENU = 9'999'999;

    static inline int TYPE_USER_NOW = TYPE_USER_FREE;

    // Which formats may load and show; written only by `CheckSetActiveAds`.
    static inline bool isActiveBanner = true;
    static inline bool isActiveInter = true;
    /// The app-open ad at the start.
    static inline bool isActiveAOA = true;
    /// The app-open ad on return to the foreground.
    static inline bool isActiveAOA_Switch = true;
    static inline bool isActiveVideoReward = true;

    // Pauses before the next interstitial, in seconds, per group: after an interstitial, after a rewarded ad.
    static inline double CAPPING_FREE_USER_TIME_INTER_BY_INTER = 10;
    static inline double CAPPING_FREE_USER_TIME_INTER_BY_REWARD = 10;
    static inline double CAPPING_PURCHASE_USER_TIME_INTER_BY_INTER = 10;
    static inline double CAPPING_PURCHASE_USER_TIME_INTER_BY_REWARD = 10;
    static inline double CAPPING_ADS_USER_TIME_INTER_BY_INTER = 10;
    static inline double CAPPING_ADS_USER_TIME_INTER_BY_REWARD = 10;
    static inline double CAPPING_FREE_2_USER_TIME_INTER_BY_INTER = 10;
    static inline double CAPPING_FREE_2_USER_TIME_INTER_BY_REWARD = 10;

    // Policy thresholds, written by the remote copy-out.
    static inline bool ACTIVE_CHECK_TYPE_USER = true;
    static inline bool ACTIVE_BANNER_ALWAY_TYPE_USER = true;
    static inline int COUNT_PURCHASE_GET_PURCHASE_1 = 1;
    static inline int COUNT_PURCHASE_GET_PURCHASE_2 = 2;
    static inline int COUNT_VIEW_GET_ADS_1 = 2;
    static inline int COUNT_VIEW_GET_ADS_2 = 4;
    static inline int SECOND_BUY_PURCHASE_ADD = 30;
    static inline int SECOND_VIEW_REWARD_ADD = 10;
    static inline int TIME_FIRST_CHECK_TYPE_USER = 10;
    static inline int MAX_TIME_START_TO_END_LEVEL = 10;
    static inline float TILE_WIN_RATE_E = 0.6f;
    static inline int MAX_COUNT_LEVEL_CHECK_RATE_WIN_E = 1;
    static inline int MAX_COUNT_CHECK_WAIT = 1;
    static inline int MAX_COUNT_LEVEL_CHECK_RATE_WIN_SUM = 2;
    static inline int TIME_ADD_WAIT_CHECK = 10;
    static inline int TIME_ADD_TO_TYPE_USER_DROP = 10;
    static inline bool BREAK_AOA_FIRST_OPEN = true;

    // Other remote switches.
    static inline bool ACTIVE_INTER_ADS = true;
    static inline bool ENABLE_GMA_FLAG_GDPR = false;
    static inline bool ENABLE_BANNER_ACTIVE = false;
    static inline bool ENABLE_AOA_ACTIVE = true;
    static inline bool ENABLE_INTER_BACK_POPUP = false;
    static inline bool ACTIVE_DEBUG_LOG = false;
    static inline bool isCheckConnetNetwork = true;
    static inline float TIME_INTER_AUTO_INGAME = 29;
    static inline int LEVEL_FIRST_CHECK_TYPE_USER = 0;
    static inline int TIME_MENU_CHECK_USER_WHAT_DOING = 10;
    static inline int TIME_MAX_MENU_CHECK_TO_LEVEL_START = 10;

    // Run state.
    /// Seconds of play left before the next win-rate check.
    static inline int COUNT_TIME_INGAME = 0;
    /// The boot clock at the last level start or end.
    static inline double START_POINT_CHECK_TIME = 0;
    static inline bool isFirstCheckUserDone = false;
    static inline bool isFirstCheckDownTime = false;
    static inline bool canCheckFirstAOA = true;
    static inline bool InitedDetectUser = false;
    /// The start-up's first ad load is over; the splash waits for it.
    static inline std::atomic<bool> FIRST_LOAD_ADS_DONE = false;
    /// An app-open ad may show at the next return to the foreground.
    static inline std::atomic<bool> showInterOnPause = true;
    /// The highest unlocked chapter, handed over at the battle's start.
    static inline int currLevel = 0;
    static inline bool isActiveTimeMenu = false;
    static inline int countTimeMenu = 0;
    static inline bool isSound = true;
    static inline bool isMusic = true;
    /// Set by whoever wants a line of loading news under the debug summary.
    static inline std::string strLogLoad;

    // Mirrors of the stored counters; the rules always read the store.
    static inline int countRewardedAds = 0;
    static inline int countPurchase = 0;
    static inline int countLevelStart_Sum = 0;
    static inline int countLevelLose_Sum = 0;
    static inline int countLevelWin_Sum = 0;
    static inline int countLevelQuit_Sum = 0;
    static inline int countLevelStart_E = 0;
    static inline int countLevelLose_E = 0;
    static inline int countLevelWin_E = 0;
    static inline int countLevelQuit_E = 0;

    // The policy.
    /// The first evaluation for the current remote values; it acts once until they change.
    static void FirstCheckTypeUser();
    static void CheckSetActiveAds();
    static void AddCountRewardedAds();
    static void AddCountPurchase();
    static void AddCountLevelStartSum();
    static void AddCountLevelWinSum();
    static void AddCountLevelLoseSum();
    static void AddCountLevelQuitSum();
    /// The budget step of a level end.
    static void CheckEndLevelSum();
    /// The move between types after a purchase or a rewarded view; `n` is the new count.
    static void CheckActionBuyView(bool isPurchase, int n);
    /// The win-rate check when the budget has run out.
    static void CheckOutTimeBuyView();
    /// Whether a check-wait was granted.
    static bool AddCountCheckWait();
    static void ActiveTimeMenu();
    static void CheckEndTimeMenu();
    static void UpdateTimeMenu(int seconds);
    static std::string GetTypeUser_Debug(int type);
    static std::string GetLogStringDebugTypeUser();
    static void AddLogShowDebug(std::string_view) {}

    // Small preference settings.
    static bool GetRemoveAd();
    /// A banner already on screen stays.
    static void SetRemoveAd();
    static void SetRate();
    static bool GetRate();
    /// Coming back from the store page shows no app-open ad.
    static void ActiveShowPopupRate() { showInterOnPause = false; }
    static void SetSound(bool on);
    static bool GetSound();
    static void SetMusic(bool on);
    static bool GetMusic();
    static void SetUnlockAll();
    static bool GetUnlockAll();
    static bool CheckWideScreen();

    // Bookkeeping behind the user properties.
    /// Counts a new day of the year; answers whether a day had been counted before.
    static bool CheckNewDay();
    static void CheckRetent();
    static void SetCurrLevelComplete(int level);
    static int GetCurrLevelComplete();
    static int GetCurrLevelComplete_Save_Now() { return GetCurrLevelComplete(); }
    static void SetLevelBest(int level);
    static int GetLevelBest();
    static void SetLevelFailCount(int level);
    static int GetLevelFailCount(int level);

    // Currency totals, each sent as the standard spend or earn event.
    static void AddGoldSpent(int amount, std::string_view where);
    static void AddGoldEarn(int amount, std::string_view where);
    static void AddGemSpent(int amount, std::string_view where);
    static void AddGemEarn(int amount, std::string_view where);
    static void AddHintEarn(int amount, std::string_view where);
    static void AddHintSpent(int amount, int level);
};

}  // namespace cog
