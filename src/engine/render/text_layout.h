/// Rich text, broken into lines and placed in a box. It needs no display.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/fields.h"

namespace cog {

enum class Align { Left, Center, Right };
constexpr auto EnumNames(Align) { return std::array{"left", "center", "right"}; }
enum class VerticalAlign { Top, Middle, Bottom };
constexpr auto EnumNames(VerticalAlign) { return std::array{"top", "middle", "bottom"}; }

/// Lengths are pixels of the 1080-wide screen.
struct TextStyle {
    /// Adds its fields to those of the component that holds it.
    void Describe(Fields& fields) {
        fields("fontSize", fontSize)("minFontSize", minFontSize)("align", align)("valign", valign)("wrap",
                                                                                                   wrap);
        fields("outline", outline)("outlineColor", outlineColor)("shadow", shadow)("lineSpacing",
                                                                                   lineSpacing);
    }
    bool operator==(const TextStyle&) const = default;

    float fontSize = 40;
    /// Text that does not fit its box shrinks, down to this size.
    float minFontSize = 28;
    Align align = Align::Center;
    VerticalAlign valign = VerticalAlign::Middle;
    bool wrap = false;
    /// Thickness, and how far the shadow drops, as fractions of the font size.
    float outline = 0.09f;
    float shadow = 0.06f;
    Color outlineColor{0.137f, 0.141f, 0.227f, 1};
    float lineSpacing = 1;
};

class TextLayout {
public:
    /// Cheap when nothing has changed. A box without width or height sets no limit on that axis.
    void Set(std::string_view text, const TextStyle& style, const Rect& box);

    /// What the lines cover, in the box's coordinates.
    Rect Bounds() const;
    /// The id of the `<link="id">` under the point; empty when there is none.
    std::string LinkAt(Vec2 point) const;

    /// The size at the full font size, wrapped at `width` when the style wraps.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width);
    static std::string WithoutTags(std::string_view text);
};

}  // namespace cog
