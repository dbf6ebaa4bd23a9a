/// Text in the world. Its style and box are in pixels, a hundred to the unit.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/text_layout.h"

namespace cog {

class WorldText final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    void SetText(std::string_view newText) { text = newText; }
    /// What the lines cover, in the world.
    Rect Bounds();

    std::string text;
    TextStyle style;
    /// Centred on the node; zero sets no limit on that axis.
    Vec2 box;

private:
    const TextLayout& Layout();
    Affine Place(float pixelSize) const;

    TextLayout layout_;
};

}  // namespace cog
