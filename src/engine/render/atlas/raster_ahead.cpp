/*
 * Makes rasters under keys on one background thread, which the first push or disposal starts. A
 * key passes from the queue to the list being made and then to the finished results, where `Take`
 * removes it; a key still queued is made by `Take` itself on the caller's workers. Both ways go
 * through `Make`, which rasterises, pads, packs or unpacks. One mutex guards the lists and is
 * released while pixels are drawn or unpacked, so that callers can queue, ask or forget meanwhile.
 */
#include "engine/render/atlas/raster_ahead.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/render/atlas/raster_workers.h"

namespace cog {
namespace {

/// Pictures are made this many pixels at a time, so that one waited for is never far behind.
constexpr long kPixelsMadeTogether = 4L << 20;

// `height` may exceed the rows packed so far: the bitmap then has room below for bands still to
// come.
Bitmap Unpacked(const PackedRows& rows, int height) {
    Bitmap bitmap(rows.Width(), height);
    rows.Unpack(kBandRows, [&](int firstRow, const Bitmap& band) {
        std::ranges::copy(band.pixels, bitmap.Row(firstRow));
    });
    return bitmap;
}

/// A large picture is packed band by band as it is drawn, so that its whole bitmap is never held beside its
/// packed pixels: only once they can no longer pack well are the bands gathered into a bitmap instead.
AheadRaster MadePacked(const PictureJob& job, RasterWorkers& workers) {
    const PixelRect drawn = DrawnArea(job);
    AheadRaster made{{{}, drawn}, {}};
    Bitmap& bitmap = made.raster.bitmap;
    // Bands arrive in order on this thread, so the lambda needs no lock. If a picture 1000 rows
    // high stops packing well at its third band, the 192 rows packed so far, that band among them,
    // are unpacked into a bitmap of 1000 rows, and the band at row 192 is copied straight in.
    RasteriseInBands(job, workers, [&](int firstRow, const Bitmap& rows) {
        if (!bitmap.pixels.empty()) {
            std::ranges::copy(rows.pixels, bitmap.Row(firstRow));
            return;
        }
        made.packed.Add(rows);
        if (made.packed.CanPackWell(drawn.height)) return;
        // The exchange leaves `packed` empty, so a picture that packs badly comes back as a bitmap
        // alone.
        bitmap = Unpacked(std::exchange(made.packed, {}), drawn.height);
    });
    return made;
}

}  // namespace

RasterAhead::~RasterAhead() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        queued_.clear();
    }
    wake_.notify_all();
    // The thread is joinable only if something was pushed or disposed of. A batch under way runs
    // to its end first, as `stopping_` is read between batches.
    if (thread_.joinable()) thread_.join();
}

void RasterAhead::Queue(std::uint64_t key, const PictureJob& job, bool pack) {
    Push({.key = key, .job = job, .pack = pack});
}

void RasterAhead::QueueForPage(std::uint64_t key, const PictureJob& job, bool later) {
    Push({.key = key, .job = job, .padded = true, .later = later});
}

void RasterAhead::QueueLean(std::uint64_t key, const PictureJob& job) {
    Push({.key = key, .job = job, .pack = true, .lean = true});
}

void RasterAhead::QueueUnpack(std::uint64_t key, std::shared_ptr<const PackedRows> rows) {
    Push({.key = key, .unpack = std::move(rows)});
}

// Call with `mutex_` held; it can't take the lock itself, as `Push` already has it.
bool RasterAhead::IsKnown(std::uint64_t key) const {
    return std::ranges::find(queued_, key, &Queued::key) != queued_.end() || done_.contains(key) ||
           std::ranges::find(making_, key) != making_.end();
}

void RasterAhead::Push(Queued queued) {
    {
        const std::lock_guard lock(mutex_);
        // One being made that was forgotten is wanted again.
        if (std::erase(forgotten_, queued.key) > 0 || IsKnown(queued.key)) return;
        // A picture bound for a page later, or packed to be kept, has frames to spare: what a frame will wait
        // for goes before it.
        const auto spare = [](const Queued& each) { return each.later || each.lean; };
        const auto at = spare(queued) ? queued_.end() : std::ranges::find_if(queued_, spare);
        // With A and a later B queued, a plain C gives A, C, B, and a later D then goes last.
        queued_.insert(at, std::move(queued));
        StartThread();
    }
    wake_.notify_all();
}

void RasterAhead::StartThread() {
    if (thread_.joinable()) return;
    // Half as many threads as the frame's own, so that frames keep cores of their own meanwhile.
    workers_ = std::make_unique<RasterWorkers>(RasterWorkers::Shared().Helpers() / 2);
    thread_ = std::thread([this] { Serve(); });
}

void RasterAhead::Dispose(Bitmap bitmap) {
    std::vector<Bitmap> bitmaps;
    bitmaps.push_back(std::move(bitmap));
    Dispose(std::move(bitmaps));
}

void RasterAhead::Dispose(std::vector<Bitmap> bitmaps) {
    {
        const std::lock_guard lock(mutex_);
        std::ranges::move(bitmaps, std::back_inserter(disposed_));
        StartThread();
    }
    wake_.notify_all();
}

