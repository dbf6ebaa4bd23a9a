/// A recipe says what is played on which instrument; assets/audio/README.md gives the file format.
#pragma once

#include <filesystem>
#include <vector>

#include "synth/instrument.h"
#include "synth/notation.h"

namespace cog::synth {

struct Track {
    Instrument instrument;
    double gain = 1;
    double pan = 0;  ///< -1 is left, 1 right.
    std::vector<Note> notes;
};

struct Recipe {
    std::vector<Track> tracks;
    double loopSeconds = 0;  ///< Above 0 for music.
    double loudness = 0;     ///< What `Levels::loudness` is brought to.
    double reverb = 0;
};

/// Reads a recipe and the instruments it names, from the folder "instruments" beside it. Throws on any
/// mistake, an unknown field included.
Recipe LoadRecipe(const std::filesystem::path& file);

}  // namespace cog::synth
