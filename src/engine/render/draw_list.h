/// What drawables draw into. Coordinates are a node's own, and `place` takes them to the world.
#pragma once

#include <span>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace cog {

class TextLayout;

struct Paint {
    Color color;
    bool grey = false;
    bool additive = false;
};

struct SpriteCorner {
    Vec2 position;
    /// A fraction of the picture, from the bottom left.
    Vec2 uv;
};

class DrawList {
public:
    /// Stretches the `part` of the picture (fractions, from the bottom left) over `rect`. No sprite draws a
    /// plain colour.
    void DrawSprite(Sprite sprite, const Affine& place, const Rect& rect, const Paint& paint,
                    const Rect& part = {{0, 0}, {1, 1}});
    /// Nine-sliced; a pixel of border is `borderScale` long in `rect`'s units, less where the borders would
    /// overlap.
    void DrawSliced(Sprite sprite, const Affine& place, const Rect& rect, const Paint& paint,
                    float borderScale = 1);
    /// A convex fan cut from a picture whose whole would cover `rect`.
    void DrawFan(Sprite sprite, const Affine& place, const Rect& rect, const Paint& paint,
                 std::span<const SpriteCorner> corners);
    void DrawText(const TextLayout& text, const Affine& place, Color color);

    /// Clips to a world rectangle, within the clips already pushed.
    void PushClip(const Rect& world);
    void PopClip();

    /// Multiplies the alpha of everything drawn.
    float opacity = 1;
};

}  // namespace cog
