/// The one random source of the game. A seed replays exactly.
#pragma once

#include <cstdint>

namespace cog {

/// A small generator (SplitMix64). Decoration such as particles keeps its own, so as not to disturb the
/// game's draws.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t Next();
    /// From `from` up to but not including `to`; `from` when the range is empty.
    int Range(int from, int to);
    /// Both ends included.
    float Range(float from, float to);

private:
    std::uint64_t state_;
};

namespace Random {
void Seed(std::uint64_t seed);
int Range(int from, int to);
float Range(float from, float to);
/// 0 to 1, both included.
inline float Value() { return Range(0.f, 1.f); }
/// A stream of its own for decoration, which follows the seed without drawing from the game's.
RandomStream Decoration();
}  // namespace Random

}  // namespace cog
