/*
 * Checks time formatting, date parsing, calendar arithmetic and the server clock. The first three
 * are table or value tests without an engine. The server tests run a loopback HTTP server whose
 * status and body can be changed, and step frames until the callback answers. An accepted answer
 * sets a shared clock that then advances with real time, and later failures must leave it alone.
 */
#include "utilities/common/time_helper.h"

#include <chrono>

#include "engine/net/loopback_server.h"
#include "engine/scene/frame_time.h"
#include "support/engine_test.h"

namespace cog {
namespace {

// Dereferences the optional, so the parts given must form a real date.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *DateTime::From(year, month, day, hour, minute, second);
}

TEST(TimeHelperFormats, MatchTheTableOfEachFormatter) {
    using Format = std::string (*)(double, bool);
    struct Case {
        Format format;
        double seconds;
        bool showFull;
        const char* text;
    };
    // The flag pads the missing parts with zeros: 3.5 seconds becomes 00:00:03:500. The formatters
    // differ on long times. 90,000 seconds is a day and an hour; FormatHHMMss gives 25:00:00, but
    // FormatMMss gives 60:00 and FormatHMs 1h0m0s, both without the day. FormatMMss also turns
    // 3700 seconds into 61:40 rather than showing an hour, and a negative time shows as zero.
    // FormatHMsFull picks singular or plural for each part and keeps the space after a lone hour
    // part.
    const Case cases[] = {
        {TimeHelper::FormatHHMMss, 65, false, "01:05"},
        {TimeHelper::FormatHHMMss, 5, false, "05"},
        {TimeHelper::FormatHHMMss, 3700, false, "01:01:40"},
        {TimeHelper::FormatHHMMss, 90000, true, "25:00:00"},
        {TimeHelper::FormatHHMMss, 86400, false, "24:00:00"},
        {TimeHelper::FormatHHMMss, 0, true, "00:00:00"},
        {TimeHelper::FormatHHMMss, 0, false, ""},
        {TimeHelper::FormatMMss, 3700, false, "61:40"},
        {TimeHelper::FormatMMss, 90000, true, "60:00"},
        {TimeHelper::FormatMMss, -3, true, "00:00"},
        {TimeHelper::FormatHHMMssMs, 61.25, false, "01:01:250"},
        {TimeHelper::FormatHHMMssMs, 3.5, true, "00:00:03:500"},
        {TimeHelper::FormatDayHHMMss, 90061, false, "1 day 01:01:01"},
        {TimeHelper::FormatDayHHMMss, 180000, false, "2 days 02:00:00"},
        {TimeHelper::FormatDayHHMMss, 61, false, "01:01"},
        {TimeHelper::FormatDayHHMMss, 3661, false, "01:01:01"},
        {TimeHelper::FormatHMs, 3661, false, "1h1m1s"},
        {TimeHelper::FormatHMs, 59, false, "59s"},
        {TimeHelper::FormatHMs, 90000, false, "1h0m0s"},
        {TimeHelper::FormatHMsFull, 3661, false, "1 Hour 1 Minute 1 Second"},
        {TimeHelper::FormatHMsFull, 7200, false, "2 Hours "},
        {TimeHelper::FormatHMsFull, 61, false, "1 Minute 1 Second"},
        {TimeHelper::FormatHMsFull, 125, false, "2 Minutes 5 Seconds"},
        {TimeHelper::FormatHMsFull, 1, false, "1 Second"},
        {TimeHelper::FormatHMsFull, 0.5, false, ""},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.format(each.seconds, each.showFull), each.text) << each.seconds;
    }
}

