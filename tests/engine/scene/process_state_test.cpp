#include "engine/base/process_state.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace cog {
namespace {

// Values as a program starts with them; the tests below change them, and the reset before the next test
// must bring back these, not what they held when registered late or when the reset ran.
int count = 3;
std::vector<std::string> names{"first"};
std::atomic<bool> busy = true;
std::string steps;
COG_PROCESS_STATE(count, names, busy);
COG_PROCESS_RESET([] { steps += "a"; });
COG_PROCESS_RESET([] { steps += "b"; });

TEST(ProcessStateTest, AResetBringsBackTheFirstValuesAndRunsEveryStepInOrder) {
    count = 7;
    names.push_back("second");
    busy = false;
    steps.clear();
    ProcessState::ResetAll();
    EXPECT_EQ(count, 3);
    EXPECT_EQ(names, std::vector<std::string>{"first"});
    EXPECT_TRUE(busy);
    EXPECT_EQ(steps, "ab");

    // The copies are kept, not used up: a second reset brings them back again.
    count = 9;
    ProcessState::ResetAll();
    EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace cog
