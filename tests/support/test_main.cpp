// The main of every test program. A test starts on the values that a new program would have, so that a
// whole program run in one process, in any order, sees what each test sees in a process of its own.
#include <gtest/gtest.h>

#include "engine/base/process_state.h"

namespace {

class FreshProcess final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { cog::ProcessState::ResetAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess);
    return RUN_ALL_TESTS();
}
