#include "engine/render/atlas/picture_raster.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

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

/// Results that the workers finish in any order, handed on in their own order by the thread that asks.
template <typename Result>
class InOrder {
public:
    explicit InOrder(std::size_t count) : results_(count), done_(count) {}

    /// Called with the lock held.
    void Finish(std::size_t index, Result result) {
        results_[index] = std::move(result);
        done_[index] = true;
    }

    /// Hands on, outside the lock, each result finished next after those already handed on.
    template <typename Take>
    void HandOn(std::mutex& mutex, const Take& take) {
        while (taken_ < results_.size()) {
            Result result;
            {
                const std::lock_guard lock(mutex);
                if (!done_[taken_]) return;
                result = std::move(results_[taken_]);
            }
            take(taken_, std::move(result));
            ++taken_;
        }
    }

private:
    std::vector<Result> results_;
    std::vector<bool> done_;
    std::size_t taken_ = 0;
};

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
    InOrder<PictureRaster> finished(jobs.size());
    std::mutex mutex;
    const auto takeReady = [&] { finished.HandOn(mutex, take); };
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
            finished.Finish(band.job, std::move(raster));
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
    InOrder<Bitmap> drawn(bands.size());
    std::mutex mutex;
    const auto takeReady = [&] {
        drawn.HandOn(mutex, [&](std::size_t band, const Bitmap& rows) { take(bands[band].firstRow, rows); });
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
            drawn.Finish(at, std::move(rows));
        }
        if (std::this_thread::get_id() == caller) takeReady();
    });
    takeReady();
}

}  // namespace cog
