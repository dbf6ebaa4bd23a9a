#include "engine/base/process_state.h"

#include <vector>

namespace cog::ProcessState {
namespace {

// Filled while statics start, so it must start before its first use, whatever the order of the files.
std::vector<std::function<void()>>& Steps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}

}  // namespace

bool OnReset(std::function<void()> reset) {
    Steps().push_back(std::move(reset));
    return true;
}

void ResetAll() {
    for (const std::function<void()>& step : Steps()) step();
}

}  // namespace cog::ProcessState
