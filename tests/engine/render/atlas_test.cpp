#include "engine/render/atlas/atlas.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/atlas/bitmap_filters.h"
#include "engine/render/atlas/raster_ahead.h"
#include "engine/render/atlas/raster_workers.h"
#include "engine/render/atlas/svg_document.h"
#include "engine/render/atlas/texture_pages.h"
#include "engine/render/text_layout.h"

namespace cog {
namespace {

/// Shapes that cross many bands of a large raster, in a view box that does not start at the origin: gradients
/// in both kinds of units, a translucent stroked disc and bars whose edges fall between pixels.
const std::string kLandscape = R"svg(<svg width="300" height="400" viewBox="10 -20 300 400">
  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#2f86c8"/><stop offset="1" stop-color="#e2f6ff"/></linearGradient>
    <linearGradient id="field" gradientUnits="userSpaceOnUse" x1="0" y1="250" x2="0" y2="380">
    <stop offset="0" stop-color="#7cc65e"/><stop offset="1" stop-color="#3f8a3c"/></linearGradient></defs>
  <rect x="10" y="-20" width="300" height="400" fill="url(#sky)"/>
  <circle cx="160" cy="110" r="90" fill="#ffd24a" fill-opacity="0.8" stroke="#23243a" stroke-width="6"/>
  <rect x="10" y="250.1" width="300" height="130" fill="url(#field)"/>
  <rect x="40.3" y="-20" width="20.5" height="330.75" fill="#23243a"/></svg>)svg";

int LargestDifference(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Pixel p = a.pixels[i];
        const Pixel q = b.pixels[i];
        for (const int difference : {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a})
            largest = std::max(largest, std::abs(difference));
    }
    return largest;
}

TEST(PictureRasterTest, ManyThreadsDrawTheSameBitsAsOneAndBandsMatchTheWholePicture) {
    const SvgDocument document(kLandscape);
    const PictureJob jobs[] = {{&document, PictureJob::kWholePicture, PictureVariant::Plain, 900, 1200},
                               {&document, PictureJob::kWholePicture, PictureVariant::Grey, 900, 1200},
                               {&document, 1, PictureVariant::Silhouette, 900, 1200},
                               {&document, PictureJob::kWholePicture, PictureVariant::Plain, 90, 120}};
    RasterWorkers alone(0);
    RasterWorkers together(4);
    const std::vector<PictureRaster> serial = RasterisePictures(jobs, alone);
    const std::vector<PictureRaster> parallel = RasterisePictures(jobs, together);
    ASSERT_EQ(serial.size(), std::size(jobs));
    for (std::size_t i = 0; i < serial.size(); ++i) {
        EXPECT_EQ(serial[i].area, parallel[i].area) << i;
        EXPECT_TRUE(serial[i].bitmap.pixels == parallel[i].bitmap.pixels) << i;
    }

    // The disc alone, trimmed to its stroke with a clear pixel around.
    EXPECT_EQ(serial[2].area, (PixelRect{170, 110, 560, 560}));
    EXPECT_EQ(serial[2].bitmap.width, 560);
    // A band a row out of place would show along the bars' edges; the disc's edges round a little apart.
    const Bitmap whole = RasteriseSvg(document.Compose(900, 1200));
    ASSERT_EQ(whole.width, serial[0].bitmap.width);
    ASSERT_EQ(whole.height, serial[0].bitmap.height);
    EXPECT_LE(LargestDifference(whole, serial[0].bitmap), 24);
    EXPECT_TRUE(RasteriseSvg(document.Compose(90, 120)).pixels == serial[3].bitmap.pixels);

    // Handed on band by band, in order and without a gap, the pixels are the same.
    for (const std::size_t i : {0, 1}) {
        Bitmap assembled(jobs[i].width, jobs[i].height);
        int nextRow = 0;
        RasteriseInBands(jobs[i], together, [&](int firstRow, const Bitmap& rows) {
            EXPECT_EQ(firstRow, nextRow);
            ASSERT_EQ(rows.width, assembled.width);
            ASSERT_LE(firstRow + rows.height, assembled.height);
            std::ranges::copy(rows.pixels, assembled.Row(firstRow));
            nextRow = firstRow + rows.height;
        });
        EXPECT_EQ(nextRow, jobs[i].height) << i;
        EXPECT_TRUE(assembled.pixels == serial[i].bitmap.pixels) << i;
    }

    // Handed on raster by raster, each on the caller's thread in the jobs' order, though the small last one
    // is done long before the large ones.
    std::vector<std::size_t> order;
    const std::thread::id caller = std::this_thread::get_id();
    RasteriseInTurn(jobs, together, [&](std::size_t job, PictureRaster raster) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        EXPECT_EQ(raster.area, serial[job].area) << job;
        EXPECT_TRUE(raster.bitmap.pixels == serial[job].bitmap.pixels) << job;
        order.push_back(job);
    });
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3}));
}

/// A figure's parts, each small beside the whole picture and reaching its edge in its own way: a miter's tip,
/// a rotated and scaled group, arcs and smooth curves in relative steps, a skewed polygon; and a radius in a
/// unit that the bounds do not read, and an arc's flags run into its numbers, which rasterisers read apart.
const std::string kFigure = R"svg(<svg width="150" height="200" viewBox="0 0 150 200" stroke-width="2">
  <path id="spike" d="M110 180 L140 150 L112 176 Z" fill="#e84" stroke="#223" stroke-width="5"
    stroke-linejoin="miter" stroke-miterlimit="8"/>
  <g id="arm" transform="translate(30 40) rotate(35 10 10) scale(1.5 0.75)">
    <ellipse cx="10" cy="10" rx="12" ry="5" fill="#4a8"/>
    <g transform="matrix(1 0.2 0 1 4 -3)"><path d="m2 2a6 9 30 0 1 1 8q4 3 8 0t8 0c2-4 5-4 7 0s5 4 7 0h-3v4z"
      fill="none" stroke="#123"/></g>
  </g>
  <g id="badge" transform="skewX(20)"><polygon points="60,100 80,95 75,120" fill="#fc3"/>
    <rect x="20" y="130" width="12.5" height="7.25" fill="#36c" stroke="#fff"/>
    <line x1="5" y1="190" x2="40" y2="170" stroke="#000" stroke-linecap="square"/></g>
  <circle id="wide" cx="75" cy="20" r="10%" fill="#a3f"/>
  <path id="hook" d="M20 20a6 9 30 011 8" fill="none" stroke="#000"/>
</svg>)svg";

/// A part drawn over the whole picture the plain way, trimmed to what it covers.
PictureRaster DrawnWhole(const PictureJob& job) {
    const SvgDocument& document = *job.document;
    const SvgPart& part = document.Parts()[job.part];
    Bitmap whole(job.width, job.height);
    if (!IsBanded(job)) {
        whole = RasteriseSvg(document.ComposePart(part, job.width, job.height));
    } else {
        for (int y = 0; y < job.height; y += kBandRows) {
            const int rows = std::min(kBandRows, job.height - y);
            const Bitmap band =
                RasteriseSvg(document.ComposeArea(&part, job.width, job.height, {0, y, job.width, rows}));
            std::ranges::copy(band.pixels, whole.Row(y));
        }
    }
    PixelRect area = VisibleBounds(whole);
    if (!area.Empty()) area = Expanded(area, 1);
    return {Cropped(whole, area), area};
}

