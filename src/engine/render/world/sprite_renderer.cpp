#include "engine/render/world/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/prefetch.h"

namespace cog {

COG_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", sprite)("size", size)("Value", fill)("flipX", flipX)("flipY", flipY);
    fields("grey", grey)("additive", additive)("silhouette", silhouette);
}

Affine SpriteRenderer::Place() const {
    return node().World() * Affine{{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}};
}

Rect SpriteRenderer::LocalRect(float pixelSize) const {
    return sprite.RectOfSize(size == Vec2{} ? sprite.Size() * pixelSize : size);
}

Rect SpriteRenderer::Bounds() const { return Place().Bounds(LocalRect(1 / kPixelsPerUnit)); }

void SpriteRenderer::Warm() const {
    if (!sprite || fill < 1 || grey || silhouette || sprite.Borders() != std::array<float, 4>{}) return;
    Prefetch::InWorld(sprite, node().WorldScale() * (LocalRect(1 / kPixelsPerUnit).Size() / sprite.Size()));
}

void SpriteRenderer::Draw(DrawList& list) {
    const Paint paint{color, grey, additive, silhouette};
    Rect rect = LocalRect(list.pixelSize);
    if (fill >= 1) return list.DrawSliced(sprite, Place(), rect, paint, list.pixelSize);
    if (fill <= 0) return;
    rect.max.y = Lerp(rect.min.y, rect.max.y, fill);
    list.DrawSprite(sprite, Place(), rect, paint, {{0, 0}, {1, fill}});
}

}  // namespace cog
