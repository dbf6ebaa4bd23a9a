/*
 * Exercises what the game does each frame: raising events to registered handlers, running work
 * queued for the main thread, applying the game speed and advancing named timers. Tests step
 * frames by hand and read the outcome from the text that Listener gathers or from the counter that
 * timer callbacks change. The game state is reached through static calls, so the fixture resets it
 * before adding the CoreGame that pumps the frames.
 */
#include <fmt/core.h>

#include "core/core_game.h"
#include "core/ez.h"
#include "core/manager_spine.h"
#include "core/manager_timer.h"
#include "support/engine_test.h"

namespace cog {
namespace {

struct Listener : Object {
    void OnCoins(float coins) { heard += fmt::format("{} ", coins); }
    void First() {
        heard += "first ";
        // Runs inside the raise that called this handler, so a test can change the registrations
        // while they are being walked.
        if (then) then();
    }
    void Second() { heard += "second "; }
    void Third() { heard += "third "; }

    std::string heard;
    Action then;
};

class PumpTest : public EngineTest {
protected:
    PumpTest() {
        ManagerGame::Clear();
        // A static value: the 1.6 that one test sets would otherwise carry over into the next.
        ManagerGame::speedBonus = 1;
        Add<CoreGame>();
    }

    Listener listener;
    ManagerTimer timers;
    int done = 0;
};

TEST_F(PumpTest, HandlersAreEqualByObjectAndMethodAndDieWithTheObject) {
    auto other = std::make_unique<Listener>();
    // The listener goes in twice but hears 24 once, as an equal handler is not added again. The
    // other one is destroyed before the raise and must be passed over.
    for (Listener* target : {&listener, &listener, other.get()})
        ManagerEvent::RegEvent(EventCMD::UPDATE_COIN, {target, &Listener::OnCoins});
    other.reset();
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_COIN, 24.f);
    ManagerEvent::RemoveEvent(EventCMD::UPDATE_COIN, {&listener, &Listener::OnCoins});
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_COIN, 5.f);
    EXPECT_EQ(listener.heard, "24 ");
}

TEST_F(PumpTest, ARaiseReachesAddedHandlersAndSkipsOnlyRemovedOnes) {
    ManagerEvent::RegEvent(EventCMD::WIN, {&listener, &Listener::First});
    ManagerEvent::RegEvent(EventCMD::WIN, {&listener, &Listener::Second});
    // The first handler removes itself and adds a third in mid-raise. The second must not be
    // skipped when the list shrinks, and the third is still reached by the same raise.
    listener.then = [&] {
        ManagerEvent::RemoveEvent(EventCMD::WIN, {&listener, &Listener::First});
        ManagerEvent::RegEvent(EventCMD::WIN, {&listener, &Listener::Third});
    };
    ManagerEvent::RaiseEvent(EventCMD::WIN);
    EXPECT_EQ(listener.heard, "first second third ");

    ManagerEvent::RegEvent(EventCMD::LOSE, {&listener, &Listener::First});
    ManagerEvent::RegEvent(EventCMD::LOSE, {&listener, &Listener::Second});
    // Clearing the game from inside a handler ends that raise: the second handler is gone before
    // its turn.
    listener.then = ManagerGame::Clear;
    listener.heard.clear();
    ManagerEvent::RaiseEvent(EventCMD::LOSE);
    EXPECT_EQ(listener.heard, "first ");
}

TEST_F(PumpTest, QueuedWorkRunsOnceEvenWhenItFails) {
    ManagerEvent::RegEvent(EventCMD::WIN, {&listener, &Listener::Second});
    // The action queues another action and an event, then throws. Both still run within the same
    // step, and the second step shows that neither they nor the failed action run again.
    CoreGame::RunOnMainThread({&listener, [&] {
                                   CoreGame::RunOnMainThread({&listener, [&] { listener.First(); }});
                                   ManagerEvent::RaiseEventNextFrame(EventCMD::WIN);
                                   throw std::runtime_error("broken action");
                               }});
    Step();
    EXPECT_EQ(listener.heard, "first second ");
    EXPECT_TRUE(TakeError("broken action"));
    Step();
    EXPECT_EQ(listener.heard, "first second ");
}

