/*
 * Checks how marked-up text turns into glyphs and lines. Laid places text in a box, and the tests
 * read back glyphs, line count, font size or links. Several box widths come from
 * TextLayout::Measure, so they follow the font instead of fixed numbers.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

namespace cog {
namespace {

TextLayout Laid(std::string_view text, const TextStyle& style, Vec2 box) {
    TextLayout layout;
    layout.Set(text, style, {{0, 0}, box});
    return layout;
}

TEST(TextLayoutTest, KnownTagsVanishAndEverythingElseStays) {
    // A stray closing tag such as </color> still vanishes, while unknown or empty brackets stay.
    // Broken UTF-8 gives one ? for each broken sequence: one for the lone \x80 and one, not two,
    // for the cut-off \xe2\x82.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><color=#ff0000>b</color><link=\"x\">c</link>", "abc"},
        {"1 < 2 > 0 <unknown> <> </> <", "1 < 2 > 0 <unknown> <> </> <"},
        {"</color>déjà × 3", "déjà × 3"},
        {"a\x80z\xe2\x82", "a?z?"}};
    for (const auto& [text, plain] : cases) EXPECT_EQ(TextLayout::WithoutTags(text), plain);
}

TEST(TextLayoutTest, ColoursNest) {
    const TextLayout layout = Laid("<color=red>a<color=\"#0000ff\">b</color>c</color>d", {}, {});
    ASSERT_EQ(layout.Glyphs().size(), 4u);
    EXPECT_EQ(layout.Glyphs()[1].color, colors::kBlue);
    // Closing the inner tag goes back to red, not to no colour.
    EXPECT_EQ(layout.Glyphs()[2].color, colors::kRed);
    EXPECT_FALSE(layout.Glyphs()[3].color);
}

TEST(TextLayoutTest, WrapsBetweenWordsAndFitsItsMeasuredSize) {
    const TextStyle style{.wrap = true};
    // A width of 0 sets no limit, so this measures both words on one line.
    const Vec2 twoWords = TextLayout::Measure("brass gears", style, 0);
    EXPECT_EQ(Laid("brass gears", style, twoWords).FontSize(), style.fontSize);

    const TextLayout layout = Laid("brass gears brass gears\nturn", style, {twoWords.x, 0});
    EXPECT_EQ(layout.LineCount(), 3);
    EXPECT_NEAR(layout.Bounds().Size().x, twoWords.x, 0.01f);
    EXPECT_GT(Laid("Unbreakable", style, {60, 0}).LineCount(), 1);
}

TEST(TextLayoutTest, ClosingPunctuationNeverStartsALineAlone) {
    const TextStyle style{.wrap = true};
    for (const char* text : {"Ally health +15 %", "Are you ready ?", "Merge them now !"}) {
        const std::string_view whole(text);
        // For "Ally health +15 %" the box is only as wide as "Ally health +15", so breaking at the
        // last space would leave % alone; +15 has to move down with it.
        const std::string beforeLast(whole.substr(0, whole.rfind(' ')));
        const TextLayout layout = Laid(whole, style, {TextLayout::Measure(beforeLast, style, 0).x, 0});
        ASSERT_EQ(layout.LineCount(), 2) << text;
        const std::span<const TextGlyph> glyphs = layout.Glyphs();
        // The last word and the one before it share the second line.
        EXPECT_EQ(glyphs[beforeLast.rfind(' ') + 1].pen.y, glyphs.back().pen.y) << text;
        EXPECT_NE(glyphs.front().pen.y, glyphs.back().pen.y) << text;
    }
}

TEST(TextLayoutTest, ShrinksToFitButNotBelowTheSmallestSize) {
    const float width = TextLayout::Measure("Upgrade", {}, 0).x;
    const TextLayout shrunk = Laid("Upgrade", {}, {width * 0.8f, 100});
    EXPECT_NEAR(shrunk.FontSize(), 31.5f, 0.7f);
    EXPECT_FALSE(shrunk.Overflows());

    // Fitting half the width would need a size below the minimum, so shrinking stops there and the
    // text sticks out.
    const TextLayout cramped = Laid("Upgrade", {}, {width * 0.5f, 100});
    EXPECT_EQ(cramped.FontSize(), TextStyle().minFontSize);
    EXPECT_TRUE(cramped.Overflows());
}

TEST(TextLayoutTest, FindsTheLinkUnderAPointOfAlignedText) {
    const TextStyle style{.align = Align::Right, .valign = VerticalAlign::Bottom};
    const TextLayout layout = Laid("Read the <link=\"terms\">terms</link>", style, {600, 200});
    // y grows upwards and the line ends at x = 600, so this point lies in the last word.
    EXPECT_EQ(layout.LinkAt({570, 20}), "terms");
    EXPECT_EQ(layout.LinkAt({layout.Bounds().min.x + 20, 20}), "");
    EXPECT_EQ(layout.LinkAt({570, 120}), "");
}

}  // namespace
}  // namespace cog
