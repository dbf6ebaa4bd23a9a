#include "engine/render/atlas/picture_raster.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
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

const SvgPart* PartOf(const PictureJob& job) {
    return job.part == PictureJob::kWholePicture ? nullptr : &job.document->Parts()[job.part];
}

/// The rows and columns of the job's whole raster that are drawn. The rasteriser draws a picture's pixels
/// alike only where its top left stays put, or for a band where the band's top left does; so a part is
/// drawn from the left edge, down to its bottom and across to its right: in bands, only those that meet it,
/// and in one go, from the top.
PixelRect Canvas(const PictureJob& job) {
    const PixelRect drawn = DrawnArea(job);
    const SvgPart* part = PartOf(job);
    if (!part || !job.window.Empty()) return drawn;
    const std::optional<PixelRect> area = job.document->PartArea(*part, job.width, job.height);
    if (!area || area->Empty()) return drawn;
    const int right = area->x + area->width, bottom = area->y + area->height;
    if (!IsBanded(job)) return job.document->ExactCorner(job.width, job.height, right, bottom);
    const int top = area->y / kBandRows * kBandRows;
    return {0, top, right, bottom - top};
}

/// `firstRow` counts from the top of the job's canvas.
std::vector<Band> BandsOf(std::span<const PictureJob> jobs, std::span<const PixelRect> canvases) {
    std::vector<Band> bands;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const int height = canvases[i].height;
        const int rows = IsBanded(jobs[i]) ? kBandRows : height;
        for (int first = 0; first < height; first += rows) {
            bands.push_back({i, first, std::min(rows, height - first)});
        }
    }
    return bands;
}

std::string Markup(const PictureJob& job, const PixelRect& canvas, const Band& band) {
    const SvgDocument& document = *job.document;
    const SvgPart* part = PartOf(job);
    const bool inOneGo = job.window.Empty() && band.rows == canvas.height && canvas.y == 0 && !IsBanded(job);
    if (inOneGo && canvas == DrawnArea(job)) {
        return part ? document.ComposePart(*part, job.width, job.height)
                    : document.Compose(job.width, job.height);
    }
    if (inOneGo) return document.ComposePartCorner(*part, job.width, job.height, canvas);
    return document.ComposeArea(part, job.width, job.height,
                                {canvas.x, canvas.y + band.firstRow, canvas.width, band.rows});
}

Bitmap DrawnBand(const PictureJob& job, const PixelRect& canvas, const Band& band) {
    Bitmap drawn = RasteriseSvg(Markup(job, canvas, band));
    if (drawn.width != canvas.width || drawn.height != band.rows)
        throw std::runtime_error("a band came out of size");
    return drawn;
}

void ApplyVariant(PictureVariant variant, Bitmap& bitmap) {
    if (variant == PictureVariant::Grey) MakeGrey(bitmap);
    if (variant == PictureVariant::Silhouette) MakeSilhouette(bitmap);
}

PictureRaster Finished(const PictureJob& job, const PixelRect& canvas, Bitmap bitmap) {
    PixelRect area = canvas;
    if (job.part != PictureJob::kWholePicture) {
        // Trimmed within the canvas, which holds all that the part shows.
        PixelRect trimmed = VisibleBounds(bitmap);
        if (!trimmed.Empty()) trimmed = Expanded(trimmed, 1);
        bitmap = Cropped(bitmap, trimmed);
        area = trimmed.Empty()
                   ? trimmed
                   : PixelRect{trimmed.x + canvas.x, trimmed.y + canvas.y, trimmed.width, trimmed.height};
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
    std::vector<PixelRect> canvases;
    for (const PictureJob& job : jobs) canvases.push_back(Canvas(job));
    const std::vector<Band> bands = BandsOf(jobs, canvases);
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
        const PixelRect& area = canvases[band.job];
        Bitmap rows = DrawnBand(job, area, band);
        std::unique_lock lock(mutex);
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
            PictureRaster raster = Finished(job, area, std::move(whole));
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
    const PixelRect canvas = DrawnArea(job);
    const std::vector<Band> bands = BandsOf({&job, 1}, {&canvas, 1});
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
        Bitmap rows = DrawnBand(job, canvas, bands[at]);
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
