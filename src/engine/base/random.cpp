/*
 * Draws SplitMix64 numbers from one shared stream for the game and hands out separate streams for
 * decoration, both started by `Random::Seed`.
 */
#include "engine/base/random.h"

namespace cog {
namespace {
RandomStream shared;
std::uint64_t decorationSeed = 1;
}  // namespace

std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int from, int to) {
    if (to <= from) return from;
    // Widened first, because `to - from` can overflow an int: from -2000000000 to 2000000000 spans
    // 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float from, float to) {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    // The share is exactly 1 when all 24 low bits are set, which is how `to` itself can come up.
    const double share = static_cast<double>(Next() & kSteps) / kSteps;
    return static_cast<float>(from + (static_cast<double>(to) - from) * share);
}

void Random::Seed(std::uint64_t seed) {
    shared = RandomStream(seed);
    decorationSeed = RandomStream(~seed).Next();
}

// Each call moves the seed on by one, so two streams handed out in a row differ.
RandomStream Random::Decoration() { return RandomStream(decorationSeed++); }

int Random::Range(int from, int to) { return shared.Range(from, to); }
float Random::Range(float from, float to) { return shared.Range(from, to); }

}  // namespace cog
