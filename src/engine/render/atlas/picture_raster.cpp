#include "engine/render/atlas/picture_raster.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/render/atlas/bitmap_filters.h"
#include "engine/render/atlas/raster_workers.h"
#include "engine/render/atlas/svg_document.h"

namespace cog {
namespace {

/// A picture larger than this many pixels is drawn in bands, one to a thread at a time; smaller ones whole,
/// as each band reads and outlines the whole document again.
constexpr long kBandedPixels = 512L * 512;
/// The rasteriser steps down a slanted edge in whole fixed-point units, so the edge drifts by up to a pixel
/// in two hundred rows, and each band starts it afresh: in short bands the steps between them stay well
/// under a pixel.
constexpr int kBandRows = 64;

struct Band {
    std::size_t job;
    int firstRow;
    int rows;
};

std::vector<Band> BandsOf(std::span<const PictureJob> jobs) {
    std::vector<Band> bands;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const PictureJob& job = jobs[i];
        const bool banded = static_cast<long>(job.width) * job.height > kBandedPixels;
        const int rows = banded ? kBandRows : job.height;
        for (int first = 0; first < job.height; first += rows) {
            bands.push_back({i, first, std::min(rows, job.height - first)});
        }
    }
    return bands;
}

std::string Markup(const PictureJob& job, const Band& band) {
    const SvgDocument& document = *job.document;
    const SvgPart* part = job.part == PictureJob::kWholePicture ? nullptr : &document.Parts()[job.part];
    if (band.rows == job.height) {
        return part ? document.ComposePart(*part, job.width, job.height)
                    : document.Compose(job.width, job.height);
    }
    return document.ComposeRows(part, job.width, job.height, band.firstRow, band.rows);
}

void DrawBand(const PictureJob& job, const Band& band, Bitmap& whole) {
    Bitmap drawn = RasteriseSvg(Markup(job, band));
    if (band.rows == job.height) {
        whole = std::move(drawn);
        return;
    }
    if (drawn.width != job.width || drawn.height != band.rows)
        throw std::runtime_error("a band came out of size");
    std::memcpy(whole.Row(band.firstRow), drawn.pixels.data(), drawn.pixels.size() * sizeof(Pixel));
}

PictureRaster Finished(const PictureJob& job, Bitmap bitmap) {
    PixelRect area{0, 0, job.width, job.height};
    if (job.part != PictureJob::kWholePicture) {
        area = VisibleBounds(bitmap);
        if (!area.Empty()) area = Expanded(area, 1);
        bitmap = Cropped(bitmap, area);
    }
    if (job.variant == PictureVariant::Grey) MakeGrey(bitmap);
    if (job.variant == PictureVariant::Silhouette) MakeSilhouette(bitmap);
    return {std::move(bitmap), area};
}

}  // namespace

std::vector<PictureRaster> RasterisePictures(std::span<const PictureJob> jobs, RasterWorkers& workers) {
    const std::vector<Band> bands = BandsOf(jobs);
    std::vector<Bitmap> drawn(jobs.size());
    for (const Band& band : bands) {
        const PictureJob& job = jobs[band.job];
        if (band.firstRow == 0 && band.rows < job.height) drawn[band.job] = Bitmap(job.width, job.height);
    }
    workers.ForEach(static_cast<int>(bands.size()), [&](int i) {
        const Band& band = bands[static_cast<std::size_t>(i)];
        DrawBand(jobs[band.job], band, drawn[band.job]);
    });
    std::vector<PictureRaster> rasters(jobs.size());
    workers.ForEach(static_cast<int>(jobs.size()), [&](int i) {
        const auto at = static_cast<std::size_t>(i);
        rasters[at] = Finished(jobs[at], std::move(drawn[at]));
    });
    return rasters;
}

}  // namespace cog
