/// Outlined rich text in its node's rectangle.
#pragma once

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace cog {

class Text final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text) { text_ = text; }
    void SetText(int number) { SetText(std::to_string(number)); }

    /// At the full font size, wrapped at the node's width when the style wraps.
    Vec2 PreferredSize() const { return TextLayout::Measure(text_, style, node().Size().x); }
    const TextLayout& Layout();
    /// Asks for the letters ahead, at the size that the node gives them now, shown or not, so that the frame
    /// that first shows them need not draw and outline them.
    void Warm();
    /// The id of the link under a world point; empty when there is none.
    std::string LinkAt(Vec2 world) { return Layout().LinkAt(node().World().Inverse().Apply(world)); }

    TextStyle style;

private:
    std::string text_;
    TextLayout layout_;
};

}  // namespace cog
