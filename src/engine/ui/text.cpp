/*
 * Text, style and rectangle are handed to the cached layout each time Layout() is called, so the
 * setters need not mark anything as changed. Drawing, warming and link lookups all go through it.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/prefetch.h"
#include "engine/ui/canvas.h"

namespace cog {

COG_COMPONENT(Text);

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text_);
    style.Describe(fields);
}

const TextLayout& Text::Layout() {
    layout_.Set(text_, style, node().LocalRect());
    return layout_;
}

void Text::Warm() {
    Prefetch::Letters letters;
    for (const TextGlyph& glyph : Layout().Glyphs()) {
        // Each character is asked for once, however often it occurs.
        if (!glyph.IsBlank() && letters.characters.find(glyph.character) == std::u32string::npos)
            letters.characters += glyph.character;
    }
    const Affine& world = node().World();
    // The lengths of the world axes give the scale on each axis, whatever the rotation.
    letters.stretch = Vec2(Length(world.xAxis), Length(world.yAxis)) * layout_.FontSize();
    // As a canvas's images, its texts are in the world.
    letters.inWorld = static_cast<bool>(node().GetComponentInParent<Canvas>());
    letters.outlines.push_back(0);
    // A shadow is drawn with the outline's letters too.
    if (style.outline > 0) letters.outlines.push_back(style.outline);
    Prefetch::Text(std::move(letters));
}

void Text::Draw(DrawList& list) {
    // Layout() in the condition has brought `layout_` up to date before it is drawn.
    if (color.a > 0 && list.IsVisible(node().World(), Layout().Bounds()))
        list.DrawText(layout_, node().World(), color);
}

}  // namespace cog