TEST(PictureRasterTest, APartIsDrawnOnlyWhereItsShapesReachWithThePixelsOfTheWholePicture) {
    const SvgDocument document(kFigure);
    const std::span<const SvgPart> parts = document.Parts();
    ASSERT_EQ(parts.size(), 5);
    EXPECT_FALSE(parts[3].bounds);
    EXPECT_FALSE(parts[4].bounds);
    RasterWorkers workers(2);
    // Drawn in one go, and in bands.
    for (const auto& [width, height] : {std::pair{150, 200}, std::pair{131, 177}, std::pair{900, 1200}}) {
        for (int part = 0; part < static_cast<int>(parts.size()); ++part) {
            const PictureJob job{&document, part, PictureVariant::Plain, width, height};
            const PictureRaster drawn = RasterisePictures({&job, 1}, workers).front();
            const PictureRaster whole = DrawnWhole(job);
            EXPECT_EQ(drawn.area, whole.area) << part << " at " << width;
            EXPECT_TRUE(drawn.bitmap.pixels == whole.bitmap.pixels) << part << " at " << width;

            // The area drawn holds every pixel that the part shows, and little more.
            const std::optional<PixelRect> reach = document.PartArea(parts[part], width, height);
            if (!parts[part].bounds) continue;
            ASSERT_TRUE(reach) << part;
            const PixelRect shown = Expanded(whole.area, -1);
            EXPECT_LE(reach->x, shown.x) << part << " at " << width;
            EXPECT_LE(reach->y, shown.y) << part << " at " << width;
            EXPECT_GE(reach->x + reach->width, shown.x + shown.width) << part << " at " << width;
            EXPECT_GE(reach->y + reach->height, shown.y + shown.height) << part << " at " << width;
            EXPECT_LT(reach->width * reach->height, width * height / 2) << part << " at " << width;
        }
    }
}

TEST(RasterWorkersTest, RunsEveryTaskOnceAndPassesOnAFailure) {
    RasterWorkers workers(3);
    std::vector<std::atomic<int>> runs(200);
    const auto count = [&](int i) {
        runs[static_cast<std::size_t>(i)]++;
        if (i == 77) throw std::runtime_error("77");
    };
    EXPECT_THROW(workers.ForEach(static_cast<int>(runs.size()), count), std::runtime_error);
    for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i], 1) << i;

    std::atomic<int> later = 0;
    workers.ForEach(50, [&](int) { later++; });
    EXPECT_EQ(later, 50);
}

