/// A picture, or a plain colour, in its node's rectangle. A picture with borders is nine-sliced.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace cog {

struct Paint;

/// The side from which `fillAmount` shows the picture; radial runs clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };
constexpr auto EnumNames(FillFrom) { return std::array{"left", "right", "bottom", "top", "radial"}; }

class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    /// Also done at creation when the node has no size.
    void SetNativeSize();
    /// Asks for the picture ahead, at the size that its node gives it now, shown or not, so that the frame
    /// that first shows it need not rasterise it.
    void Warm() const;

    Sprite sprite;
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    /// A picture without borders keeps its proportions inside the rectangle, unless it is to stretch.
    bool stretch = false;
    /// Repeats the picture at its own size; `uvOffset` slides it, in whole pictures.
    bool tiled = false;
    Vec2 uvOffset;
    float borderScale = 1;
    bool grey = false;
    bool additive = false;
    bool silhouette = false;
    /// For a large picture that never moves, such as a backdrop larger than the screen: only what is on
    /// screen is rasterised.
    bool onScreenOnly = false;

private:
    void OnCreate() override;
    Rect FilledPart() const;
    void DrawRadial(DrawList& list, const Rect& rect, const Paint& paint) const;
    void DrawTiles(DrawList& list, const Rect& rect, const Paint& paint) const;
};

}  // namespace cog
