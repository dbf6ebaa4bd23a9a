/*
 * Sorts the player into a type and derives from it which ads may show and how far apart. Counters
 * and settings live in the preference store, with static fields as mirrors. FirstCheckTypeUser has
 * to run first, to load or create that state. Level ends then use up a time budget, and at zero
 * the win rate decides whether the type drops; purchases and rewarded views add time and can raise
 * it. Both routes finish in CheckSetActiveAds, which informs AdsController. The later methods keep
 * settings, day counts and currency totals, and report several of them to FirebaseManager.
 */
#include "services/config.h"

#include <fmt/core.h>

#include <array>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/input/input.h"
#include "engine/scene/frame_time.h"
#include "engine/storage/storage.h"
#include "services/ads_controller.h"
#include "services/firebase_manager.h"

namespace cog {
// A new install's policy: every figure as shipped, no counts yet.
COG_PROCESS_STATE(
    Config::TYPE_USER_NOW, Config::isActiveBanner, Config::isActiveInter, Config::isActiveAOA,
    Config::isActiveAOA_Switch, Config::isActiveVideoReward, Config::CAPPING_FREE_USER_TIME_INTER_BY_INTER,
    Config::CAPPING_FREE_USER_TIME_INTER_BY_REWARD, Config::CAPPING_PURCHASE_USER_TIME_INTER_BY_INTER,
    Config::CAPPING_PURCHASE_USER_TIME_INTER_BY_REWARD, Config::CAPPING_ADS_USER_TIME_INTER_BY_INTER,
    Config::CAPPING_ADS_USER_TIME_INTER_BY_REWARD, Config::CAPPING_FREE_2_USER_TIME_INTER_BY_INTER,
    Config::CAPPING_FREE_2_USER_TIME_INTER_BY_REWARD, Config::ACTIVE_CHECK_TYPE_USER,
    Config::ACTIVE_BANNER_ALWAY_TYPE_USER, Config::COUNT_PURCHASE_GET_PURCHASE_1,
    Config::COUNT_PURCHASE_GET_PURCHASE_2, Config::COUNT_VIEW_GET_ADS_1, Config::COUNT_VIEW_GET_ADS_2,
    Config::SECOND_BUY_PURCHASE_ADD, Config::SECOND_VIEW_REWARD_ADD, Config::TIME_FIRST_CHECK_TYPE_USER,
    Config::MAX_TIME_START_TO_END_LEVEL, Config::TILE_WIN_RATE_E, Config::MAX_COUNT_LEVEL_CHECK_RATE_WIN_E,
    Config::MAX_COUNT_CHECK_WAIT, Config::MAX_COUNT_LEVEL_CHECK_RATE_WIN_SUM, Config::TIME_ADD_WAIT_CHECK,
    Config::TIME_ADD_TO_TYPE_USER_DROP, Config::BREAK_AOA_FIRST_OPEN, Config::ACTIVE_INTER_ADS,
    Config::ENABLE_GMA_FLAG_GDPR, Config::ENABLE_BANNER_ACTIVE, Config::ENABLE_AOA_ACTIVE,
    Config::ENABLE_INTER_BACK_POPUP, Config::ACTIVE_DEBUG_LOG, Config::isCheckConnetNetwork,
    Config::TIME_INTER_AUTO_INGAME, Config::LEVEL_FIRST_CHECK_TYPE_USER,
    Config::TIME_MENU_CHECK_USER_WHAT_DOING, Config::TIME_MAX_MENU_CHECK_TO_LEVEL_START,
    Config::COUNT_TIME_INGAME, Config::START_POINT_CHECK_TIME, Config::isFirstCheckUserDone,
    Config::isFirstCheckDownTime, Config::canCheckFirstAOA, Config::InitedDetectUser,
    Config::FIRST_LOAD_ADS_DONE, Config::showInterOnPause, Config::currLevel, Config::isActiveTimeMenu,
    Config::countTimeMenu, Config::isSound, Config::isMusic, Config::strLogLoad, Config::countRewardedAds,
    Config::countPurchase, Config::countLevelStart_Sum, Config::countLevelLose_Sum, Config::countLevelWin_Sum,
    Config::countLevelQuit_Sum, Config::countLevelStart_E, Config::countLevelLose_E, Config::countLevelWin_E,
    Config::countLevelQuit_E);
namespace {

// Keys of the preference store. Saved values are found by these texts, so changing one makes
// existing installs fall back to the default for that value.
constexpr const char* kFirstSetup = "kel_first_setup_type_user";
constexpr const char* kFirstDetect = "kel_first_detect_type_user";
constexpr const char* kTypeUser = "kel_type_user";
constexpr const char* kCountTime = "kel_count_time_type_user";
constexpr const char* kCountRewarded = "kel_count_rewarded_ads";
constexpr const char* kCountPurchase = "kel_count_purchase";
constexpr const char* kStartSum = "kel_count_level_start_sum";
constexpr const char* kLoseSum = "kel_count_level_lose_sum";
constexpr const char* kWinSum = "kel_count_level_win_sum";
constexpr const char* kQuitSum = "kel_count_level_quit_sum";
constexpr const char* kStartE = "kel_count_level_start_e";
constexpr const char* kLoseE = "kel_count_level_lose_e";
constexpr const char* kWinE = "kel_count_level_win_e";
constexpr const char* kQuitE = "kel_count_level_quit_e";
constexpr const char* kCheckWait = "kel_count_check_wait";
constexpr const char* kCheckWaitSum = "kel_count_check_wait_sum";
constexpr const char* kFirstDownTime = "active_first_down_time";
constexpr const char* kRemoveAd = "remove_Ad";
constexpr const char* kRate = "rate";
constexpr const char* kSound = "sound";
constexpr const char* kMusic = "music";
constexpr const char* kUnlockAll = "unlock_all";
constexpr const char* kFirstOpen = "time_first_open_game";
constexpr const char* kCacheRetent = "cache_retent_game";
constexpr const char* kCountDayPlay = "count_day_play_game";
constexpr const char* kDayCheck = "day_check_active";
constexpr const char* kCountDayActive = "count_day_active";
constexpr const char* kCurrLevelComplete = "curr_level_complete";
constexpr const char* kLevelBest = "level_best";
// A prefix: the level number is appended, so level 12 uses "level_fail_count_12".
constexpr const char* kLevelFailCount = "level_fail_count_";
// The counters of the current judging window, which ResetRecent restarts together. The matching
// _sum counters are never reset here.
constexpr std::array<const char*, 4> kRecentCounters = {kStartE, kLoseE, kWinE, kQuitE};
// Width divided by height, equal to 9/16. A 1080 by 1920 screen gives exactly this and is not
// wide, since the test is strictly greater; 1536 by 2048 gives 0.75 and is.
constexpr float kWideScreen = 0.5625f;

/// 100-ns steps from 0001-01-01 to 1601-01-01, where file times begin.
constexpr std::int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;

int GetInt(std::string_view key, int fallback = 0) { return Storage::Prefs().Get<int>(key, fallback); }
void SetInt(std::string_view key, int value) { Storage::Prefs().Set(key, value); }

/// Adds one while the counter is below the limit; answers whether it did.
bool Raise(std::string_view key) {
    const int value = GetInt(key);
    if (value >= Config::MAX_VALUE_RATE_WIN) return false;
    SetInt(key, value + 1);
    return true;
}

// Clears the stored values only. The countLevel..._E mirrors keep their old figures until they are
// next read from the store.
void ResetRecent() {
    for (const char* key : kRecentCounters) SetInt(key, 0);
}

void AddToBudget(int seconds) {
    Config::COUNT_TIME_INGAME += seconds;
    SetInt(kCountTime, Config::COUNT_TIME_INGAME);
}

// Until this has run once, CheckSetActiveAds uses the row with every ad switch off, so callers run
// it just before that method.
void RecordFirstDetection() {
    if (Config::isFirstCheckUserDone) return;
    SetInt(kFirstDetect, 1);
    Config::isFirstCheckUserDone = true;
}

// Leaves out TYPE_USER_NOW and COUNT_TIME_INGAME, because their starting values depend on whether
// setup has been done before.
void LoadMirrors() {
    Config::isFirstCheckDownTime = GetInt(kFirstDownTime) == 1;
    Config::isFirstCheckUserDone = GetInt(kFirstDetect) == 1;
    Config::countRewardedAds = GetInt(kCountRewarded);
    Config::countPurchase = GetInt(kCountPurchase);
    Config::countLevelStart_Sum = GetInt(kStartSum);
    Config::countLevelLose_Sum = GetInt(kLoseSum);
    Config::countLevelWin_Sum = GetInt(kWinSum);
    Config::countLevelQuit_Sum = GetInt(kQuitSum);
    Config::countLevelStart_E = GetInt(kStartE);
    Config::countLevelLose_E = GetInt(kLoseE);
    Config::countLevelWin_E = GetInt(kWinE);
    Config::countLevelQuit_E = GetInt(kQuitE);
}

/// The local date at midnight as a file time.
std::int64_t FileTimeOf(DateTime date) { return date.Date().ticks - kFileTimeEpochTicks; }

/// Adds to a running total and answers the new one.
int AddTotal(std::string_view key, int amount) {
    const int total = GetInt(key) + amount;
    SetInt(key, total);
    if (Config::ACTIVE_DEBUG_LOG) Log::Info("{}: {}", key, total);
    return total;
}

}  // namespace

void Config::FirstCheckTypeUser() {
    // Runs once per process; a later call would otherwise load the state again over the live
    // fields.
    if (std::exchange(InitedDetectUser, true)) return;
    const bool setUpBefore = GetInt(kFirstSetup) == 1;
    LoadMirrors();
    if (setUpBefore) {
        TYPE_USER_NOW = GetInt(kTypeUser, TYPE_USER_FREE);
        COUNT_TIME_INGAME = GetInt(kCountTime);
    } else {
        // This block is not stored. On the next launch setup counts as done, the other branch runs
        // and canCheckFirstAOA is left as it is.
        if (BREAK_AOA_FIRST_OPEN) canCheckFirstAOA = false;
        TYPE_USER_NOW = TYPE_USER_FREE;
        COUNT_TIME_INGAME = TIME_FIRST_CHECK_TYPE_USER;
        SetInt(kTypeUser, TYPE_USER_NOW);
        SetInt(kCountTime, COUNT_TIME_INGAME);
        // Written last, so a setup broken off earlier is repeated in full at the next launch.
        SetInt(kFirstSetup, 1);
    }
    CheckSetActiveAds();
}

void Config::CheckSetActiveAds() {
    // With type checking off, everything is allowed except that isActiveAOA follows
    // canCheckFirstAOA. The two capping times in AdsController are not touched on this path.
    if (!ACTIVE_CHECK_TYPE_USER) {
        isActiveBanner = isActiveInter = isActiveAOA_Switch = isActiveVideoReward = true;
        isActiveAOA = canCheckFirstAOA;
        return AdsController::Call(&AdsController::CheckActiveChangeTypeUser);
    }
    struct Row {
        bool banner, inter, aoa, aoaSwitch;
        double byInter, byReward;
    };
    const Row purchase{false,
                       false,
                       true,
                       false,
                       CAPPING_PURCHASE_USER_TIME_INTER_BY_INTER,
                       CAPPING_PURCHASE_USER_TIME_INTER_BY_REWARD};
    const Row free{true,
                   true,
                   true,
                   true,
                   CAPPING_FREE_USER_TIME_INTER_BY_INTER,
                   CAPPING_FREE_USER_TIME_INTER_BY_REWARD};
    Row row = free;
    // Before the first detection the stored type is not consulted at all: the switches are off and
    // the gaps are those of a free player.
    if (!isFirstCheckUserDone) {
        row = {false, false, false, false, free.byInter, free.byReward};
    } else {
        switch (TYPE_USER_NOW) {
            case TYPE_USER_PURCHASE_1: row = purchase; break;
            case TYPE_USER_PURCHASE_2:
                row = {false, false, false, false, purchase.byInter, purchase.byReward};
                break;
            case TYPE_USER_ADS_1:
            case TYPE_USER_ADS_2:
                row = {true,
                       false,
                       true,
                       true,
                       CAPPING_ADS_USER_TIME_INTER_BY_INTER,
                       CAPPING_ADS_USER_TIME_INTER_BY_REWARD};
                break;
            case TYPE_USER_FREE_2:
                row = {true,
                       true,
                       true,
                       true,
                       CAPPING_FREE_2_USER_TIME_INTER_BY_INTER,
                       CAPPING_FREE_2_USER_TIME_INTER_BY_REWARD};
                break;
            // Sees the same ads as a free player but keeps the gaps of a purchaser.
            case TYPE_USER_PURCHASE_1_FREE:
                row = {true, true, true, true, purchase.byInter, purchase.byReward};
                break;
            case TYPE_USER_FREE: break;
            // An unknown type is logged and keeps the free row chosen above.
            default: Log::Error("ERROR  : {}", TYPE_USER_NOW);
        }
    }
    isActiveBanner = row.banner;
    isActiveInter = row.inter;
    isActiveAOA = row.aoa;
    isActiveAOA_Switch = row.aoaSwitch;
    isActiveVideoReward = true;
    AdsController::CAPPING_TIME_INTER_BY_INTER_NOW = row.byInter;
    AdsController::CAPPING_TIME_INTER_BY_REWARD_VIDEO_NOW = row.byReward;
    // These two lines adjust the row, and their order matters. Banner and inter stay off until the
    // time budget has run out once, even for a player already detected by a rewarded view; the
    // always-on banner setting then overrides that. Swapped, the first line would switch that
    // banner off again.
    if (!isFirstCheckDownTime) isActiveBanner = isActiveInter = false;
    if (ACTIVE_BANNER_ALWAY_TYPE_USER) isActiveBanner = true;
    // Comes last, so that AdsController is called with the new flags and gaps already in place.
    AdsController::Call(&AdsController::CheckActiveChangeTypeUser);
}

void Config::AddCountRewardedAds() {
    AddToBudget(SECOND_VIEW_REWARD_ADD);
    // Only the recent wait count restarts, which allows new waiting periods; the lifetime count in
    // kCheckWaitSum goes on.
    SetInt(kCheckWait, 0);
    ResetRecent();
    int n = GetInt(kCountRewarded);
    // At the limit n stays as stored, and the type check below still runs with it.
    if (n < MAX_VALUE_RATE_WIN) SetInt(kCountRewarded, ++n);
    countRewardedAds = n;
    CheckActionBuyView(false, n);
}

void Config::AddCountPurchase() {
    AddToBudget(SECOND_BUY_PURCHASE_ADD);
    SetInt(kCheckWait, 0);
    ResetRecent();
    int n = GetInt(kCountPurchase);
    if (n < MAX_VALUE_RATE_WIN) SetInt(kCountPurchase, ++n);
    countPurchase = n;
    CheckActionBuyView(true, n);
}

// Raises the type after a purchase or a rewarded view, where n is the lifetime count including
// this one. It never moves a player to a lower paying level; that happens in CheckOutTimeBuyView.
void Config::CheckActionBuyView(bool isPurchase, int n) {
    const int before = TYPE_USER_NOW;
    if (before < TYPE_USER_PURCHASE_1 || before > TYPE_USER_PURCHASE_1_FREE) {
        Log::Error("ERROR  : {}", before);
        return;
    }
    int after = before;
    const int p1 = COUNT_PURCHASE_GET_PURCHASE_1, p2 = COUNT_PURCHASE_GET_PURCHASE_2;
    const int v1 = COUNT_VIEW_GET_ADS_1, v2 = COUNT_VIEW_GET_ADS_2;
    if (isPurchase) {
        if (before == TYPE_USER_PURCHASE_1) {
            if (n >= p2) after = TYPE_USER_PURCHASE_2;
        } else if (before != TYPE_USER_PURCHASE_2) {
            if (n >= p2) {
                after = TYPE_USER_PURCHASE_2;
            } else if (n >= p1) {
                after = TYPE_USER_PURCHASE_1;
            } else if (before == TYPE_USER_FREE_2) {
                after = TYPE_USER_FREE;
            }
        }
    } else if (before == TYPE_USER_ADS_1) {
        if (n >= v2) after = TYPE_USER_ADS_2;
    } else if (before == TYPE_USER_FREE || before == TYPE_USER_FREE_2) {
        if (n >= v2) {
            after = TYPE_USER_ADS_2;
        } else if (n >= v1) {
            // A first view that already reaches level 1 counts as level 2.
            after = before == TYPE_USER_FREE && n == 1 ? TYPE_USER_ADS_2 : TYPE_USER_ADS_1;
        } else if (before == TYPE_USER_FREE_2) {
            after = TYPE_USER_FREE;
        }
    }
    if (after != before) {
        TYPE_USER_NOW = after;
        SetInt(kTypeUser, after);
    }
    // Has to come before CheckSetActiveAds, which reads the flag this sets.
    RecordFirstDetection();
    CheckSetActiveAds();
}

void Config::AddCountLevelStartSum() {
    // Set even when the counters are full, because CheckEndLevelSum measures playing time from
    // here.
    START_POINT_CHECK_TIME = Time::SinceStartup();
    if (GetInt(kStartSum) < MAX_VALUE_RATE_WIN) {
        Raise(kStartSum);
        Raise(kStartE);
        countLevelStart_Sum = GetInt(kStartSum);
        countLevelStart_E = GetInt(kStartE);
    }
    CheckEndTimeMenu();
}

namespace {

void LevelEnd(const char* sumKey, const char* recentKey) {
    // Once the lifetime counter is full the level end is ignored altogether: no recent count, no
    // time charged, no menu timer started. Otherwise both counters are raised before the check, so
    // that this level is part of the win rate judged there.
    if (!Raise(sumKey)) return;
    Raise(recentKey);
    Config::CheckEndLevelSum();
}

}  // namespace

void Config::AddCountLevelWinSum() {
    LevelEnd(kWinSum, kWinE);
    // Read back after LevelEnd, because the check inside it may have reset the recent counters: a
    // win can leave countLevelWin_E at 0.
    countLevelWin_Sum = GetInt(kWinSum);
    countLevelWin_E = GetInt(kWinE);
}

void Config::AddCountLevelLoseSum() {
    LevelEnd(kLoseSum, kLoseE);
    countLevelLose_Sum = GetInt(kLoseSum);
    countLevelLose_E = GetInt(kLoseE);
}

void Config::AddCountLevelQuitSum() {
    LevelEnd(kQuitSum, kQuitE);
    countLevelQuit_Sum = GetInt(kQuitSum);
    countLevelQuit_E = GetInt(kQuitE);
}

void Config::CheckEndLevelSum() {
    const double now = Time::SinceStartup();
    const double elapsed = now - START_POINT_CHECK_TIME;
    if (elapsed > 0) {
        // One level is charged at most MAX_TIME_START_TO_END_LEVEL, and fractions are dropped.
        // With a maximum of 180, a level of 45.9 seconds costs 45 and one of 400 seconds costs
        // 180.
        const int taken =
            static_cast<int>(std::min(elapsed, static_cast<double>(MAX_TIME_START_TO_END_LEVEL)));
        COUNT_TIME_INGAME -= taken;
        if (COUNT_TIME_INGAME <= 0) {
            // Set to zero before the check, because the check may add time: a budget of 30 less 45
            // becomes 0, not -15, and any added time counts in full. The store is written
            // afterwards to match.
            COUNT_TIME_INGAME = 0;
            CheckOutTimeBuyView();
        }
        SetInt(kCountTime, COUNT_TIME_INGAME);
    }
    // Moves the start forward, so a second end without a new start does not charge the same time
    // again.
    START_POINT_CHECK_TIME = now;
    ActiveTimeMenu();
}

// Grants a player who is due to drop some more time at the present type, and starts a new judging
// window. False means that either the recent or the lifetime limit is used up, and then nothing
// has changed.
bool Config::AddCountCheckWait() {
    const int sum = GetInt(kCheckWaitSum);
    const int recent = GetInt(kCheckWait);
    if (sum >= MAX_COUNT_LEVEL_CHECK_RATE_WIN_SUM || recent >= MAX_COUNT_CHECK_WAIT) return false;
    SetInt(kCheckWaitSum, sum + 1);
    SetInt(kCheckWait, recent + 1);
    ResetRecent();
    AddToBudget(TIME_ADD_WAIT_CHECK);
    return true;
}

void Config::CheckOutTimeBuyView() {
    // Marks that the budget has run out for the first time, which lets CheckSetActiveAds allow
    // banner and inter.
    if (GetInt(kFirstDownTime) != 1) {
        SetInt(kFirstDownTime, 1);
        isFirstCheckDownTime = true;
    }
    const int recent = GetInt(kLoseE) + GetInt(kWinE) + GetInt(kQuitE);
    float rate = 0;
    // With too few recent results the lifetime sums are used instead. If the limit is 10, then 6
    // wins, 3 losses and 1 quit are enough and give a rate of 0.6, while 9 results fall back to
    // the sums.
    if (recent < MAX_COUNT_LEVEL_CHECK_RATE_WIN_E) {
        const int wins = GetInt(kWinSum);
        const int all = GetInt(kLoseSum) + wins + GetInt(kQuitSum);
        // At least one win means the total is above zero, so the division is defined; with no wins
        // the rate stays 0.
        if (wins > 0) rate = static_cast<float>(wins) / static_cast<float>(all);
    } else if (const int wins = GetInt(kWinE); wins > 0) {
        rate = static_cast<float>(wins) / static_cast<float>(recent);
    }
    const int before = TYPE_USER_NOW;
    int after = before;
    // Indexed by the present type, 1 to 5, with slot 0 as filler. The order therefore has to
    // follow the type numbers: type 4, TYPE_USER_ADS_2, drops to TYPE_USER_ADS_1.
    static constexpr std::array<int, 6> kDropTo = {0,
                                                   TYPE_USER_PURCHASE_1_FREE,
                                                   TYPE_USER_PURCHASE_1,
                                                   TYPE_USER_FREE,
                                                   TYPE_USER_ADS_1,
                                                   TYPE_USER_FREE_2};
    if (before >= TYPE_USER_PURCHASE_1 && before <= TYPE_USER_FREE) {
        // The order of the two tests matters, as AddCountCheckWait changes counters and the
        // budget. It is called only for a win rate above the threshold; such a player keeps the
        // type while waits remain, and any other drops at once.
        if (rate <= TILE_WIN_RATE_E || !AddCountCheckWait())
            after = kDropTo[static_cast<std::size_t>(before)];
    } else if (before != TYPE_USER_FREE_2 && before != TYPE_USER_PURCHASE_1_FREE) {
        Log::Error("ERROR  : {}", before);
    }
    if (after != before) {
        ResetRecent();
        SetInt(kCheckWait, 0);
        TYPE_USER_NOW = after;
        SetInt(kTypeUser, after);
        // These types can drop again, so they get time at the new level. The types reached from
        // PURCHASE_1 and FREE have no lower step, and no time is added for them.
        if (before == TYPE_USER_PURCHASE_2 || before == TYPE_USER_ADS_1 || before == TYPE_USER_ADS_2) {
            AddToBudget(TIME_ADD_TO_TYPE_USER_DROP);
        }
    }
    RecordFirstDetection();
    CheckSetActiveAds();
}

void Config::ActiveTimeMenu() {
    isActiveTimeMenu = true;
    countTimeMenu = 0;
    AdsController::Call(&AdsController::ActiveCountTimeMenu);
}

void Config::CheckEndTimeMenu() {
    isActiveTimeMenu = false;
    countTimeMenu = 0;
    AdsController::Call(&AdsController::EndCountTimeMenu);
}

// Does nothing outside the menu period, which a level end opens and a level start closes.
void Config::UpdateTimeMenu(int seconds) {
    if (!isActiveTimeMenu) return;
    countTimeMenu = std::min(countTimeMenu + seconds, MAX_VALUE_TIME_MENU);
}

// The names stand in type order starting at 1, so type 5 reads index 4, "TYPE_USER_FREE"; 0 and 8
// give "ERROR".
std::string Config::GetTypeUser_Debug(int type) {
    static constexpr std::array<const char*, 7> kNames = {
        "TYPE_USER_PURCHASE_1", "TYPE_USER_PURCHASE_2", "TYPE_USER_ADS_1",          "TYPE_USER_ADS_2",
        "TYPE_USER_FREE",       "TYPE_USER_FREE_2",     "TYPE_USER_PURCHASE_1_FREE"};
    return type >= 1 && type <= 7 ? kNames[static_cast<std::size_t>(type - 1)] : "ERROR";
}

// Reads the store and not the mirrors, so it shows what is saved even where a field differs.
std::string Config::GetLogStringDebugTypeUser() {
    auto flag = [](const char* key) { return GetInt(key) == 1 ? "True" : "False"; };
    std::string text = fmt::format(
        "f_setup: {},  f_TypeUser: {}\n, TypeUser: {},  ctime_TypeU: {},  c_rv_ads: {},  c_perchase: {}"
        "\n, c_lvS_s: {},  c_lvL_s: {},  c_lvW_s: {},  c_lvQ_s: {}\n, c_lvS_E: {},  c_lvL_E: {},  c_lvW_E: "
        "{},  "
        "c_lvQ_E: {}\n, c_cW: {},  c_cW_S: {}",
        flag(kFirstSetup), flag(kFirstDetect), GetTypeUser_Debug(GetInt(kTypeUser, TYPE_USER_FREE)),
        GetInt(kCountTime), GetInt(kCountRewarded), GetInt(kCountPurchase), GetInt(kStartSum),
        GetInt(kLoseSum), GetInt(kWinSum), GetInt(kQuitSum), GetInt(kStartE), GetInt(kLoseE), GetInt(kWinE),
        GetInt(kQuitE), GetInt(kCheckWait), GetInt(kCheckWaitSum));
    if (!strLogLoad.empty()) text += "\n" + strLogLoad;
    return text;
}

bool Config::GetRemoveAd() { return GetInt(kRemoveAd) == 1; }
// Nothing here clears this flag again; the rate and unlock flags are one-way in the same manner.
void Config::SetRemoveAd() { SetInt(kRemoveAd, 1); }
void Config::SetRate() { SetInt(kRate, 1); }
bool Config::GetRate() { return GetInt(kRate) == 1; }

void Config::SetSound(bool on) {
    isSound = on;
    SetInt(kSound, on ? 1 : 0);
}

// Refreshes the mirror as it reads. A missing entry means sound is on, whereas music in GetMusic
// starts off.
bool Config::GetSound() { return isSound = GetInt(kSound, 1) == 1; }

void Config::SetMusic(bool on) {
    isMusic = on;
    SetInt(kMusic, on ? 1 : 0);
}

bool Config::GetMusic() { return isMusic = GetInt(kMusic, 0) == 1; }
void Config::SetUnlockAll() { SetInt(kUnlockAll, 1); }
bool Config::GetUnlockAll() { return GetInt(kUnlockAll) == 1; }

bool Config::CheckWideScreen() {
    const Vec2 size = Screen::Size();
    // The height is tested first to avoid dividing by zero.
    return size.y > 0 && size.x / size.y > kWideScreen;
}

// Counts a day of play when the day of the year differs from the stored one. The first run ever
// counts as day 1 but answers false, as there was no earlier day; going from stored day 41 to day
// 42 answers true.
bool Config::CheckNewDay() {
    const int today = Clock::LocalNow().DayOfYear();
    const int stored = GetInt(kDayCheck, -1);
    if (today == stored) return false;
    SetInt(kDayCheck, today);
    const int count = GetInt(kCountDayActive) + 1;
    SetInt(kCountDayActive, count);
    FirebaseManager::LogUserPropertyDaysPlaying(count);
    return stored != -1;
}

void Config::CheckRetent() {
    const DateTime today = Clock::LocalNow().Date();
    int retention = 0;
    try {
        // Kept as text because the 64-bit tick count does not fit the int entries. The fallback
        // "-1" marks a first run, and text that std::stoll cannot parse ends in the handler with a
        // retention of 0.
        const std::string stored = Storage::Prefs().Get<std::string>(kFirstOpen, "-1");
        const std::int64_t fileTime = std::stoll(stored);
        if (fileTime < 0) {
            Storage::Prefs().Set(kFirstOpen, std::to_string(FileTimeOf(today)));
            FirebaseManager::LogUserPropertyLevelReach(1);
        } else {
            // Whole calendar days, so that a clock change of an hour moves nothing.
            const DateTime first{fileTime + kFileTimeEpochTicks};
            retention = static_cast<int>((today.ticks - first.Date().ticks) /
                                         (DateTime::kTicksPerSecond * DateTime::kSecondsPerDay));
        }
    } catch (const std::exception&) {
        Log::Error("error parse fire");
        retention = 0;
    }
    // Reports a retention figure only when it exceeds the last one, so repeated calls on one day
    // and a clock set back do nothing. On the first day 0 exceeds -1 and counts as play day 1;
    // coming back three days later gives retention 3 and play day 2.
    if (retention <= GetInt(kCacheRetent, -1)) return;
    SetInt(kCacheRetent, retention);
    FirebaseManager::LogUserPropertyRetent(retention);
    const int days = GetInt(kCountDayPlay) + 1;
    SetInt(kCountDayPlay, days);
    FirebaseManager::LogUserPropertyCountPlayGame(days);
}

void Config::SetCurrLevelComplete(int level) {
    if (level <= 0) Log::Error("SetCurrentLevel fail : {}", level);
    // The stored level only rises. A level of zero or less is logged above and then stops here,
    // since a missing entry reads as 0.
    if (GetInt(kCurrLevelComplete) >= level) return;
    SetInt(kCurrLevelComplete, level);
    FirebaseManager::LogUserPropertyLevelReach(currLevel + 1);
}

int Config::GetCurrLevelComplete() { return GetInt(kCurrLevelComplete); }
void Config::SetLevelBest(int level) { SetInt(kLevelBest, level); }
int Config::GetLevelBest() { return GetInt(kLevelBest); }

void Config::SetLevelFailCount(int level) {
    const std::string key = kLevelFailCount + std::to_string(level);
    SetInt(key, GetInt(key) + 1);
}

int Config::GetLevelFailCount(int level) { return GetInt(kLevelFailCount + std::to_string(level)); }

// The total is one sum over all places, because where goes only to FirebaseManager and is not part
// of the key. The other gold, gem and hint methods follow the same pattern.
void Config::AddGoldSpent(int amount, std::string_view where) {
    AddTotal("gold_spent", amount);
    FirebaseManager::LogUserPropertyTotalSpent(amount, where);
}

void Config::AddGoldEarn(int amount, std::string_view where) {
    AddTotal("gold_earn", amount);
    FirebaseManager::LogUserPropertyTotalEarn(amount, where);
}

void Config::AddGemSpent(int amount, std::string_view where) {
    AddTotal("gem_spent", amount);
    FirebaseManager::LogUserPropertyTotalSpentGem(amount, where);
}

void Config::AddGemEarn(int amount, std::string_view where) {
    AddTotal("gem_earn", amount);
    FirebaseManager::LogUserPropertyTotalEarnGem(amount, where);
}

void Config::AddHintEarn(int amount, std::string_view where) {
    AddTotal("hint_earn", amount);
    FirebaseManager::LogUserPropertyTotalEarnHint(amount, where);
}

// Reports the level in which the hint was used instead of a place.
void Config::AddHintSpent(int amount, int level) {
    AddTotal("hint_spent", amount);
    FirebaseManager::LogUserPropertyTotalSpentHint(amount, level);
}

}  // namespace cog
