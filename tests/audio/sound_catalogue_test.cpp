/*
 * Checks the game's sound files against the catalogue that names them. CatalogueClips reads the
 * names out of the JSON assets and Recipes lists the files themselves; the tests hold one against
 * the other, compare the decoded recipes pair by pair, and examine the ends of the music. The
 * asset reader throws on a missing file, so a lost catalogue fails the test instead of reading as
 * empty.
 */
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "audio/sound_analysis.h"
#include "engine/assets/assets.h"
#include "support/engine_test.h"

namespace cog::sound {
namespace {

/// A clip played a whole tone higher, which a player takes for the same sound.
constexpr double kWholeTone = 1.122462;
constexpr float kShortestMusic = 45;
constexpr const char* kPlayerTemplate = "templates/core/sound_player.json";
constexpr const char* kBattleScene = "scenes/SigmaScene.json";

nlohmann::json ReadAsset(std::string_view path) {
    const auto file = Assets::Locate(path);
    if (!file) throw std::runtime_error(fmt::format("no asset {}", path));
    std::ifstream stream(*file);
    return nlohmann::json::parse(stream);
}

/// Each clip that the sound player's catalogue names, with the field that names it; the battle scene's
/// player brings music of its own.
std::multimap<std::string, std::string> CatalogueClips() {
    // A multimap keeps a clip once for each field that names it, which lets the first test find
    // clips used twice.
    std::multimap<std::string, std::string> clips;
    const nlohmann::json player = ReadAsset(kPlayerTemplate);
    for (const auto& [field, value] : player["ManagerAudio"]["soundData"].items()) {
        if (value.is_string()) clips.emplace(value.get<std::string>(), field);
        // Looping over a plain JSON value visits that value itself, so a string would be entered a
        // second time. The empty array takes the place of whatever is not a list.
        for (const auto& listed : value.is_array() ? value : nlohmann::json::array()) {
            clips.emplace(listed.get<std::string>(), field);
        }
    }
    const nlohmann::json battle = ReadAsset(kBattleScene);
    for (const auto& node : battle) {
        if (node.value("template", "") != "core/sound_player") continue;
        clips.emplace(node["ManagerAudio"]["soundData"]["MusicBg"].get<std::string>(),
                      "MusicBg of the battle");
    }
    return clips;
}

std::vector<std::string> Recipes() {
    std::vector<std::string> names = Assets::List("audio", ".json");
    // The files under `instruments/` are left out, so the catalogue need not name them and they
    // are not compared as sounds.
    std::erase_if(names, [](const std::string& name) { return name.starts_with("instruments/"); });
    return names;
}

Stereo Read(const std::string& name) { return ToStereo(AudioClip::Named(name).ReadWaveform()); }

class SoundCatalogueTest : public EngineTest {};

TEST_F(SoundCatalogueTest, EverySoundOfTheGameHasARecipeOfItsOwn) {
    const auto clips = CatalogueClips();
    // With a nearly empty catalogue the loop below would pass after checking next to nothing.
    ASSERT_GE(clips.size(), 30U);
    for (const auto& [clip, field] : clips) {
        EXPECT_EQ(clips.count(clip), 1U) << clip << " serves more than one sound, " << field << " among them";
        EXPECT_NO_THROW(AudioClip::Named(clip)) << field;
    }
    for (const std::string& recipe : Recipes())
        EXPECT_TRUE(clips.contains(recipe)) << recipe << " is never played";
}

TEST_F(SoundCatalogueTest, NoTwoSoundsAreAlike) {
    const Stereo sample = Read("merge");
    const Fingerprint original = Analyse(sample);
    Stereo quieter = sample;
    for (float& value : quieter) value *= 0.5f;
    // Halving the samples lowers every slice and band by the same 6 dB. The fingerprint is
    // relative to its own loudest slice and strongest band, so it should hardly move.
    EXPECT_LT(Compare(original, Analyse(quieter)).total, 0.05) << "the measure hears loudness";
    const Difference transposed = Compare(original, Analyse(Resample(sample, kWholeTone)));
    // In theory the copy is 2 semitones higher and 1.12 times shorter, which gives 0.5 and 0.28,
    // or about 0.58 together. The rest up to 1 is room for the change of colour.
    EXPECT_LT(transposed.total, 1) << "the measure misses a transposed copy: length x"
                                   << transposed.lengthRatio << ", " << transposed.semitones << " semitones, "
                                   << transposed.decibels << " dB";

    std::vector<std::pair<std::string, Fingerprint>> prints;
    for (const std::string& name : Recipes()) prints.emplace_back(name, Analyse(Read(name)));
    std::vector<std::tuple<double, std::string, std::string, Difference>> pairs;
    for (size_t a = 0; a < prints.size(); ++a) {
        // Starting after `a` takes each pair once and no recipe against itself: 10 recipes make 45
        // pairs.
        for (size_t b = a + 1; b < prints.size(); ++b) {
            const Difference difference = Compare(prints[a].second, prints[b].second);
            pairs.emplace_back(difference.total, prints[a].first, prints[b].first, difference);
        }
    }
    // Sorts by the total alone, as Difference has no order to compare by.
    std::ranges::sort(pairs, {}, [](const auto& pair) { return std::get<0>(pair); });
    // The closest pairs are printed even when the test passes, to show how near they come to the
    // limit of 1.
    for (size_t i = 0; i < std::min<size_t>(8, pairs.size()); ++i) {
        const auto& [total, a, b, difference] = pairs[i];
        std::printf("%.2f  %s ~ %s (length x%.2f, %.1f semitones, %.1f dB)\n", total, a.c_str(), b.c_str(),
                    difference.lengthRatio, difference.semitones, difference.decibels);
    }
    for (const auto& [total, a, b, difference] : pairs) EXPECT_GT(total, 1) << a << " sounds like " << b;
}

TEST_F(SoundCatalogueTest, MusicIsLongAndLoopsWithoutASeam) {
    for (const auto& [clip, field] : CatalogueClips()) {
        // The prefix also matches the label given to the battle scene's own music.
        if (!field.starts_with("MusicBg")) continue;
        EXPECT_GE(AudioClip::Named(clip).Length(), kShortestMusic) << clip;
        const Stereo music = Read(clip);
        for (size_t ear = 0; ear < 2; ++ear) {
            std::vector<float> steps;
            // The ears alternate, so the previous sample of the same ear is two places back.
            for (size_t i = ear + 2; i < music.size(); i += 2)
                steps.push_back(std::abs(music[i] - music[i - 2]));
            // Puts in place the step that about 99 in 100 steps do not exceed: of 1000, the one at
            // index 990. The jump from the last sample back to the first may be no larger, so the
            // restart is no rougher than the music itself.
            std::ranges::nth_element(steps, steps.begin() + steps.size() * 99 / 100);
            const float seam = std::abs(music[ear] - music[music.size() - 2 + ear]);
            EXPECT_LE(seam, steps[steps.size() * 99 / 100]) << clip << " jumps where it starts again";
        }
    }
}

}  // namespace
}  // namespace cog::sound
