/*
 * Runs two kinds of persistent countdown. TimeCounterData stores a start and a duration, works out
 * the rest from the server clock or, while that is unknown, the local one, and waits for the end
 * with one countdown event. TimerTask stores the seconds left and has them reduced by the shared
 * TimerTaskManager, which walks its tasks about once a second. Tasks join the manager when
 * started, or when loaded while still running, and a later walk drops those that have stopped.
 */
#include "utilities/data/timer_data.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/process_state.h"
#include "utilities/common/time_helper.h"

namespace cog {
namespace {

// Set by the constructor and cleared by the destructor, so that `Existing` can look for a manager
// without making one.
TimerTaskManager* liveManager = nullptr;

/// Made at the first use, when it takes the offset of the clocks.
std::unique_ptr<TimerTaskManager>& Held() {
    static std::unique_ptr<TimerTaskManager> manager;
    return manager;
}

COG_PROCESS_RESET([] { Held().reset(); });

}  // namespace

TimeCounterData::TimeCounterData(int pId) : DataGroup(pId) {
    AddData(mLocalStart);
    AddData(mServerStart);
    AddData(mDuration);
    TimeHelper::CheckServerTime();
}

void TimeCounterData::Unregister() {
    // The member is emptied before the removal runs, so a second call finds nothing to remove.
    if (mCounter) WaitUtil::RemoveCountdownEvent(std::exchange(mCounter, nullptr));
}

void TimeCounterData::Start(int pSeconds) {
    mDuration->SetValue(pSeconds);
    mLocalStart->SetValue(Clock::LocalNow());
    // A start kept from an earlier run would end the new countdown early once the server answers.
    mServerStart->SetValue(TimeHelper::GetServerTime());
    // Comes last, because the wait time is worked out from the three values stored above.
    Register();
}

// Cancels the wait alone; start and duration stay stored, so `GetRemainSeconds` keeps counting
// down.
void TimeCounterData::Stop() { Unregister(); }

void TimeCounterData::Finish() {
    // Cancelled first, so the waiting event cannot report the same end again. Listeners get the
    // seconds that were still left.
    Unregister();
    mOnFinished(GetRemainSeconds());
}

// Measures from now to the start plus the duration, so the result turns negative once the end has
// passed; without a start it is 0.
double TimeCounterData::GetRemainSeconds() {
    if (!mLocalStart->Value()) return 0;
    const DateTime localStart = *mLocalStart->Value();
    const double duration = static_cast<double>(mDuration->Value());
    const auto serverNow = TimeHelper::GetServerTime();
    if (!serverNow) return localStart.AddSeconds(duration).SecondsSince(Clock::LocalNow());
    if (!mServerStart->Value()) {
        // The server time was unknown at the start, so the server start is worked back from the
        // time run on the local clock. After 40 local seconds it becomes the server time less 40,
        // and a countdown of 100 has 60 left.
        mServerStart->SetValue(serverNow->AddSeconds(-Clock::LocalNow().SecondsSince(localStart)));
    }
    return mServerStart->Value()->AddSeconds(duration).SecondsSince(*serverNow);
}

bool TimeCounterData::IsRunning() { return mLocalStart->Value() && GetRemainSeconds() > 0; }

void TimeCounterData::Register() {
    // Drops an earlier event first, so at most one is waiting for this countdown.
    Unregister();
    auto counter = std::make_shared<WaitUtil::CountdownEvent>(0);
    counter->waitTime = static_cast<float>(GetRemainSeconds());
    counter->unscaledTime = true;
    counter->doSomething = {this, [this](float) {
                                // Cleared before the listeners run, so one that calls `Start` does
                                // not try to remove the event that has just fired.
                                mCounter = nullptr;
                                mOnFinished(GetRemainSeconds());
                            }};
    mCounter = WaitUtil::Start(std::move(counter));
}

void TimeCounterData::PostLoad() {
    DataGroup::PostLoad();
    // The event does not outlive the process, so a countdown still running after a load needs a
    // new one. One that has already ended gets none.
    if (IsRunning()) Register();
}

void TimeCounterData::OnAppPaused(bool pPaused) {
    DataGroup::OnAppPaused(pPaused);
    TimeHelper::CheckServerTime();
}

// An online-only task loses time through the manager's ticks; the other kind is measured against
// the clocks, so it also counts time spent away.
TimerTask::TimerTask(int pId, bool pOnlineOnly) : DataGroup(pId), mOnlineOnly(pOnlineOnly) {
    for (const auto& child :
         {mRemainSeconds, mLocalSeconds, mServerRemainSeconds, mServerSeconds, mTaskDurationSeconds}) {
        AddData(child);
    }
}

void TimerTask::Start(std::int64_t pSecondsDurations) {
    TimerTaskManager& manager = TimerTaskManager::instance();
    manager.SyncTimeLocal();
    const std::int64_t now = manager.GetSecondsSinceBoot();
    mTaskDurationSeconds->SetValue(pSecondsDurations);
    mRemainSeconds->SetValue(pSecondsDurations);
    // Zero stands for no server reading yet; the first one `Update` gets then serves as the base
    // for later ones.
    mServerSeconds->SetValue(0);
    mServerRemainSeconds->SetValue(mOnlineOnly ? 0 : pSecondsDurations);
    mLocalSeconds->SetValue(mOnlineOnly ? 0 : now);
    manager.AddTimerTask(*this);
}

void TimerTask::Stop() {
    // The task duration is left alone, so it can still be read after the end.
    for (const auto& field : {mRemainSeconds, mLocalSeconds, mServerRemainSeconds, mServerSeconds}) {
        field->SetValue(0);
    }
}

void TimerTask::Finished() {
    // Read before `Stop` sets it to zero: when 8 seconds pass with 5 left, listeners get -3.
    // Stopping before the listeners are called lets one of them start the task again without
    // losing the new values.
    const std::int64_t remain = mRemainSeconds->Value();
    Stop();
    mOnCompleted(*this, remain);
}

void TimerTask::PassSeconds(std::int64_t pPassSeconds) {
    if (!IsRunning() || pPassSeconds == 0) return;
    mRemainSeconds->SetValue(mRemainSeconds->Value() - pPassSeconds);
    // Both counts move together, because `Update` copies one over the other and would otherwise
    // undo the change.
    mServerRemainSeconds->SetValue(mServerRemainSeconds->Value() - pPassSeconds);
    if (mRemainSeconds->Value() <= 0) Finished();
}

void TimerTask::AddSeconds(std::int64_t pSeconds) {
    if (!IsRunning() || pSeconds == 0) return;
    mRemainSeconds->SetValue(mRemainSeconds->Value() + pSeconds);
    mServerRemainSeconds->SetValue(mServerRemainSeconds->Value() + pSeconds);
}

void TimerTask::Update(std::int64_t pCurServerSeconds, std::int64_t pCurLocalSeconds,
                       std::int64_t pDeltaOnlineSeconds) {
    if (!IsRunning()) return;
    if (mOnlineOnly) {
        // The clocks are ignored here; without online seconds there is nothing to take off.
        if (pDeltaOnlineSeconds == 0) return;
        mRemainSeconds->SetValue(mRemainSeconds->Value() - pDeltaOnlineSeconds);
    } else {
        if (pCurServerSeconds > 0) {
            const std::int64_t stored = mServerSeconds->Value();
            // The gap between two server readings is the time passed: stored 1000, now 1030, with
            // 90 left on the server count, gives 60. Moving the local reading along as well keeps
            // the local step below from taking off the same 30 seconds.
            if (stored > 0 && pCurServerSeconds - stored >= 1) {
                mServerRemainSeconds->SetValue(mServerRemainSeconds->Value() - (pCurServerSeconds - stored));
                mServerSeconds->SetValue(pCurServerSeconds);
                mLocalSeconds->SetValue(pCurLocalSeconds);
                mRemainSeconds->SetValue(mServerRemainSeconds->Value());
            } else {
                mServerSeconds->SetValue(pCurServerSeconds);
                mServerRemainSeconds->SetValue(mRemainSeconds->Value());
            }
        }
        // Without an earlier local reading the current one becomes the base, and the local step
        // takes nothing off this time.
        if (mLocalSeconds->Value() <= 0) mLocalSeconds->SetValue(pCurLocalSeconds);
        // With a last reading of 5000 and a boot clock now at 20, the difference of -4980 is
        // replaced by 20.
        std::int64_t passed = pCurLocalSeconds - mLocalSeconds->Value();
        // The boot clock began again: the device was restarted, and only the time since counts.
        if (passed < 0) passed = pCurLocalSeconds;
        if (passed > 0) {
            mLocalSeconds->SetValue(pCurLocalSeconds);
            mRemainSeconds->SetValue(mRemainSeconds->Value() - passed);
        }
    }
    if (mRemainSeconds->Value() <= 0) Finished();
}

void TimerTask::Load(std::string_view pBaseKey, std::string_view pSaverIdString) {
    DataGroup::Load(pBaseKey, pSaverIdString);
    // Runs after the group has loaded, since the stored fields decide whether the task is still
    // running.
    if (IsRunning()) TimerTaskManager::instance().AddTimerTask(*this);
}

TimerTaskManager& TimerTaskManager::instance() {
    std::unique_ptr<TimerTaskManager>& held = Held();
    if (!held) held.reset(new TimerTaskManager());
    return *held;
}

TimerTaskManager* TimerTaskManager::Existing() { return liveManager; }

// The date is a fixed origin from which `GetLocalMillisSeconds` counts.
TimerTaskManager::TimerTaskManager() : mDayZero(*DateTime::From(2017, 1, 1)) {
    liveManager = this;
    SyncTimeLocal();
    WaitUtil::AddUpdate(*this);
}

TimerTaskManager::~TimerTaskManager() { liveManager = nullptr; }

void TimerTaskManager::AddTimerTask(TimerTask& pTimer) {
    // A new engine brings a new frame scheduler; adding again is a no-op otherwise.
    WaitUtil::AddUpdate(*this);
    // A task listed twice would be updated twice a tick, and an online-only one would lose two
    // seconds for each one passed.
    if (std::ranges::find(mTimerTasks, &pTimer, &Ref<TimerTask>::Get) != mTimerTasks.end()) return;
    mTimerTasks.emplace_back(&pTimer);
}

std::int64_t TimerTaskManager::GetLocalMillisSeconds() const {
    return static_cast<std::int64_t>(Clock::LocalNow().SecondsSince(mDayZero) * MILLISECONDS_PER_SECOND);
}

// Takes the gap between boot clock and wall clock once, then keeps it until losing focus clears
// the flag.
void TimerTaskManager::SyncTimeLocal() {
    if (mLocalTimeSynced) return;
    mLocalTimeOffset = Clock::MillisSinceBoot() - GetLocalMillisSeconds();
    mLocalTimeSynced = true;
}

std::int64_t TimerTaskManager::GetMillisSinceBoot() {
    SyncTimeLocal();
    // Straight from the boot clock: a wall clock set back or forward must neither stop nor speed a task.
    return Clock::MillisSinceBoot();
}

DateTime TimerTaskManager::GetNow() const {
    return Clock::LocalNow().AddSeconds(static_cast<double>(mServerTimeOffset) / MILLISECONDS_PER_SECOND);
}

void TimerTaskManager::OnAppFocus(bool pFocus) {
    // Regaining focus syncs the timers; losing it marks both clock readings as stale, so they are
    // not relied on after the break.
    if (pFocus) return SyncTimers();
    mLocalTimeSynced = false;
    mTimeServerFetched = false;
}

void TimerTaskManager::Update(float seconds) {
    if (mTimerTasks.empty()) return;
    // Frame times add up until a full second is reached, and each call makes at most one tick: a
    // frame of 3.5 seconds ticks once and leaves 2.5 for the following calls. A sum above an hour
    // is cut to a single tick.
    mSecondsElapsed += seconds;
    if (mSecondsElapsed > SECONDS_PER_HOUR) mSecondsElapsed = 1;
    if (mSecondsElapsed < 1) return;
    mSecondsElapsed -= 1;
    SyncTimeLocal();
    const std::int64_t now = GetSecondsSinceBoot();
    if (!isActiveCheckC && ++countUpdateFrame >= 10) isActiveCheckC = true;
    currentLocalSeconds = now;
    // Listeners may start tasks during the walk; what they add lies behind the walk.
    for (std::size_t i = mTimerTasks.size(); i-- > 0;) {
        // The list may have shrunk during the walk, in which case this index no longer exists.
        if (i >= mTimerTasks.size()) continue;
        TimerTask* task = mTimerTasks[i].Get();
        if (!task || !task->IsRunning()) {
            // Walking backwards, the erase shifts just the entries behind this one, so none still
            // to come is skipped.
            mTimerTasks.erase(mTimerTasks.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The last argument is the one online second this tick stands for.
        task->Update(GetCurrentServerSeconds(), now, 1);
    }
}

}  // namespace cog