TEST_F(PumpTest, SpeedIsCappedAndReachesFollowers) {
    const auto follower = Add<ManagerSpine>();
    const auto loner = Add<ManagerSpine>();
    loner->StandAlone = true;
    ManagerGame::speedBonus = 1.6f;
    // The speed read is the chosen one times the bonus, held to 2: 1 * 1.6 = 1.6, while 2 * 1.6 =
    // 3.2 comes back as 2. Zero stays zero, so a bonus cannot undo a pause.
    for (const auto& [chosen, read] : {std::pair{1.f, 1.6f}, {2.f, 2.f}, {0.f, 0.f}}) {
        ManagerGame::SetTimeScale(chosen);
        Step();
        EXPECT_EQ(follower->TimeScale(), read);
        EXPECT_EQ(loner->TimeScale(), 1);
    }
}

TEST_F(PumpTest, ATimerCompletesOneAdvanceLateAndWaitsOutAPause) {
    Add<CoreGame>();  // A second pump must not count twice.
    timers.Set("delay", 0.5f, [&] { ++done; });
    // At 60 frames a second, 30 frames make up the full 0.5 s, yet the callback waits for the next
    // advance. That advance comes during the pause, so done becomes 1, while the timer set under
    // the pause would have added 10.
    Step(30);
    EXPECT_EQ(done, 0);
    ManagerGame::SetTimeScale(0);
    timers.Set("paused", 0.1f, [&] { done += 10; });
    Wait(1);
    EXPECT_EQ(done, 1);
}

TEST_F(PumpTest, CallbacksMayRestartAndRemoveTheirOwnSet) {
    // Captures itself by reference, so it has to outlive the timers' use of it. Runs one and two
    // restart the timer from its own callback, and the third removes the set, so the victim due at
    // 1 s never fires.
    Action again = [&] {
        if (++done < 3) {
            timers.Set("loop", 0, again);
        } else {
            timers.RemoveTimer("");
        }
    };
    timers.Set("victim", 1, [&] { done = -1; });
    timers.Set("loop", 0, [&] { done = -1; });
    // Setting a name again replaces its callback; the one above would have left done at -1.
    timers.Set("loop", 0, again);
    Wait(2);
    EXPECT_EQ(done, 3);
}

TEST_F(PumpTest, ClearParksASetUntilItsNextStart) {
    timers.Set("old", 0.1f, [&] { ++done; });
    ManagerGame::Clear();
    Wait(1);
    EXPECT_EQ(done, 0);
    // Starting any timer wakes the parked set, so the old one now completes and makes done 1. A
    // negative time does not complete.
    timers.Set("never", -1, [&] { done = -1; });
    Wait(1);
    EXPECT_EQ(done, 1);
}

TEST_F(PumpTest, CatchingUpOnTheLastRunCompletesOnce) {
    EasyTimer& timer = timers.Set("refill", 10, [&] { ++done; });
    timer.AddStock(1, true);
    // 14 s covers the first run of 10 and 4 s of the stocked second one. The next 6 s end that run
    // at 20, and the wait of 11 s, longer than a whole run, shows that no third follows.
    timers.Pass(14);
    EXPECT_EQ(timer.Text(), "00:00:07");
    timers.Pass(6);
    Wait(11);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(PumpTest, ASteadyFrameAllocatesNothing) {
    ManagerEvent::RegEvent(EventCMD::WIN, {&listener, &Listener::First});
    // The 64 character padding makes the capture too big to be stored inside a std::function, so
    // copying the callback on a frame would show up as an allocation.
    timers.Set("poison", 5, nullptr, [&, padding = std::string(64, 'x')](float, float) {
        ++done;
        listener.heard.clear();
        ManagerEvent::RaiseEvent(EventCMD::WIN);
    });
    Step();
    // Takes the costs of the warm-up frame out of the measurement. Its tick still counts in done,
    // hence 1 + 60 = 61.
    driver->TakeCosts();
    Step(60);
    EXPECT_EQ(done, 61);
    EXPECT_EQ(driver->TakeCosts().allocations, 0);
}

}  // namespace
}  // namespace cog
