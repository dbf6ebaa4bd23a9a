/*
 * Forwards each query to the native helper through one accessor that runs config() first, so
 * callers need no set-up order. A flag lets later calls skip that step until Reset() clears it.
 */
#include "utilities/common/q_native.h"

#include "engine/base/process_state.h"
#include "sdk/native_helper.h"

namespace cog::QNative {

namespace {

bool adr_initialized = false;
COG_PROCESS_STATE(adr_initialized);

NativeHelper& Helper() {
    config();
    return NativeHelper::Get();
}

}  // namespace

void config() {
    if (adr_initialized) return;
    NativeHelper::Get().config();
    // Set last, so that if the helper's config() throws, the next call tries again.
    adr_initialized = true;
}

std::int64_t getMillisSinceBoot() { return Helper().getMillisSinceBoot2(); }
bool isAppInstalled(std::string_view package) { return Helper().isAppInstalled(package); }
std::string getMarketLink(std::string_view package) { return Helper().getMarketLink(package); }
bool isOnline() { return Helper().isOnline(); }
void showToast(std::string_view message) { Helper().showToast(message); }
int getVersionCode() { return Helper().getVersionCode(); }

bool IsConfigured() { return adr_initialized; }
void Reset() { adr_initialized = false; }

}  // namespace cog::QNative
