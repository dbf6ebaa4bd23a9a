/*
 * Collects requests in two process-wide queues until a taker empties them; those for pictures all
 * go through `Ask`, those for letters through `Text`.
 */
#include "engine/render/prefetch.h"

#include <utility>

#include "engine/base/process_state.h"

namespace cog::Prefetch {
namespace {

std::vector<Request> requests;
std::vector<Letters> letters;
COG_PROCESS_RESET([] {
    requests.clear();
    letters.clear();
});

void Ask(Request request) {
    // The renderer follows a request's picture without a check, so an empty sprite must not enter
    // the queue.
    if (!request.sprite) return;
    // With 256 waiting, the next one pushes out the oldest; duplicates count too.
    if (requests.size() == kKept) requests.erase(requests.begin());
    requests.push_back(request);
}

}  // namespace

void Picture(Sprite sprite, float scale) { OnScreen(sprite, {scale, scale}); }

void OnScreen(Sprite sprite, Vec2 stretch) { Ask({sprite, stretch, false}); }

void InWorld(Sprite sprite, Vec2 stretch, int part) { Ask({sprite, stretch, true, part}); }

std::vector<Request> Take() { return std::exchange(requests, {}); }

void Text(Letters asked) {
    if (asked.characters.empty()) return;
    if (letters.size() == kKept) letters.erase(letters.begin());
    letters.push_back(std::move(asked));
}

std::vector<Letters> TakeLetters() { return std::exchange(letters, {}); }

}  // namespace cog::Prefetch
