/// What the save groups share in handling their lists and checking their ids.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "engine/base/json.h"
#include "game/data/ids.h"

namespace cog::stored {

/// Never shortens.
template <class T>
void Pad(std::vector<T>& list, std::size_t size, const T& value = T{}) {
    if (list.size() < size) list.resize(size, value);
}

/// Both ends included. Throws DataError.
inline void RequireWithin(std::string_view what, int value, std::ptrdiff_t first, std::ptrdiff_t last) {
    if (value < first || value > last) throw DataError(fmt::format("there is no {} {}", what, value));
}

inline bool AnyClaimable(const std::vector<int>& flags) {
    return std::ranges::find(flags, ClaimFlag::kClaimable) != flags.end();
}

}  // namespace cog::stored
