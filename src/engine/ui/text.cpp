#include "engine/ui/text.h"

#include "engine/render/draw_list.h"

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

void Text::Draw(DrawList& list) {
    if (color.a > 0 && list.IsVisible(node().World(), Layout().Bounds()))
        list.DrawText(layout_, node().World(), color);
}

}  // namespace cog
