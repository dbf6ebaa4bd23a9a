/// What a player can read and press right now, for tools and tests.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace cog {

struct UiItem {
    /// Without tags. A control's is that of its first visible text, or empty.
    std::string text;
    Ref<Node> node;
    /// In the world.
    Rect rect;
    /// The text is too large for its box.
    bool overflows = false;
};

/// Leaves out what is hidden, empty, transparent, off the screen or wholly clipped.
std::vector<UiItem> VisibleTexts();
/// The nodes that a tap on their middle would reach.
std::vector<UiItem> ReachableControls();

}  // namespace cog
