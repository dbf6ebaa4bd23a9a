/*
 * Checks in which frame and order queued steps run, how timed steps follow engine time, and what
 * happens to a step when no dispatcher exists. WithDispatcher has to load its scene before
 * anything is queued. The queued closures note their own runs, and the tests step frames and
 * compare the notes.
 */
#include <mutex>
#include <thread>

#include "services/main_thread_dispatcher.h"
#include "support/engine_test.h"

namespace cog {
namespace {

class DispatcherTest : public EngineTest {
protected:
    void WithDispatcher() { LoadSceneText(R"([{"name": "Dispatcher", "MainThreadDispatcher": {}}])"); }
};

TEST_F(DispatcherTest, TwoFrameStepsRunTwoFramesAfterTheTakeInTheirOrder) {
    WithDispatcher();
    std::vector<std::pair<int, std::int64_t>> ran;
    const std::int64_t queued = Time::Frame();
    for (int step = 0; step < 3; ++step) {
        // The step number is copied, because the loop variable has changed or gone by the time the
        // closure runs.
        MainThreadDispatcher::Enqueue([&ran, step] { ran.emplace_back(step, Time::Frame()); });
    }
    Step(2);
    EXPECT_TRUE(ran.empty());
    Step();
    // Queued after frame N's turn, taken in N + 1, run in N + 3.
    const std::vector<std::pair<int, std::int64_t>> expected = {
        {0, queued + 3}, {1, queued + 3}, {2, queued + 3}};
    EXPECT_EQ(ran, expected);
}

TEST_F(DispatcherTest, TimedStepsWaitWhileEngineTimeStandsStill) {
    WithDispatcher();
    int ran = 0;
    // At scale 0 the three seconds waited below add nothing to engine time, so they do not count
    // towards the delay.
    Time::SetScale(0);
    MainThreadDispatcher::EnqueueTime1([&ran] { ++ran; });
    Wait(3);
    EXPECT_EQ(ran, 0);
    Time::SetScale(1);
    // 0.9 seconds are still short of the delay; the 0.2 after them bring engine time to 1.1 and
    // the step runs.
    Wait(0.9f);
    EXPECT_EQ(ran, 0);
    Wait(0.2f);
    EXPECT_EQ(ran, 1);
}

TEST_F(DispatcherTest, StepsFromManyThreadsAllRunInEachThreadsOrder) {
    WithDispatcher();
    constexpr int kThreads = 4;
    constexpr int kSteps = 250;
    std::mutex lock;
    std::vector<std::pair<int, int>> ran;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        // The thread number is captured by value, since the loop moves on while the started
        // threads still read it.
        threads.emplace_back([&, thread] {
            for (int step = 0; step < kSteps; ++step) {
                QueueAdStep([&, thread, step] {
                    const std::scoped_lock held(lock);
                    ran.emplace_back(thread, step);
                });
                if (step % 50 == 0) std::this_thread::yield();
            }
        });
    }
    // The main thread drains while the others queue.
    for (int frame = 0; frame < 20; ++frame) Step();
    // Joined before the last frames, so nothing can be queued after them. The three steps then
    // cover the delay between queuing and running.
    for (std::thread& thread : threads) thread.join();
    Step(3);
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kThreads * kSteps));
    std::vector<int> next(kThreads, 0);
    // Holds the step due next for each thread. Threads may mix freely, but within one thread the
    // steps must come as 0, 1, 2 and so on.
    for (const auto& [thread, step] : ran) EXPECT_EQ(step, next[static_cast<std::size_t>(thread)]++);
}

TEST_F(DispatcherTest, WithoutADispatcherAStepIsLostAndSaysSo) {
    EXPECT_FALSE(MainThreadDispatcher::Exists());
    EXPECT_THROW(MainThreadDispatcher::Instance(), std::runtime_error);
    EXPECT_THROW(MainThreadDispatcher::Enqueue([] {}), std::runtime_error);
    // Off the main thread the loss is logged and not thrown, as an exception leaving a thread
    // would end the process. The join makes sure the error is there before it is looked for.
    std::thread([] { QueueAdStep([] {}); }).join();
    EXPECT_TRUE(TakeError("An ad step is lost"));
}

}  // namespace
}  // namespace cog
