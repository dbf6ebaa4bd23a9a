#include "engine/render/atlas/bitmap_filters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace cog {
namespace {

constexpr int kOpaque = 255;
/// The depth of an offset wholly outside a disc's reach.
constexpr std::int16_t kOutside = -kOpaque;

Pixel White(int coverage) {
    const auto value = static_cast<std::uint8_t>(coverage);
    return {value, value, value, value};
}

bool IsInterior(const Bitmap& shape, int x, int y) {
    if (x == 0 || y == 0 || x == shape.width - 1 || y == shape.height - 1) return false;
    const Pixel* pixel = shape.Row(y) + x;
    return (pixel->a & pixel[-1].a & pixel[1].a & pixel[-shape.width].a & pixel[shape.width].a) == kOpaque;
}

std::int16_t At(const std::vector<std::int16_t>& row, int index) {
    return row[static_cast<std::size_t>(index)];
}

/// Lanes a disc's row is stamped in: a fixed count, which the compiler does a register at a time.
constexpr int kLanes = 16;

/// How far inside a disc each offset lies, in 255ths of a pixel, kept only where it can raise a pixel: an
/// offset 255 or more outside adds nothing to any coverage, and one 255 or more inside makes any opaque.
/// Each row is trimmed to the offsets that can raise a pixel and padded to whole lanes with ones that
/// cannot.
class DiscRows {
public:
    DiscRows(float radius, int reach) : reach_(reach) {
        for (int y = -reach; y <= reach; ++y) {
            std::vector<std::int16_t> row;
            int first = reach + 1;
            for (int x = -reach; x <= reach; ++x) {
                const int depth = static_cast<int>((radius - std::hypot(x, y)) * kOpaque);
                row.push_back(static_cast<std::int16_t>(std::clamp(depth, -kOpaque, kOpaque)));
                if (depth > -kOpaque && first > reach) first = x;
            }
            int last = reach;
            while (last >= first && At(row, last + reach) == kOutside) --last;
            const int used = last < first ? 0 : last - first + 1;
            const int count = (used + kLanes - 1) / kLanes * kLanes;
            rows_.push_back({first, count, depths_.size()});
            for (int x = first; x < first + count; ++x) {
                depths_.push_back(x <= last ? At(row, x + reach) : kOutside);
            }
        }
    }

    int Reach() const { return reach_; }
    /// The margin right of the last column that a stamp's padding may reach.
    static int Padding() { return kLanes; }

    /// Raises `best`, a plane with `Reach()` spare rows above and below and columns left, and `Reach() +
    /// Padding()` right, to the disc's depths plus `coverage` around (x, y).
    void Stamp(std::int16_t* best, std::ptrdiff_t stride, int x, int y, int coverage) const {
        for (int dy = -reach_; dy <= reach_; ++dy) {
            const int index = dy + reach_;
            const Row& row = rows_[static_cast<std::size_t>(index)];
            std::int16_t* out = best + (y + reach_ + dy) * stride + (x + reach_ + row.first);
            const std::int16_t* depth = depths_.data() + row.start;
            for (int i = 0; i < row.count; i += kLanes) StampLanes(out + i, depth + i, coverage);
        }
    }

private:
    struct Row {
        int first = 0;  // offset of the first depth kept
        int count = 0;  // depths kept, whole lanes
        std::size_t start = 0;
    };

    // Through a copy, which nothing else can point into: the compiler then takes all lanes at once.
    static void StampLanes(std::int16_t* out, const std::int16_t* depth, int coverage) {
        std::array<std::int16_t, kLanes> lanes;
        std::copy_n(out, kLanes, lanes.begin());
        for (int k = 0; k < kLanes; ++k) {
            lanes[k] = std::max(lanes[k], static_cast<std::int16_t>(depth[k] + coverage));
        }
        std::copy_n(lanes.begin(), kLanes, out);
    }

    int reach_ = 0;
    std::vector<Row> rows_;
    std::vector<std::int16_t> depths_;
};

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
    // Each edge pixel raises those within the disc around it to the disc's depth there plus its own
    // coverage: the greatest of these, capped at opaque, wins over the shape's own coverage. The depths are
    // gathered on a plane wide enough that no stamp needs clipping.
    const DiscRows disc(radius, static_cast<int>(std::ceil(radius)));
    const int reach = disc.Reach();
    const std::ptrdiff_t stride = shape.width + 2 * reach + DiscRows::Padding();
    std::vector<std::int16_t> best(static_cast<std::size_t>(stride) * (shape.height + 2 * reach));
    for (int y = 0; y < shape.height; ++y) {
        const Pixel* row = shape.Row(y);
        for (int x = 0; x < shape.width; ++x) {
            if (row[x].a != 0 && !IsInterior(shape, x, y)) disc.Stamp(best.data(), stride, x, y, row[x].a);
        }
    }
    Bitmap grown(shape.width, shape.height);
    for (int y = 0; y < shape.height; ++y) {
        const Pixel* from = shape.Row(y);
        const std::int16_t* raised = best.data() + (y + reach) * stride + reach;
        Pixel* to = grown.Row(y);
        for (int x = 0; x < shape.width; ++x) {
            to[x] = White(std::max<int>(from[x].a, std::min<int>(raised[x], kOpaque)));
        }
    }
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

bool PackedRows::CanPackWell(int height) const {
    constexpr std::size_t kShare = 3;
    const auto pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height);
    return Bytes() * kShare <= pixels * sizeof(Pixel);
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
