#include "engine/render/world/world_text.h"

#include "engine/render/draw_list.h"

namespace cog {

COG_COMPONENT(WorldText);

void WorldText::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("text", text)("box", box);
    style.Describe(fields);
}

const TextLayout& WorldText::Layout() {
    layout_.Set(text, style, {-box / 2.f, box / 2.f});
    return layout_;
}

Affine WorldText::Place(float pixelSize) const {
    return node().World() * Affine{{pixelSize, 0}, {0, pixelSize}};
}

Rect WorldText::Bounds() { return Place(1 / kPixelsPerUnit).Bounds(Layout().Bounds()); }

void WorldText::Draw(DrawList& list) { list.DrawText(Layout(), Place(list.pixelSize), color); }

}  // namespace cog
