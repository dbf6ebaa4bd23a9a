/// Pictures that the game expects to show soon. A renderer that makes new steps ahead, as a window's does,
/// has them rasterised on its own threads before a frame first shows them, so that the frame does not stall
/// for them; other renderers pass them over and draw as ever.
#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace cog::Prefetch {

struct Request {
    Sprite sprite;
    /// Its size on the 1080-wide screen, as a multiple of its own.
    float scale = 1;
};

/// Only the latest requests are kept for a renderer that takes them.
constexpr std::size_t kKept = 64;

/// The whole picture, to be shown at about `scale` times its own size on the 1080-wide screen.
void Picture(Sprite sprite, float scale = 1);
/// What was asked for since the last call, oldest first.
std::vector<Request> Take();

}  // namespace cog::Prefetch
