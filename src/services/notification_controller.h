/// Reminders scheduled on the device itself: each start cancels what the app scheduled before and schedules
/// a fresh series at 12:00 and 21:00 local time over the next four weeks. `NotificationController` is the
/// current scheduler; `Notification` is the older one, on its own channel with its own texts.
#pragma once

#include <functional>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace cog {

/// The fire times of one series from `now`, local: today at 12:00 or 21:00 when at least three hours away,
/// then both hours on days 1 to 7, 14 and 28.
std::vector<DateTime> ReminderTimes(DateTime now);

class NotificationController final : public Component {
public:
    static constexpr const char* kChannel = "default_channel";
    static constexpr const char* kIcon = "icon_0";

    void ClearAllNotifications();
    void InitializeAndroidNotifications();
    void InitializeNotifications() { InitializeAndroidNotifications(); }
    void SendNotif();
    void ScheduleNotification(DateTime moment);

protected:
    void OnStart() override;
};

class Notification final : public Component {
public:
    static constexpr const char* kChannel = "channel_id";

    void InitNotification(DateTime moment);

protected:
    void OnStart() override;
};

}  // namespace cog
