/*
 * Reads text into glyphs, breaks them into lines, shrinks the font until the lines fit, and then
 * places each glyph. Glyph and line measures are fractions of the font size, so glyphs are read
 * again only when the text changes, while lines are broken anew at each size tried. The y axis
 * points up, and lines run downwards from the top.
 */
#include "engine/render/text_layout.h"

#include <limits>

#include "engine/assets/install_paths.h"
#include "engine/platform/font_face.h"
#include "engine/render/rich_text.h"

namespace cog {
namespace {

// Multiples of the font size.
constexpr float kLineHeight = 1.15f;
/// From the top of a line. It centres the capitals, a little high to leave room for descenders and shadow.
constexpr float kBaseline = 0.91f;
/// Wider than the font's own, which the outlines of two words would close.
constexpr float kBlankWidth = 0.26f;

/// Lets a text fit a box of exactly its measured size, whatever the rounding.
constexpr float kTolerance = 0.05f;
// From 40 down to 28 takes nine steps, the last one cut short at 28.
constexpr float kShrinkFactor = 0.96f;

// The share of the spare room that goes before the text: 0, 0.5 or 1. It relies on the order of
// the values in both alignment enums.
template <class Alignment>
float ShareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

FontFace& TextLayout::Font() {
    static FontFace font(InstallPaths::FontFile());
    return font;
}

void TextLayout::Set(std::string_view text, const TextStyle& style, const Rect& box) {
    const bool sameText = text == text_;
    // A font size of 0 marks a layout never set, whose empty text and default style could
    // otherwise pass for unchanged.
    if (sameText && fontSize_ > 0 && style == style_ && box.min == box_.min && box.max == box_.max) return;
    style_ = style;
    box_ = box;
    if (!sameText) {
        text_ = text;
        ReadGlyphs();
    }

    // A minimum above the font size does not enlarge the text, and the floor of 1 keeps the
    // division in BreakLines valid.
    const float smallest = std::clamp(style.minFontSize, 1.f, std::max(1.f, style.fontSize));
    fontSize_ = std::max(1.f, style.fontSize);
    // Lines are broken again after every step, since a smaller font leaves room for more glyphs in
    // a line. The loop thus ends with lines that match the final size.
    for (BreakLines(); !Fits() && fontSize_ > smallest; BreakLines()) {
        fontSize_ = std::max(smallest, fontSize_ * kShrinkFactor);
    }
    overflows_ = !Fits();
    PlaceGlyphs();
}

void TextLayout::ReadGlyphs() {
    const FontFace& font = Font();
    glyphs_.clear();
    for (RichTextReader reader(text_); reader.Next();) {
        TextGlyph glyph{.character = reader.Character(), .color = reader.TagColor()};
        // Leaves "\r\n" as a single line feed.
        if (glyph.character == '\r') continue;
        if (glyph.character > '~' && !font.Has(glyph.character)) glyph.character = '?';
        glyph.advance = glyph.IsBlank() ? kBlankWidth : font.Advance(glyph.character);
        if (!glyphs_.empty()) glyph.kerning = font.Kerning(glyphs_.back().character, glyph.character);
        glyph.linkLength = reader.Link().size();
        // Kept as an offset into the layout's own copy of the text, which stays right when a
        // layout is copied; a view would not.
        if (glyph.linkLength > 0)
            glyph.linkStart = static_cast<std::size_t>(reader.Link().data() - text_.data());
        glyphs_.push_back(glyph);
    }
}

void TextLayout::BreakLines() {
    const bool wraps = style_.wrap && box_.Size().x > 0;
    // In font sizes, as the glyph widths are: a box 400 wide at size 40 allows about 10. Without
    // wrapping, line feeds alone break lines.
    const float limit = wraps ? (box_.Size().x + kTolerance) / fontSize_ : std::numeric_limits<float>::max();
    lines_.clear();
    // Each round moves on, because a line is empty only at a line feed, which is then skipped. So
    // "a\n\nb" gives three lines, and "a\n" gives one.
    for (std::size_t next = 0; next < glyphs_.size();) {
        next = lines_.emplace_back(TakeLine(next, limit)).end;
        // The blank or line feed at which a line breaks belongs to neither line.
        if (next < glyphs_.size() && glyphs_[next].IsBlank()) ++next;
    }
}

TextLayout::Line TextLayout::TakeLine(std::size_t begin, float widthLimit) const {
    Line line{begin, begin, 2 * style_.outline};
    std::optional<Line> upToLastBlank;
    for (; line.end < glyphs_.size() && glyphs_[line.end].character != '\n'; ++line.end) {
        const TextGlyph& glyph = glyphs_[line.end];
        // Saved before the blank's own width is added, so that a line neither counts nor holds the
        // blank it breaks at.
        if (glyph.IsBlank() && line.end > begin && MayBreakAt(line.end)) upToLastBlank = line;
        const float width = line.width + glyph.kerning + glyph.advance;
        if (width > widthLimit && line.end > begin) {
            // Going back to the last blank moves the whole unfinished word to the next line. With
            // no such blank, the line grows past the limit, Fits fails and Set shrinks the font.
            if (upToLastBlank) return *upToLastBlank;
            // A word is split only when shrinking cannot save it.
            if (fontSize_ <= std::min(style_.minFontSize, style_.fontSize)) return line;
        }
        line.width = width;
    }
    return line;
}

bool TextLayout::MayBreakAt(std::size_t blank) const {
    constexpr std::u32string_view kClosing = U"%!?:;,.)]}";
    std::size_t next = blank + 1;
    for (; next < glyphs_.size() && !glyphs_[next].IsBlank(); ++next) {
        if (kClosing.find(glyphs_[next].character) == std::u32string_view::npos) return true;
    }
    // True when no word follows, as before another blank or at the end of the text.
    return next == blank + 1;
}

float TextLayout::Width() const {
    return lines_.empty() ? 0 : std::ranges::max(lines_, {}, &Line::width).width * fontSize_;
}

bool TextLayout::Fits() const {
    if (lines_.empty()) return true;
    // The space above the first line and below the last is empty, and may lie outside the box.
    const float height =
        (static_cast<float>(LineCount() - 1) * kLineHeight * style_.lineSpacing + 1) * fontSize_;
    const Vec2 room = box_.Size();
    return (room.x <= 0 || Width() <= room.x + kTolerance) && (room.y <= 0 || height <= room.y + kTolerance);
}

void TextLayout::PlaceGlyphs() {
    const float pitch = kLineHeight * style_.lineSpacing * fontSize_;
    const float height =
        lines_.empty() ? 0 : static_cast<float>(LineCount() - 1) * pitch + kLineHeight * fontSize_;
    // When the text is taller than the box, the spare room is negative, and centred text sticks
    // out equally above and below.
    const float top = box_.max.y - (box_.Size().y - height) * ShareBefore(style_.valign);
    const auto leftOf = [&](float width) {
        return box_.min.x + (box_.Size().x - width) * ShareBefore(style_.align);
    };
    bounds_ = {{leftOf(Width()), top - height}, {leftOf(Width()) + Width(), top}};

    float baseline = top - kBaseline * fontSize_;
    for (const Line& line : lines_) {
        // The line's width holds the outline twice; half of that goes before the first glyph.
        float x = leftOf(line.width * fontSize_) + style_.outline * fontSize_;
        // The blanks dropped between lines get no new pen, so readers of the glyphs must not rely
        // on theirs.
        for (TextGlyph& glyph : std::span(glyphs_).first(line.end).subspan(line.begin)) {
            glyph.pen = {x + glyph.kerning * fontSize_, baseline};
            x = glyph.pen.x + glyph.advance * fontSize_;
        }
        baseline -= pitch;
    }
}

std::string TextLayout::LinkAt(Vec2 point) const {
    for (const Line& line : lines_) {
        for (const TextGlyph& glyph : Glyphs().first(line.end).subspan(line.begin)) {
            // The cells of a line leave no gaps: each reaches back over its kerning. At size 40 a
            // cell runs from 9.6 below the baseline to 36.4 above.
            const Rect cell{glyph.pen + Vec2(-std::abs(glyph.kerning), kBaseline - kLineHeight) * fontSize_,
                            glyph.pen + Vec2(glyph.advance, kBaseline) * fontSize_};
            if (glyph.linkLength > 0 && cell.Contains(point))
                return text_.substr(glyph.linkStart, glyph.linkLength);
        }
    }
    return {};
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    // Kept, so that layouts that measure every frame allocate nothing.
    static TextLayout scratch;
    TextStyle unshrunk = style;
    // Equal sizes leave no room to shrink, and the box height of 0 sets no limit.
    unshrunk.minFontSize = style.fontSize;
    scratch.Set(text, unshrunk, {{0, 0}, {width, 0}});
    return scratch.Bounds().Size();
}

std::string TextLayout::WithoutTags(std::string_view text) {
    std::string plain;
    for (RichTextReader reader(text); reader.Next();) plain += reader.Bytes();
    return plain;
}

}  // namespace cog
