/// A font file: its measures, which need no display, and its glyphs as pixels.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/bitmap.h"

namespace cog {

/// White coverage, and where the pen stands on the baseline inside it.
struct GlyphBitmap {
    Bitmap bitmap;
    int penX = 0;
    int baselineY = 0;
};

/// Measures are fractions of the font size.
class FontFace {
public:
    /// Throws when the file is not a font.
    explicit FontFace(const std::filesystem::path& file);
    ~FontFace();

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    /// What to add to the advance of `left` when `right` follows it. ASCII only; 0 for other pairs.
    float Kerning(char32_t left, char32_t right) const;
    float CapitalHeight() const;

    GlyphBitmap Rasterise(char32_t character, int fontPixels);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace cog
