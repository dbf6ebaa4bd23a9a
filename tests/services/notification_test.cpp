/*
 * Checks the reminder times worked out from a given moment, and that starting the services cancels
 * the old reminders before it sends the new series.
 */
#include "services/notification_controller.h"
#include "services_fixture.h"

namespace cog {
namespace {

// The result is dereferenced without a check, so the day, hour and minute must form a real time in
// March 2025.
DateTime At(int day, int hour, int minute = 0) { return *DateTime::From(2025, 3, day, hour, minute); }

TEST(ReminderTimes, TodayNeedsMoreThanThreeHoursOfWarning) {
    struct Case {
        int hour, minute;
        std::optional<int> today;
    };
    // At 8:59 noon is 3 hours 1 minute away and is kept; at 9:00 it is exactly 3 hours away and
    // 21:00 takes its place. 17:59 and 18:00 do the same for 21:00.
    for (const Case& test : {Case{8, 59, 12}, Case{9, 0, 21}, Case{17, 59, 21}, Case{18, 0, std::nullopt}}) {
        const std::vector<DateTime> times = ReminderTimes(At(10, test.hour, test.minute));
        // Later days give 18 times and today adds one at most, even at 8:59 when both noon and
        // 21:00 are far enough off.
        EXPECT_EQ(times.size(), test.today ? 19u : 18u) << test.hour << ":" << test.minute;
        if (test.today) {
            EXPECT_EQ(times.front(), At(10, *test.today)) << test.hour << ":" << test.minute;
        } else {
            EXPECT_EQ(times.front(), At(11, 12));
        }
    }
}

TEST(ReminderTimes, TheSeriesKeepsItsHoursOnDaysOneToSevenFourteenAndTwentyEight) {
    const std::vector<DateTime> times = ReminderTimes(At(10, 20));
    std::vector<int> days;
    for (const DateTime time : times) {
        EXPECT_TRUE(time.Hour() == 12 || time.Hour() == 21);
        EXPECT_EQ(time.Minute(), 0);
        // Measured from midnight of the 10th, so the division drops the hour and both reminders of
        // a day give the same number.
        days.push_back(static_cast<int>(time.Date().SecondsSince(At(10, 0)) / DateTime::kSecondsPerDay));
    }
    const std::vector<int> expected = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 14, 14, 28, 28};
    EXPECT_EQ(days, expected);
}

class NotificationTest : public ServicesTest {};

TEST_F(NotificationTest, EachStartReplacesTheWholeSeries) {
    Start();
    Step(3);
    const std::vector<std::string> names = Names("notifications");
    ASSERT_EQ(names.size(), 2u + 19u);
    // The cancel has to come first, or it would wipe the reminders just scheduled.
    EXPECT_EQ(names[0], "cancel_all");
    EXPECT_EQ(names[1], "register_channel");
    // The clock stands at 09:00, too late for noon.
    const ServiceCall first = Calls("notifications")[2];
    EXPECT_EQ(first.params[0].value, ServiceValue(std::string("default_channel")));
    EXPECT_EQ(first.params[3].value, ServiceValue(std::string("icon_0")));
    EXPECT_EQ(first.params[4].value, ServiceValue(std::string("2025-03-10T21:00:00")));
    const std::string title = std::get<std::string>(first.params[1].value);
    EXPECT_TRUE(title == "🔥 Unleash Your Power!" || title == "⚡ The War Has Begun!" ||
                title == "🏆 Your Destiny Awaits!");
}

}  // namespace
}  // namespace cog