TEST(AtlasTest, NotesMissesForLaterAndANewSceneKeepsOnlyLargePictures) {
    const std::unique_ptr<GraphicsDevice> device = CreateNullDevice();
    Atlas atlas(*device);
    const SvgDocument large(
        R"(<svg width="700" height="700"><rect width="700" height="700" fill="#f00"/></svg>)");
    const SvgDocument small(
        R"(<svg width="40" height="40"><rect width="40" height="40" fill="#00f"/></svg>)");
    const auto show = [&](const SvgDocument& document) {
        return atlas.Picture(document, Atlas::kWholePicture, PictureVariant::Plain, 1);
    };
    atlas.BeginFrame(1);
    atlas.NoteMisses(true);
    EXPECT_TRUE(show(large).Empty());
    EXPECT_TRUE(show(small).Empty());
    atlas.NoteMisses(false);
    EXPECT_TRUE(atlas.RasteriseNoted());
    EXPECT_FALSE(atlas.RasteriseNoted());
    const AtlasImage first = show(large);
    EXPECT_TRUE(first.slot.alone);
    EXPECT_FALSE(show(small).Empty());
    EXPECT_EQ(atlas.ImageCount(), 2);
    EXPECT_EQ(atlas.PageCount(), 1);

    atlas.StartScene();
    EXPECT_EQ(atlas.ImageCount(), 1);
    EXPECT_EQ(atlas.PageCount(), 0);
    atlas.BeginFrame(1);
    EXPECT_EQ(show(large).slot.texture, first.slot.texture);
    EXPECT_FALSE(show(small).Empty());
    EXPECT_EQ(atlas.PageCount(), 1);
}

/// Keeps the pixels of every texture alive.
class PixelKeepingDevice final : public GraphicsDevice {
public:
    std::map<TextureId, Bitmap> textures;

    TextureId CreateTexture(int width, int height) override {
        textures[next_] = Bitmap(width, height);
        return next_++;
    }
    void DestroyTexture(TextureId texture) override { textures.erase(texture); }
    void Upload(TextureId texture, int x, int y, const Bitmap& bitmap) override {
        Bitmap& target = textures.at(texture);
        for (int row = 0; row < bitmap.height; ++row)
            std::ranges::copy_n(bitmap.Row(row), bitmap.width, target.Row(y + row) + x);
    }
    void BeginFrame(int, int, Pixel) override {}
    void Draw(TextureId, PixelRect, std::span<const Vertex>, std::span<const int>) override {}
    Bitmap ReadFrame() override { return {}; }

private:
    TextureId next_ = 1;
};

TEST(AtlasTest, AfterASceneShownOnceOnlyTheLargePicturesItAloneShowedAreFreedAndComeBackTheSame) {
    PixelKeepingDevice device;
    Atlas atlas(device);
    const SvgDocument backdrop(kLandscape);
    const SvgDocument curtain(
        R"(<svg width="300" height="400"><circle cx="150" cy="200" r="150" fill="#fff"/></svg>)");
    const SvgDocument later(R"(<svg width="300" height="400"><rect width="300" height="400"/></svg>)");
    const auto frame = [&](std::initializer_list<const SvgDocument*> documents) {
        atlas.BeginFrame(1);
        atlas.NoteMisses(true);
        for (const SvgDocument* document : documents)
            atlas.Picture(*document, Atlas::kWholePicture, PictureVariant::Plain, 3);
        atlas.NoteMisses(false);
        atlas.RasteriseNoted();
        std::vector<TextureSlot> slots;
        for (const SvgDocument* document : documents)
            slots.push_back(atlas.Picture(*document, Atlas::kWholePicture, PictureVariant::Plain, 3).slot);
        return slots;
    };
    const std::vector<TextureSlot> first = frame({&backdrop, &curtain});
    ASSERT_TRUE(first[0].alone && first[1].alone);
    // Shown, they keep no packed pixels beside their textures: those are made only as they are put away.
    EXPECT_EQ(atlas.PackedBytes(), 0U);
    // A large picture goes on its texture band by band.
    const Bitmap shown = device.textures.at(first[0].texture);
    const PictureJob whole{&backdrop, PictureJob::kWholePicture, PictureVariant::Plain, 600, 800};
    ASSERT_TRUE(IsBanded(whole));
    EXPECT_TRUE(shown.pixels ==
                RasterisePictures({&whole, 1}, RasterWorkers::Shared()).front().bitmap.pixels);
    frame({&curtain});

    // The curtain closes over the next scene's first frame and stays; the backdrop goes before its art comes.
    atlas.StartScene(false);
    EXPECT_EQ(frame({&curtain, &later})[0].texture, first[1].texture);
    EXPECT_FALSE(device.textures.contains(first[0].texture));
    EXPECT_EQ(atlas.ImageCount(), 2);

    // A scene that may come back keeps its large pictures, packed where their textures were, and one freed
    // is drawn the same.
    const Bitmap curtainShown = device.textures.at(first[1].texture);
    atlas.StartScene();
    const TextureSlot again = frame({&backdrop})[0];
    EXPECT_TRUE(device.textures.at(again.texture).pixels == shown.pixels);
    EXPECT_EQ(device.textures.size(), 1);
    atlas.StartScene();
    const TextureSlot restored = frame({&curtain})[0];
    EXPECT_TRUE(device.textures.at(restored.texture).pixels == curtainShown.pixels);
    EXPECT_EQ(atlas.ImageCount(), 3);
    // Pictures that come and go keep them once made.
    EXPECT_GT(atlas.PackedBytes(), 0U);

    // Out of sight for a while, a packed picture gives up its texture too.
    for (int i = 0; i < 240; ++i) frame({});
    EXPECT_TRUE(device.textures.empty());
    EXPECT_TRUE(device.textures.at(frame({&backdrop})[0].texture).pixels == shown.pixels);
}

TEST(AtlasTest, AtASceneStartAPackedLargePictureGivesUpItsTextureAFewFramesAfterItLeavesTheScreen) {
    PixelKeepingDevice device;
    Atlas atlas(device);
    const SvgDocument curtain(
        R"(<svg width="300" height="400"><circle cx="150" cy="200" r="150" fill="#fff"/></svg>)");
    const auto frame = [&](bool showsCurtain) {
        atlas.BeginFrame(1);
        if (!showsCurtain) return TextureSlot{};
        return atlas.Picture(curtain, Atlas::kWholePicture, PictureVariant::Plain, 3).slot;
    };
    const TextureSlot first = frame(true);
    const Bitmap shown = device.textures.at(first.texture);
    for (int i = 0; i < 4; ++i) frame(false);
    EXPECT_TRUE(device.textures.contains(first.texture));
    frame(false);
    EXPECT_TRUE(device.textures.empty());
    EXPECT_TRUE(device.textures.at(frame(true).texture).pixels == shown.pixels);

    // Later in the scene it keeps its texture until a sweep finds it out of sight; the next scene's start
    // puts it away soon again.
    for (int i = 0; i < 300; ++i) frame(true);
    const TextureSlot later = frame(true);
    for (int i = 0; i < 10; ++i) frame(false);
    EXPECT_TRUE(device.textures.contains(later.texture));
    atlas.StartScene();
    frame(true);
    for (int i = 0; i < 5; ++i) frame(false);
    EXPECT_TRUE(device.textures.empty());
}

TEST(AtlasTest, ALargePictureThatDoesNotPackIsFreedAsTheSceneChangesIfTheLastScenesEndDidNotShowIt) {
    PixelKeepingDevice device;
    Atlas atlas(device);
    // Gradients across, where no two neighbours in a row are alike.
    const std::string across = R"svg(<svg width="300" height="400"><defs><linearGradient id="g">
      <stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient></defs>
      <rect width="300" height="400" fill="url(#g)"/></svg>)svg";
    const SvgDocument poster(across);
    const SvgDocument popup(across);
    const auto frame = [&](std::initializer_list<const SvgDocument*> documents) {
        atlas.BeginFrame(1);
        std::vector<TextureSlot> slots;
        for (const SvgDocument* document : documents)
            slots.push_back(atlas.Picture(*document, Atlas::kWholePicture, PictureVariant::Plain, 3).slot);
        atlas.RasteriseNoted();
        return slots;
    };
    const std::vector<TextureSlot> first = frame({&poster, &popup});
    ASSERT_TRUE(first[0].alone && first[1].alone);
    const Bitmap posterShown = device.textures.at(first[0].texture);
    // Sweeps keep both while no scene changes; the popup stays up until the scene ends.
    for (int i = 0; i < 200; ++i) frame({});
    for (int i = 0; i < 20; ++i) frame({&popup});
    EXPECT_EQ(device.textures.size(), 2);

    atlas.StartScene();
    frame({});
    EXPECT_FALSE(device.textures.contains(first[0].texture));
    EXPECT_TRUE(device.textures.contains(first[1].texture));
    EXPECT_TRUE(device.textures.at(frame({&poster})[0].texture).pixels == posterShown.pixels);
}

TEST(AtlasTest, ALargePictureShownInPartIsRasterisedOnlyAroundThatPartWithTheWholePicturesPixels) {
    PixelKeepingDevice device;
    Atlas atlas(device);
    const SvgDocument backdrop(kLandscape);
    const auto show = [&](const Rect& shown) {
        atlas.BeginFrame(1);
        return atlas.Picture(backdrop, Atlas::kWholePicture, PictureVariant::Plain, 3, shown);
    };
    const AtlasImage whole = show({{0, 0}, {1, 1}});
    const Bitmap wholePixels = device.textures.at(whole.slot.texture);
    ASSERT_EQ(wholePixels.width, 600);
    EXPECT_EQ(whole.topLeft, Vec2(0, 0));
    EXPECT_EQ(whole.bottomRight, Vec2(300, 400));

    // Eighths around what is shown; the top on a band's first row, as the whole picture's bands start.
    const AtlasImage part = show({{0.3f, 0.3f}, {0.6f, 1}});
    EXPECT_NE(part.slot.texture, whole.slot.texture);
    EXPECT_EQ(part.topLeft, Vec2(75, 96));
    EXPECT_EQ(part.bottomRight, Vec2(187.5f, 400));
    const Bitmap& partPixels = device.textures.at(part.slot.texture);
    ASSERT_EQ(partPixels.width, 225);
    ASSERT_EQ(partPixels.height, 608);
    // Moved across by whole pixels, the disc's edges round a little apart.
    EXPECT_LE(LargestDifference(partPixels, Cropped(wholePixels, {150, 192, 225, 608})), 4);

    // Shown a little further along, within the same eighths, it is not rasterised again.
    EXPECT_EQ(show({{0.32f, 0.31f}, {0.62f, 0.99f}}).slot.texture, part.slot.texture);
    EXPECT_EQ(device.textures.size(), 2);
}

TEST(PackedRowsTest, RowsComeBackAsTheyWereAddedInBandsOfAnySize) {
    Bitmap noisy(7, 5);
    for (std::size_t i = 0; i < noisy.pixels.size(); ++i)
        noisy.pixels[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i / 3), 9, 255};
    const Bitmap flat(7, 4, {1, 2, 3, 4});
    const Bitmap narrow(1, 6, {5, 6, 7, 8});
    for (const Bitmap* first : std::initializer_list<const Bitmap*>{&noisy, &flat, &narrow}) {
        PackedRows packed;
        packed.Add(*first);
        packed.Add(*first);
        for (const int bandRows : {1, 3, 64}) {
            Bitmap twice(first->width, 2 * first->height);
            std::ranges::copy(first->pixels, twice.pixels.begin());
            std::ranges::copy(first->pixels, twice.Row(first->height));
            Bitmap unpacked(first->width, 2 * first->height);
            packed.Unpack(bandRows, [&](int firstRow, const Bitmap& rows) {
                EXPECT_LE(rows.height, bandRows);
                std::ranges::copy(rows.pixels, unpacked.Row(firstRow));
            });
            EXPECT_TRUE(unpacked.pixels == twice.pixels)
                << first->width << "x" << first->height << " " << bandRows;
        }
    }
    PackedRows packed;
    packed.Add(flat);
    // One run a row.
    EXPECT_EQ(packed.Bytes(), 4 * (sizeof(std::uint32_t) + sizeof(Pixel)));
    EXPECT_THROW(packed.Add(narrow), std::invalid_argument);
    EXPECT_TRUE(packed.PackWell());
    PackedRows noise;
    noise.Add(noisy);
    EXPECT_FALSE(noise.PackWell());
    EXPECT_FALSE(PackedRows{}.PackWell());
}

TEST(RasterAheadTest, APictureQueuedToBePackedIsHeldOnlyPackedWhenItPacksWell) {
    // Flat across every row, and a gradient across, where no two pixels of a row are alike.
    const SvgDocument flat(kLandscape);
    const SvgDocument across(R"svg(<svg width="300" height="400"><defs><linearGradient id="g">
      <stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient></defs>
      <rect width="300" height="400" fill="url(#g)"/></svg>)svg");
    RasterAhead ahead;
    for (const SvgDocument* document : {&flat, &across}) {
        const PictureJob job{document, PictureJob::kWholePicture, PictureVariant::Plain, 600, 800};
        ASSERT_TRUE(IsBanded(job));
        const PictureRaster inFrame = RasterisePictures({&job, 1}, RasterWorkers::Shared()).front();
        ahead.Queue(1, job, true);
        const AheadRaster made = ahead.Take(1, RasterWorkers::Shared());
        EXPECT_EQ(made.raster.area, inFrame.area);
        if (document == &across) {
            EXPECT_FALSE(made.packed.PackWell());
            EXPECT_TRUE(made.raster.bitmap.pixels == inFrame.bitmap.pixels);
            continue;
        }
        EXPECT_TRUE(made.raster.bitmap.pixels.empty());
        Bitmap unpacked(made.packed.Width(), made.packed.Height());
        made.packed.Unpack(kBandRows, [&](int firstRow, const Bitmap& rows) {
            std::ranges::copy(rows.pixels, unpacked.Row(firstRow));
        });
        EXPECT_TRUE(unpacked.pixels == inFrame.bitmap.pixels);
    }
}

/// What an outline's coverage is, pixel by pixel: the greatest over the shape's edge pixels (visible, and not
/// with all four neighbours opaque) of how far inside the disc around it the pixel lies plus its coverage,
/// capped at opaque, and never less than the pixel's own.
Bitmap DilatedPixelByPixel(const Bitmap& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const auto alpha = [&](int x, int y) { return int{shape.At(x, y).a}; };
    const auto isEdge = [&](int x, int y) {
        if (alpha(x, y) == 0) return false;
        if (x == 0 || y == 0 || x == shape.width - 1 || y == shape.height - 1) return true;
        return (alpha(x - 1, y) & alpha(x + 1, y) & alpha(x, y - 1) & alpha(x, y + 1) & alpha(x, y)) != 255;
    };
    Bitmap grown(shape.width, shape.height);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            int coverage = alpha(x, y);
            for (int v = std::max(0, y - reach); v <= std::min(shape.height - 1, y + reach); ++v) {
                for (int u = std::max(0, x - reach); u <= std::min(shape.width - 1, x + reach); ++u) {
                    if (!isEdge(u, v)) continue;
                    const int depth = static_cast<int>((radius - std::hypot(u - x, v - y)) * 255);
                    coverage = std::max(coverage, std::min(255, depth + alpha(u, v)));
                }
            }
            const auto value = static_cast<std::uint8_t>(coverage);
            grown.Row(y)[x] = {value, value, value, value};
        }
    }
    return grown;
}

