/// The named states of assets/animations/<name>.json, each a clip of keyed tracks. ARCHITECTURE.md has the
/// format.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/tween/ease.h"

namespace cog {

enum class Property { X, Y, Angle, Scale, ScaleX, ScaleY, Alpha, Color, Sprite, Active };

/// One property of one node or bone.
struct Channel {
    bool operator==(const Channel&) const = default;

    /// A path from the animator's node, or a bone's name.
    std::string target;
    bool isBone = false;
    Property property = Property::X;
};

/// A number is kept in the colour's first channel, so that one blend serves both.
struct KeyValue {
    float Number() const { return color.r; }

    Color color;
    Sprite sprite;
};

struct Track {
    struct Key {
        float time = 0;
        KeyValue value;
        /// Leads into this key; none holds the previous value until it.
        std::optional<Ease> ease;
    };

    KeyValue Sample(float time) const;

    std::vector<Key> keys;
};

struct Clip {
    /// Null for a channel that this clip does not key.
    const Track* TrackOf(std::size_t channel) const {
        return channel < tracks.size() && !tracks[channel].keys.empty() ? &tracks[channel] : nullptr;
    }

    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;
    std::vector<Track> tracks;
};

/// A cheap handle; each file is read once.
class AnimationSet {
public:
    struct Data {
        std::string name;
        std::string defaultState;
        std::map<std::string, std::string, std::less<>> triggers;
        std::map<std::string, Clip, std::less<>> states;
        std::vector<Channel> channels;
    };

    /// Throws DataError.
    static AnimationSet Named(std::string_view name);

    explicit operator bool() const { return data_ != nullptr; }
    const Data* operator->() const { return data_; }
    std::string_view Name() const { return data_ ? std::string_view(data_->name) : ""; }
    /// Null when there is no such state.
    const Clip* Find(std::string_view state) const;

private:
    const Data* data_ = nullptr;
};

}  // namespace cog