TEST(TimeHelperParse, ReadsTheMonthFirstFormsAndRefusesAllElse) {
    struct Case {
        const char* text;
        std::optional<DateTime> time;
    };
    // Without AM or PM the hour runs from 0 to 23. With a marker, 12 AM is hour 0 and 01 PM is 13,
    // while 13 PM is refused. Seconds may be left out, but months and days need two digits, the
    // date has to exist, and text after the time is refused.
    const Case cases[] = {
        {"12/25/2023 13:45:10", At(2023, 12, 25, 13, 45, 10)},
        {"12/25/2023 12:30:00", At(2023, 12, 25, 12, 30)},
        {"12/25/2023 00:30:00", At(2023, 12, 25, 0, 30)},
        {"12/25/2023 12:30:00 AM", At(2023, 12, 25, 0, 30)},
        {"12/25/2023 01:30:00 PM", At(2023, 12, 25, 13, 30)},
        {"12/25/2023 13:45", At(2023, 12, 25, 13, 45)},
        {"2023-12-25", std::nullopt},
        {"13/25/2023 10:00:00", std::nullopt},
        {"02/30/2023 10:00:00", std::nullopt},
        {"12/25/2023 24:00:00", std::nullopt},
        {"12/25/2023 13:45:10 PM", std::nullopt},
        {"12/25/2023 10:00:00 junk", std::nullopt},
        {"1/2/2023 10:00:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& each : cases) {
        // Starts from a real date, so the check below can tell that a failed parse overwrites it
        // with the default DateTime.
        DateTime time = At(2000, 1, 1);
        EXPECT_EQ(TimeHelper::TryParse(each.text, time), each.time.has_value()) << each.text;
        EXPECT_EQ(time, each.time.value_or(DateTime{})) << each.text;
    }
}

TEST(TimeHelperCalendar, CountsToWeekdaysMonthsAndTheEpoch) {
    const DateTime mondayNoon = At(2024, 1, 1, 12);
    constexpr int kMonday = 1, kSunday = 0, kSaturday = 6;
    // On the day itself the count goes to the next week: seven days are 604,800 seconds, less the
    // 43,200 already gone since midnight.
    EXPECT_EQ(TimeHelper::GetSecondsTillDayOfWeek(kMonday, mondayNoon), 561'600);
    EXPECT_EQ(TimeHelper::GetSecondsTillDayOfWeek(2, mondayNoon), 43'200);
    // An index past Saturday is not wrapped. By remainder 9 would be Tuesday, 43,200 seconds away,
    // yet the result is the one for a full week.
    EXPECT_EQ(TimeHelper::GetSecondsTillDayOfWeek(9, mondayNoon), 561'600);
    EXPECT_EQ(TimeHelper::GetSecondsTillEndDayOfWeek(kMonday, mondayNoon), 43'200);
    // Twelve hours are left of Monday, then come five whole days, Tuesday to Saturday.
    EXPECT_EQ(TimeHelper::GetSecondsTillEndDayOfWeek(kSaturday, mondayNoon), 43'200 + 5 * 86'400);
    const DateTime sunday = At(2024, 1, 7, 9);
    EXPECT_EQ(TimeHelper::GetStartTimeOfWeekDay(sunday, kMonday), At(2024, 1, 8));
    EXPECT_EQ(TimeHelper::GetStartTimeOfWeekDay(mondayNoon, kSunday), At(2024, 1, 7));
    // An end is the midnight that opens the next day, so Wednesday the 3rd ends on the 4th at
    // 00:00. Months work alike, and December ends in the next year.
    EXPECT_EQ(TimeHelper::GetEndTimeOfWeekDay(mondayNoon, 3), At(2024, 1, 4));
    EXPECT_EQ(TimeHelper::GetStartTimeOfMonth(At(2024, 2, 29, 5)), At(2024, 2, 1));
    EXPECT_EQ(TimeHelper::GetEndTimeOfMonth(At(2023, 12, 31, 23)), At(2024, 1, 1));
    std::int64_t rest = 0;
    // 250 holds two whole steps of 100, and the out parameter receives the 50 left over.
    EXPECT_EQ(TimeHelper::CalcTimeStepsPassed(250, 100, rest), 2);
    EXPECT_EQ(rest, 50);
    EXPECT_EQ(TimeHelper::CalcTimeStepsPassed(-5, 100, rest), 0);
    // A negative time passes no step and leaves a full step as the rest, not -5.
    EXPECT_EQ(rest, 100);
    EXPECT_EQ(TimeExtension::ConvertToTimestamp(At(1970, 1, 2)), 86'400);
    // Half a second before the epoch is -0.5, which is cut towards zero and not down to -1.
    EXPECT_EQ(TimeExtension::ConvertToTimestamp(At(1969, 12, 31, 23, 59, 59).AddSeconds(0.5)), 0);
}

class ServerTimeTest : public EngineTest {
protected:
    ServerTimeTest() {
        // The server time is shared by the whole process, so each test has to begin with none
        // known.
        TimeHelper::ResetServerTime();
        server.Answer("/time", [this](const httplib::Request&, httplib::Response& response) {
            ++requests;
            response.status = status;
            response.set_content(body, "text/plain");
        });
        server.Start();
        TimeHelper::SetServerTimeUrl(server.Url("/time"));
    }
    ~ServerTimeTest() override { TimeHelper::SetServerTimeUrl(""); }

    /// Steps frames until the callback has run, by the wall clock.
    void Check() {
        // An answer left from an earlier check would end the wait in Finish at once.
        answers.clear();
        TimeHelper::CheckServerTime({&owner, [this](bool ok) { answers.push_back(ok); }});
        Finish();
    }
    void Finish() {
        // The request travels over a real socket, so the limit is set on the wall clock and not on
        // the stepped game time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (answers.empty() && std::chrono::steady_clock::now() < deadline) Step();
        ASSERT_EQ(answers.size(), 1u);
    }

    LoopbackServer server;
    // Atomic because the handler runs on a server thread while the test reads the count on its
    // own.
    std::atomic<int> requests = 0;
    int status = 200;
    std::string body = "01/01/2024 00:00:00";
    Object owner;
    std::vector<bool> answers;
};

TEST_F(ServerTimeTest, AnAnswerSetsTheClockThatThenRunsOnRealTime) {
    EXPECT_EQ(TimeHelper::GetServerTime(), std::nullopt);
    TimeHelper::CheckServerTime({&owner, [this](bool ok) { answers.push_back(ok); }});
    bool dropped = false;
    // The first check is still under way, so this one is ignored: its callback never runs and no
    // second request is sent.
    TimeHelper::CheckServerTime({&owner, [&](bool) { dropped = true; }});
    Finish();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(dropped);
    EXPECT_EQ(requests, 1);
    Wait(10);
    const auto time = TimeHelper::GetServerTime();
    ASSERT_TRUE(time);
    // The clock started at the answered midnight and has since run for the ten seconds waited.
    EXPECT_NEAR(time->SecondsSince(At(2024, 1, 1)), 10, 0.05);
}

TEST_F(ServerTimeTest, RefusalsErrorsAndRubbishReportFalseAndKeepTheKnownTime) {
    Check();
    const double answeredAt = Time::SinceStartup();
    // The known clock should have moved on from the first answer by exactly the time since then,
    // give or take 0.05 seconds. A later answer taken by mistake would break this.
    const auto onTheKnownClock = [&] {
        const auto time = TimeHelper::GetServerTime();
        return time &&
               std::abs(time->SecondsSince(At(2024, 1, 1)) - (Time::SinceStartup() - answeredAt)) < 0.05;
    };
    ASSERT_TRUE(onTheKnownClock());
    // The first entry has a readable date one day later but an error status, so accepting it would
    // move the clock by a day.
    const std::pair<int, std::string> answers_[] = {
        {500, "01/02/2024 00:00:00"}, {200, "not a time"}, {200, "{\"time\": 5}"}, {200, ""}};
    for (const auto& [code, text] : answers_) {
        status = code;
        body = text;
        Check();
        EXPECT_EQ(answers, std::vector<bool>{false}) << text;
        EXPECT_TRUE(onTheKnownClock()) << text;
    }
    // A refused connection has no response at all, and still has to report false through the
    // callback.
    TimeHelper::SetServerTimeUrl(LoopbackServer::RefusingUrl());
    Check();
    EXPECT_EQ(answers, std::vector<bool>{false});
    TimeHelper::SetServerTimeUrl("");
    Check();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(onTheKnownClock());
}

}  // namespace
}  // namespace cog
