/// Ribbons: a line through given points, and the trail that a moving node leaves.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace cog {

/// Tapers and fades from `width` and `color` at its start to `endWidth` and `endColor`, where those are set.
class Ribbon : public Drawable {
public:
    void Describe(Fields& fields) override;

    /// None draws a plain colour.
    Sprite sprite;
    /// World units.
    float width = 0.1f;
    std::optional<float> endWidth;
    std::optional<Color> endColor;
    bool additive = false;

protected:
    /// `along` runs from 0 at the start to 1 at the end.
    RibbonPoint PointAt(Vec2 position, float along) const;
    /// An empty list that all ribbons share, so that drawing allocates nothing.
    static std::vector<RibbonPoint>& Scratch();
};

class LineRenderer final : public Ribbon {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    std::vector<Vec2> points;
    /// Otherwise the points are in the node's own space.
    bool worldSpace = true;
    /// Repeats the picture at its own proportions, in place of stretching it over the whole line.
    bool tiled = false;
    /// How fast the tiles run towards the end, in world units a second.
    float scrollSpeed = 0;

private:
    void DrawTiles(DrawList& list, std::span<const RibbonPoint> ribbon) const;
};

/// Starts at the node, where the right edge of its picture lies, and ends where the node was `seconds` ago.
class TrailRenderer final : public Ribbon {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    /// For a node that jumps. Hiding clears the trail too.
    void Clear() { marks_.clear(); }

    float seconds = 0.25f;

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    void OnCreate() override;
    void OnDisable() override { Clear(); }
    void LateUpdate() override;

    /// The oldest first.
    std::vector<Mark> marks_;
};

}  // namespace cog
