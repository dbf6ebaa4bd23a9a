/*
 * Turns an animation file into clips and samples their tracks. Tracks are indexed by one channel
 * list that the whole set shares. ReadSet copies the extended set first, lays its own default,
 * triggers and states over it, and checks the state names last. Errors are wrapped on the way up,
 * so that a bad key is reported with its file, state and track.
 */
#include "engine/animation/animation_set.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"

namespace cog {
namespace {

// In the order of Property, because ReadChannel casts the index found here straight to the enum.
constexpr std::array kProperties{"x",      "y",     "angle", "scale",  "scaleX",
                                 "scaleY", "alpha", "color", "sprite", "active"};
constexpr std::array kEaseNames{"smooth", "linear", "in", "out", "back", "step"};
// Parallel to kEaseNames. "step" has no curve, which makes Sample hold the previous value. Index
// 0, "smooth", also serves a key that names no ease.
constexpr std::optional<Ease> kEases[] = {Ease::InOutSine, Ease::Linear,  Ease::InQuad,
                                          Ease::OutQuad,   Ease::OutBack, std::nullopt};

Channel ReadChannel(const std::string& text) {
    // Splits at the last dot, so a target may hold dots itself. "@arm.angle" gives the bone "arm",
    // and ".alpha" gives an empty target, which is the animator's own node.
    const std::size_t dot = text.rfind('.');
    if (dot == std::string::npos) throw DataError(fmt::format("track \"{}\" names no property", text));
    const bool isBone = text.starts_with('@');
    const auto property = static_cast<Property>(codec::ReadEnum(text.substr(dot + 1), kProperties));
    return {text.substr(isBone, dot - isBone), isBone, property};
}

Track::Key ReadKey(const Json& json, Property property) {
    Track::Key key;
    FromJson(json.at(0), key.time);
    key.ease = kEases[json.size() > 2 ? codec::ReadEnum(codec::TextOf(json[2]), kEaseNames) : 0];
    if (property == Property::Color) {
        FromJson(json.at(1), key.value.color);
    } else if (property == Property::Sprite) {
        FromJson(json.at(1), key.value.sprite);
    } else if (property == Property::Active) {
        if (!json.at(1).is_boolean()) throw DataError("expected true or false");
        // Stored as 1 or 0 without an ease, so that Sample switches at the key's time and yields
        // no fraction.
        key.value.color.r = json[1].get<bool>() ? 1 : 0;
        key.ease.reset();
    } else {
        FromJson(json.at(1), key.value.color.r);
    }
    return key;
}

Clip ReadClip(const std::string& name, const Json& json, std::vector<Channel>& channels) {
    Clip clip{name, json.at("length").get<float>(), json.value("loop", false), json.value("next", "")};
    const Json tracks = json.value("tracks", Json::object());
    for (const auto& [text, keys] : tracks.items()) {
        const Channel channel = ReadChannel(text);
        // A channel not met before is appended and takes the next index, so one index means the
        // same channel in each clip of the set.
        const auto index = static_cast<std::size_t>(std::ranges::find(channels, channel) - channels.begin());
        if (index == channels.size()) channels.push_back(channel);
        // States read later may add channels, which leaves this clip with fewer tracks than the
        // set has channels. TrackOf takes an index past the end as not keyed.
        clip.tracks.resize(channels.size());
        try {
            for (const Json& key : keys) clip.tracks[index].keys.push_back(ReadKey(key, channel.property));
        } catch (const std::exception& error) {
            throw DataError(fmt::format("{}: {}", text, error.what()));
        }
    }
    return clip;
}

void ReadSet(const Json& json, AnimationSet::Data& set) {
    // Must come first: inherited clips keep their channel indices only because new channels are
    // appended after the copied ones. A state of the same name is then replaced whole.
    if (json.contains("extends")) set = *AnimationSet::Named(codec::TextOf(json["extends"])).operator->();
    set.defaultState = json.value("default", set.defaultState);
    const Json triggers = json.value("triggers", Json::object());
    for (const auto& [trigger, state] : triggers.items()) set.triggers[trigger] = codec::TextOf(state);
    const Json states = json.value("states", Json::object());
    for (const auto& [name, state] : states.items()) {
        try {
            set.states[name] = ReadClip(name, state, set.channels);
        } catch (const std::exception& error) {
            throw DataError(fmt::format("{}: {}", name, error.what()));
        }
    }

    // Runs after the states are read, since a name may refer to a later or an inherited state. An
    // empty name passes.
    const auto check = [&](const std::string& state) {
        if (!state.empty() && !set.states.contains(state))
            throw DataError(fmt::format("there is no state \"{}\"", state));
    };
    check(set.defaultState);
    for (const auto& entry : set.triggers) check(entry.second);
    for (const auto& entry : set.states) check(entry.second.next);
}

}  // namespace

KeyValue Track::Sample(float time) const {
    // Needs at least one key, which TrackOf ensures, and keys in rising time. The key found is
    // later than `time` and the one before it is not, so the division below has a positive
    // divisor: with keys at 0 and 2, time 0.5 gives 0.25 before easing.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || !next->ease) return last.value;
    const float share = Eased(*next->ease, (time - last.time) / (next->time - last.time));
    // Sprites cannot be mixed, so the last key's sprite stays until the next key's time.
    return {Mix(last.value.color, next->value.color, share), last.value.sprite};
}

AnimationSet AnimationSet::Named(std::string_view name) {
    static std::map<std::string, Data, std::less<>> loaded;
    auto found = loaded.find(name);
    // A set is stored only after it was read without an error, so a failed name is read again on
    // the next request.
    if (found == loaded.end()) {
        const std::string file = fmt::format("animations/{}.json", name);
        const Json json = Assets::ReadJson(file);
        Data data;
        try {
            ReadSet(json, data);
        } catch (const std::exception& error) {
            throw DataError(fmt::format("{}: {}", file, error.what()));
        }
        data.name = name;
        found = loaded.emplace(name, std::move(data)).first;
    }
    AnimationSet set;
    // Elements of a std::map do not move, so this pointer stays valid while further sets are
    // loaded.
    set.data_ = &found->second;
    return set;
}

const Clip* AnimationSet::Find(std::string_view state) const {
    if (!data_) return nullptr;
    const auto found = data_->states.find(state);
    return found == data_->states.end() ? nullptr : &found->second;
}

}  // namespace cog
