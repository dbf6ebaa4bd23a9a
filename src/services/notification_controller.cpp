/*
 * Plans local reminders at two fixed hours and hands them to the notification service. Both
 * components take the same path on start: cancel, register a channel, then send one notification
 * for each time from ReminderTimes. The cancel has to come first, or it would remove the series
 * just scheduled. CancelAll takes no channel, so the component that starts later also clears the
 * other's series.
 */
#include "services/notification_controller.h"

#include <array>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "sdk/sdk.h"

namespace cog {
namespace {

constexpr int kImportanceDefault = 3;
constexpr int kNoon = 12;
constexpr int kEvening = 21;
/// Today's reminder needs more than this many hours of warning.
constexpr int kLeadHours = 3;
// Days counted from today; with two hours on each, they give 18 reminders besides today's.
constexpr std::array<int, 9> kDays = {1, 2, 3, 4, 5, 6, 7, 14, 28};

// A title and its body are drawn as a pair, so texts of different reminders never mix.
struct Texts {
    const char* title;
    const char* body;
};

constexpr std::array<Texts, 3> kCurrentTexts = {{
    {"🔥 Unleash Your Power!", "⚔️ The battlefield calls — are you ready to dominate?"},
    {"⚡ The War Has Begun!", "🚀 Gear up and lead your squad to victory!"},
    {"🏆 Your Destiny Awaits!", "🎯 Dive into the fight — glory is within reach!"},
}};

constexpr std::array<Texts, 3> kOlderTexts = {{
    {"The new day has come", "Let's make something up ❤️"},
    {"Ewww💧", "These people so ugly 😍"},
    {"Ding! Ding! Ding!", "The challenge is ready🤑🤑"},
}};

/// One of three, each as likely.
const Texts& Draw(const std::array<Texts, 3>& texts) {
    // The range's upper bound is left out, so the draw is 1 to 3 and the index 0 to 2.
    return texts[static_cast<std::size_t>(Random::Range(1, 4) - 1)];
}

// Expects a day at midnight, since the hour is added to whatever time it carries.
DateTime At(DateTime day, int hour) {
    return day.AddSeconds(static_cast<double>(hour) * DateTime::kSecondsPerHour);
}

}  // namespace

// At 08:59 the hour is 8, and 12 - 8 = 4 passes, so noon is used. At 09:00 only the evening
// passes, and from 18:00 (21 - 18 = 3) today gets none.
std::vector<DateTime> ReminderTimes(DateTime now) {
    const int hour = now.Hour();
    const DateTime today = now.Date();
    std::vector<DateTime> times;
    if (kNoon - hour > kLeadHours) {
        times.push_back(At(today, kNoon));
    } else if (kEvening - hour > kLeadHours) {
        times.push_back(At(today, kEvening));
    }
    // By calendar date, so that every reminder keeps its hour.
    for (const int day : kDays) {
        const DateTime date = today.AddDays(day);
        times.push_back(At(date, kNoon));
        times.push_back(At(date, kEvening));
    }
    return times;
}

void NotificationController::OnStart() {
    ClearAllNotifications();
    InitializeAndroidNotifications();
}

void NotificationController::ClearAllNotifications() { Sdk::Notifications().CancelAll(); }

void NotificationController::InitializeAndroidNotifications() {
    // Registered before sending, because Android 8 and later shows no notification whose channel
    // is unknown.
    Sdk::Notifications().RegisterChannel(kChannel, "Default Channel", "Generic notifications",
                                         kImportanceDefault);
    SendNotif();
}

void NotificationController::SendNotif() {
    for (const DateTime moment : ReminderTimes(Clock::LocalNow())) ScheduleNotification(moment);
}

// Draws a text for this reminder alone, so neighbours in the series may repeat one.
void NotificationController::ScheduleNotification(DateTime moment) {
    const Texts& texts = Draw(kCurrentTexts);
    Sdk::Notifications().Send(kChannel, texts.title, texts.body, kIcon, moment);
}

void Notification::OnStart() {
    Sdk::Notifications().CancelAll();
    Sdk::Notifications().RegisterChannel(kChannel, "Notifications Channel", "Reminder notifications",
                                         kImportanceDefault);
    for (const DateTime moment : ReminderTimes(Clock::LocalNow())) InitNotification(moment);
}

void Notification::InitNotification(DateTime moment) {
    const Texts& texts = Draw(kOlderTexts);
    Sdk::Notifications().Send(kChannel, texts.title, texts.body, "", moment);
}

COG_COMPONENT(NotificationController);
COG_COMPONENT(Notification);

}  // namespace cog
