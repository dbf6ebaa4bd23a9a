#include "engine/render/prefetch.h"

#include <utility>

#include "engine/base/process_state.h"

namespace cog::Prefetch {
namespace {

std::vector<Request> requests;
COG_PROCESS_RESET([] { requests.clear(); });

void Ask(Request request) {
    if (!request.sprite) return;
    if (requests.size() == kKept) requests.erase(requests.begin());
    requests.push_back(request);
}

}  // namespace

void Picture(Sprite sprite, float scale) { OnScreen(sprite, {scale, scale}); }

void OnScreen(Sprite sprite, Vec2 stretch) { Ask({sprite, stretch, false}); }

void InWorld(Sprite sprite, Vec2 stretch, int part) { Ask({sprite, stretch, true, part}); }

std::vector<Request> Take() { return std::exchange(requests, {}); }

}  // namespace cog::Prefetch