TEST(DilatedTest, GrowsEveryShapeToThePixelsOfTheDiscsAroundItsEdge) {
    // Soft noise with an opaque core that reaches the border, a faint and a strong lone pixel (whose discs
    // show their whole rims), a solid block, and a thin soft stroke: radii below a pixel, between whole
    // pixels, and wider than the shapes.
    Bitmap noisy(23, 17);
    unsigned seed = 7;
    for (int y = 0; y < noisy.height; ++y) {
        for (int x = 0; x < noisy.width; ++x) {
            seed = seed * 1103515245 + 12345;
            const bool core = x > 3 && x < 12 && y < 9;
            noisy.Row(y)[x].a =
                core ? 255 : static_cast<std::uint8_t>((seed >> 16) % 3 == 0 ? (seed >> 8) : 0);
            noisy.Row(y)[x].r = static_cast<std::uint8_t>(seed);
        }
    }
    Bitmap lone(40, 30);
    lone.Row(8)[6] = {10, 20, 30, 3};
    lone.Row(15)[25].a = 250;
    const Bitmap solid(8, 6, {90, 80, 70, 255});
    Bitmap stroke(41, 9);
    for (int x = 2; x < 39; ++x) stroke.Row(4)[x].a = static_cast<std::uint8_t>(60 + 5 * x);
    for (const Bitmap* shape : std::initializer_list<const Bitmap*>{&noisy, &lone, &solid, &stroke}) {
        for (const float radius : {0.3f, 1.0f, 1.5f, 2.49f, 4.0f, 9.7f, 17.2f}) {
            const Bitmap grown = Dilated(*shape, radius);
            ASSERT_EQ(grown.width, shape->width);
            ASSERT_EQ(grown.height, shape->height);
            EXPECT_TRUE(grown.pixels == DilatedPixelByPixel(*shape, radius).pixels)
                << shape->width << "x" << shape->height << " radius " << radius;
        }
    }
}

