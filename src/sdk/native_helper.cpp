/*
 * Keeps the one installed native helper and answers the desktop calls from the local machine: its
 * network interfaces, clock, log and device id.
 */
#include "sdk/native_helper.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/device_id.h"

namespace cog {
namespace {

constexpr std::string_view kMarketLink = "market://details?id=";

// The static is built on the first call, so Get works even from another file's static initialiser.
std::unique_ptr<NativeHelper>& Installed() {
    static std::unique_ptr<NativeHelper> helper = std::make_unique<DesktopNativeHelper>();
    return helper;
}

}  // namespace

NativeHelper& NativeHelper::Get() { return *Installed(); }

void NativeHelper::Install(std::unique_ptr<NativeHelper> helper) {
    // The helper replaced here is destroyed, so a reference kept from an earlier Get must not be
    // used afterwards.
    Installed() = helper ? std::move(helper) : std::make_unique<DesktopNativeHelper>();
}

std::string DesktopNativeHelper::getMarketLink(std::string_view package) {
    return std::string(kMarketLink) + std::string(package);
}

bool DesktopNativeHelper::isOnline() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool online = false;
    for (const ifaddrs* each = interfaces; each && !online; each = each->ifa_next) {
        const unsigned flags = each->ifa_flags;
        // `ifa_addr` is null for an interface without an address. A machine with just its loopback
        // up counts as offline.
        online = each->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return online;
}

std::int64_t DesktopNativeHelper::getMillisSinceBoot2() { return Clock::MillisSinceBoot(); }

void DesktopNativeHelper::showToast(std::string_view message) { Log::Info("toast: {}", message); }

std::string DesktopNativeHelper::deviceId() { return DeviceId(); }

}  // namespace cog
