#include "engine/render/prefetch.h"

#include <utility>

#include "engine/base/process_state.h"

namespace cog::Prefetch {
namespace {

std::vector<Request> requests;
COG_PROCESS_RESET([] { requests.clear(); });

}  // namespace

void Picture(Sprite sprite, float scale) {
    if (!sprite) return;
    if (requests.size() == kKept) requests.erase(requests.begin());
    requests.push_back({sprite, scale});
}

std::vector<Request> Take() { return std::exchange(requests, {}); }

}  // namespace cog::Prefetch
