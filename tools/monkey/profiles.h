/// The profiles that the monkey starts from: what the save store holds before the game's first frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cog {

enum class Profile {
    /// Nothing saved: the first run, which opens on the board's lesson.
    New,
    /// Eight chapters reached, every lesson done, some gear worn, two heroes and three soldiers levelled.
    Mid,
    /// The fourth chapter, every lesson done, nothing owned, and more coins, gems, keys and blueprints than
    /// anything costs.
    Rich,
};

std::optional<Profile> ProfileNamed(std::string_view name);
std::string_view NameOf(Profile profile);

/// Save keys and the JSON that each holds, in the order to write them.
std::vector<std::pair<std::string, std::string>> ProfileSaves(Profile profile);

}  // namespace cog
