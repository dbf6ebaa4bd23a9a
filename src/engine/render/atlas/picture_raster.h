/// Turns pictures into pixels at an exact size, many at once and a large one in bands, on the raster workers.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/platform/bitmap.h"

namespace cog {

class RasterWorkers;
class SvgDocument;

enum class PictureVariant : std::uint8_t { Plain, Grey, Silhouette };

struct PictureJob {
    static constexpr int kWholePicture = -1;

    const SvgDocument* document = nullptr;
    /// A part's place among the document's parts, or the whole picture.
    int part = kWholePicture;
    PictureVariant variant = PictureVariant::Plain;
    int width = 1;
    int height = 1;
};

struct PictureRaster {
    Bitmap bitmap;
    /// Where the bitmap lies in the picture at the job's size: all of it, or a part trimmed to what it covers
    /// with a clear pixel around.
    PixelRect area;
};

/// Whether a job is drawn in bands of rows.
bool IsBanded(const PictureJob& job);

/// One raster for each job, in order. The bands of a picture are the same whoever draws them, so the pixels
/// never depend on how many threads shared the work. Throws what the first failing job threw.
std::vector<PictureRaster> RasterisePictures(std::span<const PictureJob> jobs, RasterWorkers& workers);

/// The same rasters, handed to `take` on the caller's thread in order, each once it and those before it are
/// done, so that few of them are held at once.
void RasteriseInTurn(std::span<const PictureJob> jobs, RasterWorkers& workers,
                     const std::function<void(std::size_t job, PictureRaster raster)>& take);

/// The pixels of a banded job's whole picture, handed to `take` on the caller's thread band by band, top
/// down, as they are drawn, so that the whole raster is seldom held at once. They are those that
/// `RasterisePictures` draws.
void RasteriseInBands(const PictureJob& job, RasterWorkers& workers,
                      const std::function<void(int firstRow, const Bitmap& rows)>& take);

}  // namespace cog
