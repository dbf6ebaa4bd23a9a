/// Countdowns kept in the persistent value tree, so that they go on across restarts: a counter that
/// stores its start and length, and tasks that store their remaining seconds and count on the boot clock.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "utilities/common/scheduler/step_routine_host.h"
#include "utilities/common/scheduler/wait_util.h"
#include "utilities/data/fun_data.h"

namespace cog {

/// Remembers its start by the device's clock and, when known, the server's.
class TimeCounterData final : public DataGroup {
public:
    explicit TimeCounterData(int pId);

    void Start(int pSeconds);
    /// Only the countdown stops: the counter still runs by what is stored, and is armed again at the next
    /// load.
    void Stop();
    void Finish();
    void SetListener(Callback<double> listener) { mOnFinished = std::move(listener); }
    /// Negative once the time is past; 0 for a counter that never started.
    double GetRemainSeconds();
    bool IsRunning();
    void Register();

    void PostLoad() override;
    void OnAppPaused(bool pPaused) override;

    const DateTimeData& LocalStart() const { return *mLocalStart; }
    const DateTimeData& ServerStart() const { return *mServerStart; }

private:
    void Unregister();

    std::shared_ptr<DateTimeData> mLocalStart = std::make_shared<DateTimeData>(0, std::nullopt);
    std::shared_ptr<DateTimeData> mServerStart = std::make_shared<DateTimeData>(1, std::nullopt);
    std::shared_ptr<LongData> mDuration = std::make_shared<LongData>(2, 0);
    Callback<double> mOnFinished;
    WaitUtil::Countdown mCounter;
};

/// Counts its remaining seconds down once a second; unless online only, the seconds while the game was
/// closed count too.
class TimerTask final : public DataGroup {
public:
    TimerTask(int pId, bool pOnlineOnly);

    std::int64_t RemainSeconds() const { return mRemainSeconds->Value(); }
    std::int64_t Seconds() const { return mLocalSeconds->Value(); }
    std::int64_t TaskDurationSeconds() const { return mTaskDurationSeconds->Value(); }
    bool IsRunning() const { return mRemainSeconds->Value() > 0; }
    bool OnlineOnly() const { return mOnlineOnly; }

    /// Hears the task and its remaining seconds, 0 or below.
    void SetOnComplete(Callback<TimerTask&, std::int64_t> listener) { mOnCompleted = std::move(listener); }
    void Start(std::int64_t pSecondsDurations);
    void Stop();
    void PassSeconds(std::int64_t pPassSeconds);
    void AddSeconds(std::int64_t pSeconds);
    void Finished();
    /// One tick of the manager.
    void Update(std::int64_t pCurServerSeconds, std::int64_t pCurLocalSeconds,
                std::int64_t pDeltaOnlineSeconds);

    void Load(std::string_view pBaseKey, std::string_view pSaverIdString) override;

private:
    std::shared_ptr<LongData> mRemainSeconds = std::make_shared<LongData>(0, 0);
    std::shared_ptr<LongData> mLocalSeconds = std::make_shared<LongData>(1, 0);
    std::shared_ptr<LongData> mServerRemainSeconds = std::make_shared<LongData>(2, 0);
    std::shared_ptr<LongData> mServerSeconds = std::make_shared<LongData>(3, 0);
    std::shared_ptr<LongData> mTaskDurationSeconds = std::make_shared<LongData>(4, 0);
    Callback<TimerTask&, std::int64_t> mOnCompleted;
    bool mOnlineOnly;
};

/// Ticks every running task once a second by the device's boot clock, which neither a change of the wall
/// clock nor time asleep can mislead.
class TimerTaskManager final : public IUpdate {
public:
    static constexpr int MONTHS_PER_YEAR = 12;
    static constexpr int DAYS_PER_WEEK = 7;
    static constexpr int DAYS_PER_MONTH = 30;
    static constexpr int HOURS_PER_DAY = 24;
    static constexpr int MINUTES_PER_HOUR = 60;
    static constexpr int MILLISECONDS_PER_SECOND = 1000;
    static constexpr int MICROSECONDS_PER_SECOND = 1000000;
    static constexpr std::int64_t NANOSECONDS_PER_SECOND = 1000000000;
    static constexpr std::int64_t MICROSECONDS_PER_MILLISECOND = 1000;
    static constexpr std::int64_t NANOSECONDS_PER_MICROSECOND = 1000;
    static constexpr std::int64_t NANOSECONDS_PER_MILLISECOND = 1000000;
    static constexpr float SECONDS_PER_NANOSECOND = 1e-9f;
    static constexpr float MICROSECONDS_PER_NANOSECOND = 0.001f;
    static constexpr float MILLISECONDS_PER_NANOSECOND = 1e-6f;
    static constexpr float SECONDS_PER_MICROSECOND = 1e-6f;
    static constexpr float MILLISECONDS_PER_MICROSECOND = 0.001f;
    static constexpr float SECONDS_PER_MILLISECOND = 0.001f;
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int SECONDS_PER_HOUR = 3600;
    static constexpr int SECONDS_PER_DAY = 86400;
    static constexpr int SECONDS_PER_WEEK = 604800;
    static constexpr int SECONDS_PER_MONTH = 2592000;
    static constexpr int SECONDS_PER_YEAR = 31104000;

    static TimerTaskManager& instance();
    /// None before first use and after the end of the process.
    static TimerTaskManager* Existing();

    /// A task is listed once however often it registers.
    void AddTimerTask(TimerTask& pTimer);
    std::size_t TaskCount() const { return mTimerTasks.size(); }

    std::int64_t GetLocalMillisSeconds() const;
    void SyncTimeLocal();
    std::int64_t GetMillisSinceBoot();
    std::int64_t GetSecondsSinceBoot() { return GetMillisSinceBoot() / MILLISECONDS_PER_SECOND; }
    std::int64_t GetCurrentServerSeconds() const { return 0; }
    DateTime GetNow() const;
    /// No server clock is asked.
    void SyncTimeServer() {}
    void SyncTimers() {
        SyncTimeLocal();
        SyncTimeServer();
    }
    void OnAppFocus(bool pFocus);

    int id = 0;

    void Update(float seconds) override;

private:
    TimerTaskManager();
    ~TimerTaskManager() override;
    friend struct std::default_delete<TimerTaskManager>;

    DateTime mDayZero;
    bool mLocalTimeSynced = false;
    std::int64_t mLocalTimeOffset = 0;
    std::int64_t mServerTimeOffset = 0;
    bool mTimeServerFetched = false;
    bool mFetchingTimeServer = false;
    float mSecondsElapsed = 0;
    std::vector<Ref<TimerTask>> mTimerTasks;
    std::int64_t currentLocalSeconds = 0;
    int countUpdateFrame = 0;
    bool isActiveCheckC = false;
};

}  // namespace cog
