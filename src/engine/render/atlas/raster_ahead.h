/// Rasterises pictures off the frame, on threads of its own, so that a frame can go on drawing while a
/// picture that it will need a few frames later is made.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/atlas/bitmap_filters.h"
#include "engine/render/atlas/picture_raster.h"

namespace cog {

class RasterWorkers;

/// What a queued key gives.
struct AheadRaster {
    /// For a picture queued to be packed whose pixels pack well, the bitmap is left empty: packed as it is
    /// drawn and held only packed while it waits, it can go onto its texture band by band, and its whole
    /// bitmap is never held.
    PictureRaster raster;
    /// The raster's pixels packed as well, for a picture queued to be packed.
    PackedRows packed;
};

class RasterAhead {
public:
    RasterAhead() = default;
    /// Waits for the pictures being made to end; those queued are not made.
    ~RasterAhead();
    RasterAhead(const RasterAhead&) = delete;
    RasterAhead& operator=(const RasterAhead&) = delete;

    /// The document must outlive the raster's making. A key already queued is not queued again. `pack` packs
    /// the pixels besides, as a large picture keeps them to be put away and shown again.
    void Queue(std::uint64_t key, const PictureJob& job, bool pack = false);
    /// The same for a picture bound for a shared page: its bitmap comes with its edge repeated, as
    /// `TexturePages::AddPadded` takes it, so that the frame that puts it on the page only copies it there.
    /// One made `later` waits for the pictures queued otherwise, even those queued after it.
    void QueueForPage(std::uint64_t key, const PictureJob& job, bool later = false);
    /// A picture to be packed whose pixels are wanted later rather than soon: it is made after the pictures
    /// queued otherwise, alone and on one thread, so that few of its bands are in memory at once.
    void QueueLean(std::uint64_t key, const PictureJob& job);
    /// Unpacks a picture's packed pixels into one bitmap, the raster of `key`, whose area is the whole
    /// bitmap.
    void QueueUnpack(std::uint64_t key, std::shared_ptr<const PackedRows> rows);
    /// What a queued key gives, once made: one that no thread has started yet is made on the caller's threads
    /// at once. Rethrows what its making threw.
    AheadRaster Take(std::uint64_t key, RasterWorkers& workers);
    /// Whether a queued key's raster has been made, so that taking it does not wait.
    bool IsMade(std::uint64_t key) const;
    /// Frees a large raster's pixels on the thread, as giving so much memory back takes a frame milliseconds.
    void Dispose(Bitmap bitmap);
    void Dispose(std::vector<Bitmap> bitmaps);
    /// Some pictures are queued or being made.
    bool IsBusy() const;
    /// Forgets every queued key; what is being made is thrown away when done, unless queued again meanwhile.
    void Forget();
    void Forget(std::uint64_t key);

private:
    struct Queued {
        std::uint64_t key;
        PictureJob job;
        bool pack = false;
        bool padded = false;
        bool later = false;
        bool lean = false;
        /// Set for pixels to unpack rather than a picture to rasterise.
        std::shared_ptr<const PackedRows> unpack;
    };
    /// A raster made, or its making's failure.
    struct Made {
        AheadRaster made;
        std::exception_ptr failure;
    };

    /// Called with the lock held.
    void StartThread();
    void Serve();
    void MakeBatch(std::unique_lock<std::mutex>& lock);
    bool IsKnown(std::uint64_t key) const;
    void Push(Queued queued);
    static std::vector<AheadRaster> Make(std::span<const Queued> queued, RasterWorkers& workers);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable made_;
    std::vector<Queued> queued_;
    /// Being made by the thread.
    std::vector<std::uint64_t> making_;
    /// Being made, and no longer wanted.
    std::vector<std::uint64_t> forgotten_;
    std::unordered_map<std::uint64_t, Made> done_;
    std::vector<Bitmap> disposed_;
    bool stopping_ = false;
    std::unique_ptr<RasterWorkers> workers_;
    std::thread thread_;
};

}  // namespace cog
