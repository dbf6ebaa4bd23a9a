/// The date and time from a web time service, and the system's tick count.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/date_time.h"
#include "engine/base/fields.h"

namespace cog {

/// assets/settings/WebTime.json: the service's address; with none, every fetch fails without connecting.
/// The service answers the date-time as "YYYY-MM-DDTHH:MM:SS", alone or as the "dateTime" of an object.
struct WebTimeSetting {
    void Describe(Fields& fields) { fields("url", url); }
    std::string url;
};

namespace ManagerTime {

inline constexpr const char* kQuery = "?tz=Iceland";

/// The last time received; the earliest date until a fetch succeeds.
inline DateTime currentTime{};
inline Callback<DateTime> onDone;
inline Callback<> onFail;

/// Fetches the time on the frame pump, from its next step. A second call before the first ends replaces
/// the callbacks. Nothing is retried.
void GetTime(Callback<DateTime> done, Callback<> fail);
/// Milliseconds since the system started; it wraps like a 32-bit tick count.
int SystemCount();
inline int systemCount() { return SystemCount(); }

/// Replaces the setting's address, for tests.
void SetUrl(std::string url);

}  // namespace ManagerTime
}  // namespace cog
