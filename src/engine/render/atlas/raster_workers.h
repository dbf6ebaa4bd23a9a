/// Threads that rasterise art beside the main one, so that a frame that shows many new pictures waits for
/// the slowest of them rather than for them all.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace cog {

class RasterWorkers {
public:
    /// The process's workers, started on first use: one for each core beside the caller's, up to seven.
    static RasterWorkers& Shared();

    /// `helpers` threads join the caller's; none runs every task on the caller's thread.
    explicit RasterWorkers(int helpers);
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    /// Runs `task(i)` for each i below `count` and returns once all have ended, rethrowing the first
    /// failure. Tasks must not share what they write.
    void ForEach(int count, const std::function<void(int)>& task);

    int Helpers() const { return static_cast<int>(threads_.size()); }

private:
    struct Batch;

    void Serve();
    static void Drain(Batch& batch);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    Batch* batch_ = nullptr;
    std::uint64_t generation_ = 0;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace cog
