/// Pictures that the game expects to show soon. A renderer that makes new steps ahead, as a window's does,
/// has them rasterised on its own threads before a frame first shows them, so that the frame does not stall
/// for them; other renderers pass them over and draw as ever.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace cog::Prefetch {

constexpr int kWholePicture = -1;

struct Request {
    Sprite sprite;
    /// Its size as a multiple of its own, across and down: on the 1080-wide screen, or in the world's units
    /// for a picture in the world, which the renderer turns into pixels as its camera shows them.
    Vec2 stretch{1, 1};
    bool inWorld = false;
    /// One of the picture's parts, or the whole picture.
    int part = kWholePicture;
};

/// Only the latest requests are kept for a renderer that takes them: enough for a few figures' parts.
constexpr std::size_t kKept = 256;

/// The whole picture, to be shown at about `scale` times its own size on the 1080-wide screen.
void Picture(Sprite sprite, float scale = 1);
/// The whole picture, `stretch` times its own size on the 1080-wide screen, across and down.
void OnScreen(Sprite sprite, Vec2 stretch);
/// The whole picture or one of its parts, `stretch` times its own size in the world's units, as a node's
/// transform gives it: a canvas's pictures are in the world too.
void InWorld(Sprite sprite, Vec2 stretch, int part = kWholePicture);
/// What was asked for since the last call, oldest first.
std::vector<Request> Take();

/// A text's letters, drawn plain and with each outline, at a font size that is `stretch` across and down:
/// pixels of the 1080-wide screen, or the world's units for a text in the world.
struct Letters {
    std::u32string characters;
    Vec2 stretch{1, 1};
    bool inWorld = false;
    std::vector<float> outlines;
};

void Text(Letters letters);
/// The letters asked for since the last call, oldest first.
std::vector<Letters> TakeLetters();

}  // namespace cog::Prefetch
