#include "engine/render/atlas/picture_raster.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/render/atlas/bitmap_filters.h"
#include "engine/render/atlas/raster_workers.h"
#include "engine/render/atlas/svg_document.h"

namespace cog {
namespace {

/// A picture larger than this many pixels is drawn in bands, one to a thread at a time; smaller ones whole,
/// as each band reads and outlines the whole document again.
constexpr long kBandedPixels = 512L * 512;

struct Band {
    std::size_t job;
    int firstRow;
    int rows;
};

/// `firstRow` counts from the top of what the job draws.
std::vector<Band> BandsOf(std::span<const PictureJob> jobs) {
    std::vector<Band> bands;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const int height = DrawnArea(jobs[i]).height;
        const int rows = IsBanded(jobs[i]) ? kBandRows : height;
        for (int first = 0; first < height; first += rows) {
            bands.push_back({i, first, std::min(rows, height - first)});
        }
    }
    return bands;
}

bool IsWhole(const PictureJob& job, const Band& band) {
    return job.window.Empty() && band.rows == job.height;
}

std::string Markup(const PictureJob& job, const Band& band) {
    const SvgDocument& document = *job.document;
    const SvgPart* part = job.part == PictureJob::kWholePicture ? nullptr : &document.Parts()[job.part];
    if (IsWhole(job, band)) {
        return part ? document.ComposePart(*part, job.width, job.height)
                    : document.Compose(job.width, job.height);
    }
    const PixelRect drawn = DrawnArea(job);
    return document.ComposeArea(part, job.width, job.height,
                                {drawn.x, drawn.y + band.firstRow, drawn.width, band.rows});
}

Bitmap DrawnBand(const PictureJob& job, const Band& band) {
    Bitmap drawn = RasteriseSvg(Markup(job, band));
    if (!IsWhole(job, band) && (drawn.width != DrawnArea(job).width || drawn.height != band.rows))
        throw std::runtime_error("a band came out of size");
    return drawn;
}

void ApplyVariant(PictureVariant variant, Bitmap& bitmap) {
    if (variant == PictureVariant::Grey) MakeGrey(bitmap);
    if (variant == PictureVariant::Silhouette) MakeSilhouette(bitmap);
}

PictureRaster Finished(const PictureJob& job, Bitmap bitmap) {
    PixelRect area = DrawnArea(job);
    if (job.part != PictureJob::kWholePicture) {
        area = VisibleBounds(bitmap);
        if (!area.Empty()) area = Expanded(area, 1);
        bitmap = Cropped(bitmap, area);
    }
    ApplyVariant(job.variant, bitmap);
    return {std::move(bitmap), area};
}

}  // namespace

PixelRect DrawnArea(const PictureJob& job) {
    return job.window.Empty() ? PixelRect{0, 0, job.width, job.height} : job.window;
}

bool IsBanded(const PictureJob& job) {
    const PixelRect drawn = DrawnArea(job);
    return static_cast<long>(drawn.width) * drawn.height > kBandedPixels;
}

std::vector<PictureRaster> RasterisePictures(std::span<const PictureJob> jobs, RasterWorkers& workers) {
    std::vector<PictureRaster> rasters(jobs.size());
    RasteriseInTurn(jobs, workers,
                    [&](std::size_t job, PictureRaster raster) { rasters[job] = std::move(raster); });
    return rasters;
}

void RasteriseInTurn(std::span<const PictureJob> jobs, RasterWorkers& workers,
                     const std::function<void(std::size_t job, PictureRaster raster)>& take) {
    const std::vector<Band> bands = BandsOf(jobs);
    std::vector<Bitmap> drawn(jobs.size());
    std::vector<int> bandsLeft(jobs.size());
    for (const Band& band : bands) ++bandsLeft[band.job];
    std::vector<PictureRaster> finished(jobs.size());
    std::vector<bool> done(jobs.size());
    std::mutex mutex;
    std::size_t taken = 0;
    const auto takeReady = [&] {
        while (taken < jobs.size()) {
            PictureRaster raster;
            {
                const std::lock_guard lock(mutex);
                if (!done[taken]) return;
                raster = std::move(finished[taken]);
            }
            take(taken, std::move(raster));
            ++taken;
        }
    };
    // As with the bands of one picture, the caller hands on what is ready after each band it draws, so that
    // only the rasters finished meanwhile by the other threads wait in memory.
    const std::thread::id caller = std::this_thread::get_id();
    workers.ForEach(static_cast<int>(bands.size()), [&](int i) {
        const Band& band = bands[static_cast<std::size_t>(i)];
        const PictureJob& job = jobs[band.job];
        Bitmap rows = DrawnBand(job, band);
        std::unique_lock lock(mutex);
        const PixelRect area = DrawnArea(job);
        if (band.rows == area.height) {
            drawn[band.job] = std::move(rows);
        } else {
            // A banded raster takes its memory when its first band is done, not before the batch starts.
            if (drawn[band.job].pixels.empty()) drawn[band.job] = Bitmap(area.width, area.height);
            std::memcpy(drawn[band.job].Row(band.firstRow), rows.pixels.data(),
                        rows.pixels.size() * sizeof(Pixel));
        }
        if (--bandsLeft[band.job] == 0) {
            Bitmap whole = std::move(drawn[band.job]);
            lock.unlock();
            PictureRaster raster = Finished(job, std::move(whole));
            lock.lock();
            finished[band.job] = std::move(raster);
            done[band.job] = true;
        }
        lock.unlock();
        if (std::this_thread::get_id() == caller) takeReady();
    });
    takeReady();
}

void RasteriseInBands(const PictureJob& job, RasterWorkers& workers,
                      const std::function<void(int firstRow, const Bitmap& rows)>& take) {
    if (!IsBanded(job) || job.part != PictureJob::kWholePicture)
        throw std::logic_error("only a whole banded picture is drawn band by band");
    const std::vector<Band> bands = BandsOf({&job, 1});
    std::vector<Bitmap> drawn(bands.size());
    std::vector<bool> done(bands.size());
    std::mutex mutex;
    std::size_t taken = 0;
    const auto takeReady = [&] {
        while (taken < bands.size()) {
            Bitmap rows;
            {
                const std::lock_guard lock(mutex);
                if (!done[taken]) return;
                rows = std::move(drawn[taken]);
            }
            take(bands[taken].firstRow, rows);
            ++taken;
        }
    };
    // The caller hands on what is ready after each band it draws, so that only the bands drawn meanwhile by
    // the other threads wait in memory, and no thread waits at a barrier.
    const std::thread::id caller = std::this_thread::get_id();
    workers.ForEach(static_cast<int>(bands.size()), [&](int i) {
        const auto at = static_cast<std::size_t>(i);
        Bitmap rows = DrawnBand(job, bands[at]);
        ApplyVariant(job.variant, rows);
        {
            const std::lock_guard lock(mutex);
            drawn[at] = std::move(rows);
            done[at] = true;
        }
        if (std::this_thread::get_id() == caller) takeReady();
    });
    takeReady();
}

}  // namespace cog
