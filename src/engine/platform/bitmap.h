/// Pixels in memory, and the codecs that make and store them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace cog {

/// Colour with premultiplied alpha, so that filtering never darkens an edge. A colour with zero
/// alpha adds its light to what lies beneath.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle of pixels, counted from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const Pixel* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    Pixel At(int x, int y) const { return Row(y)[x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// Draws an SVG document at the size that its root names. Throws when it cannot be read.
Bitmap RasteriseSvg(std::string_view document);

/// Throws when the file cannot be written.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace cog
