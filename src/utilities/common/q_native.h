/// The library's way to the app's native helper. Every call configures the bridge first, once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cog::QNative {

void config();
/// A clock that the player cannot move by setting the device's time.
std::int64_t getMillisSinceBoot();
bool isAppInstalled(std::string_view package);
std::string getMarketLink(std::string_view package);
bool isOnline();
void showToast(std::string_view message);
int getVersionCode();

/// Whether the bridge has been configured, for a fresh start.
bool IsConfigured();
void Reset();

}  // namespace cog::QNative
