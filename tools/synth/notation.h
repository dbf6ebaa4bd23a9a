/// The note notation of recipes: steps of equal length, separated by spaces.
///
///   C4 F#5 Bb3   a note          C4+E4+G4   a chord         x   a drum hit (middle C)
///   -            hold the last   .          a rest          a trailing ! is loud, a trailing ? soft
#pragma once

#include <string>
#include <vector>

namespace cog::synth {

struct Note {
    double start = 0;
    double seconds = 0;
    int key = 0;  ///< Semitones; middle C is 60.
    double strength = 1;
};

/// Reads a run of steps of `stepSeconds` each. Throws on a step it does not understand.
std::vector<Note> ParseSteps(const std::string& text, double stepSeconds);

/// Reads bars separated by '|', each shared evenly by its steps, and repeats them to fill `barCount` bars.
std::vector<Note> ParseBars(const std::string& text, double barSeconds, int barCount);

}  // namespace cog::synth
