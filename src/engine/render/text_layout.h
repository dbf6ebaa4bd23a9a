/// Rich text, broken into lines and placed in a box. It needs no display.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/fields.h"

namespace cog {

class FontFace;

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

struct TextGlyph {
    char32_t character = 0;
    /// On the baseline, in the box's coordinates.
    Vec2 pen;
    /// Fractions of the font size; the kerning is with the glyph before.
    float advance = 0;
    float kerning = 0;
    /// From a `<color>` tag.
    std::optional<Color> color;
    /// Where the id of its link stands in the text.
    std::size_t linkStart = 0;
    std::size_t linkLength = 0;

    bool IsBlank() const { return character <= ' '; }
};

class TextLayout {
public:
    /// Cheap when nothing has changed. A box without width or height sets no limit on that axis.
    void Set(std::string_view text, const TextStyle& style, const Rect& box);

    /// What the lines cover, in the box's coordinates.
    Rect Bounds() const { return bounds_; }
    /// Whether the text is too large for its box even at the smallest size.
    bool Overflows() const { return overflows_; }
    /// After shrinking.
    float FontSize() const { return fontSize_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    const TextStyle& Style() const { return style_; }
    std::span<const TextGlyph> Glyphs() const { return glyphs_; }
    /// The id of the `<link="id">` under the point; empty when there is none.
    std::string LinkAt(Vec2 point) const;

    /// The size at the full font size, wrapped at `width` when the style wraps.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width);
    static std::string WithoutTags(std::string_view text);
    static FontFace& Font();

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        /// A multiple of the font size, outline included.
        float width = 0;
    };

    void ReadGlyphs();
    void BreakLines();
    Line TakeLine(std::size_t begin, float widthLimit) const;
    /// Whether a line may break at the blank glyph `blank`: not when the word after it is closing
    /// punctuation alone, such as the "%" of "+15 %", which would otherwise start a line by itself.
    bool MayBreakAt(std::size_t blank) const;
    float Width() const;
    bool Fits() const;
    void PlaceGlyphs();

    std::string text_;
    TextStyle style_;
    Rect box_;
    std::vector<TextGlyph> glyphs_;
    std::vector<Line> lines_;
    float fontSize_ = 0;
    Rect bounds_;
    bool overflows_ = false;
};

}  // namespace cog
