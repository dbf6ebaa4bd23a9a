/*
 * Draws a sprite or plain colour in one of four ways: tiled, nine-sliced, as a radial fan or as a
 * single rectangle. `Draw` tests for them in that order, so tiling wins over borders, and borders
 * over a radial fill. `Warm` repeats the same size reasoning without drawing, so a change to how
 * `Draw` sizes a picture needs a matching one there.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/render/prefetch.h"
#include "engine/ui/canvas.h"

namespace cog {

COG_COMPONENT(Image);
COG_COMPONENT(TouchCatcher);

namespace {

// `part` is in fractions of the rectangle: 0.25 to 1 across a rectangle from 0 to 200 gives 50 to
// 200.
Rect PartOf(const Rect& rect, const Rect& part) {
    return {rect.min + part.min * rect.Size(), rect.min + part.max * rect.Size()};
}

// The smaller ratio keeps all of the picture inside: a 50 x 50 picture in 200 x 100 has ratios 4
// and 2, and so becomes 100 x 100 in the centre.
Rect FittedInto(const Rect& rect, Vec2 size) {
    const Vec2 half = size * (std::min(rect.Size().x / size.x, rect.Size().y / size.y) / 2);
    return {rect.Center() - half, rect.Center() + half};
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite)("fillAmount", fillAmount)("fillFrom", fillFrom)("stretch", stretch);
    fields("tiled", tiled)("uvOffset", uvOffset)("borderScale", borderScale);
    fields("grey", grey)("additive", additive)("silhouette", silhouette)("onScreenOnly", onScreenOnly);
}

void Image::OnCreate() {
    // Anchors that differ stretch the node with its parent, so a zero size delta means "no size"
    // only when they coincide.
    if (node().SizeDelta() == Vec2{} && node().AnchorMin() == node().AnchorMax()) SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite) node().SetSize(sprite.Size());
}

Rect Image::FilledPart() const {
    const float amount = Clamp01(fillAmount);
    switch (fillFrom) {
        case FillFrom::Right: return {{1 - amount, 0}, {1, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, amount}};
        case FillFrom::Top: return {{0, 1 - amount}, {1, 1}};
        // Also serves the radial fill, which reaches `DrawSprite` only when full, where the amount
        // of 1 gives the whole picture.
        default: return {{0, 0}, {amount, 1}};
    }
}

void Image::Draw(DrawList& list) {
    Rect rect = node().LocalRect();
    if (color.a <= 0 || !(fillAmount > 0) || rect.IsEmpty() || !list.IsVisible(node().World(), rect)) return;
    const Paint paint{color, grey, additive, silhouette, onScreenOnly};
    if (sprite && tiled) return DrawTiles(list, rect, paint);
    if (sprite && sprite.Borders() != std::array<float, 4>{}) {
        return list.DrawSliced(sprite, node().World(), PartOf(rect, FilledPart()), paint, borderScale);
    }
    if (sprite && !stretch) rect = FittedInto(rect, sprite.Size());
    if (fillFrom == FillFrom::Radial && fillAmount < 1) return DrawRadial(list, rect, paint);
    // The same part cuts both the rectangle and the picture, so a partial fill reveals the picture
    // instead of squeezing it.
    list.DrawSprite(sprite, node().World(), PartOf(rect, FilledPart()), paint, FilledPart());
}

void Image::Warm() const {
    Rect rect = node().LocalRect();
    if (!sprite || tiled || grey || silhouette || rect.IsEmpty()) return;
    const bool sliced = sprite.Borders() != std::array<float, 4>{};
    if (!stretch && !sliced) rect = FittedInto(rect, sprite.Size());
    const Affine& world = node().World();
    // A sliced picture is drawn at its border's scale, whatever its rectangle.
    const Vec2 across = sliced ? Vec2(borderScale) : rect.Size() / sprite.Size();
    const Vec2 stretched = Vec2(Length(world.xAxis), Length(world.yAxis)) * across;
    // A canvas places its pictures in the world; a template that none holds yet is shown at the design's size
    // once one does.
    if (node().GetComponentInParent<Canvas>()) return Prefetch::InWorld(sprite, stretched);
    Prefetch::OnScreen(sprite, stretched);
}

void Image::DrawRadial(DrawList& list, const Rect& rect, const Paint& paint) const {
    // Each wedge ends at a corner or at the middle of a side, so it stays a triangle inside the picture.
    constexpr float kWedge = 45;
    const auto corner = [&](Vec2 uv) { return SpriteCorner{rect.min + uv * rect.Size(), uv}; };
    const auto onEdge = [&](float turned) {
        const Vec2 ray = DirectionOf(90 - turned);
        // Stretches the ray until its longer component is 0.5, which puts its end on the border of
        // the unit square: at 45 degrees it reaches the corner (1, 1).
        return corner(Vec2(0.5f) + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    const float sweep = fillAmount * 360;
    // The last wedge is cut at the sweep: an amount of 0.3 sweeps 108 degrees, in wedges of 45, 45
    // and 18.
    for (int index = 0; static_cast<float>(index) * kWedge < sweep; ++index) {
        const float from = static_cast<float>(index) * kWedge;
        const SpriteCorner wedge[] = {corner(Vec2(0.5f)), onEdge(from),
                                      onEdge(std::min(from + kWedge, sweep))};
        list.DrawFan(sprite, node().World(), rect, paint, wedge);
    }
}

void Image::DrawTiles(DrawList& list, const Rect& rect, const Paint& paint) const {
    const Vec2 tile = sprite.Size();
    // Wrapping the offset starts the tiles less than one tile before the rectangle. With 0.25 and
    // tiles 100 wide, the first begins 25 to the left and shows its picture from 0.25 to 1.
    const Vec2 first = rect.min - Vec2{Repeat(uvOffset.x, 1), Repeat(uvOffset.y, 1)} * tile;
    for (Vec2 at = first; at.y < rect.max.y; at.y += tile.y) {
        for (at.x = first.x; at.x < rect.max.x; at.x += tile.x) {
            const Rect shown = rect.Intersection({at, at + tile});
            if (!shown.IsEmpty())
                list.DrawSprite(sprite, node().World(), shown, paint,
                                {(shown.min - at) / tile, (shown.max - at) / tile});
        }
    }
}

}  // namespace cog