TEST(AtlasTest, ANewStepMadeAheadShowsTheStepAtHandUntilItsFrameThenTheBitsMadeInAFrame) {
    const SvgDocument landscape(kLandscape);
    PixelKeepingDevice aheadDevice;
    PixelKeepingDevice inFrameDevice;
    Atlas ahead(aheadDevice);
    Atlas inFrame(inFrameDevice);
    ahead.MakeNewStepsAhead(true);
    const auto show = [&](Atlas& atlas, float scale) {
        atlas.BeginFrame(1);
        return atlas.Picture(landscape, Atlas::kWholePicture, PictureVariant::Plain, scale);
    };
    // Nothing stands in for a first showing: it is made in its frame.
    const AtlasImage first = show(ahead, 1);
    EXPECT_FALSE(first.Empty());
    EXPECT_FALSE(ahead.HasWorkAhead());
    show(inFrame, 1);

    for (int frame = 0; frame < Atlas::kFramesAhead; ++frame) {
        EXPECT_EQ(show(ahead, 2).slot.texture, first.slot.texture) << frame;
        EXPECT_TRUE(ahead.HasWorkAhead()) << frame;
    }
    EXPECT_EQ(aheadDevice.textures.size(), 1);
    // Asked at once, without a pause: the frame waits for it.
    const AtlasImage made = show(ahead, 2);
    EXPECT_NE(made.slot.texture, first.slot.texture);
    EXPECT_FALSE(ahead.HasWorkAhead());
    const AtlasImage madeInFrame = show(inFrame, 2);
    EXPECT_EQ(made.slot.alone, madeInFrame.slot.alone);
    EXPECT_EQ(made.bottomRight, madeInFrame.bottomRight);
    EXPECT_TRUE(aheadDevice.textures.at(made.slot.texture).pixels ==
                inFrameDevice.textures.at(madeInFrame.slot.texture).pixels);

    // A step that is no longer asked for when its frame comes is forgotten; asked again, it waits anew.
    // The nearest step stands in, the finer of two as near.
    EXPECT_EQ(show(ahead, 0.5f).slot.texture, first.slot.texture);
    for (int frame = 0; frame < Atlas::kFramesAhead; ++frame) show(ahead, 1);
    EXPECT_TRUE(ahead.HasWorkAhead());
    ahead.BeginFrame(1);
    EXPECT_FALSE(ahead.HasWorkAhead());
    EXPECT_EQ(show(ahead, 0.5f).slot.texture, first.slot.texture);
    EXPECT_TRUE(ahead.HasWorkAhead());
}

/// An atlas that makes its pictures ahead beside one that makes them in their frame, to compare their bits.
class WarmedBesideInFrame : public testing::Test {
protected:
    WarmedBesideInFrame() { warm.MakeNewStepsAhead(true); }

    const SvgDocument landscape{kLandscape};
    const SvgDocument dot{
        R"(<svg width="40" height="40"><circle cx="20" cy="20" r="18" fill="#0a0"/></svg>)"};
    PixelKeepingDevice warmDevice;
    PixelKeepingDevice inFrameDevice;
    Atlas warm{warmDevice};
    Atlas inFrame{inFrameDevice};
};

TEST_F(WarmedBesideInFrame, APictureWarmedAheadIsTakenByTheFrameThatShowsItWithTheBitsMadeInAFrame) {
    const auto show = [](Atlas& atlas, const SvgDocument& document, PictureVariant variant, float scale) {
        atlas.BeginFrame(1);
        return atlas.Picture(document, Atlas::kWholePicture, variant, scale);
    };

    // While only a large picture is shown, no page is in use: a warmed picture that nobody asks for is
    // dropped at its frame rather than open one.
    show(warm, landscape, PictureVariant::Grey, 3);
    warm.Warm(dot, Atlas::kWholePicture, PictureVariant::Plain, 1);
    EXPECT_TRUE(warm.HasWorkAhead());
    for (int frame = 0; frame < Atlas::kFramesToWarm; ++frame) warm.BeginFrame(1);
    EXPECT_FALSE(warm.HasWorkAhead());
    EXPECT_EQ(warm.ImageCount(), 1);
    EXPECT_EQ(warm.PageCount(), 0);

    // Asked for before its frame, it is the raster that the frame would have made, where it would have been.
    warm.Warm(landscape, Atlas::kWholePicture, PictureVariant::Plain, 1);
    const AtlasImage made = show(warm, landscape, PictureVariant::Plain, 1);
    EXPECT_FALSE(warm.HasWorkAhead());
    const AtlasImage madeInFrame = show(inFrame, landscape, PictureVariant::Plain, 1);
    EXPECT_EQ(made.bottomRight, madeInFrame.bottomRight);
    EXPECT_EQ(made.slot.left, madeInFrame.slot.left);
    EXPECT_EQ(made.slot.bottom, madeInFrame.slot.bottom);
    EXPECT_TRUE(warmDevice.textures.at(made.slot.texture).pixels ==
                inFrameDevice.textures.at(madeInFrame.slot.texture).pixels);

    // Not asked for by its frame, it goes onto the page in use; asked for at another step, it stands in while
    // that step is made ahead.
    warm.Warm(dot, Atlas::kWholePicture, PictureVariant::Plain, 1);
    for (int frame = 0; frame < Atlas::kFramesToWarm; ++frame) warm.BeginFrame(1);
    EXPECT_FALSE(warm.HasWorkAhead());
    EXPECT_EQ(warm.ImageCount(), 3);
    EXPECT_EQ(warm.PageCount(), 1);
    EXPECT_EQ(show(warm, dot, PictureVariant::Plain, 4).slot.texture, made.slot.texture);
    EXPECT_TRUE(warm.HasWorkAhead());

    // What is at hand near the scale asked for is not warmed.
    for (int frame = 0; frame <= Atlas::kFramesAhead; ++frame) show(warm, dot, PictureVariant::Plain, 4);
    EXPECT_FALSE(warm.HasWorkAhead());
    warm.Warm(dot, Atlas::kWholePicture, PictureVariant::Plain, 1);
    warm.Warm(dot, Atlas::kWholePicture, PictureVariant::Plain, 4.5f);
    EXPECT_FALSE(warm.HasWorkAhead());
}

TEST_F(WarmedBesideInFrame, ALargePictureWarmedOrPutAwayIsMadeAheadWithTheBitsOfOneMadeInItsFrame) {
    // The dot is shown in every frame, on a page of its own, so that the atlas never starts afresh.
    const auto wait = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            warm.BeginFrame(1);
            warm.Picture(dot, Atlas::kWholePicture, PictureVariant::Plain, 1);
        }
    };
    const auto show = [&](Atlas& atlas) {
        atlas.BeginFrame(1);
        atlas.Picture(dot, Atlas::kWholePicture, PictureVariant::Plain, 1);
        return atlas.Picture(landscape, Atlas::kWholePicture, PictureVariant::Plain, 3);
    };
    const AtlasImage madeInFrame = show(inFrame);
    const Bitmap& shown = inFrameDevice.textures.at(madeInFrame.slot.texture);
    const auto showsTheSame = [&](const AtlasImage& image) {
        return image.slot.alone && image.topLeft == madeInFrame.topLeft &&
               image.bottomRight == madeInFrame.bottomRight &&
               warmDevice.textures.at(image.slot.texture).pixels == shown.pixels;
    };
    wait(1);

    // Asked for in time, it is what its frame would have made, on a texture of its own.
    warm.Warm(landscape, Atlas::kWholePicture, PictureVariant::Plain, 3);
    EXPECT_TRUE(warm.HasWorkAhead());
    EXPECT_TRUE(showsTheSame(show(warm)));
    EXPECT_FALSE(warm.HasWorkAhead());

    // Out of sight, it gives up its texture for packed pixels, which are unpacked ahead when it is asked for
    // again; unpacked for a frame that does not come, they are let go, and the picture comes back the same.
    wait(240);
    EXPECT_EQ(warmDevice.textures.size(), 1);
    warm.Warm(landscape, Atlas::kWholePicture, PictureVariant::Plain, 3);
    EXPECT_TRUE(warm.HasWorkAhead());
    EXPECT_TRUE(showsTheSame(show(warm)));
    EXPECT_FALSE(warm.HasWorkAhead());
    wait(240);
    warm.Warm(landscape, Atlas::kWholePicture, PictureVariant::Plain, 3);
    wait(Atlas::kFramesToWarm);
    EXPECT_FALSE(warm.HasWorkAhead());
    EXPECT_EQ(warmDevice.textures.size(), 1);
    EXPECT_TRUE(showsTheSame(show(warm)));

    // Not asked for by its frame, it is kept packed rather than given a texture.
    warm.Clear();
    wait(1);
    warm.Warm(landscape, Atlas::kWholePicture, PictureVariant::Plain, 3);
    wait(Atlas::kFramesToWarm);
    EXPECT_FALSE(warm.HasWorkAhead());
    EXPECT_EQ(warm.ImageCount(), 2);
    EXPECT_EQ(warmDevice.textures.size(), 1);
    EXPECT_TRUE(showsTheSame(show(warm)));
}

