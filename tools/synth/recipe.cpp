/*
 * Reads JSON into a Recipe whose notes have absolute start times. RecipeReader first loads the
 * instruments in the folder, then treats the recipe as music if it has a "form" and as a sound
 * effect if not. Effects parse their notes track by track; music assembles each voice's notes from
 * the sections the form lists. Mistakes throw, either here or in the JSON library, so no half-read
 * recipe is returned.
 */
#include "synth/recipe.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace cog::synth {
namespace {

using Json = nlohmann::json;
using Path = std::filesystem::path;

const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                            {"triangle", Wave::Triangle},
                                            {"square", Wave::Square},
                                            {"saw", Wave::Saw},
                                            {"noise", Wave::Noise}};

// ReadLayer sets fields through these member pointers. A new number in Layer can be used in
// recipes only once it is listed here.
const std::map<std::string, double Layer::*> kLayerNumbers = {
    {"gain", &Layer::gain},         {"ratio", &Layer::ratio},         {"hz", &Layer::hz},
    {"attack", &Layer::attack},     {"decay", &Layer::decay},         {"sustain", &Layer::sustain},
    {"release", &Layer::release},   {"bend", &Layer::bend},           {"bendTime", &Layer::bendTime},
    {"vibrato", &Layer::vibrato},   {"vibratoHz", &Layer::vibratoHz}, {"lowpass", &Layer::lowpass},
    {"highpass", &Layer::highpass}, {"resonance", &Layer::resonance}};

// Returns a reference into the map, const if the map is. ReadMusic relies on that to add notes to
// the stored track.
template <class Map>
auto& Find(Map& map, const std::string& name, const char* kind) {
    const auto found = map.find(name);
    if (found == map.end()) throw std::runtime_error("unknown " + std::string(kind) + " \"" + name + "\"");
    return found->second;
}

// Without this a misspelt optional field would go unnoticed, as json.value would quietly supply
// the default.
void AllowOnly(const Json& object, std::initializer_list<std::string_view> names) {
    for (const auto& [name, value] : object.items()) {
        if (std::ranges::count(names, name) == 0) throw std::runtime_error("unknown field \"" + name + "\"");
    }
}

Json ReadJson(const Path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return Json::parse(stream);
}

// Fields the JSON leaves out keep the defaults of Layer.
Layer ReadLayer(const Json& json) {
    Layer layer;
    for (const auto& [name, value] : json.items()) {
        if (name == "wave") {
            layer.wave = Find(kWaves, value, "wave");
        } else {
            layer.*Find(kLayerNumbers, name, "layer field") = value;
        }
    }
    return layer;
}

class RecipeReader {
public:
    explicit RecipeReader(const Path& instrumentFolder) {
        for (const auto& entry : std::filesystem::directory_iterator(instrumentFolder)) {
            // Each file maps instrument names to lists of layers. On a duplicate name merge keeps
            // the entry already there, and the order of directory entries is unspecified, so names
            // must be unique across files.
            if (entry.path().extension() == ".json") instruments.merge(ReadJson(entry).get<Json::object_t>());
        }
    }

    Recipe Read(const Json& json) const {
        Recipe recipe = json.contains("form") ? ReadMusic(json) : ReadEffect(json);
        recipe.loudness = json.at("loudness");
        recipe.reverb = json.value("reverb", 0.0);
        return recipe;
    }

private:
    Track ReadTrack(const Json& json) const {
        const Json& named = json.at("instrument");
        Track track;
        // The instrument is either the name of a shared one or a list of layers written out in
        // place.
        for (const Json& layer : named.is_string() ? Find(instruments, named, "instrument") : named) {
            track.instrument.push_back(ReadLayer(layer));
        }
        track.gain = json.value("gain", 1.0);
        track.pan = json.value("pan", 0.0);
        return track;
    }

    Recipe ReadEffect(const Json& json) const {
        AllowOnly(json, {"about", "loudness", "reverb", "step", "tracks"});
        Recipe recipe;
        for (const Json& entry : json.at("tracks")) {
            AllowOnly(entry, {"instrument", "gain", "pan", "notes"});
            Track& track = recipe.tracks.emplace_back(ReadTrack(entry));
            track.notes = ParseSteps(entry.at("notes"), json.at("step"));
        }
        return recipe;
    }

    Recipe ReadMusic(const Json& json) const {
        AllowOnly(json, {"about", "loudness", "reverb", "tempo", "beatsPerBar", "barsPerSection", "voices",
                         "sections", "form"});
        std::map<std::string, Track> voices;
        for (const auto& [name, entry] : json.at("voices").items()) {
            AllowOnly(entry, {"instrument", "gain", "pan"});
            voices[name] = ReadTrack(entry);
        }
        // Four beats at tempo 120 make a bar of 2 s.
        const double barSeconds = json.at("beatsPerBar").get<double>() * 60 / json.at("tempo").get<double>();
        const int bars = json.at("barsPerSection");
        Recipe recipe;
        for (const std::string section : json.at("form")) {
            for (const auto& [voice, text] : SectionLines(json.at("sections"), section)) {
                for (Note note : ParseLine(section + "/" + voice, text, barSeconds, bars)) {
                    // During the loop loopSeconds is the start of the current section, and
                    // afterwards the total. With 8 bars of 2 s, the second section starts at 16
                    // and two sections end at 32.
                    note.start += recipe.loopSeconds;
                    Find(voices, voice, "voice").notes.push_back(note);
                }
            }
            recipe.loopSeconds += bars * barSeconds;
        }
        for (auto& [name, track] : voices) recipe.tracks.push_back(std::move(track));
        return recipe;
    }

    /// A section's own lines, and for the other voices those of the section it is "like".
    static Json::object_t SectionLines(const Json& sections, const std::string& name) {
        // A copy, because extract below removes an entry and the section may occur in the form
        // again.
        Json::object_t lines = sections.at(name);
        if (const auto like = lines.extract("like"))
            lines.merge(sections.at(like.mapped()).get<Json::object_t>());
        return lines;
    }

    static std::vector<Note> ParseLine(const std::string& where, const Json& rows, double barSeconds,
                                       int bars) {
        std::string text;
        // The added "|" keeps the last bar of a row apart from the first of the next: "a|b" and
        // "c" give three bars. If a row already ends in one, Split drops the empty piece.
        for (const std::string row : rows) text += row + "|";  // A lone string iterates as one row.
        try {
            return ParseBars(text, barSeconds, bars);
        } catch (const std::runtime_error& error) {
            // Puts section and voice in front, since ParseBars knows only the text.
            throw std::runtime_error(where + ": " + error.what());
        }
    }

    Json::object_t instruments;
};

}  // namespace

Recipe LoadRecipe(const Path& file) {
    // For "sounds/hit.json" the instruments come from "sounds/instruments".
    return RecipeReader(file.parent_path() / "instruments").Read(ReadJson(file));
}

}  // namespace cog::synth
