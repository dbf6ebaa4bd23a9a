/// Measures of finished sound for the checks on the game's clips and its mix: levels, and what tells one
/// clip from another.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace cog::sound {

inline constexpr int kRate = 44100;

/// Left and right in turn, as the device mixes them.
using Stereo = std::vector<float>;

Stereo ToStereo(const Waveform& waveform);

/// In decibels below full scale.
struct Levels {
    double peak = 0;
    /// The mean power of the loudest tenth of a second, as the sound recipes measure it.
    double loudness = 0;
};

Levels Measure(std::span<const float> stereo);

/// The same sound played `ratio` times as fast: higher and shorter.
Stereo Resample(std::span<const float> stereo, double ratio);

inline constexpr int kBands = 20;
inline constexpr int kContourPoints = 12;

/// What a listener tells sounds apart by, loudness aside: how long it sounds, where its pitch goes, and its
/// colour. Bands are one below 200 Hz and thirds of an octave above.
struct Fingerprint {
    double seconds = 0;  ///< From the first to the last moment within 40 dB of the loudest.
    /// The mean pitch of the spectrum, in semitones from A4, at even steps through those seconds.
    std::array<double, kContourPoints> contour{};
    /// The power of each band over the whole sound, in decibels below the strongest band.
    std::array<double, kBands> envelope{};
};

Fingerprint Analyse(std::span<const float> stereo);

/// How far apart two sounds are, by each measure and all together.
struct Difference {
    double lengthRatio = 1;  ///< The longer over the shorter.
    double semitones = 0;    ///< The mean difference of the contours.
    double decibels = 0;     ///< The root mean square difference of the envelopes.
    /// Each measure over the difference that a listener still hears as the same sound, then the length of
    /// that vector: below 1, the two are heard as one sound.
    double total = 0;
};

Difference Compare(const Fingerprint& a, const Fingerprint& b);

}  // namespace cog::sound