/// Notes the size of every texture made.
class SizeNotingDevice final : public GraphicsDevice {
public:
    std::vector<std::pair<int, int>> made;

    TextureId CreateTexture(int width, int height) override {
        made.emplace_back(width, height);
        return static_cast<TextureId>(made.size());
    }
    void DestroyTexture(TextureId) override {}
    void Upload(TextureId, int, int, const Bitmap&) override {}
    void BeginFrame(int, int, Pixel) override {}
    void Draw(TextureId, PixelRect, std::span<const Vertex>, std::span<const int>) override {}
    Bitmap ReadFrame() override { return {}; }
};

/// The pixels of a slot on a shared page.
Bitmap SlotPixels(const PixelKeepingDevice& device, const TextureSlot& slot) {
    const Bitmap& page = device.textures.at(slot.texture);
    const auto x = [&](float across) { return static_cast<int>(std::lround(across * page.width)); };
    const auto y = [&](float down) { return static_cast<int>(std::lround(down * page.height)); };
    return Cropped(page,
                   {x(slot.left), y(slot.top), x(slot.right) - x(slot.left), y(slot.bottom) - y(slot.top)});
}

TEST_F(WarmedBesideInFrame, LettersWarmedAheadAreDrawnAFewAFrameWithTheBitsThatAFrameDraws) {
    FontFace& font = TextLayout::Font();
    const std::u32string title = U"INCOMINGBOSS";
    const std::u32string letters = U"BOSINCMG";
    constexpr float kTitlePixels = 180;
    constexpr float kOutline = 0.2f;
    warm.BeginFrame(1);
    warm.Picture(dot, Atlas::kWholePicture, PictureVariant::Plain, 1);
    const int before = warm.ImageCount();
    for (const char32_t letter : title) warm.WarmGlyph(font, letter, kTitlePixels, kOutline);
    // Large outlined letters take a few frames; one at a size near enough is not drawn twice.
    warm.WarmGlyph(font, U'B', kTitlePixels + 4, kOutline);
    warm.BeginFrame(1);
    EXPECT_GT(warm.ImageCount(), before);
    EXPECT_LT(warm.ImageCount(), before + static_cast<int>(letters.size()));
    for (int frame = 0; frame < static_cast<int>(letters.size()); ++frame) warm.BeginFrame(1);
    EXPECT_EQ(warm.ImageCount(), before + static_cast<int>(letters.size()));

    // The frame that shows them draws none, and each is what it would have drawn.
    inFrame.BeginFrame(1);
    inFrame.Picture(dot, Atlas::kWholePicture, PictureVariant::Plain, 1);
    for (const char32_t letter : letters) {
        const AtlasImage warmed = warm.Glyph(font, letter, kTitlePixels, kOutline);
        const AtlasImage drawn = inFrame.Glyph(font, letter, kTitlePixels, kOutline);
        EXPECT_EQ(warmed.topLeft, drawn.topLeft);
        EXPECT_EQ(warmed.bottomRight, drawn.bottomRight);
        EXPECT_TRUE(SlotPixels(warmDevice, warmed.slot).pixels ==
                    SlotPixels(inFrameDevice, drawn.slot).pixels);
    }
    EXPECT_EQ(warm.ImageCount(), before + static_cast<int>(letters.size()));

    // An atlas that makes nothing ahead draws letters only when a frame shows them.
    const int drawnInFrame = inFrame.ImageCount();
    inFrame.WarmGlyph(font, U'Z', kTitlePixels, kOutline);
    for (int frame = 0; frame < 3; ++frame) inFrame.BeginFrame(1);
    EXPECT_EQ(inFrame.ImageCount(), drawnInFrame);
}

