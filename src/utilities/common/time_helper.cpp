/*
 * Turns spans of seconds into countdown texts, answers calendar questions and carries a server
 * clock. The formatters all split their input through Span and differ in which leading parts they
 * drop. The server clock is process-wide state: CheckServerTime posts a request, a polled
 * condition passes the answer to OnServerAnswer, and that stores the parsed time beside a
 * boot-clock reading. GetServerTime adds the boot time passed since that reading, and returns
 * nothing until a fetch has succeeded.
 */
#include "utilities/common/time_helper.h"

#include <fmt/core.h>

#include <cmath>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/base/clock.h"
#include "engine/base/process_state.h"
#include "engine/net/http.h"
#include "engine/scene/frame_time.h"
#include "utilities/common/scheduler/wait_util.h"

namespace cog {

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kHoursPerDay = 24;
constexpr int kMonday = 1;
constexpr int kSunday = 0;
constexpr int kSaturday = 6;
constexpr double kServerZoneHours = 7;
constexpr const char* kSettingName = "ServerTime";

/// A span split as a clock shows it, rounded to the millisecond.
struct Span {
    explicit Span(double seconds) {
        // The cast cuts toward zero, so half a millisecond is added first, or subtracted below
        // zero. 1.9996 s becomes 2000.1, then 2000, and shows as 2 s rather than 1 s and 999 ms.
        const auto total = static_cast<std::int64_t>(seconds * 1000 + (seconds >= 0 ? 0.5 : -0.5));
        milliseconds = static_cast<int>(total % 1000);
        secs = static_cast<int>(total / 1000 % 60);
        minutes = static_cast<int>(total / 60'000 % 60);
        hours = static_cast<int>(total / 3'600'000 % kHoursPerDay);
        // Days do not wrap, unlike the smaller parts: 90061.5 s splits into 1 day, 1 hour, 1
        // minute, 1 second and 500 ms.
        days = static_cast<int>(total / 86'400'000);
    }

    // Folds the days back in, so 1 day and 2 hours give 26.
    int TotalHours() const { return days * kHoursPerDay + hours; }

    int days, hours, minutes, secs, milliseconds;
};

std::string D2(int value) { return fmt::format("{:02}", value); }

// With oneMeansBelowTwo a count of 0 takes the singular too, as in "0 Hour"; without it only 1
// does.
std::string Plural(int count, const char* one, const char* many, bool oneMeansBelowTwo) {
    const bool single = oneMeansBelowTwo ? count < 2 : count == 1;
    return std::to_string(count) + (single ? one : many);
}

std::string SecondsInWords(int seconds, bool oneMeansBelowTwo) {
    if (seconds <= 0) return "";
    return Plural(seconds, " Second", " Seconds", oneMeansBelowTwo);
}

// The device's offset from UTC at this moment, positive to the east.
double DeviceZoneSeconds() { return Clock::LocalNow().SecondsSince(Clock::UtcNow()); }

// Answers 1 to 7, never 0: from Wednesday (3) to Monday (1) is -2 + 7 = 5, and today's own weekday
// is 7 days off. An unknown weekday also gives 7.
int DaysUntil(int weekday, int today) {
    if (weekday < kSunday || weekday > kSaturday) return kDaysPerWeek;
    const int days = weekday - today;
    return days <= 0 ? days + kDaysPerWeek : days;
}

/// Reads a text exactly, field by field; any difference fails the whole.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Takes exactly this many digits, with no sign or blank. A failure may leave the position and
    // value half advanced, so the caller must give up on the text.
    bool Number(int digits, int& value) {
        if (at_ + digits > text_.size()) return false;
        value = 0;
        for (int i = 0; i < digits; ++i) {
            const char c = text_[at_++];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        return true;
    }
    // A mismatch leaves the position alone, which lets ParseAs try one literal and then another at
    // the same place.
    bool Literal(std::string_view literal) {
        if (text_.substr(at_, literal.size()) != literal) return false;
        at_ += literal.size();
        return true;
    }
    bool AtEnd() const { return at_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

enum class HourClock { TwentyFour, Marked, MarkedWithZone };

std::optional<DateTime> ParseAs(std::string_view text, HourClock clock, bool withSeconds) {
    Reader read(text);
    int month, day, year, hour, minute, second = 0;
    if (!read.Number(2, month) || !read.Literal("/") || !read.Number(2, day) || !read.Literal("/") ||
        !read.Number(4, year) || !read.Literal(" ") || !read.Number(2, hour) || !read.Literal(":") ||
        !read.Number(2, minute)) {
        return std::nullopt;
    }
    if (withSeconds && (!read.Literal(":") || !read.Number(2, second))) return std::nullopt;
    double offsetSeconds = 0;
    if (clock != HourClock::TwentyFour) {
        const bool pm = read.Literal(" PM");
        if (!pm && !read.Literal(" AM")) return std::nullopt;
        if (hour < 1 || hour > 12) return std::nullopt;
        // 12 counts as 0 before the half day is added: 12 AM is 0, 12 PM is 12 and 3 PM is 15.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    if (clock == HourClock::MarkedWithZone) {
        int zoneHours, zoneMinutes;
        const bool east = read.Literal(" +");
        if ((!east && !read.Literal(" -")) || !read.Number(2, zoneHours) || !read.Literal(":") ||
            !read.Number(2, zoneMinutes) || zoneHours > 14 || zoneMinutes > 59) {
            return std::nullopt;
        }
        offsetSeconds = (east ? 1 : -1) * (zoneHours * 3600.0 + zoneMinutes * 60.0);
    }
    // Text left over fails the format. A zone after the mark is thus refused by Marked and left
    // for MarkedWithZone.
    if (!read.AtEnd()) return std::nullopt;
    const auto time = DateTime::From(year, month, day, hour, minute, second);
    if (!time || clock != HourClock::MarkedWithZone) return time;
    // Taking off the text's own offset gives UTC, and adding the device's gives local time. 10:00
    // at +02:00 on a device at +07:00 moves by 25200 - 7200 seconds, to 15:00. Forms without a
    // zone are returned as written.
    return time->AddSeconds(DeviceZoneSeconds() - offsetSeconds);
}

// The start time and the boot reading belong together and are stored together; one means nothing
// without the other. A url that is set, even to an empty text, wins over the setting.
struct ServerClock {
    bool mCheckingTime = false;
    std::optional<DateTime> mStartServerTime;
    double mAppTimeWhenGetServerTime = 0;
    std::optional<std::string> url;
};

ServerClock& State() {
    static ServerClock state;
    return state;
}

// Clears the url override and the fetch flag too, which ResetServerTime leaves alone.
COG_PROCESS_RESET([] { State() = {}; });

std::string ServerUrl() {
    if (State().url) return *State().url;
    if (!Assets::Exists(fmt::format("settings/{}.json", kSettingName))) return "";
    return Assets::LoadSettings<ServerTimeSetting>(kSettingName).url;
}

void OnServerAnswer(const HttpResponse& response, const Callback<bool>& onFinished) {
    ServerClock& state = State();
    // Cleared before the callback runs, so that the callback can start another fetch.
    state.mCheckingTime = false;
    constexpr long kOk = 200;
    DateTime time;
    // The body is parsed only after a clean transport and status 200. A failure here keeps the
    // server time of an earlier fetch.
    if (response.IsNetworkError() || response.status != kOk || !TimeHelper::TryParse(response.body, time)) {
        onFinished(false);
        return;
    }
    state.mStartServerTime = time;
    state.mAppTimeWhenGetServerTime = Time::SinceStartup();
    onFinished(true);
}

}  // namespace

namespace TimeHelper {

// Drops leading parts that are zero unless showFull is set: 5 gives "05", 125 gives "02:05" and
// 3725 gives "01:02:05". Days count as hours, so 90000 gives "25:00:00".
std::string FormatHHMMss(double seconds, bool showFull) {
    if (seconds <= 0) return showFull ? "00:00:00" : "";
    const Span span(seconds);
    if (showFull || span.TotalHours() > 0) {
        return D2(span.TotalHours()) + ":" + D2(span.minutes) + ":" + D2(span.secs);
    }
    if (span.minutes > 0) return D2(span.minutes) + ":" + D2(span.secs);
    return D2(span.secs);
}

// Hours are shown as minutes: 3725 gives "62:05".
std::string FormatMMss(double seconds, bool showFull) {
    if (seconds <= 0) return showFull ? "00:00" : "";
    const Span span(seconds);
    if (showFull || span.hours > 0) return D2(span.hours * 60 + span.minutes) + ":" + D2(span.secs);
    if (span.minutes > 0) return D2(span.minutes) + ":" + D2(span.secs);
    return D2(span.secs);
}

// Seconds and milliseconds are present in any positive span: 5.25 gives "05:250" and 65.25 gives
// "01:05:250".
std::string FormatHHMMssMs(double seconds, bool showFull) {
    if (seconds <= 0) return showFull ? "00:00:00:000" : "";
    const Span span(seconds);
    const std::string tail = D2(span.secs) + ":" + fmt::format("{:03}", span.milliseconds);
    if (showFull || span.hours > 0) return D2(span.hours) + ":" + D2(span.minutes) + ":" + tail;
    return (span.minutes > 0 ? D2(span.minutes) + ":" : "") + tail;
}

// showFull forces the hours but not the days: 61 gives "00:01:01" with it and "01:01" without.
// 90061 gives "1 day 01:01:01" either way.
std::string FormatDayHHMMss(double seconds, bool showFull) {
    if (seconds <= 0) return "";
    const Span span(seconds);
    const std::string tail = D2(span.minutes) + ":" + D2(span.secs);
    if (showFull || span.days > 0) {
        const std::string days = span.days > 0 ? Plural(span.days, " day ", " days ", false) : "";
        return days + D2(span.hours) + ":" + tail;
    }
    return (span.hours > 0 ? D2(span.hours) + ":" : "") + tail;
}

// The parts are not padded, and a zero between shown parts stays: 3605 gives "1h0m5s".
std::string FormatHMs(double seconds, bool showFull) {
    if (seconds <= 0) return "";
    const Span span(seconds);
    if (showFull || span.hours > 0) return fmt::format("{}h{}m{}s", span.hours, span.minutes, span.secs);
    if (span.minutes > 0) return fmt::format("{}m{}s", span.minutes, span.secs);
    return fmt::format("{}s", span.secs);
}

// Zero minutes and zero seconds are left out, but the hours stay under showFull: 3605 gives "1
// Hour 5 Seconds".
std::string FormatHMsFull(double seconds, bool showFull) {
    if (seconds <= 0) return "";
    const Span span(seconds);
    const std::string minutes = span.minutes > 0 ? Plural(span.minutes, " Minute ", " Minutes ", false) : "";
    if (showFull || span.hours > 0) {
        return Plural(span.hours, " Hour ", " Hours ", true) + minutes + SecondsInWords(span.secs, false);
    }
    if (span.minutes > 0) return minutes + SecondsInWords(span.secs, false);
    return SecondsInWords(span.secs, true);
}

double GetSecondsTillMindNight(DateTime from) {
    return Clock::LocalNow().Date().AddDays(1).SecondsSince(from);
}

DateTime ConvertToLocalTime(DateTime t) {
    // Subtracting the server zone gives UTC, then the device's offset is added: on a device at +2,
    // 12:00 moves back five hours to 07:00.
    return t.AddSeconds(DeviceZoneSeconds() - kServerZoneHours * DateTime::kSecondsPerHour);
}

DateTime GetStartTimeOfWeekDay(DateTime date, int weekday) {
    // Wednesday (3) steps back two days. Sunday (0) steps forward one, into the following week.
    const DateTime monday = date.AddDays(kMonday - date.DayOfWeek()).Date();
    // Sunday is the last day of a week that starts on Monday, so 0 or less means Monday plus six
    // days.
    return monday.AddDays(weekday <= kSunday ? kSaturday : weekday - 1);
}

DateTime GetEndTimeOfWeekDay(DateTime date, int weekday) {
    return GetStartTimeOfWeekDay(date, weekday).AddDays(1);
}

DateTime GetStartTimeOfMonth(DateTime date) { return *DateTime::From(date.Year(), date.Month(), 1); }

// The end is exclusive, the first instant of the next month. December needs its own case because
// there is no month 13.
DateTime GetEndTimeOfMonth(DateTime date) {
    constexpr int kDecember = 12;
    if (date.Month() == kDecember) return *DateTime::From(date.Year() + 1, 1, 1);
    return *DateTime::From(date.Year(), date.Month() + 1, 1);
}

// Whole days are counted from today's midnight, then the time of day comes off: Wednesday 18:00 to
// Friday is 48 - 18 = 30 hours, or 108000 seconds.
double GetSecondsTillDayOfWeek(int weekday, DateTime now) {
    return now.Date().AddDays(DaysUntil(weekday, now.DayOfWeek())).SecondsSince(now);
}

double GetSecondsTillEndDayOfWeek(int weekday, DateTime now) {
    const bool known = weekday >= kSunday && weekday <= kSaturday;
    // A day ends where the next begins, and Saturday wraps to Sunday. Asking for today's weekday
    // therefore gives the rest of today. An unknown weekday passes through unchanged, and
    // DaysUntil answers it with 7.
    const int target = known ? (weekday + 1) % kDaysPerWeek : weekday;
    return now.Date().AddDays(DaysUntil(target, now.DayOfWeek())).SecondsSince(now);
}

// 125 seconds at an interval of 60 give 2 steps and a modSeconds of 5. With nothing passed,
// modSeconds is the whole interval.
int CalcTimeStepsPassed(std::int64_t passedSeconds, std::int64_t intervalSeconds, std::int64_t& modSeconds) {
    if (passedSeconds <= 0) {
        modSeconds = intervalSeconds;
        return 0;
    }
    modSeconds = passedSeconds % intervalSeconds;
    return static_cast<int>(passedSeconds / intervalSeconds);
}

void CheckServerTime(Callback<bool> onFinished) {
    ServerClock& state = State();
    if (state.mCheckingTime) return;
    state.mCheckingTime = true;
    HttpRequest request;
    request.url = ServerUrl();
    request.method = HttpRequest::Method::Post;
    auto call = Http::Send(std::move(request));
    WaitUtil::Start([call] { return call->IsDone(); },
                    {Owner::Process(), [call, onFinished = std::move(onFinished)] {
                         OnServerAnswer(call->Response(), onFinished);
                     }});
}

std::optional<DateTime> GetServerTime() {
    const ServerClock& state = State();
    if (!state.mStartServerTime) return std::nullopt;
    // A time of 10:00:00 stored at boot second 50 reads 10:00:30 at boot second 80.
    return state.mStartServerTime->AddSeconds(Time::SinceStartup() - state.mAppTimeWhenGetServerTime);
}

bool TryParse(std::string_view text, DateTime& time) {
    struct Format {
        HourClock clock;
        bool withSeconds;
    };
    // The marked forms come first, so that a mark is never left unread.
    constexpr Format kFormats[] = {{HourClock::Marked, true},
                                   {HourClock::MarkedWithZone, true},
                                   {HourClock::TwentyFour, true},
                                   {HourClock::TwentyFour, false}};
    time = DateTime{};
    for (const Format& format : kFormats) {
        if (const auto parsed = ParseAs(text, format.clock, format.withSeconds)) {
            time = *parsed;
            return true;
        }
    }
    return false;
}

void SetServerTimeUrl(std::string url) { State().url = std::move(url); }

// A fetch already under way is not cancelled, and its answer will set the time again.
void ResetServerTime() {
    ServerClock& state = State();
    state.mStartServerTime.reset();
    state.mAppTimeWhenGetServerTime = 0;
}

}  // namespace TimeHelper

namespace TimeExtension {
// Half a second on either side of the epoch gives 0; whole seconds before it are negative.
std::int64_t ConvertToTimestamp(DateTime value) {
    return (value.ticks - kEpoch.ticks) / DateTime::kTicksPerSecond;
}
}  // namespace TimeExtension

}  // namespace cog
