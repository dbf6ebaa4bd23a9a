/// Turns a recipe into finished sound: notes, room, level, and for music a loop without a seam.
#pragma once

#include "synth/recipe.h"
#include "synth/samples.h"

namespace cog::synth {

/// In decibels below full scale.
struct Levels {
    double peak = 0;
    double loudness = 0;  ///< The mean power of the loudest tenth of a second.
};

Levels Measure(const Stereo& sound);

/// Throws when the recipe is silent, or would clip at the loudness it asks for.
Stereo Render(const Recipe& recipe);

}  // namespace cog::synth
