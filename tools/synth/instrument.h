/// An instrument is a stack of layers: each an oscillator, a filter and an envelope.
#pragma once

#include <vector>

#include "synth/samples.h"

namespace cog::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// Times are in seconds and pitch changes in semitones. Zero turns a feature off.
struct Layer {
    Wave wave = Wave::Sine;
    double gain = 1;
    double ratio = 1;  ///< Of the note's frequency.
    double hz = 0;     ///< A frequency that ignores the note.

    double attack = 0.001;
    double decay = 0.3;  ///< Time to fall 60 dB towards `sustain`.
    double sustain = 0;  ///< Above 0 the layer sounds while the note is held; else it rings out.
    double release = 0.1;

    double bend = 0;  ///< The pitch starts this far from the note and slides to it.
    double bendTime = 0.1;
    double vibrato = 0;
    double vibratoHz = 5.5;

    double lowpass = 0;
    double highpass = 0;
    double resonance = 0;  ///< Rings at the layer's frequency, more narrowly the higher this is.
};

using Instrument = std::vector<Layer>;

/// Plays one note held for `seconds`. The same arguments always give the same samples.
Samples PlayNote(const Instrument& instrument, int key, double seconds);

}  // namespace cog::synth
