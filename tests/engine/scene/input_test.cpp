/*
 * Queued touches take effect at the next Step, which stands for one frame.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace cog {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ATapShorterThanAFrameStillBeginsAndEnds) {
    Input::QueueTouch(0, TouchPhase::Began, {10, 10});
    Input::QueueTouch(0, TouchPhase::Ended, {10, 10});
    // Both phases are already queued, yet the press and the release each get a frame of their own.
    Step();
    EXPECT_TRUE(Input::PointerPressed());
    Step();
    EXPECT_TRUE(Input::PointerReleased());
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, ASecondFingerCanBeShutOutAndLeavingCancelsTheFirst) {
    Input::SetMultiTouch(false);
    Input::QueueTouch(0, TouchPhase::Began, {10, 10});
    Input::QueueTouch(1, TouchPhase::Began, {50, 50});
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    driver->SetInBackground(true);
    driver->SetInBackground(false);
    // The cancelled touch stays listed for this frame, so that readers can see it end.
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace cog
