/*
 * Builds a note by adding up its layers, one sample at a time. For each sample AddLayer gets the
 * pitch from PitchFactor, steps the oscillator, runs the filters that are switched on and scales
 * the result by Envelope. Oscillator and Filter carry state from sample to sample, so samples must
 * be made in order and each layer needs its own. Noise is seeded from the key and the layer's
 * position, which makes a note repeatable while its layers differ.
 */
#include "synth/instrument.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace cog::synth {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSixtyDecibels = 6.9078;  // ln 1000
// Kept below half the sample rate, where the tangent in Tune would shoot up to infinity. At this
// limit it is about 6.3.
constexpr double kHighestHz = 0.45 * kSampleRate;
constexpr double kFlatResonance = 0.707;

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    Filter(double hz, double resonance) : damping(1 / resonance) { Tune(hz); }

    void Tune(double hz) { slope = std::tan(kPi * std::min(hz, kHighestHz) / kSampleRate); }

    Output Run(double input) {
        // Solves the feedback loop for the current sample instead of using the previous output,
        // which is what keeps the filter stable.
        const double high = (input - (damping + slope) * first - second) / (1 + slope * (slope + damping));
        const double band = slope * high + first;
        const double low = slope * band + second;
        first = slope * high + band;
        second = slope * band + low;
        // Unscaled, the band output peaks at the resonance itself. The root tames that: a
        // resonance of 16 gives a peak gain of 4.
        return {low, band * std::sqrt(damping), high};
    }

private:
    double damping;
    double slope = 0;
    double first = 0;
    double second = 0;
};

class Oscillator {
public:
    Oscillator(Wave wave, unsigned seed) : wave(wave), noise(seed) {}

    double Next(double hz) {
        const double step = hz / kSampleRate;
        phase += step;
        phase -= std::floor(phase);
        switch (wave) {
            case Wave::Sine: return std::sin(2 * kPi * phase);
            case Wave::Triangle: return 4 * std::abs(std::fmod(phase + 0.75, 1) - 0.5) - 1;
            // Two saws half a cycle apart cancel each other's ramps and leave -1 in the first half
            // and 1 in the second, with both jumps already rounded.
            case Wave::Square: return Saw(phase, step) - Saw(std::fmod(phase + 0.5, 1), step);
            case Wave::Saw: return Saw(phase, step);
            case Wave::Noise: return 2.0 * static_cast<double>(noise()) / std::mt19937::max() - 1;
        }
        return 0;
    }

private:
    /// The jump is rounded over a sample either side, or it would alias into a harsh whine.
    static double Saw(double at, double step) {
        const double ramp = 2 * at - 1;
        if (at < step) return ramp + std::pow(1 - at / step, 2);
        if (at > 1 - step) return ramp - std::pow(1 + (at - 1) / step, 2);
        return ramp;
    }

    Wave wave;
    std::mt19937 noise;
    double phase = 0;
};

double Envelope(const Layer& layer, double time, double held) {
    const double falling = std::exp(-kSixtyDecibels * std::max(0.0, time - layer.attack) / layer.decay);
    const double level = time < layer.attack ? time / layer.attack : std::lerp(layer.sustain, 1.0, falling);
    if (layer.sustain == 0 || time <= held) return level;
    return level * std::exp(-kSixtyDecibels * (time - held) / layer.release);
}

double PitchFactor(const Layer& layer, double time) {
    if (layer.bend == 0 && layer.vibrato == 0) return 1;
    // Squared below, so the slide starts fast and eases in: a bend of 12 is down to 3 semitones at
    // half of bendTime.
    const double left = std::max(0.0, 1 - time / layer.bendTime);
    const double wobble = layer.vibrato * std::sin(2 * kPi * layer.vibratoHz * time);
    return std::exp2((layer.bend * left * left + wobble) / 12);
}

void AddLayer(const Layer& layer, int key, double held, unsigned seed, Samples& out) {
    // Key 69 is 440 Hz, so key 60 gives about 261.6 Hz at ratio 1.
    const double baseHz = layer.hz > 0 ? layer.hz : layer.ratio * 440 * std::exp2((key - 69) / 12.0);
    if (baseHz > kHighestHz) return;
    // Both lengths end where the envelope has fallen by 60 dB, so the cut is hardly heard. The
    // buffer only grows, as an earlier layer may be longer.
    const size_t frames = ToFrames(layer.sustain > 0 ? held + layer.release : layer.attack + layer.decay);
    out.resize(std::max(out.size(), frames));

    Oscillator oscillator(layer.wave, seed);
    Filter lowpass(layer.lowpass, kFlatResonance);
    Filter highpass(layer.highpass, kFlatResonance);
    Filter resonator(baseHz, std::max(layer.resonance, kFlatResonance));
    for (size_t i = 0; i < frames; ++i) {
        const double time = ToSeconds(i);
        const double hz = baseHz * PitchFactor(layer, time);
        double value = oscillator.Next(hz);
        if (layer.resonance > 0) {
            resonator.Tune(hz);
            value = resonator.Run(value).band;
        }
        if (layer.lowpass > 0) value = lowpass.Run(value).low;
        if (layer.highpass > 0) value = highpass.Run(value).high;
        out[i] += static_cast<float>(value * layer.gain * Envelope(layer, time, held));
    }
}

}  // namespace

Samples PlayNote(const Instrument& instrument, int key, double seconds) {
    Samples out;
    unsigned seed = key;
    for (const Layer& layer : instrument) AddLayer(layer, key, seconds, ++seed, out);
    return out;
}

}  // namespace cog::synth
