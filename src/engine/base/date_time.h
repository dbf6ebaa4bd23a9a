/// A calendar date and time of day, without a time zone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cog {

struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr int kSecondsPerHour = 3600;
    static constexpr int kSecondsPerDay = 86'400;

    /// Steps of 100 ns since 0001-01-01.
    std::int64_t ticks = 0;

    /// None for a date or time that does not exist.
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0);
    static DateTime FromUnixSeconds(double seconds);
    /// "YYYY-MM-DDTHH:MM:SS", which is also how a described field is stored.
    static std::optional<DateTime> FromIso(std::string_view text);
    std::string ToIso() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// From 1.
    int DayOfYear() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    /// Midnight of the same day.
    DateTime Date() const;

    /// Stays within the years 1 to 9999.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
    }

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace cog
