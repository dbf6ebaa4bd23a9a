/// Countdown texts, calendar questions, and a server clock read once and carried on by the engine's
/// boot clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/date_time.h"
#include "engine/base/fields.h"

namespace cog {

/// assets/settings/ServerTime.json. Without an address the server clock never connects.
struct ServerTimeSetting {
    void Describe(Fields& fields) { fields("url", url); }
    std::string url;
};

/// Weekdays number Sunday 0 to Saturday 6, as `DateTime::DayOfWeek`.
namespace TimeHelper {

std::string FormatHHMMss(double seconds, bool showFull);
std::string FormatMMss(double seconds, bool showFull);
std::string FormatHHMMssMs(double seconds, bool showFull);
std::string FormatDayHHMMss(double seconds, bool showFull);
std::string FormatHMs(double seconds, bool showFull);
std::string FormatHMsFull(double seconds, bool showFull);

/// To the start of tomorrow by the device's own date, whatever `from` is.
double GetSecondsTillMindNight(DateTime from);
/// `t` read as a wall time seven hours east of UTC, moved into the device's zone.
DateTime ConvertToLocalTime(DateTime t);
/// Days from Monday at 00:00 of `date`'s week; a Sunday belongs to the week that follows it.
DateTime GetStartTimeOfWeekDay(DateTime date, int weekday);
DateTime GetEndTimeOfWeekDay(DateTime date, int weekday);
DateTime GetStartTimeOfMonth(DateTime date);
DateTime GetEndTimeOfMonth(DateTime date);
/// The same weekday as today counts as next week.
double GetSecondsTillDayOfWeek(int weekday, DateTime now);
double GetSecondsTillEndDayOfWeek(int weekday, DateTime now);
/// `intervalSeconds` must be positive.
int CalcTimeStepsPassed(std::int64_t passedSeconds, std::int64_t intervalSeconds, std::int64_t& modSeconds);

/// One fetch at a time; a call during a fetch is dropped with its callback. The callback hears whether
/// the server answered with a time.
void CheckServerTime(Callback<bool> onFinished = nullptr);
std::optional<DateTime> GetServerTime();
/// Month first, as "MM/dd/yyyy HH:mm:ss", optionally with an AM/PM mark and a zone offset, or without
/// seconds. Without a mark the hour is on the 24-hour clock. On failure `time` is the smallest value.
bool TryParse(std::string_view text, DateTime& time);

/// The address of the server clock: by default that of the setting.
void SetServerTimeUrl(std::string url);
/// Forgets the server time, for a fresh start.
void ResetServerTime();

}  // namespace TimeHelper

namespace TimeExtension {
inline constexpr DateTime kEpoch{621'355'968'000'000'000};
/// The fraction is cut toward zero; the zone is not converted.
std::int64_t ConvertToTimestamp(DateTime value);
}  // namespace TimeExtension

}  // namespace cog
