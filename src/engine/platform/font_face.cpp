/*
 * Measures and draws glyphs with SDL_ttf through two handles on one font file. The measuring
 * handle stays at kMeasuringSize, and its pixel counts are divided by that to give fractions of
 * the font size; Rasterise resizes only the drawing handle. ASCII advances and kernings are
 * measured at first use and kept. Even const methods fill these caches, so calls on one face must
 * not overlap across threads.
 */
#include "engine/platform/font_face.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/platform/sdl_support.h"

namespace cog {
namespace {

// SDL measures in whole pixels; at this size that is the font's own precision.
constexpr int kMeasuringSize = 1000;
constexpr char32_t kAsciiCount = 128;

// TTF_Init counts its calls, so closing one font leaves the library running for the others.
struct FontCloser {
    void operator()(TTF_Font* font) const {
        TTF_CloseFont(font);
        TTF_Quit();
    }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

FontPtr OpenFont(const std::filesystem::path& file) {
    if (TTF_Init() != 0) ThrowSdlError("Cannot start the font library");
    FontPtr font(TTF_OpenFont(file.c_str(), kMeasuringSize));
    if (!font) ThrowSdlError("Cannot open the font " + file.string());
    // Hinting would fit glyphs to the pixel grid, and widths would no longer scale evenly from the
    // measuring size.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

struct GlyphBox {
    int left = 0, top = 0, advance = 0;
};

GlyphBox BoxOf(TTF_Font* font, char32_t character) {
    GlyphBox box;
    TTF_GlyphMetrics32(font, character, &box.left, nullptr, nullptr, &box.top, &box.advance);
    return box;
}

float ToFraction(int pixels) { return static_cast<float>(pixels) / kMeasuringSize; }

/// The font keeps its kerning where only the shaper sees it, so a pair is shaped between two bars,
/// which kern with nothing and keep overhangs out of the width.
float MeasureKerning(TTF_Font* font, char32_t left, char32_t right) {
    const std::array<char, 5> pair{'|', static_cast<char>(left), static_cast<char>(right), '|', '\0'};
    int pairWidth = 0;
    int barsWidth = 0;
    TTF_SizeUTF8(font, pair.data(), &pairWidth, nullptr);
    TTF_SizeUTF8(font, "||", &barsWidth, nullptr);
    // With advances of 600 and 650 and bars of 500, a pair 1700 wide has a kerning of -50, or
    // -0.05 of the font size.
    const int kerning = pairWidth - barsWidth - BoxOf(font, left).advance - BoxOf(font, right).advance;
    // Glyphs are drawn singly, so the narrowing that comes from a ligature must not apply.
    return left == 'f' ? 0 : ToFraction(kerning);
}

}  // namespace

struct FontFace::State {
    FontPtr measuring;
    FontPtr drawing;
    int drawingSize = kMeasuringSize;
    std::array<std::optional<float>, kAsciiCount> advances{};
    std::array<std::optional<float>, std::size_t{kAsciiCount} * kAsciiCount> kernings{};
};

FontFace::FontFace(const std::filesystem::path& file) : state_(std::make_unique<State>()) {
    state_->measuring = OpenFont(file);
    state_->drawing = OpenFont(file);
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(state_->measuring.get(), character);
}

float FontFace::Advance(char32_t character) const {
    const auto measure = [&] { return ToFraction(BoxOf(state_->measuring.get(), character).advance); };
    if (character >= kAsciiCount) return measure();
    std::optional<float>& known = state_->advances[character];
    if (!known) known = measure();
    return *known;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
    if (left <= ' ' || right <= ' ' || left >= kAsciiCount || right >= kAsciiCount) return 0;
    // One row of 128 per left character: 'A' then 'V' is 65 * 128 + 86 = 8406.
    std::optional<float>& known = state_->kernings[left * kAsciiCount + right];
    if (!known) known = MeasureKerning(state_->measuring.get(), left, right);
    return *known;
}

float FontFace::CapitalHeight() const { return ToFraction(BoxOf(state_->measuring.get(), 'H').top); }

GlyphBitmap FontFace::Rasterise(char32_t character, int fontPixels) {
    TTF_Font* font = state_->drawing.get();
    // A new size throws away the library's cached glyphs, so it is set only when it changes.
    if (state_->drawingSize != fontPixels) TTF_SetFontSize(font, state_->drawingSize = fontPixels);
    const SdlPtr<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!surface) return {};  // A glyph without width.
    const GlyphBox box = BoxOf(font, character);
    // A left edge of -3 puts the pen at x 3; a top of 40 over an ascent of 36 puts the baseline at
    // row 40.
    return {ToBitmap(*surface), std::max(0, -box.left), std::max(TTF_FontAscent(font), box.top)};
}

}  // namespace cog
