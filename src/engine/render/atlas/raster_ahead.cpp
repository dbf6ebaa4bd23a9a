#include "engine/render/atlas/raster_ahead.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/atlas/raster_workers.h"

namespace cog {
namespace {

/// Pictures are made this many pixels at a time, so that one waited for is never far behind.
constexpr long kPixelsMadeTogether = 4L << 20;

}  // namespace

RasterAhead::~RasterAhead() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        queued_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void RasterAhead::Queue(std::uint64_t key, const PictureJob& job) {
    {
        const std::lock_guard lock(mutex_);
        if (std::ranges::find(queued_, key, &Queued::key) != queued_.end() || done_.contains(key) ||
            std::ranges::find(making_, key) != making_.end()) {
            return;
        }
        queued_.push_back({key, job});
        if (!thread_.joinable()) {
            // Half as many threads as the frame's own, so that frames keep cores of their own meanwhile.
            workers_ = std::make_unique<RasterWorkers>(RasterWorkers::Shared().Helpers() / 2);
            thread_ = std::thread([this] { Serve(); });
        }
    }
    wake_.notify_all();
}

PictureRaster RasterAhead::Take(std::uint64_t key, RasterWorkers& workers) {
    std::unique_lock lock(mutex_);
    if (const auto queued = std::ranges::find(queued_, key, &Queued::key); queued != queued_.end()) {
        const PictureJob job = queued->job;
        queued_.erase(queued);
        lock.unlock();
        return std::move(RasterisePictures({&job, 1}, workers).front());
    }
    made_.wait(lock, [&] { return done_.contains(key) || std::ranges::find(making_, key) == making_.end(); });
    auto made = done_.extract(key);
    if (!made) throw std::logic_error("a raster was taken that was never queued");
    if (made.mapped().failure) std::rethrow_exception(made.mapped().failure);
    return std::move(made.mapped().raster);
}

bool RasterAhead::IsBusy() const {
    const std::lock_guard lock(mutex_);
    return !queued_.empty() || !making_.empty();
}

void RasterAhead::Forget() {
    const std::lock_guard lock(mutex_);
    queued_.clear();
    done_.clear();
    ++generation_;
}

void RasterAhead::Forget(std::uint64_t key) {
    const std::lock_guard lock(mutex_);
    std::erase_if(queued_, [key](const Queued& queued) { return queued.key == key; });
    done_.erase(key);
    if (std::ranges::find(making_, key) != making_.end()) forgotten_.push_back(key);
}

void RasterAhead::Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
        if (stopping_) return;
        MakeBatch(lock);
    }
}

void RasterAhead::MakeBatch(std::unique_lock<std::mutex>& lock) {
    std::vector<PictureJob> jobs;
    long pixels = 0;
    auto end = queued_.begin();
    for (; end != queued_.end() && pixels < kPixelsMadeTogether; ++end) {
        jobs.push_back(end->job);
        making_.push_back(end->key);
        const PixelRect drawn = DrawnArea(end->job);
        pixels += static_cast<long>(drawn.width) * drawn.height;
    }
    queued_.erase(queued_.begin(), end);
    const std::uint64_t generation = generation_;
    lock.unlock();

    std::vector<PictureRaster> rasters;
    std::exception_ptr failure;
    try {
        rasters = RasterisePictures(jobs, *workers_);
    } catch (...) {
        failure = std::current_exception();
    }

    lock.lock();
    for (std::size_t i = 0; i < making_.size() && generation == generation_; ++i) {
        if (std::ranges::find(forgotten_, making_[i]) != forgotten_.end()) continue;
        done_[making_[i]] = failure ? Made{{}, failure} : Made{std::move(rasters[i]), nullptr};
    }
    making_.clear();
    forgotten_.clear();
    made_.notify_all();
}

}  // namespace cog