TEST(AtlasTest, AScenesFirstPageIsSizedForItsFirstFrameAndWhatCameBeforeTheMissesIsPutOnItUnchanged) {
    PixelKeepingDevice device;
    PixelKeepingDevice plainDevice;
    Atlas atlas(device);
    Atlas plain(plainDevice);
    FontFace& font = TextLayout::Font();
    const SvgDocument large(
        R"(<svg width="700" height="700"><rect width="700" height="700" fill="#f00"/></svg>)");
    const SvgDocument small(
        R"(<svg width="40" height="40"><circle cx="20" cy="20" r="15" fill="#00f"/></svg>)");
    const auto show = [](Atlas& into, const SvgDocument& document) {
        return into.Picture(document, Atlas::kWholePicture, PictureVariant::Plain, 1);
    };
    plain.BeginFrame(1);
    const AtlasImage plainLetter = plain.Glyph(font, U'A', 40, 0);
    const AtlasImage plainPicture = show(plain, small);

    atlas.BeginFrame(1);
    show(atlas, large);
    atlas.StartScene();
    atlas.BeginFrame(1);
    atlas.NoteMisses(true);
    // A letter is drawn at once, but waits for the page as the frame's misses are noted: it shows once they
    // are made, when the frame is drawn again.
    EXPECT_TRUE(atlas.Glyph(font, U'A', 40, 0).Empty());
    EXPECT_TRUE(show(atlas, small).Empty());
    EXPECT_EQ(atlas.PageCount(), 0);
    atlas.NoteMisses(false);
    EXPECT_TRUE(atlas.RasteriseNoted());
    const AtlasImage letter = atlas.Glyph(font, U'A', 40, 0);
    const AtlasImage picture = show(atlas, small);
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(letter.slot.texture, picture.slot.texture);
    // So little needs a short page.
    EXPECT_EQ(device.textures.at(letter.slot.texture).height, 512);
    EXPECT_EQ(letter.topLeft, plainLetter.topLeft);
    EXPECT_EQ(letter.bottomRight, plainLetter.bottomRight);
    EXPECT_TRUE(SlotPixels(device, letter.slot).pixels == SlotPixels(plainDevice, plainLetter.slot).pixels);
    EXPECT_TRUE(SlotPixels(device, picture.slot).pixels == SlotPixels(plainDevice, plainPicture.slot).pixels);
    EXPECT_FALSE(atlas.RasteriseNoted());
}

TEST(TexturePagesTest, TheFirstPageIsSquareUntilAScenesArtSpillsOffIt) {
    SizeNotingDevice device;
    TexturePages pages(device);
    pages.Reset(4096, 2048);
    // Shares of the full page are what make a picture large, whatever the size of the page it would join.
    EXPECT_TRUE(pages.Add(Bitmap(700, 700)).alone);
    const TextureSlot first = pages.Add(Bitmap(510, 500));
    EXPECT_FALSE(first.alone);
    EXPECT_FLOAT_EQ(first.left, 1.0f / 2048);
    EXPECT_FLOAT_EQ(first.right, 511.0f / 2048);
    EXPECT_FLOAT_EQ(first.bottom, 501.0f / 2048);
    // Four rows of four fill the square page; the seventeenth goes to a page of the full width.
    for (int i = 1; i < 16; ++i) EXPECT_EQ(pages.Add(Bitmap(510, 500)).texture, first.texture) << i;
    const TextureSlot spilled = pages.Add(Bitmap(510, 500));
    EXPECT_NE(spilled.texture, first.texture);
    EXPECT_FLOAT_EQ(spilled.right, 511.0f / 4096);
    const std::vector<std::pair<int, int>> sizes{{700, 700}, {2048, 2048}, {4096, 2048}};
    EXPECT_EQ(device.made, sizes);
    EXPECT_EQ(pages.RoomOnFewerPages(), 2048L * 2048);
    EXPECT_TRUE(pages.Outgrown());

    // Once outgrown, later scenes start on the full width; a new start is square again.
    pages.ResetPages(4096, 2048);
    EXPECT_FLOAT_EQ(pages.Add(Bitmap(10, 10)).right, 11.0f / 4096);
    EXPECT_FALSE(pages.Outgrown());
    pages.Reset(4096, 2048);
    EXPECT_FLOAT_EQ(pages.Add(Bitmap(10, 10)).right, 11.0f / 2048);
    // A shared bitmap wider than the square page starts on the full width.
    pages.ResetPages(4096, 2048);
    EXPECT_FLOAT_EQ(pages.Add(Bitmap(2500, 100)).right, 2501.0f / 4096);
    EXPECT_EQ(device.made.back(), std::make_pair(4096, 2048));
    EXPECT_EQ(pages.RoomOnFewerPages(), 0);
    EXPECT_FALSE(pages.Outgrown());
}

TEST(SkylinePackerTest, PacksBesideTallBitmapsWithoutOverlapInFewRows) {
    // Short bitmaps go beside a tall one rather than above it, down to the page's last row.
    SkylinePacker tall(400, 400);
    EXPECT_EQ(tall.Place(200, 400), (PixelRect{0, 0, 200, 400}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tall.Place(200, 100), (PixelRect{200, 100 * i, 200, 100})) << i;
    EXPECT_FALSE(tall.Place(1, 1));
    EXPECT_FALSE(SkylinePacker(400, 400).Place(401, 1));

    // Letters and pictures of every size, as a scene asks for them: apart, on the page, and taking few more
    // rows than their pixels would fill (rows of like height took half as many again).
    constexpr int kWidth = 1024;
    constexpr int kHeight = 4096;
    SkylinePacker mixed(kWidth, kHeight);
    std::vector<PixelRect> placed;
    unsigned seed = 12345;
    const auto next = [&](int range) {
        seed = seed * 1103515245 + 12345;
        return static_cast<int>(seed >> 16) % range;
    };
    long area = 0;
    int rows = 0;
    for (int i = 0; i < 400; ++i) {
        const bool letter = next(8) != 0;
        const int width = letter ? 12 + next(40) : 40 + next(200);
        const int height = letter ? 20 + next(40) : 40 + next(250);
        const std::optional<PixelRect> rect = mixed.Place(width, height);
        ASSERT_TRUE(rect) << i;
        EXPECT_EQ(rect->width, width);
        EXPECT_EQ(rect->height, height);
        EXPECT_TRUE(rect->x >= 0 && rect->y >= 0 && rect->x + width <= kWidth && rect->y + height <= kHeight);
        for (const PixelRect& other : placed) {
            const bool apart = rect->x >= other.x + other.width || other.x >= rect->x + width ||
                               rect->y >= other.y + other.height || other.y >= rect->y + height;
            ASSERT_TRUE(apart) << i;
        }
        placed.push_back(*rect);
        area += static_cast<long>(width) * height;
        rows = std::max(rows, rect->y + height);
    }
    EXPECT_LT(rows, area / kWidth * 5 / 4) << area;
}

TEST(TexturePagesTest, AFirstPageSizedForAScenesStartIsShortAndPagesLikeItFollowUntilTheyOutgrowAFullOne) {
    SizeNotingDevice device;
    TexturePages pages(device);
    pages.Reset(4096, 2048);
    // Four times the pixels asked for, 200 000, take 391 rows of the square page's width; a page is a quarter
    // of the full height at least, as that is the tallest bitmap that shares one.
    pages.SizeFirstPageFor(200'000);
    const TextureSlot first = pages.Add(Bitmap(510, 500));
    EXPECT_FLOAT_EQ(first.bottom, 501.0f / 512);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(pages.Add(Bitmap(510, 500)).texture, first.texture) << i;
    // Full, it is followed by pages like it without a repack, until they hold more rows than a full page.
    for (int page = 1; page < 4; ++page) {
        for (int i = 0; i < 4; ++i) EXPECT_NE(pages.Add(Bitmap(510, 500)).texture, first.texture);
        EXPECT_EQ(pages.PageCount(), page + 1);
        EXPECT_FALSE(pages.Outgrown());
    }
    pages.Add(Bitmap(510, 500));
    EXPECT_TRUE(pages.Outgrown());
    EXPECT_EQ(device.made, std::vector(5, std::make_pair(2048, 512)));

    // A repack starts on a page of the full height, as does a scene that asks for more than one holds.
    pages.ResetPages(4096, 2048);
    pages.Add(Bitmap(10, 10));
    EXPECT_EQ(device.made.back(), std::make_pair(2048, 2048));
    pages.ResetPages(4096, 2048);
    pages.SizeFirstPageFor(2'000'000);
    pages.Add(Bitmap(10, 10));
    EXPECT_EQ(device.made.back(), std::make_pair(2048, 2048));
    // Between the two, in whole steps of rows.
    pages.ResetPages(4096, 2048);
    pages.SizeFirstPageFor(300'000);
    pages.Add(Bitmap(10, 10));
    EXPECT_EQ(device.made.back(), std::make_pair(2048, 768));
}

TEST(AtlasTest, ASweepMadeAheadRepacksWhatIsInUseOffTheFrameAndLandsItAsTheFrameWouldHave) {
    PixelKeepingDevice aheadDevice;
    PixelKeepingDevice inFrameDevice;
    Atlas ahead(aheadDevice);
    Atlas inFrame(inFrameDevice);
    ahead.MakeNewStepsAhead(true);
    FontFace& font = TextLayout::Font();
    // At this scale a hundred tiles fill more than a page.
    constexpr float kScale = 0.5f;
    std::vector<std::unique_ptr<SvgDocument>> tiles;
    for (int i = 0; i < 100; ++i) {
        tiles.push_back(std::make_unique<SvgDocument>(fmt::format(
            R"(<svg width="600" height="600"><rect width="600" height="600" fill="#{:06x}"/></svg>)",
            i * 4099)));
    }
    struct Shown {
        TextureSlot tile;
        TextureSlot letter;
    };
    const auto frame = [&](Atlas& atlas, std::size_t tileCount) {
        atlas.BeginFrame(kScale);
        const Shown shown{atlas.Picture(*tiles[0], Atlas::kWholePicture, PictureVariant::Plain, kScale).slot,
                          atlas.Glyph(font, U'A', 40, 0.2f).slot};
        for (std::size_t i = 1; i < tileCount; ++i)
            atlas.Picture(*tiles[i], Atlas::kWholePicture, PictureVariant::Plain, kScale);
        return shown;
    };
    // The narrow first page overflows at once, and the next frame moves all onto pages of the full width.
    for (Atlas* atlas : {&ahead, &inFrame}) {
        frame(*atlas, tiles.size());
        frame(*atlas, tiles.size());
    }
    const Shown first = frame(ahead, 1);
    frame(inFrame, 1);
    const int pages = ahead.PageCount();
    ASSERT_GT(pages, 1);
    ASSERT_EQ(inFrame.PageCount(), pages);

    // Once the other tiles have been out of sight since a sweep, the next one repacks: in its frame without
    // steps made ahead, some frames later with them, the old pages serving meanwhile.
    int frames = 1;
    for (; inFrame.PageCount() == pages; ++frames) {
        frame(inFrame, 1);
        EXPECT_EQ(frame(ahead, 1).tile.texture, first.tile.texture);
        ASSERT_LT(frames, 300);
    }
    EXPECT_TRUE(ahead.HasWorkAhead());
    Shown repacked;
    for (;; ++frames) {
        repacked = frame(ahead, 1);
        frame(inFrame, 1);
        if (ahead.PageCount() != pages) break;
        EXPECT_EQ(repacked.tile.texture, first.tile.texture);
        ASSERT_LT(frames, 400);
    }
    EXPECT_FALSE(ahead.HasWorkAhead());
    EXPECT_EQ(ahead.PageCount(), inFrame.PageCount());
    const Shown repackedInFrame = frame(inFrame, 1);
    EXPECT_NE(repacked.tile.texture, first.tile.texture);
    EXPECT_EQ(repacked.tile.left, repackedInFrame.tile.left);
    EXPECT_EQ(repacked.letter.top, repackedInFrame.letter.top);
    EXPECT_TRUE(aheadDevice.textures.at(repacked.tile.texture).pixels ==
                inFrameDevice.textures.at(repackedInFrame.tile.texture).pixels);
}

TEST(AtlasTest, ARepackMadeAheadKeepsWhatTheFramesBeforeItsSweepShowedNotOnlyTheLastOne) {
    PixelKeepingDevice device;
    Atlas atlas(device);
    atlas.MakeNewStepsAhead(true);
    constexpr float kScale = 0.5f;
    constexpr int kFramesBetweenSweeps = 120;
    const auto tile = [](int colour) {
        return std::make_unique<SvgDocument>(fmt::format(
            R"(<svg width="600" height="600"><rect width="600" height="600" fill="#{:06x}"/></svg>)",
            colour));
    };
    std::vector<std::unique_ptr<SvgDocument>> tiles;
    for (int i = 0; i < 100; ++i) tiles.push_back(tile(i * 4099));
    // Out of sight for a few frames before each sweep, as the board is while a boss's zoom is at its height.
    const std::unique_ptr<SvgDocument> board = tile(0xabcdef);
    const auto show = [&](const SvgDocument& document) {
        return atlas.Picture(document, Atlas::kWholePicture, PictureVariant::Plain, kScale);
    };
    int frame = 0;
    for (; frame < 2; ++frame) {
        atlas.BeginFrame(kScale);
        for (const auto& each : tiles) show(*each);
    }
    const int pages = atlas.PageCount();
    ASSERT_GT(pages, 1);
    for (; atlas.PageCount() == pages; ++frame) {
        ASSERT_LT(frame, 3 * kFramesBetweenSweeps);
        atlas.BeginFrame(kScale);
        show(*tiles[0]);
        const int beforeSweep = kFramesBetweenSweeps - (frame + 1) % kFramesBetweenSweeps;
        if (beforeSweep > 10 && beforeSweep <= 20) show(*board);
    }
    atlas.BeginFrame(kScale);
    atlas.NoteMisses(true);
    EXPECT_FALSE(show(*board).Empty());
    EXPECT_FALSE(show(*tiles[0]).Empty());
    EXPECT_FALSE(atlas.RasteriseNoted());
}

TEST(AtlasTest, OnceAPageIsFullNewPicturesAndTheLettersShownGoTogetherOnTheNextOne) {
    SizeNotingDevice device;
    Atlas atlas(device);
    FontFace& font = TextLayout::Font();
    // At this scale the pages are square and each tile takes a ninth of a page's side.
    constexpr float kScale = 0.5f;
    const auto tile = [](const char* color) {
        return std::make_unique<SvgDocument>(fmt::format(
            R"(<svg width="600" height="600"><rect width="600" height="600" fill="{}"/></svg>)", color));
    };
    const auto show = [&](const SvgDocument& document) {
        return atlas.Picture(document, Atlas::kWholePicture, PictureVariant::Plain, kScale).slot.texture;
    };
    atlas.BeginFrame(kScale);
    const TextureId first = atlas.Glyph(font, U'A', 40, 0).slot.texture;
    std::vector<std::unique_ptr<SvgDocument>> tiles;
    do {
        tiles.push_back(tile(tiles.size() % 2 == 0 ? "#f00" : "#0f0"));
    } while (show(*tiles.back()) == first);
    const TextureId second = show(*tiles.back());
    ASSERT_EQ(atlas.PageCount(), 2);
    // The first page still has room below its rows for a small picture, which goes beside the tile instead.
    const std::unique_ptr<SvgDocument> small = tile("#00f");
    EXPECT_EQ(atlas.Picture(*small, Atlas::kWholePicture, PictureVariant::Plain, kScale / 8).slot.texture,
              second);

    atlas.BeginFrame(kScale);
    EXPECT_EQ(atlas.Glyph(font, U'A', 40, 0).slot.texture, second);
    EXPECT_EQ(atlas.Glyph(font, U'B', 40, 0).slot.texture, second);
    EXPECT_EQ(show(*tiles.front()), first);
    EXPECT_EQ(atlas.PageCount(), 2);
}

}  // namespace
}  // namespace cog
