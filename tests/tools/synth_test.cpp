/*
 * Checks the step notation and the rendering of the synthesizer by parsing short texts, and by
 * measuring rendered samples instead of comparing them with stored sound.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "synth/mixdown.h"

namespace cog::synth {
namespace {

std::string Describe(const std::vector<Note>& notes) {
    std::ostringstream text;
    for (const Note& note : notes) text << note.key << '@' << note.start << '+' << note.seconds << ' ';
    return text.str();
}

Recipe OneNote(const char* notes, double loudness) {
    return {.tracks = {{.instrument = {Layer{.decay = 2}}, .notes = ParseSteps(notes, 0.25)}},
            .loudness = loudness};
}

TEST(SynthTest, BarsAreSharedByTheirStepsAndRepeatToFill) {
    // A bar lasts 4 seconds. The first has four steps of 1 second, the second two of 2 seconds.
    // The chord starts at 2 and is held through both dashes to 6, hence `+4`.
    EXPECT_EQ(Describe(ParseBars("C4 . F#4+Bb4 - | - x!", 4, 2)), "60@0+1 66@2+4 70@2+4 60@6+2 ");
    EXPECT_EQ(Describe(ParseBars("A4? .", 2, 2)), "69@0+1 69@2+1 ");
    // Three bars are refused because they cannot repeat evenly to fill four.
    for (const char* bad : {"H4", "C", "C#", "Cx4", "!", "C4 | | C4 | C4", "C4 | C4 | C4", ""}) {
        EXPECT_THROW(ParseBars(bad, 1, 4), std::runtime_error) << bad;
    }
}

TEST(SynthTest, ANoteIsInTuneAndAsLoudAsAsked) {
    const Stereo sound = Render(OneNote("A4", -20));
    int cycles = 0;
    // A falling zero crossing comes once per cycle, so the count over one second is the frequency.
    for (int i = 1; i < kSampleRate; ++i) cycles += sound.left[i - 1] > 0 && sound.left[i] <= 0;
    EXPECT_EQ(cycles, 440);
    EXPECT_NEAR(Measure(sound).loudness, -20, 0.01);
}

TEST(SynthTest, ALoopRingsOnIntoItsOwnStart) {
    // The note starts at 0.75 seconds and the loop ends at 1, so its tail must sound in the first
    // samples.
    Recipe recipe = OneNote(". . . A4", -20);
    recipe.loopSeconds = 1;
    const Stereo sound = Render(recipe);
    EXPECT_EQ(sound.Frames(), ToFrames(1));
    EXPECT_GT(*std::max_element(sound.left.begin(), sound.left.begin() + 200), 0.03f);
}

TEST(SynthTest, SilenceAndClippingAreRefused) {
    EXPECT_THROW(Render(OneNote(".", -20)), std::runtime_error);
    EXPECT_THROW(Render(OneNote("A4", -2)), std::runtime_error);
}

}  // namespace
}  // namespace cog::synth
