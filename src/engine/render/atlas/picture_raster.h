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

/// The rasteriser steps down a slanted edge in whole fixed-point units, so the edge drifts by up to a pixel
/// in two hundred rows, and each band starts it afresh: in short bands the steps between them stay well
/// under a pixel. A window that starts on a band's first row is drawn as the whole picture is.
constexpr int kBandRows = 64;

struct PictureJob {
    static constexpr int kWholePicture = -1;

    const SvgDocument* document = nullptr;
    /// A part's place among the document's parts, or the whole picture.
    int part = kWholePicture;
    PictureVariant variant = PictureVariant::Plain;
    /// The size of the whole picture's raster.
    int width = 1;
    int height = 1;
    /// When not empty, only this rectangle of that raster is drawn: a picture larger than the screen, where
    /// it is on screen.
    PixelRect window{};
};

/// The pixels that a job draws, in its whole picture's raster.
PixelRect DrawnArea(const PictureJob& job);

struct PictureRaster {
    Bitmap bitmap;
    /// Where the bitmap lies in the picture at the job's size: all of it or its window, or a part trimmed to
    /// what it covers with a clear pixel around.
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

/// The pixels of a banded job's whole picture or window, handed to `take` on the caller's thread band by
/// band, top down, as they are drawn, so that the whole raster is seldom held at once. They are those that
/// `RasterisePictures` draws.
void RasteriseInBands(const PictureJob& job, RasterWorkers& workers,
                      const std::function<void(int firstRow, const Bitmap& rows)>& take);

}  // namespace cog
