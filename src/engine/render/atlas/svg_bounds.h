/// What the shapes of a picture's part can cover, worked out from their geometry without drawing them, so
/// that the part can be rasterised only there.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace cog {

/// A box in the picture's own units that holds everything that `markup` draws, with room for strokes as wide
/// as the widest that it or `rootTag`, the document's opening tag, names, joined as sharply as any miter
/// allows. None when it holds an element, a path, a transform or a length that is not understood.
std::optional<Rect> ShapeBounds(std::string_view markup, std::string_view rootTag);

}  // namespace cog
