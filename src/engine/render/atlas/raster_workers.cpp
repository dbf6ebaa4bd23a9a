/*
 * Shares out the indices of a batch between the calling thread and helper threads that sleep
 * between batches. ForEach publishes a batch that lives on its own stack and wakes the helpers;
 * each thread then draws indices in Drain from one atomic counter until they run out. ForEach
 * leaves only when busy_ is zero, so the batch outlives its use by the helpers.
 */
#include "engine/render/atlas/raster_workers.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/platform/heap.h"

namespace cog {
namespace {

/// Beyond eight cores, more threads only wait on memory.
constexpr int kMostHelpers = 7;

}  // namespace

struct RasterWorkers::Batch {
    const std::function<void(int)>& task;
    const int count;
    std::atomic<int> next = 0;
    std::mutex failureMutex;
    std::exception_ptr failure;
};

RasterWorkers& RasterWorkers::Shared() {
    static RasterWorkers workers([] {
        ReturnLargeBlocksWhenFreed();
        // hardware_concurrency may answer 0, and the lower bound turns the resulting -1 into no
        // helpers; sixteen cores give 15, cut to 7.
        return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMostHelpers);
    }());
    return workers;
}

RasterWorkers::RasterWorkers(int helpers) {
    for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { Serve(); });
}

RasterWorkers::~RasterWorkers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void RasterWorkers::ForEach(int count, const std::function<void(int)>& task) {
    if (count <= 0) return;
    Batch batch{task, count};
    if (count > 1 && !threads_.empty()) {
        {
            const std::lock_guard lock(mutex_);
            batch_ = &batch;
            ++generation_;
        }
        wake_.notify_all();
    }
    Drain(batch);
    {
        // Every task has been taken; those that helpers took have ended once no helper is busy.
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return busy_ == 0; });
        // A helper that wakes only after this sees a new generation_ but no batch, and waits again
        // instead of reaching into a stack frame that is gone.
        batch_ = nullptr;
    }
    if (batch.failure) std::rethrow_exception(batch.failure);
}

void RasterWorkers::Serve() {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        seen = generation_;
        Batch* batch = batch_;
        if (!batch) continue;
        // Counted in the same hold of the mutex that read batch_, so ForEach cannot see zero while
        // this helper is about to drain.
        ++busy_;
        lock.unlock();
        Drain(*batch);
        lock.lock();
        if (--busy_ == 0) idle_.notify_all();
    }
}

void RasterWorkers::Drain(Batch& batch) {
    for (int i; (i = batch.next.fetch_add(1)) < batch.count;) {
        try {
            batch.task(i);
        } catch (...) {
            const std::lock_guard lock(batch.failureMutex);
            if (!batch.failure) batch.failure = std::current_exception();
        }
    }
}

}  // namespace cog
