/// Something drawn in its node's rectangle, which can catch touches.
#pragma once

#include "engine/render/drawable.h"

namespace cog {

class Graphic : public Drawable {
public:
    void Describe(Fields& fields) override { fields("color", color)("rayTarget", rayTarget)("reach", reach); }

    bool Covers(Vec2 world) const {
        const Rect rect = node().LocalRect();
        if (node().WorldRect().IsEmpty()) return false;
        return Rect{rect.min - reach, rect.max + reach}.Contains(node().World().Inverse().Apply(world));
    }

    /// Whether touches stop here. A control switches it on for its own node.
    bool rayTarget = false;
    /// How far beyond its rectangle it catches them.
    float reach = 0;
};

/// Asks ahead for what the images and texts under `root` show, at the sizes that their nodes give them now,
/// leaving out what is switched off below it: for a popup or a banner a moment before it opens, so that its
/// first frame need not rasterise its pictures and letters.
void WarmGraphics(const Node& root);

/// Draws nothing, and catches touches.
class TouchCatcher final : public Graphic {
public:
    TouchCatcher() { rayTarget = true; }
    void Draw(DrawList&) override {}
};

}  // namespace cog
