#include "engine/render/atlas/bitmap_filters.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace cog {
namespace {

constexpr int kOpaque = 255;

Pixel White(int coverage) {
    const auto value = static_cast<std::uint8_t>(coverage);
    return {value, value, value, value};
}

bool IsInterior(const Bitmap& shape, int x, int y) {
    if (x == 0 || y == 0 || x == shape.width - 1 || y == shape.height - 1) return false;
    const Pixel* pixel = shape.Row(y) + x;
    return (pixel->a & pixel[-1].a & pixel[1].a & pixel[-shape.width].a & pixel[shape.width].a) == kOpaque;
}

/// For each offset within `reach`, how far inside a disc of that radius it lies, in 255ths of a pixel.
std::vector<int> DiscDepths(float radius, int reach) {
    std::vector<int> depths;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            depths.push_back(static_cast<int>((radius - std::hypot(x, y)) * kOpaque));
        }
    }
    return depths;
}

/// The coverage of an edge pixel says where in it the edge runs, and so shifts the disc's rim.
void StampDisc(Bitmap& target, int centreX, int centreY, int coverage, const int* depths, int reach) {
    const int left = std::max(0, centreX - reach);
    const int right = std::min(target.width - 1, centreX + reach);
    const int bottom = std::min(target.height - 1, centreY + reach);
    for (int y = std::max(0, centreY - reach); y <= bottom; ++y) {
        const int* depth =
            depths + std::ptrdiff_t{y - centreY + reach} * (2 * reach + 1) + (left - centreX + reach);
        for (Pixel *pixel = target.Row(y) + left, *last = pixel + (right - left); pixel <= last; ++pixel) {
            const int value = *depth++ + coverage;
            if (value > pixel->a) pixel->a = static_cast<std::uint8_t>(value < kOpaque ? value : kOpaque);
        }
    }
}

}  // namespace

PixelRect VisibleBounds(const Bitmap& bitmap) {
    int left = bitmap.width, right = 0, top = bitmap.height, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        const Pixel* row = bitmap.Row(y);
        int first = 0;
        int end = bitmap.width;
        while (first < end && row[first].a == 0) ++first;
        while (first < end && row[end - 1].a == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return left < right ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

PixelRect Expanded(PixelRect rect, int margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

Bitmap Cropped(const Bitmap& bitmap, PixelRect area) {
    Bitmap cropped(area.width, area.height);
    const int left = std::max(0, area.x);
    const int right = std::min(bitmap.width, area.x + area.width);
    const int bottom = std::min(bitmap.height, area.y + area.height);
    for (int y = std::max(0, area.y); y < bottom && left < right; ++y) {
        std::copy(bitmap.Row(y) + left, bitmap.Row(y) + right, cropped.Row(y - area.y) + (left - area.x));
    }
    return cropped;
}

Bitmap WithRepeatedEdge(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        const Pixel* from = bitmap.Row(std::clamp(y - 1, 0, bitmap.height - 1));
        Pixel* to = padded.Row(y);
        std::copy_n(from, bitmap.width, to + 1);
        to[0] = from[0];
        to[padded.width - 1] = from[bitmap.width - 1];
    }
    return padded;
}

void MakeGrey(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        const auto luminance = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
        pixel.r = pixel.g = pixel.b = luminance;
    }
}

void MakeSilhouette(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) pixel = White(pixel.a);
}

Bitmap Dilated(const Bitmap& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const std::vector<int> depths = DiscDepths(radius, reach);
    Bitmap grown = shape;
    for (int y = 0; y < shape.height; ++y) {
        const Pixel* row = shape.Row(y);
        for (int x = 0; x < shape.width; ++x) {
            if (row[x].a != 0 && !IsInterior(shape, x, y))
                StampDisc(grown, x, y, row[x].a, depths.data(), reach);
        }
    }
    MakeSilhouette(grown);
    return grown;
}

void PackedRows::Add(const Bitmap& rows) {
    if (rows.height == 0) return;
    if (height_ > 0 && rows.width != width_) throw std::invalid_argument("packed rows differ in width");
    width_ = rows.width;
    height_ += rows.height;
    for (int y = 0; y < rows.height; ++y) {
        const Pixel* row = rows.Row(y);
        for (int x = 0; x < rows.width;) {
            int end = x + 1;
            while (end < rows.width && row[end] == row[x]) ++end;
            lengths_.push_back(static_cast<std::uint32_t>(end - x));
            colours_.push_back(row[x]);
            x = end;
        }
    }
}

void PackedRows::Unpack(int bandRows,
                        const std::function<void(int firstRow, const Bitmap& rows)>& take) const {
    std::size_t run = 0;
    for (int first = 0; first < height_; first += bandRows) {
        Bitmap band(width_, std::min(bandRows, height_ - first));
        for (Pixel* at = band.pixels.data(); at != band.pixels.data() + band.pixels.size(); ++run) {
            at = std::fill_n(at, lengths_[run], colours_[run]);
        }
        take(first, band);
    }
}

}  // namespace cog
