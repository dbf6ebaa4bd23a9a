/*
 * Takes the remote settings from in-app defaults to live values. InitializeFirebase hands the
 * default table to the SDK; the completion marks the holder as ready, tells the ad front and
 * starts the first fetch. A finished fetch is activated and its status then decides: success leads
 * to ChangeConfigByFetch, which overwrites static fields of Config and AdsController and reports
 * to the ad front, while failure leads to FailedByFetch, which fetches again or gives up. The only
 * state that steers this path is the static failure count.
 */
#include "services/firebase_remote_config.h"

#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "sdk/sdk.h"
#include "services/ads_controller.h"
#include "services/config.h"

namespace cog {
namespace {

using Value = RemoteConfigSdk::Value;

// Takes the place of a remote interval that is zero, negative, not finite or too large for a
// float; it equals the in-app default of the same key.
constexpr float kDefaultAutoInterSeconds = 29;

/// What a 64-bit remote integer keeps of itself in 32 bits.
int Cut(std::int64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }

/// A remote real as a finite float; what no float holds becomes `fallback`.
float FiniteFloat(double value, float fallback) {
    // The range test must come before the cast, because converting a double beyond float's range
    // is undefined behaviour. NaN and infinities stop at isfinite, and 1e39 stops at the limit of
    // about 3.4e38, so all of these give `fallback`.
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max()
               ? static_cast<float>(value)
               : fallback;
}

// Filters only NaN and infinities; zero and negative values pass through unchanged.
double FiniteDouble(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

// Built at the first call and kept until the process ends, so the callbacks below may capture
// `this`.
FirebaseRemoteConfig& FirebaseRemoteConfig::Instance() {
    static FirebaseRemoteConfig config;
    return config;
}

// Runs during static initialisation. A reset assigns a fresh object into the same storage, so
// references from Instance stay valid while the ready flag falls back to false. The failure count
// is static and untouched by that assignment, which is why it is remembered separately.
const bool FirebaseRemoteConfig::firstValuesKept_ =
    ProcessState::OnReset([] { Instance() = FirebaseRemoteConfig(); }) &&
    ProcessState::Remember(countFailedFetch);

// The keys here and the strings in ChangeConfigByFetch are tied together by spelling alone. A new
// setting needs an entry in this table and a matching read there.
const RemoteConfigSdk::Defaults& FirebaseRemoteConfig::Defaults() {
    // Widens to 64 bits explicitly, so that a whole number enters the table as an integer of the
    // width GetInt64 returns.
    auto whole = [](int value) { return Value(static_cast<std::int64_t>(value)); };
    // Filled once, at the first call. The win rate starts as 0.6f and is widened, so narrowing it
    // again in ChangeConfigByFetch gives exactly the same float.
    static const RemoteConfigSdk::Defaults defaults = {
        {"cf_active_inter_ad", true},
        {"cf_gma_flag_gdpr", true},
        {"cf_level_show_rate", whole(0)},
        {"cf_inter_level_show", whole(0)},
        {"cf_inter_time_delay_inter", whole(10)},
        {"cf_time_reset_collapbanner", whole(12)},
        {"cf_reward_video_time_delay_inter", whole(1)},
        {"cf_aoa_time_delay_inter", whole(1)},
        {"cf_inter_time_auto_ingame", whole(29)},
        {"cf_enable_inter_back_popup", false},
        {"cf_enable_banner_active", false},
        {"cf_enable_aoa_active", true},
        {"cf_break_aoa_first_open", true},
        {"cf_enable_aoa_first_open_active", true},
        {"cf_enable_aoa_resume_active", true},
        {"cf_enable_connectnetwork_active", true},
        {"cf_active_check_type_user", false},
        {"cf_active_banner_alway_type_user", true},
        {"cf_capping_free_user_time_inter_by_inter", whole(10)},
        {"cf_capping_free_user_time_inter_by_reward", whole(10)},
        {"cf_capping_purchase_user_time_inter_by_inter", whole(10)},
        {"cf_capping_purchase_user_time_inter_by_reward", whole(10)},
        {"cf_capping_ads_user_time_inter_by_inter", whole(10)},
        {"cf_capping_ads_user_time_inter_by_reward", whole(10)},
        {"cf_capping_free_2_user_time_inter_by_inter", whole(10)},
        {"cf_capping_free_2_user_time_inter_by_reward", whole(10)},
        {"cf_count_purchase_get_purchase_1", whole(1)},
        {"cf_count_purchase_get_purchase_2", whole(2)},
        {"cf_count_view_get_ads_1", whole(2)},
        {"cf_count_view_get_ads_2", whole(4)},
        {"cf_second_buy_purchase_add", whole(30)},
        {"cf_second_view_reward_add", whole(10)},
        {"cf_level_first_check_type_user", whole(0)},
        {"cf_time_first_check_type_user", whole(10)},
        {"cf_max_count_check_wait", whole(1)},
        {"cf_tile_win_rate_e", static_cast<double>(0.6f)},
        {"cf_max_count_level_check_rate_win_e", whole(1)},
        {"cf_max_count_level_check_rate_win_sum", whole(2)},
        {"cf_time_add_wait_check", whole(10)},
        {"cf_max_time_start_to_end_level", whole(10)},
        {"cf_time_add_to_type_user_drop", whole(10)},
        {"cf_time_menu_check_user_what_doing", whole(10)},
        {"cf_time_max_menu_check_to_level_start", whole(10)},
        {"cf_active_debug_log", false},
    };
    return defaults;
}

void FirebaseRemoteConfig::InitializeFirebase() {
    Sdk::Remote().SetDefaults(Defaults(), [this] {
        // Set before the ad front is called, so that code run from that call already finds the
        // holder ready.
        isFirebaseInitialized = true;
        AdsController::Call(&AdsController::ActiveWaitFetchFirebase);
        FetchDataAsync();
    });
}

void FirebaseRemoteConfig::FetchDataAsync() {
    // The completion carries no result, so the outcome has to be read from LastFetchStatus after
    // the activation.
    Sdk::Remote().Fetch(0, [this] {
        Sdk::Remote().Activate([this](bool) {
            // A standard exception thrown in here counts as a failed fetch and takes the same
            // retry path, instead of leaving the SDK's callback.
            try {
                switch (Sdk::Remote().LastFetchStatus()) {
                    case RemoteConfigSdk::FetchStatus::Success:
                        // The values are copied only after this activation has reported back; its
                        // bool is ignored, so the copy runs whichever way it answers.
                        Sdk::Remote().Activate([this](bool) { ChangeConfigByFetch(); });
                        return;
                    case RemoteConfigSdk::FetchStatus::Failure: return FailedByFetch();
                    case RemoteConfigSdk::FetchStatus::Pending: return;
                }
            } catch (const std::exception&) {
                FailedByFetch();
            }
        });
    });
}

// Retries at once, without a pause. With a limit of 2, the first and second failures raise the
// count to 1 and 2 and fetch again; the third makes it 3, which exceeds the limit, and the ad
// front is told to stop waiting.
void FirebaseRemoteConfig::FailedByFetch() {
    countFailedFetch += 1;
    if (countFailedFetch > kFailedFetchLimit) return AdsController::Call(&AdsController::ActiveFetchFailed);
    FetchDataAsync();
}

// Copies the activated values in one pass and notifies the ad front last, so nothing called from
// that notice sees a half-updated set.
void FirebaseRemoteConfig::ChangeConfigByFetch() {
    const RemoteConfigSdk& remote = Sdk::Remote();
    auto flag = [&](const char* key) { return remote.GetBool(key); };
    // Keeps the low 32 bits without clamping: 4294967306, which is 2^32 + 10, arrives as 10.
    auto whole = [&](const char* key) { return Cut(remote.GetInt64(key)); };
    // For the fields that hold a pause as a double although the setting is a whole number; the
    // 32-bit cut applies here too.
    auto pause = [&](const char* key) { return static_cast<double>(whole(key)); };
    // Keeps fractions, unlike `pause`, and needs a fallback because a remote real may be NaN or
    // infinite.
    auto real = [&](const char* key, double fallback) {
        return FiniteDouble(remote.GetDouble(key), fallback);
    };

    Config::ACTIVE_INTER_ADS = flag("cf_active_inter_ad");
    Config::ENABLE_GMA_FLAG_GDPR = flag("cf_gma_flag_gdpr");
    AdsController::VALUE_CONFIG_LEVEL_SHOW_RATE = whole("cf_level_show_rate");
    AdsController::VALUE_CONFIG_INTER_LEVEL_SHOW = whole("cf_inter_level_show");
    AdsController::CAPPING_TIME_INTER_BY_INTER_NOW = real("cf_inter_time_delay_inter", 10);
    // The fallback is the field's present value, so an unusable number leaves the setting as it
    // was.
    AdsController::TIME_DELAY_RESET_COLLAPBANNER = FiniteFloat(remote.GetDouble("cf_time_reset_collapbanner"),
                                                               AdsController::TIME_DELAY_RESET_COLLAPBANNER);
    AdsController::CAPPING_TIME_INTER_BY_REWARD_VIDEO_NOW = real("cf_reward_video_time_delay_inter", 10);
    AdsController::TIME_AOA_SHOWINTERTITIAL = real("cf_aoa_time_delay_inter", 1);
    const float autoInter =
        FiniteFloat(remote.GetDouble("cf_inter_time_auto_ingame"), kDefaultAutoInterSeconds);
    // Only a positive interval is accepted: 12.5 stays 12.5, while 0 and -5 both become 29.
    Config::TIME_INTER_AUTO_INGAME = autoInter > 0 ? autoInter : kDefaultAutoInterSeconds;
    Config::ENABLE_INTER_BACK_POPUP = flag("cf_enable_inter_back_popup");
    Config::ENABLE_BANNER_ACTIVE = flag("cf_enable_banner_active");
    Config::ENABLE_AOA_ACTIVE = flag("cf_enable_aoa_active");
    Config::BREAK_AOA_FIRST_OPEN = flag("cf_break_aoa_first_open");
    AdsController::AOA_FIRST_OPEN_ACTIVE = flag("cf_enable_aoa_first_open_active");
    AdsController::AOA_RESUME_ACTIVE = flag("cf_enable_aoa_resume_active");
    Config::isCheckConnetNetwork = flag("cf_enable_connectnetwork_active");
    Config::ACTIVE_CHECK_TYPE_USER = flag("cf_active_check_type_user");
    Config::ACTIVE_BANNER_ALWAY_TYPE_USER = flag("cf_active_banner_alway_type_user");
    Config::CAPPING_FREE_USER_TIME_INTER_BY_INTER = pause("cf_capping_free_user_time_inter_by_inter");
    Config::CAPPING_FREE_USER_TIME_INTER_BY_REWARD = pause("cf_capping_free_user_time_inter_by_reward");
    Config::CAPPING_PURCHASE_USER_TIME_INTER_BY_INTER = pause("cf_capping_purchase_user_time_inter_by_inter");
    Config::CAPPING_PURCHASE_USER_TIME_INTER_BY_REWARD =
        pause("cf_capping_purchase_user_time_inter_by_reward");
    Config::CAPPING_ADS_USER_TIME_INTER_BY_INTER = pause("cf_capping_ads_user_time_inter_by_inter");
    Config::CAPPING_ADS_USER_TIME_INTER_BY_REWARD = pause("cf_capping_ads_user_time_inter_by_reward");
    Config::CAPPING_FREE_2_USER_TIME_INTER_BY_INTER = pause("cf_capping_free_2_user_time_inter_by_inter");
    Config::CAPPING_FREE_2_USER_TIME_INTER_BY_REWARD = pause("cf_capping_free_2_user_time_inter_by_reward");
    Config::COUNT_PURCHASE_GET_PURCHASE_1 = whole("cf_count_purchase_get_purchase_1");
    Config::COUNT_PURCHASE_GET_PURCHASE_2 = whole("cf_count_purchase_get_purchase_2");
    Config::COUNT_VIEW_GET_ADS_1 = whole("cf_count_view_get_ads_1");
    Config::COUNT_VIEW_GET_ADS_2 = whole("cf_count_view_get_ads_2");
    Config::SECOND_BUY_PURCHASE_ADD = whole("cf_second_buy_purchase_add");
    Config::SECOND_VIEW_REWARD_ADD = whole("cf_second_view_reward_add");
    Config::LEVEL_FIRST_CHECK_TYPE_USER = whole("cf_level_first_check_type_user");
    Config::TIME_FIRST_CHECK_TYPE_USER = whole("cf_time_first_check_type_user");
    Config::MAX_COUNT_CHECK_WAIT = whole("cf_max_count_check_wait");
    // As with the banner reset time, a value that no float holds keeps the current rate.
    Config::TILE_WIN_RATE_E = FiniteFloat(remote.GetDouble("cf_tile_win_rate_e"), Config::TILE_WIN_RATE_E);
    Config::MAX_COUNT_LEVEL_CHECK_RATE_WIN_E = whole("cf_max_count_level_check_rate_win_e");
    Config::MAX_COUNT_LEVEL_CHECK_RATE_WIN_SUM = whole("cf_max_count_level_check_rate_win_sum");
    Config::TIME_ADD_WAIT_CHECK = whole("cf_time_add_wait_check");
    Config::MAX_TIME_START_TO_END_LEVEL = whole("cf_max_time_start_to_end_level");
    Config::TIME_ADD_TO_TYPE_USER_DROP = whole("cf_time_add_to_type_user_drop");
    Config::TIME_MENU_CHECK_USER_WHAT_DOING = whole("cf_time_menu_check_user_what_doing");
    Config::TIME_MAX_MENU_CHECK_TO_LEVEL_START = whole("cf_time_max_menu_check_to_level_start");
    Config::ACTIVE_DEBUG_LOG = flag("cf_active_debug_log");

    // Lowered after the thresholds are copied and before the ad front is told, so whatever that
    // call starts meets the cleared flag together with the new values.
    Config::InitedDetectUser = false;
    AdsController::Call(&AdsController::ActiveFetchFirebaseDone);
}

}  // namespace cog
