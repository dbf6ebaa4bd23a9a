/*
 * Checks countdowns, condition waits, queued actions and task waits, which the frame loop moves
 * forward. Note builds callbacks that append a word to a shared string, so the string shows both
 * what ran and in which order. Nothing fires inside the call that registers it; the tests step or
 * wait first.
 */
#include <future>

#include "support/engine_test.h"
#include "utilities/common/scheduler/custom_wait.h"
#include "utilities/common/scheduler/wait_util.h"

namespace cog {
namespace {

class SchedulerTest : public EngineTest {
protected:
    template <class... Args>
    Callback<Args...> Note(const char* word) {
        return {&owner, [this, word](Args...) { notes += word; }};
    }

    Object owner;
    std::string notes;
};

TEST_F(SchedulerTest, CountdownsFireRestartReplaceAndBreak) {
    const auto make = [&](int id, const char* word) {
        auto event = std::make_shared<WaitUtil::CountdownEvent>(id);
        event->waitTime = 0.3f;
        event->doSomething = Note<float>(word);
        return WaitUtil::Start(event);
    };
    make(5, "replaced ");
    // Starting a second countdown with id 5 replaces the first, whose word must never appear.
    make(5, "again ")->autoRestart = true;
    make(0, "broken ")->breakCondition = [] { return true; };
    Wait(1);
    // With 0.3 seconds a round, one second holds three firings, at about 0.3, 0.6 and 0.9.
    EXPECT_EQ(notes, "again again again ");
    WaitUtil::RemoveCountdownEvent(5);
    Step();
    // With no countdown left, the host turns itself off.
    EXPECT_FALSE(StepRoutineHost::Instance().IsEnabled());
}

TEST_F(SchedulerTest, OnlyUnscaledCountdownsCountTheBackgroundAndOnlyOnce) {
    const auto unscaled = WaitUtil::Start(100, true, Note<float>(""));
    const auto scaled = WaitUtil::Start(100, Note<float>(""));
    driver->SetInBackground(true);
    Wait(30);
    driver->SetInBackground(false);
    driver->TakeCosts();
    Wait(1);
    // 30 seconds in the background and one in front make 31; the scaled countdown sees only the
    // one.
    EXPECT_NEAR(unscaled->Elapsed(), 31, 0.01);
    EXPECT_NEAR(scaled->Elapsed(), 1, 0.01);
    Step();
    // Reading the costs also clears them, so the next figure covers just the second that follows,
    // in which running countdowns may not allocate.
    driver->TakeCosts();
    Wait(1);
    EXPECT_EQ(driver->TakeCosts().allocations, 0);
}

TEST_F(SchedulerTest, QueuedActionsRunOneAFrameAndAFailureIsDropped) {
    WaitUtil::Enqueue({&owner, [] { throw std::runtime_error("broken"); }});
    WaitUtil::Enqueue(Note("next "));
    WaitUtil::Start([] { return true; }, Note("true "));
    EXPECT_EQ(notes, "");
    Step();
    // The failing action used up this frame's turn in the queue, so the next queued one has to
    // wait, while the condition wait is not held back.
    EXPECT_EQ(notes, "true ");
    EXPECT_TRUE(TakeError("broken"));
    Step(3);
    EXPECT_EQ(notes, "true next ");
}

TEST_F(SchedulerTest, TasksAndWaitsOutliveTheScene) {
    std::promise<void> promise;
    WaitUtil::WaitTask(promise.get_future().share(), Note("task "));
    CustomWait wait;
    wait.waitTime = 1;
    // The offset counts as time already passed, so the wait ends after half a second and 0.6 is
    // enough.
    wait.offsetTime = 0.5f;
    wait.onComplete = Note("wait ");
    wait.Run();
    // Replaces the scene while both waits are pending; they must not be lost with it.
    LoadSceneText("[]");
    Wait(0.6f);
    promise.set_value();
    Step();
    EXPECT_EQ(notes, "wait task ");
}

}  // namespace
}  // namespace cog