AheadRaster RasterAhead::Take(std::uint64_t key, RasterWorkers& workers) {
    std::unique_lock lock(mutex_);
    if (const auto queued = std::ranges::find(queued_, key, &Queued::key); queued != queued_.end()) {
        // Moved out and erased before unlocking, so that the thread can't start the same key. A
        // failure here reaches the caller directly.
        const Queued job = std::move(*queued);
        queued_.erase(queued);
        lock.unlock();
        return std::move(Make({&job, 1}, workers).front());
    }
    // The second condition ends the wait for a key that was forgotten while being made or never
    // queued: neither reaches `done_`, and both end in the throw below.
    made_.wait(lock, [&] { return done_.contains(key) || std::ranges::find(making_, key) == making_.end(); });
    // Extracting removes the key, so a result or failure is given once and the key can be queued
    // afresh.
    auto made = done_.extract(key);
    if (!made) throw std::logic_error("a raster was taken that was never queued");
    if (made.mapped().failure) std::rethrow_exception(made.mapped().failure);
    return std::move(made.mapped().made);
}

std::vector<AheadRaster> RasterAhead::Make(std::span<const Queued> queued, RasterWorkers& workers) {
    std::vector<AheadRaster> made;
    // Pixels to unpack are handled only as a batch of one, which `MakeBatch` and `Take` both
    // ensure.
    if (queued.size() == 1 && queued.front().unpack) {
        const PackedRows& rows = *queued.front().unpack;
        Bitmap bitmap = Unpacked(rows, rows.Height());
        const PixelRect area{0, 0, bitmap.width, bitmap.height};
        made.push_back({{std::move(bitmap), area}, {}});
        return made;
    }
    const auto packsInBands = [](const Queued& each) {
        return each.pack && each.job.part == PictureJob::kWholePicture && IsBanded(each.job);
    };
    std::vector<PictureJob> jobs;
    for (const Queued& each : queued) {
        if (!packsInBands(each)) jobs.push_back(each.job);
    }
    std::vector<PictureRaster> rasters = RasterisePictures(jobs, workers);
    // Advances only past pictures that were put in `jobs`, so results stay in the order of
    // `queued`, as `MakeBatch` matches them to keys by index.
    auto raster = rasters.begin();
    for (const Queued& each : queued) {
        if (packsInBands(each)) {
            made.push_back(MadePacked(each.job, workers));
            continue;
        }
        made.push_back({std::move(*raster++), {}});
        Bitmap& bitmap = made.back().raster.bitmap;
        // The bitmap grows but `area` does not: 30 by 20 pixels become 32 by 22. A part that shows
        // nothing has no edge to repeat and stays empty.
        if (each.padded && !bitmap.pixels.empty()) bitmap = WithRepeatedEdge(bitmap);
        if (!each.pack) continue;
        made.back().packed.Add(made.back().raster.bitmap);
        // Pixels that pack badly keep their bitmap beside the packed rows.
        if (made.back().packed.PackWell()) made.back().raster.bitmap = {};
    }
    return made;
}

bool RasterAhead::IsMade(std::uint64_t key) const {
    const std::lock_guard lock(mutex_);
    return done_.contains(key);
}

bool RasterAhead::IsBusy() const {
    const std::lock_guard lock(mutex_);
    return !queued_.empty() || !making_.empty();
}

void RasterAhead::Forget() {
    const std::lock_guard lock(mutex_);
    queued_.clear();
    done_.clear();
    // Keys being made can't be withdrawn, so they are marked, and `MakeBatch` drops their results.
    forgotten_ = making_;
}

void RasterAhead::Forget(std::uint64_t key) {
    const std::lock_guard lock(mutex_);
    std::erase_if(queued_, [key](const Queued& queued) { return queued.key == key; });
    done_.erase(key);
    // Forgetting a key twice may list it twice; `Push` erases all copies at once.
    if (std::ranges::find(making_, key) != making_.end()) forgotten_.push_back(key);
}

void RasterAhead::Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || !queued_.empty() || !disposed_.empty(); });
        if (stopping_) return;
        // Memory is given back before the next batch is made, and outside the lock, so that
        // callers don't wait for it.
        if (!disposed_.empty()) {
            std::vector<Bitmap> freed = std::exchange(disposed_, {});
            lock.unlock();
            freed.clear();
            lock.lock();
            continue;
        }
        MakeBatch(lock);
    }
}

void RasterAhead::MakeBatch(std::unique_lock<std::mutex>& lock) {
    std::vector<Queued> batch;
    long pixels = 0;
    auto end = queued_.begin();
    // Pixels to unpack and lean pictures go alone; others go together up to a batch's worth.
    for (; end != queued_.end() && pixels < kPixelsMadeTogether; ++end) {
        const auto alone = [](const Queued& queued) { return queued.unpack || queued.lean; };
        if (!batch.empty() && (alone(*end) || alone(batch.front()))) break;
        batch.push_back(*end);
        making_.push_back(end->key);
        const PixelRect drawn = DrawnArea(end->job);
        pixels += static_cast<long>(drawn.width) * drawn.height;
    }
    queued_.erase(queued_.begin(), end);
    lock.unlock();

    std::vector<AheadRaster> made;
    std::exception_ptr failure;
    // An exception leaving the thread would end the program, so it is kept for `Take` to rethrow.
    // One failure stands for the whole batch.
    try {
        RasterWorkers oneThread(0);
        made = Make(batch, batch.front().lean ? oneThread : *workers_);
    } catch (...) {
        failure = std::current_exception();
    }

    lock.lock();
    // `making_` was filled alongside `batch` and is changed nowhere else, so index `i` means the
    // same picture in both.
    for (std::size_t i = 0; i < making_.size(); ++i) {
        if (std::ranges::find(forgotten_, making_[i]) != forgotten_.end()) continue;
        done_[making_[i]] = failure ? Made{{}, failure} : Made{std::move(made[i]), nullptr};
    }
    // Cleared under the same lock that filled `done_`, so a waiting `Take` never finds a wanted
    // key in neither.
    making_.clear();
    forgotten_.clear();
    made_.notify_all();
}

}  // namespace cog
