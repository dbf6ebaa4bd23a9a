/*
 * Converts between calendar fields, ISO text, Unix seconds and a single count of ticks, from which
 * the getters work out their answers afresh. Text goes through From, which refuses impossible
 * dates, whereas AddSeconds clamps to the supported span. The calendar arithmetic is left to
 * std::chrono, with days shifted between its 1970 origin and the year 1 used here.
 */
#include "engine/base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/text.h"

namespace cog {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerDay = DateTime::kTicksPerSecond * DateTime::kSecondsPerDay;
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
// The years 1 to 9999 have 3,652,059 days, so this is the last tick of 9999-12-31.
constexpr std::int64_t kLastTick = 3'652'059 * kTicksPerDay - 1;
constexpr int kLastYear = 9999;

chrono::year_month_day Calendar(std::int64_t ticks) {
    return chrono::sys_days{chrono::days{ticks / kTicksPerDay - kDaysBeforeUnixEpoch}};
}

int SecondOfDay(std::int64_t ticks) {
    return static_cast<int>(ticks % kTicksPerDay / DateTime::kTicksPerSecond);
}

bool Within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // Checked before chrono sees the values, because its types hold small ranges and a large
    // number could wrap into a valid one.
    if (!Within(year, 1, kLastYear) || !Within(month, 1, 12) || !Within(day, 1, 31)) return std::nullopt;
    if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year{year} / month / day;
    // Catches days that the month lacks, such as 31 April or 29 February 2023.
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = chrono::sys_days{date}.time_since_epoch().count() + kDaysBeforeUnixEpoch;
    return DateTime{days * kTicksPerDay + (hour * kSecondsPerHour + minute * 60 + second) * kTicksPerSecond};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime{kDaysBeforeUnixEpoch * kTicksPerDay}.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00";
    const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
    // This form of std::equal compares lengths too, so a fraction or a zone suffix is refused.
    if (!std::equal(text.begin(), text.end(), kShape.begin(), kShape.end(), fits)) return std::nullopt;
    const auto number = [text](int at, int length) {
        // The shape test has left only digits here; a -1 would make From refuse the text.
        return ParseNumber<int>(text.substr(at, length)).value_or(-1);
    };
    return From(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
}

std::string DateTime::ToIso() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                       Second());
}

int DateTime::Year() const { return static_cast<int>(Calendar(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks).day())); }
int DateTime::Hour() const { return SecondOfDay(ticks) / kSecondsPerHour; }
int DateTime::Minute() const { return SecondOfDay(ticks) / 60 % 60; }
int DateTime::Second() const { return SecondOfDay(ticks) % 60; }
// Day 0, 0001-01-01, was a Monday, so ticks 0 gives (0 + 1) % 7 = 1.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }
DateTime DateTime::Date() const { return {ticks - ticks % kTicksPerDay}; }

int DateTime::DayOfYear() const {
    const DateTime newYear = From(Year(), 1, 1).value_or(*this);
    // For 1 February 31 days have passed, which gives 32.
    return static_cast<int>((ticks - newYear.ticks) / kTicksPerDay) + 1;
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    constexpr auto kLimit = static_cast<double>(kLastTick);
    // Clamping before rounding keeps huge and infinite values within what llround can return. The
    // sum below then stays under twice kLastTick, which fits in 64 bits.
    const std::int64_t step = std::llround(std::clamp(seconds * kTicksPerSecond, -kLimit, kLimit));
    return {std::clamp<std::int64_t>(ticks + step, 0, kLastTick)};
}

}  // namespace cog
