/*
 * Turns left and right samples in turn into numbers that tests can compare. Analyse mixes them to
 * mono, takes the spectrum of overlapping windows and condenses the audible ones into a length, a
 * pitch contour and a band envelope; Compare then reduces two such results to one distance.
 * Measure and Resample work on the samples directly. Nothing is kept between calls.
 */
#include "audio/sound_analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace cog::sound {
namespace {

// About 46 ms at 44100 samples a second, which sets the bins some 21.5 Hz apart. It has to stay a
// power of two for Transform.
constexpr size_t kWindow = 2048;
// A quarter of the window, so a sound that falls on the faded edge of one window lies nearer the
// middle of another.
constexpr size_t kHop = 512;
constexpr double kLowestBand = 200;
constexpr double kBandsPerOctave = 3;
/// How far below the loudest moment and the strongest band a sound is still heard.
constexpr double kRange = -40;

// A fast Fourier transform in place, without scaling. The number of values must be a power of two,
// since both loops work by halving and doubling it.
void Transform(std::vector<std::complex<double>>& values) {
    const size_t count = values.size();
    // Puts the values in the order of their reversed index bits, which the joining below expects.
    // `j` counts from its top bit down: for 8 values it runs 4, 2, 6, 1, 5, 3, 7. Swapping only
    // where i < j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < count; ++i) {
        size_t bit = count >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    // Joins neighbouring transforms of half the length into one, from pairs up to the whole. The
    // two halves of a result differ only in the sign of the odd part, so one product serves both.
    for (size_t length = 2; length <= count; length <<= 1) {
        const std::complex<double> turn =
            std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (size_t start = 0; start < count; start += length) {
            std::complex<double> factor = 1;
            for (size_t k = 0; k < length / 2; ++k, factor *= turn) {
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd = values[start + k + length / 2] * factor;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

int BandOf(double hz) {
    if (hz < kLowestBand) return 0;
    // 400 Hz lies one octave up and gives 1 + 3 = band 4. 20000 Hz would give band 20 and is held
    // to the last one, 19.
    return std::min(kBands - 1, 1 + static_cast<int>(kBandsPerOctave * std::log2(hz / kLowestBand)));
}

/// One window of the sound.
struct Slice {
    double power = 0;
    double semitones = 0;  ///< The power-weighted mean pitch of its bins.
    std::array<double, kBands> bands{};
};

Slice SliceAt(const std::vector<float>& mono, size_t start) {
    constexpr double kLowestPitch = 40;
    std::vector<std::complex<double>> values(kWindow);
    for (size_t i = 0; i < kWindow && start + i < mono.size(); ++i) {
        // The Hann curve fades both ends of the window towards zero; a hard cut through a wave
        // would smear its power over other bins.
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kWindow);
        values[i] = mono[start + i] * hann;
    }
    Transform(values);
    Slice slice;
    double weightedPitch = 0;
    // Bin 0 is the constant offset and has no pitch, as the logarithm of 0 Hz is not finite. The
    // upper half of the bins mirrors the lower for real samples.
    for (size_t bin = 1; bin < kWindow / 2; ++bin) {
        const double hz = static_cast<double>(bin) * kRate / kWindow;
        const double power = std::norm(values[bin]);
        slice.bands[BandOf(hz)] += power;
        // Of the bins only the first, at 21.5 Hz, lies below the limit: it counts for its band but
        // not for the power or the pitch.
        if (hz < kLowestPitch) continue;
        slice.power += power;
        weightedPitch += power * 12 * std::log2(hz / 440);
    }
    slice.semitones = slice.power > 0 ? weightedPitch / slice.power : 0;
    return slice;
}

// The tiny addend makes silence -200 dB instead of minus infinity, so later subtractions stay
// finite.
double ToDecibels(double power) { return 10 * std::log10(power + 1e-20); }

}  // namespace

Stereo ToStereo(const Waveform& waveform) {
    Stereo stereo;
    const size_t frames = waveform.samples.size() / waveform.channels;
    stereo.reserve(2 * frames);
    for (size_t i = 0; i < frames; ++i) {
        const size_t at = i * waveform.channels;
        stereo.push_back(static_cast<float>(waveform.samples[at]) / INT16_MAX);
        // The last channel of the frame goes to the right ear; in a mono clip that is the same
        // sample as the left.
        stereo.push_back(static_cast<float>(waveform.samples[at + waveform.channels - 1]) / INT16_MAX);
    }
    return stereo;
}

Levels Measure(std::span<const float> stereo) {
    const size_t window = kRate / 10;
    const size_t frames = stereo.size() / 2;
    const auto power = [&](size_t i) {
        return (std::pow(stereo[2 * i], 2) + std::pow(stereo[2 * i + 1], 2)) / 2;
    };
    float peak = 0;
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < frames; ++i) {
        peak = std::max({peak, std::abs(stereo[2 * i]), std::abs(stereo[2 * i + 1])});
        // A running sum over the last 4410 frames: the newest comes in and the one that has left
        // the window goes out, so one pass finds the loudest tenth of a second. A shorter sound is
        // still divided by the whole window and reads quieter.
        sum += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, sum);
    }
    return {20 * std::log10(peak), 10 * std::log10(loudest / static_cast<double>(window))};
}

Stereo Resample(std::span<const float> stereo, double ratio) {
    const size_t frames = stereo.size() / 2;
    const auto resampled = static_cast<size_t>(static_cast<double>(frames) / ratio);
    Stereo out;
    out.reserve(2 * resampled);
    for (size_t i = 0; i < resampled; ++i) {
        const double at = static_cast<double>(i) * ratio;
        const auto before = std::min(static_cast<size_t>(at), frames - 1);
        const size_t after = std::min(before + 1, frames - 1);
        const auto weight = static_cast<float>(at - static_cast<double>(before));
        for (size_t ear = 0; ear < 2; ++ear) {
            // Blends the two nearest frames: position 2.25 takes three quarters of frame 2 and one
            // quarter of frame 3.
            out.push_back(stereo[2 * before + ear] * (1 - weight) + stereo[2 * after + ear] * weight);
        }
    }
    return out;
}

Fingerprint Analyse(std::span<const float> stereo) {
    std::vector<float> mono(stereo.size() / 2);
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    std::vector<Slice> slices;
    for (size_t start = 0; start < mono.size(); start += kHop) slices.push_back(SliceAt(mono, start));
    const double loudest = std::ranges::max(slices, {}, &Slice::power).power;
    const auto heard = [&](const Slice& slice) {
        return ToDecibels(slice.power) > ToDecibels(loudest) + kRange;
    };
    const auto first = std::ranges::find_if(slices, heard);
    // `base()` points one past the slice that was found, as the end of a span must. Quiet slices
    // between the first and the last stay in, and the loudest always passes, so the span is not
    // empty.
    const auto last = std::ranges::find_if(slices.rbegin(), slices.rend(), heard).base();
    const std::span<const Slice> sounding(first, last);

    Fingerprint print;
    print.seconds = static_cast<double>(sounding.size() * kHop) / kRate;
    for (int point = 0; point < kContourPoints; ++point) {
        // Each point is the power-weighted pitch of its share of the sounding time.
        const size_t from = sounding.size() * point / kContourPoints;
        // At least one slice per point: with 5 slices, point 0 would run from 0 to 0 and now takes
        // slice 0.
        const size_t to = std::max(from + 1, sounding.size() * (point + 1) / kContourPoints);
        double power = 0, pitch = 0;
        for (size_t i = from; i < to; ++i) {
            power += sounding[i].power;
            pitch += sounding[i].power * sounding[i].semitones;
        }
        print.contour[point] = power > 0 ? pitch / power : 0;
    }
    std::array<double, kBands> total{};
    for (const Slice& slice : sounding) {
        for (int band = 0; band < kBands; ++band) total[band] += slice.bands[band];
    }
    // Colour is heard an octave at a time, so each band takes in its neighbours.
    std::array<double, kBands> smooth{};
    for (int band = 0; band < kBands; ++band) {
        for (int near = std::max(0, band - 1); near <= std::min(kBands - 1, band + 1); ++near)
            smooth[band] += total[near];
    }
    const double strongest = ToDecibels(std::ranges::max(smooth));
    for (int band = 0; band < kBands; ++band) {
        // Bands fainter than the range all read -40, so differences nobody would hear do not add
        // to the distance.
        print.envelope[band] = std::max(kRange, ToDecibels(smooth[band]) - strongest);
    }
    return print;
}

Difference Compare(const Fingerprint& a, const Fingerprint& b) {
    // What is still heard as the same sound: half as long again, a major third higher (one band of the
    // analysis, which resolves nothing finer) and 8 dB of colour, about what a whole tone up does to a tune.
    constexpr double kSameLength = 1.5, kSameSemitones = 4, kSameDecibels = 8;
    Difference difference;
    difference.lengthRatio = std::max(a.seconds, b.seconds) / std::min(a.seconds, b.seconds);
    for (int point = 0; point < kContourPoints; ++point) {
        difference.semitones += std::abs(a.contour[point] - b.contour[point]) / kContourPoints;
    }
    double squares = 0;
    for (int band = 0; band < kBands; ++band) squares += std::pow(a.envelope[band] - b.envelope[band], 2);
    difference.decibels = std::sqrt(squares / kBands);
    // Each part is 1 at its own limit. The length counts by its logarithm, so a ratio of 1.5 gives
    // 1 and 2.25 gives 2. Small differences add up: all three at their limits give about 1.73.
    difference.total = std::hypot(std::log(difference.lengthRatio) / std::log(kSameLength),
                                  difference.semitones / kSameSemitones, difference.decibels / kSameDecibels);
    return difference;
}

}  // namespace cog::sound
