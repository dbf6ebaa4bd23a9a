/*
 * Checks that a saved timer task and counter keep the right remaining time over frames,
 * relaunches, reboots and wall clock changes. A Timers object stands for one run of the
 * application: its constructor loads the group from the saver named example and its destructor
 * saves it. Relaunch therefore belongs after the old Timers is gone and before the next is built,
 * since it creates the saver afresh and sets the clocks for the new run. The last part adds a
 * local HTTP server that supplies the server time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "engine/net/loopback_server.h"
#include "support/engine_test.h"
#include "utilities/common/time_helper.h"
#include "utilities/data/data_manager.h"
#include "utilities/data/timer_data.h"

namespace cog {
namespace {

/// A task and a counter in one saved group, as an application holds them.
struct Timers {
    explicit Timers(bool onlineOnly) : task(std::make_shared<TimerTask>(0, onlineOnly)) {
        group->AddData(task);
        group->AddData(counter);
        // Both callbacks are set before Load and PostLoad, so a completion raised while loading
        // would be recorded too.
        task->SetOnComplete(
            {&owner, [this](TimerTask&, std::int64_t remain) { completions.push_back(remain); }});
        counter->SetListener({&owner, [this](double remain) { finished.push_back(remain); }});
        group->Load("", "example");
        group->PostLoad();
    }
    // Even a temporary saves: in Timers(false).task->Start(3000) the destructor runs at the end of
    // the statement, after the task has started.
    ~Timers() { group->Save(false); }

    Object owner;
    std::shared_ptr<DataGroup> group = std::make_shared<DataGroup>(1);
    std::shared_ptr<TimerTask> task;
    std::shared_ptr<TimeCounterData> counter = std::make_shared<TimeCounterData>(1);
    std::vector<std::int64_t> completions;
    std::vector<double> finished;
};

class TimersTest : public EngineTest {
protected:
    TimersTest() { Fresh(); }

    /// A new process, `closed` seconds later; the device restarted meanwhile when `rebootedAgo` is given.
    void Relaunch(double closed, std::optional<double> rebootedAgo = std::nullopt) {
        // Both clocks are read before Restart, so the new values build on the old run whatever
        // Restart does to them. Relaunch(600) moves both on by 600, while Relaunch(5000, 100)
        // moves the wall by 5000 and sets the boot clock to 100.
        const double boot = driver->clock().sinceBoot;
        const DateTime wall = driver->clock().wall;
        Restart();
        driver->clock().wall = wall.AddSeconds(closed);
        driver->clock().sinceBoot = rebootedAgo ? *rebootedAgo : boot + closed;
        Fresh();
    }
    void Fresh() {
        DataSaverContainer::ForgetSavers();
        DataSaverContainer::CreateSaver("example", nullptr, true);
    }
    void ShiftWall(double seconds) { driver->clock().wall = driver->clock().wall.AddSeconds(seconds); }
};

TEST_F(TimersTest, ATaskFinishesOnceAfterItsSecondsAndIsThenDropped) {
    Timers timers(false);
    timers.task->Start(60);
    Wait(59.5f);
    EXPECT_TRUE(timers.task->IsRunning());
    Wait(1);
    ASSERT_EQ(timers.completions.size(), 1u);
    EXPECT_LE(timers.completions[0], 0);
    EXPECT_FALSE(timers.task->IsRunning());
    Wait(1.5f);
    EXPECT_EQ(TimerTaskManager::instance().TaskCount(), 0u);
    EXPECT_EQ(timers.completions.size(), 1u);

    timers.task->Start(5);
    // Passing 10 seconds on a 5 second task completes it within the call and reports 5 - 10 = -5.
    timers.task->PassSeconds(10);
    EXPECT_EQ(timers.completions.back(), -5);
}

TEST_F(TimersTest, ClosedTimeCountsOnTheBootClockAndAfterARebootOnlyTheUptime) {
    { Timers(false).task->Start(3000); }
    Relaunch(600);
    {
        Timers timers(false);
        EXPECT_TRUE(timers.task->IsRunning());
        Wait(1.1f);
        EXPECT_NEAR(timers.task->RemainSeconds(), 2400, 2);
    }
    // The wall clock says 5000 seconds passed, but the boot clock restarted and reads 100, so 2400
    // - 100 = 2300 is left.
    Relaunch(5000, 100);
    Timers timers(false);
    Wait(1.1f);
    EXPECT_NEAR(timers.task->RemainSeconds(), 2300, 2);
}

TEST_F(TimersTest, AnOnlineOnlyTaskCountsOnlyWhileTheGameRunsAndOnceAfterARestart) {
    { Timers(true).task->Start(100); }
    Relaunch(3600);
    Timers timers(true);
    EXPECT_EQ(timers.task->RemainSeconds(), 100);
    // Starting the restored task again must leave it counted once; counted twice it would lose 20
    // seconds here and show 80.
    timers.task->Start(100);
    Wait(10.1f);
    EXPECT_EQ(timers.task->RemainSeconds(), 90);
}

TEST_F(TimersTest, WallClockChangesAndAnHourAwayNeitherStopNorSkewTasks) {
    Timers timers(false);
    timers.task->Start(20'000);
    Wait(12.1f);
    ShiftWall(2 * 3600);
    Wait(5);
    ShiftWall(-5 * 3600);
    Wait(5);
    // The waits of 12, 5 and 5 seconds make 22; the jumps of +2 and -5 hours between them must add
    // nothing.
    EXPECT_NEAR(timers.task->RemainSeconds(), 20'000 - 22, 1);

    driver->SetInBackground(true);
    Wait(3700);
    driver->SetInBackground(false);
    Wait(5.1f);
    EXPECT_NEAR(timers.task->RemainSeconds(), 20'000 - 22 - 3700 - 5, 2);
}

TEST_F(TimersTest, ACounterResumesAfterARestartAndANeverStartedOneHasNothingLeft) {
    {
        Timers timers(false);
        EXPECT_EQ(timers.counter->GetRemainSeconds(), 0);
        EXPECT_FALSE(timers.counter->IsRunning());
        timers.counter->Start(30);
        timers.counter->Stop();
        // Stop leaves the counter running: the relaunch 10 seconds later finds 30 - 10 = 20 left.
        EXPECT_TRUE(timers.counter->IsRunning());
    }
    Relaunch(10);
    Timers timers(false);
    EXPECT_TRUE(timers.counter->IsRunning());
    EXPECT_NEAR(timers.counter->GetRemainSeconds(), 20, 0.01);
    Wait(19.9f);
    EXPECT_TRUE(timers.finished.empty());
    Wait(0.2f);
    ASSERT_EQ(timers.finished.size(), 1u);
    EXPECT_NEAR(timers.finished[0], 0, 0.05);
}

class CounterServerTest : public TimersTest {
protected:
    CounterServerTest() {
        TimeHelper::ResetServerTime();
        // The handler reads body at each request, so a test can change the reported time between
        // two fetches.
        server.Answer("/time", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "text/plain");
        });
        server.Start();
        TimeHelper::SetServerTimeUrl(server.Url("/time"));
    }
    ~CounterServerTest() override { TimeHelper::SetServerTimeUrl(""); }

    void FetchServerTime() {
        bool done = false;
        TimeHelper::CheckServerTime({&owner, [&](bool) { done = true; }});
        // The deadline is in real time, so that a missing answer ends the loop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done && std::chrono::steady_clock::now() < deadline) Step();
        ASSERT_TRUE(TimeHelper::GetServerTime());
    }

    LoopbackServer server;
    std::string body = "01/01/2024 00:00:00";
    Object owner;
};

TEST_F(CounterServerTest, ARestartWithoutServerTimeForgetsTheOldServerStart) {
    FetchServerTime();
    Timers timers(false);
    timers.counter->Start(100);
    EXPECT_TRUE(timers.counter->ServerStart().Value());
    Wait(50);
    TimeHelper::ResetServerTime();
    timers.counter->Start(100);
    EXPECT_FALSE(timers.counter->ServerStart().Value());
    // Kept, the old start would make the countdown an hour overdue.
    body = "01/01/2024 01:00:00";
    FetchServerTime();
    // With no server start kept, the remainder follows the local start. The time since then is
    // measured, because the fetch takes a varying number of frames.
    const double sinceStart = driver->clock().wall.SecondsSince(*timers.counter->LocalStart().Value());
    EXPECT_NEAR(timers.counter->GetRemainSeconds(), 100 - sinceStart, 2);
}

}  // namespace
}  // namespace cog
