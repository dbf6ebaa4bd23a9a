/// The sample buffers and units that the synthesiser works in.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace cog::synth {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

struct Stereo {
    Samples left;
    Samples right;

    // Reads the left channel alone, so both must be kept at equal length.
    size_t Frames() const { return left.size(); }
    // Frames added by growing are zero, which is silence.
    void Resize(size_t frames) {
        left.resize(frames);
        right.resize(frames);
    }
};

// Rounds to the nearest frame instead of truncating: 0.00002 s is 0.882 frames and gives 1.
inline size_t ToFrames(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }
inline double ToSeconds(size_t frames) { return static_cast<double>(frames) / kSampleRate; }
inline double FromDecibels(double decibels) { return std::pow(10, decibels / 20); }
// Inverse of FromDecibels for positive gains; a gain of 0 gives minus infinity.
inline double ToDecibels(double gain) { return 20 * std::log10(gain); }

}  // namespace cog::synth
