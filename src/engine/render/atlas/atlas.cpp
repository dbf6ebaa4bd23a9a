#include "engine/render/atlas/atlas.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "engine/platform/font_face.h"
#include "engine/render/atlas/bitmap_filters.h"
#include "engine/render/atlas/raster_ahead.h"
#include "engine/render/atlas/raster_workers.h"
#include "engine/render/atlas/svg_document.h"

namespace cog {
namespace {

// Sizes come in steps, two to a doubling, so that a growing picture is rasterised only a few times.
constexpr float kStepsPerDoubling = 2;
constexpr int kSmallestPictureStep = -6;
constexpr int kLargestPictureStep = 6;
constexpr int kSmallestGlyphStep = 8;  // 16 pixels.
constexpr int kLargestGlyphStep = 16;  // 256 pixels.
/// A picture that overshoots its size in a bounce keeps its raster, stretched by up to this many steps.
constexpr float kStretchTolerance = 0.55f;
/// Keeps rounding errors in a transform from tipping an unscaled picture into the next step.
constexpr float kStepSlack = 0.05f;

// Art seldom lands on whole pixels. Where pixels are coarse, a raster one step finer keeps it sharp.
constexpr float kCoarseBaseScale = 0.75f;
constexpr float kCoarseGlyphPixels = 40;
constexpr float kLargestRefinedArea = 400 * 400;

/// An effect that swells is stretched beyond this many unscaled pixels, as a larger raster would stall a
/// frame.
constexpr float kLongestEnlargedSide = 1100;
constexpr float kLongestSide = 4096;
constexpr int kPageHeight = 2048;
constexpr int kMostPages = 3;
constexpr int kFramesBetweenSweeps = 120;
/// The last frames of a scene, which show what it showed as the curtain closed over it.
constexpr int kFramesEndingAScene = 10;
/// In a scene's first seconds a large picture kept packed gives up its texture this many frames after it was
/// last shown rather than at a sweep: the curtain that hid the loading has just opened as the scene's own
/// large pictures arrive.
constexpr int kFramesOfASceneStart = 300;
constexpr int kFramesOutOfSightAtStart = 4;
/// The pixels of large pictures put away at a scene's start are packed after this many frames, off its load.
constexpr int kFramesBeforePacking = 90;
/// A sweep's repack made ahead lands this many frames on; meanwhile the glyphs in use are drawn again this
/// many a frame, and those still left are drawn again by the first frame that shows them after.
constexpr int kFramesToRepack = 40;
constexpr std::size_t kGlyphsRemadeAFrame = 4;
constexpr int kFramesToTopUp = 10;
/// While the last frame shows what a repack would lose, such as a zoom's newest step, its landing is put off
/// by `kFramesToTopUp` frames, as often as this.
constexpr int kLandingsPutOff = 4;
/// Large pictures out of sight keep their textures up to this many pixels, the latest shown first: the
/// curtain, a popup's glow or the shop's tray come back often, and each costs a long raster.
constexpr long kStaleAlonePixels = 12L << 20;
/// Large pictures out of sight whose pixels are kept packed give up their textures, and keep the packed
/// pixels up to this many bytes, the latest shown first.
constexpr std::size_t kPutAwayBytes = 24 << 20;
constexpr int kRestoredRows = 64;
/// The rasters of one frame are made this many pixels at a time, so that the first frame of a scene never
/// holds all of its rasters in memory at once.
constexpr long kPixelsRasterisedTogether = 4L << 20;
constexpr float kOutlineSteps = 128;
/// A raster taken from the threads that make pictures ahead gives its memory back there from this many pixels
/// on, as giving back megabytes costs a frame milliseconds.
constexpr std::size_t kPixelsFreedAhead = 1 << 20;
/// Letters warmed ahead are drawn at the start of a frame until about this many of their pixels are done, and
/// one at least: a popup's title in large outlined letters takes a few frames.
constexpr long kGlyphPixelsWarmedAFrame = 48L * 1024;
constexpr int kWhiteSide = 8;

// A key is, from the top: the source (a document or a character), its detail, the variant, the step.
constexpr std::uint64_t kGlyphVariant = 0xff;
constexpr std::uint64_t kWhiteKey = 0;

std::uint64_t SourceKey(std::uint64_t source, int detail, std::uint64_t variant) {
    return source << 32 | std::uint64_t{static_cast<std::uint16_t>(detail)} << 16 | variant << 8;
}

constexpr std::uint64_t kStepBits = 0xff;

std::uint64_t Key(std::uint64_t source, int step) { return source | static_cast<std::uint8_t>(step); }

/// What a put-away picture's pixels are packed ahead under, apart from the raster of its key made ahead.
constexpr std::uint64_t kPackingVariant = 0x80;
std::uint64_t PackingKey(std::uint64_t key) { return key | kPackingVariant << 8; }

bool IsGlyph(std::uint64_t key) { return (key >> 8 & 0xff) == kGlyphVariant; }

float StepOf(float factor, int smallest, int largest) {
    if (!(factor > 0)) return static_cast<float>(smallest);
    return std::clamp(std::log2(factor) * kStepsPerDoubling, static_cast<float>(smallest),
                      static_cast<float>(largest));
}

int RoundStep(float step) { return static_cast<int>(std::ceil(step - kStepSlack)); }

float FactorOf(int step) { return std::exp2(static_cast<float>(step) / kStepsPerDoubling); }

int WholePixels(float length) { return std::max(1, static_cast<int>(std::lround(length))); }

Vec2 TopLeft(PixelRect rect) { return {rect.x, rect.y}; }

Vec2 BottomRight(PixelRect rect) { return {rect.x + rect.width, rect.y + rect.height}; }

// A large picture shown only in part is rasterised around that part, in eighths of it on each side. The
// eighths go into its key above the document's number.
constexpr int kWindowSteps = 8;
constexpr int kNoWindow = 0;
constexpr int kWindowShift = 20;
/// Documents numbered from here on are always rasterised whole, as their numbers would reach the eighths.
constexpr int kFirstWholeOnlyId = 1 << kWindowShift;

/// The eighths around the part shown, from the top left: left, top, and those cut off at the right and at
/// the bottom, three bits each; `kNoWindow` for the whole picture.
int WindowAround(const Rect& shown) {
    const auto from = [](float fraction) {
        return std::clamp(static_cast<int>(std::floor(fraction * kWindowSteps)), 0, kWindowSteps - 1);
    };
    const auto to = [](float fraction) {
        return std::clamp(static_cast<int>(std::ceil(fraction * kWindowSteps)), 1, kWindowSteps);
    };
    const int left = from(shown.min.x), top = from(shown.min.y);
    const int right = std::max(to(shown.max.x), left + 1), bottom = std::max(to(shown.max.y), top + 1);
    return left | top << 3 | (kWindowSteps - right) << 6 | (kWindowSteps - bottom) << 9;
}

PixelRect WindowPixels(int window, const PictureJob& job) {
    const auto at = [](int eighths, int length) { return eighths * length / kWindowSteps; };
    const int left = at(window & 7, job.width), top = at(window >> 3 & 7, job.height) / kBandRows * kBandRows;
    const int right = at(kWindowSteps - (window >> 6 & 7), job.width);
    const int bottom = at(kWindowSteps - (window >> 9 & 7), job.height);
    return {left, top, right - left, bottom - top};
}

/// The size of a raster's pixel in the picture's own pixels.
Vec2 PixelSize(const PictureJob& job) { return job.document->Size() / Vec2(job.width, job.height); }

}  // namespace

Atlas::Atlas(GraphicsDevice& device) : pages_(device), rasterAhead_(std::make_unique<RasterAhead>()) {}

Atlas::~Atlas() = default;

bool Atlas::IsRasterisingAhead() const { return rasterAhead_->IsBusy(); }

bool Atlas::HasWorkAhead() const {
    const bool packsWanted =
        std::ranges::any_of(packing_, [](const auto& keyed) { return keyed.second.wanted; });
    return !ahead_.empty() || !warm_.empty() || !unpacking_.empty() || packsWanted || repack_.has_value();
}

std::size_t Atlas::PackedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : entries_) bytes += entry.packed ? entry.packed->Bytes() : 0;
    return bytes;
}

void Atlas::BeginFrame(float newBaseScale) {
    ++frame_;
    ForgetLateAhead();
    // While a window is dragged to a new size, the old rasters serve until they are visibly off.
    if (entries_.empty() || std::abs(newBaseScale / baseScale_ - 1) > 0.1f) {
        baseScale_ = newBaseScale;
        Clear();
    }
    AdvanceRepack();
    if (pagesAfterClear_ == 0) pagesAfterClear_ = pages_.PageCount();
    // Every page in use splits batches: what outgrew the narrow first page moves onto one wide page.
    if (pages_.PageCount() > std::max(kMostPages, pagesAfterClear_) || pages_.Outgrown()) Repack();
    FollowNewestPage();
    if (frame_ % kFramesBetweenSweeps == 0 && !repack_) DropUnused();
    if (frame_ - sceneStart_ < kFramesOfASceneStart) PutAwayOutOfSight(kFramesOutOfSightAtStart);
    SettleWarm();
    SettlePacking();
    if (!FirstPageWaits()) MakeWarmGlyphs();
}

void Atlas::PutAwayOutOfSight(int frames) {
    for (auto& [key, entry] : entries_) {
        if (entry.packsWell && !entry.putAway && frame_ - entry.lastShown > frames) PutAway(key, entry);
    }
}

void Atlas::Clear() {
    entries_.clear();
    missing_.clear();
    ahead_.clear();
    warm_.clear();
    warmGlyphs_.clear();
    unpacking_.clear();
    packing_.clear();
    repack_.reset();
    rasterAhead_->Forget();
    pagesAfterClear_ = 0;
    leftSceneStart_.reset();
    sceneStartPending_ = false;
    sizesFirstPage_ = false;
    held_.clear();
    pages_.Reset(PageWidth(), kPageHeight);
}

void Atlas::StartScene(bool lastSceneReturns) {
    // The next frame is the new scene's first.
    const int nextFrame = frame_ + 1;
    leftSceneStart_ = lastSceneReturns ? std::nullopt : std::optional(sceneStart_);
    sceneStart_ = nextFrame;
    sceneStartPending_ = true;
    Repack();
    sizesFirstPage_ = true;
}

void Atlas::DropLeftScene() {
    if (!std::exchange(sceneStartPending_, false)) return;
    // What only a scene that will not come back showed goes first, as it is not worth packing.
    if (leftSceneStart_) {
        const int leftStart = *std::exchange(leftSceneStart_, std::nullopt);
        std::erase_if(entries_, [&](const auto& keyed) {
            const Entry& entry = keyed.second;
            const bool onlyLeft = entry.lastShown >= leftStart && entry.lastShown < sceneStart_;
            if (!onlyLeft || !entry.image.slot.alone) return false;
            if (!entry.putAway) pages_.Remove(entry.image.slot);
            return true;
        });
    }
    // Whatever the new scene's first frame shows has been marked shown in it by now; what it does not show
    // gives up its texture before the frame's new pictures take theirs.
    for (auto& [key, entry] : entries_) {
        if (entry.lastShown < sceneStart_ && entry.packsWell && !entry.putAway) PutAway(key, entry);
    }
    // One that does not pack and that the last scene no longer showed as it ended, such as the poster of an
    // ad shown over it, is freed too rather than kept through the new scene.
    std::erase_if(entries_, [&](const auto& keyed) {
        const Entry& entry = keyed.second;
        const bool stale = sceneStart_ - entry.lastShown > kFramesEndingAScene;
        if (!entry.image.slot.alone || entry.packsWell || !stale) return false;
        pages_.Remove(entry.image.slot);
        return true;
    });
}

void Atlas::PutAway(std::uint64_t key, Entry& entry) {
    pages_.Remove(entry.image.slot);
    entry.putAway = true;
    if (!entry.packed) packing_.emplace(key, Packing{});
}

void Atlas::QueuePacking(std::uint64_t key, const Entry& entry, bool wanted) {
    const auto packing = packing_.find(key);
    if (packing == packing_.end()) return;
    packing->second.wanted |= wanted;
    if (std::exchange(packing->second.queued, true)) return;
    rasterAhead_->QueueLean(PackingKey(key), entry.job);
}

void Atlas::SettlePacking() {
    bool busy = false;
    std::erase_if(packing_, [&](const auto& keyed) {
        const auto [key, packing] = keyed;
        const auto entry = entries_.find(key);
        if (entry == entries_.end()) {
            if (packing.queued) rasterAhead_->Forget(PackingKey(key));
            return true;
        }
        if (!packing.queued) return false;
        if (!rasterAhead_->IsMade(PackingKey(key))) {
            busy = true;
            return false;
        }
        TakePacked(key, entry->second);
        if (packing.wanted) {
            rasterAhead_->QueueUnpack(key, entry->second.packed);
            unpacking_.emplace(key, frame_ + kFramesToWarm);
        }
        return true;
    });
    // One at a time, and not while a scene starts, so that its bands in flight add little to a scene's load.
    if (busy || packing_.empty() || frame_ - sceneStart_ < kFramesBeforePacking) return;
    const std::uint64_t key = std::ranges::min(packing_ | std::views::keys);
    QueuePacking(key, entries_.at(key));
}

void Atlas::TakePacked(std::uint64_t key, Entry& entry) {
    AheadRaster made = rasterAhead_->Take(PackingKey(key), RasterWorkers::Shared());
    // Made as it was when it was shown, it packs as well; gathered into a bitmap, it would not.
    if (made.packed.Empty()) made.packed.Add(made.raster.bitmap);
    Dispose(std::move(made.raster.bitmap));
    entry.packed = std::make_shared<const PackedRows>(std::move(made.packed));
}

void Atlas::Restore(std::uint64_t key, Entry& entry) {
    if (packing_.contains(key)) {
        // Put away so lately that its pixels are not packed yet: made now if they were not begun.
        QueuePacking(key, entry);
        packing_.erase(key);
        TakePacked(key, entry);
    }
    const TextureSlot slot = pages_.AddAlone(entry.packed->Width(), entry.packed->Height());
    if (unpacking_.erase(key) > 0) {
        Bitmap unpacked = std::move(rasterAhead_->Take(key, RasterWorkers::Shared()).raster.bitmap);
        pages_.UploadRows(slot, 0, unpacked);
        Dispose(std::move(unpacked));
    } else {
        entry.packed->Unpack(kRestoredRows, [&](int firstRow, const Bitmap& rows) {
            pages_.UploadRows(slot, firstRow, rows);
        });
    }
    entry.image.slot = slot;
    entry.putAway = false;
}

void Atlas::Repack() {
    CancelRepack();
    std::erase_if(entries_, [](const auto& keyed) { return !keyed.second.image.slot.alone; });
    missing_.clear();
    held_.clear();
    sizesFirstPage_ = false;
    pagesAfterClear_ = 0;
    pages_.ResetPages(PageWidth(), kPageHeight);
}

void Atlas::FollowNewestPage() {
    const TextureId newest = pages_.NewestPage();
    if (std::exchange(newestPage_, newest) == newest) return;
    // A text draws its outlines and its letters overlapping one another, so letters left on a full page would
    // cost a draw call each beside those made on the new one. They are quick to make again: they follow it
    // as they are next shown.
    std::erase_if(entries_, [&](const auto& keyed) {
        const AtlasImage& image = keyed.second.image;
        return IsGlyph(keyed.first) && !image.Empty() && image.slot.texture != newest;
    });
}

int Atlas::PageWidth() const { return baseScale_ > 0.55f ? 2 * kPageHeight : kPageHeight; }

void Atlas::DropUnused() {
    long sharedAreaInUse = 0;
    for (const auto& [key, entry] : entries_) {
        const bool inUse = frame_ - entry.lastShown < kFramesBetweenSweeps;
        if (inUse && !entry.image.slot.alone) sharedAreaInUse += entry.area;
    }
    DropStaleAlone();
    // Every page in use splits batches, so repack once what is shown would fit on fewer with room to spare.
    if (sharedAreaInUse >= pages_.RoomOnFewerPages() / 2) return;
    if (makesStepsAhead_) return StartRepackAhead();
    Repack();
}

void Atlas::StartRepackAhead() {
    repack_ = RepackAhead{.frame = frame_ + kFramesToRepack};
    AddShownToRepack(kFramesBetweenSweeps);
}

bool Atlas::AddShownToRepack(int frames) {
    RepackAhead& repack = *repack_;
    const auto onPage = [&](const Entry& entry) {
        return !entry.image.slot.alone && frame_ - entry.lastShown <= frames;
    };
    // Of a picture that the last frames showed, the step shown last: a sweep can fall in a zoom, whose frames
    // show none of the board that its end shows again, and a picture with a step at hand shows it while
    // another is made ahead. Of the letters, those that the last frame showed. The rest is made again if it
    // is shown.
    std::unordered_map<std::uint64_t, int> lastShown;
    for (const auto& [key, entry] : entries_) {
        if (!onPage(entry) || entry.glyph) continue;
        int& last = lastShown[key & ~kStepBits];
        last = std::max(last, entry.lastShown);
    }
    // A step that a later one has replaced since, as in a zoom, is no longer made.
    std::erase_if(repack.pictures, [&](const Missing& picture) {
        const auto last = lastShown.find(picture.key & ~kStepBits);
        const auto entry = entries_.find(picture.key);
        if (last == lastShown.end() || entry == entries_.end() || entry->second.lastShown == last->second)
            return false;
        rasterAhead_->Forget(picture.key);
        repack.included.erase(picture.key);
        return true;
    });
    std::vector<std::uint64_t> shown;
    for (const auto& [key, entry] : entries_) {
        if (!onPage(entry) || repack.included.contains(key)) continue;
        const bool latest =
            entry.glyph ? frame_ - entry.lastShown <= 1 : entry.lastShown == lastShown.at(key & ~kStepBits);
        if (latest) shown.push_back(key);
    }
    // In an order of their own, so that the new pages are packed alike whatever the map's order.
    std::ranges::sort(shown);
    for (const std::uint64_t key : shown) {
        const Entry& entry = entries_.at(key);
        if (entry.glyph) {
            repack.glyphs.emplace_back(key, *entry.glyph);
        } else if (entry.job.document) {
            repack.pictures.push_back({.key = key, .picture = entry.job});
            rasterAhead_->QueueForPage(key, entry.job, true);
        }
        repack.included.insert(key);
    }
    return !shown.empty();
}

void Atlas::AdvanceRepack() {
    if (!repack_) return;
    if (frame_ >= repack_->frame) {
        if (repack_->landingsPutOff == kLandingsPutOff || !AddShownToRepack(1)) return FinishRepack();
        ++repack_->landingsPutOff;
        repack_->frame += kFramesToTopUp;
    }
    // What has come since the sweep, such as a new step of a moving picture, is added while there is time.
    if (frame_ == repack_->frame - kFramesToTopUp) AddShownToRepack(kFramesBetweenSweeps);
    for (std::size_t made = 0; made < kGlyphsRemadeAFrame && repack_->remade.size() < repack_->glyphs.size();
         ++made) {
        const auto& [key, recipe] = repack_->glyphs[repack_->remade.size()];
        Missing glyph = DrawnGlyph(key, recipe);
        if (glyph.outlineRadius > 0) glyph.glyph = Dilated(glyph.glyph, glyph.outlineRadius);
        repack_->remade.push_back(std::move(glyph));
    }
}

void Atlas::FinishRepack() {
    RepackAhead repack = std::move(*repack_);
    repack_.reset();
    std::vector<PictureRaster> rasters;
    for (const Missing& picture : repack.pictures)
        rasters.push_back(rasterAhead_->Take(picture.key, RasterWorkers::Shared()).raster);
    Repack();
    // The frame only copies the pixels onto the pages: they were padded where they were made, and their
    // memory goes back there too, as giving back megabytes in many pieces costs a frame milliseconds.
    std::vector<Bitmap> placed;
    for (std::size_t i = 0; i < rasters.size(); ++i) {
        AddRepacked(repack.pictures[i], rasters[i]);
        placed.push_back(std::move(rasters[i].bitmap));
    }
    rasterAhead_->Dispose(std::move(placed));
    for (const Missing& glyph : repack.remade) AddGlyph(glyph);
}

const AtlasImage& Atlas::AddPadded(const Missing& missing, const PictureRaster& padded) {
    const Bitmap& bitmap = padded.bitmap;
    const int width = bitmap.width - 2, height = bitmap.height - 2;
    // Where the pages have narrowed since it was queued, or the scene's first page waits to be sized, it goes
    // as one made in the frame does.
    if (bitmap.pixels.empty() || FirstPageWaits() || pages_.IsLarge(width, height)) {
        const Bitmap inner = bitmap.pixels.empty() ? Bitmap{} : Cropped(bitmap, {1, 1, width, height});
        return AddPicture(missing, {inner, padded.area});
    }
    const Vec2 pixelSize = PixelSize(missing.picture);
    const AtlasImage image{pages_.AddPadded(bitmap), TopLeft(padded.area) * pixelSize,
                           BottomRight(padded.area) * pixelSize};
    Entry& entry = entries_[missing.key] = {image, width * height, frame_};
    entry.job = missing.picture;
    return entry.image;
}

void Atlas::AddRepacked(const Missing& missing, const PictureRaster& padded) {
    const Bitmap& bitmap = padded.bitmap;
    AtlasImage image;
    int pixels = 0;
    if (!bitmap.pixels.empty()) {
        const int width = bitmap.width - 2, height = bitmap.height - 2;
        // Only where the pages have narrowed since the sweep: it is made again when it is next shown.
        if (pages_.IsLarge(width, height)) return;
        const Vec2 pixelSize = PixelSize(missing.picture);
        const PixelRect area = padded.area;
        image = {pages_.AddPadded(bitmap), TopLeft(area) * pixelSize, BottomRight(area) * pixelSize};
        pixels = width * height;
    }
    Entry& entry = entries_[missing.key] = {image, pixels, frame_};
    entry.job = missing.picture;
}

void Atlas::CancelRepack() {
    if (!repack_) return;
    for (const Missing& picture : repack_->pictures) rasterAhead_->Forget(picture.key);
    repack_.reset();
}

void Atlas::DropStaleAlone() {
    std::vector<std::pair<int, std::uint64_t>> stale;
    for (const auto& [key, entry] : entries_) {
        if (entry.image.slot.alone && frame_ - entry.lastShown >= kFramesBetweenSweeps)
            stale.emplace_back(entry.lastShown, key);
    }
    std::ranges::sort(stale, std::greater{});
    long kept = 0;
    std::size_t packed = 0;
    for (const auto& [lastShown, key] : stale) {
        Entry& entry = entries_.at(key);
        if (entry.packsWell) {
            if (!entry.putAway) PutAway(key, entry);
            packed += entry.packed ? entry.packed->Bytes() : 0;
            if (packed > kPutAwayBytes) entries_.erase(key);
            continue;
        }
        kept += entry.area;
        if (kept <= kStaleAlonePixels) continue;
        pages_.Remove(entry.image.slot);
        entries_.erase(key);
    }
}

const AtlasImage* Atlas::Find(std::uint64_t key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    Entry& entry = found->second;
    entry.lastShown = frame_;
    if (entry.putAway) Restore(key, entry);
    return &entry.image;
}

std::shared_ptr<const PackedRows> Atlas::KeptPacked(PackedRows packed) {
    if (!packed.PackWell()) return nullptr;
    return std::make_shared<const PackedRows>(std::move(packed));
}

std::optional<std::uint64_t> Atlas::NearKey(std::uint64_t source, float wantedStep) const {
    // As `FindNear` looks.
    const int step = RoundStep(wantedStep);
    for (const int near : {step, step + 1}) {
        if (entries_.contains(Key(source, near))) return Key(source, near);
    }
    if (wantedStep - static_cast<float>(step - 1) > kStretchTolerance) return std::nullopt;
    if (entries_.contains(Key(source, step - 1))) return Key(source, step - 1);
    return std::nullopt;
}

const AtlasImage* Atlas::FindNear(std::uint64_t source, float wantedStep) {
    const int step = RoundStep(wantedStep);
    if (const AtlasImage* image = Find(Key(source, step))) return image;
    if (const AtlasImage* image = Find(Key(source, step + 1))) return image;
    if (wantedStep - static_cast<float>(step - 1) > kStretchTolerance) return nullptr;
    return Find(Key(source, step - 1));
}

const AtlasImage& Atlas::Add(std::uint64_t key, const Bitmap& bitmap, Vec2 topLeft, Vec2 bottomRight) {
    const int area = bitmap.width * bitmap.height;
    if (bitmap.pixels.empty()) return (entries_[key] = {{}, area, frame_}).image;
    // Shows as nothing until the frame's misses are made, as what they were noted for is drawn again then.
    if (FirstPageWaits() && notesMisses_ && !pages_.IsLarge(bitmap.width, bitmap.height)) {
        held_.push_back({key, bitmap, topLeft, bottomRight});
        return (entries_[key] = {{}, area, frame_}).image;
    }
    return (entries_[key] = {{pages_.Add(bitmap), topLeft, bottomRight}, area, frame_}).image;
}

Atlas::Wanted Atlas::Want(const SvgDocument& document, int part, PictureVariant variant, float scale,
                          const Rect& shown) const {
    const Vec2 size = document.Size();
    const bool refine = baseScale_ < kCoarseBaseScale && size.x * size.y <= kLargestRefinedArea;
    const float longestSide = std::max(size.x, size.y);
    const auto largestStep =
        static_cast<int>(StepOf(kLongestEnlargedSide / longestSide, 1, kLargestPictureStep));
    const float wantedStep = StepOf(scale / baseScale_, kSmallestPictureStep, largestStep) + (refine ? 1 : 0);
    const int step = RoundStep(wantedStep);
    const float rasterScale = std::min(baseScale_ * FactorOf(step), kLongestSide / longestSide);
    PictureJob job{&document, part, variant, WholePixels(size.x * rasterScale),
                   WholePixels(size.y * rasterScale)};
    int window = part == kWholePicture && Streams(job) ? WindowAround(shown) : kNoWindow;
    if (document.Id() >= kFirstWholeOnlyId) window = kNoWindow;
    if (window != kNoWindow) job.window = WindowPixels(window, job);
    const std::uint64_t windowed = static_cast<std::uint64_t>(document.Id()) | std::uint64_t(window)
                                                                                   << kWindowShift;
    const std::uint64_t source = SourceKey(windowed, part, static_cast<std::uint64_t>(variant));
    return {source, wantedStep, Missing{.key = Key(source, step), .picture = job}};
}

const AtlasImage& Atlas::Picture(const SvgDocument& document, int part, PictureVariant variant, float scale,
                                 const Rect& shown) {
    Wanted wanted = Want(document, part, variant, scale, shown);
    const std::uint64_t source = wanted.source;
    if (const AtlasImage* image = FindNear(source, wanted.step)) return *image;
    if (TakeWarm(source)) {
        if (const AtlasImage* image = FindNear(source, wanted.step)) return *image;
    }

    const int step = RoundStep(wanted.step);
    Missing& missing = wanted.missing;
    if (makesStepsAhead_) {
        if (const AtlasImage* image = StandIn(missing, source, step)) return *image;
    }
    if (notesMisses_) return Note(std::move(missing));
    if (Streams(missing.picture)) return AddStreamed(missing);
    return AddPicture(missing, RasterisePictures({&missing.picture, 1}, RasterWorkers::Shared()).front());
}

const AtlasImage* Atlas::StandIn(const Missing& missing, std::uint64_t source, int step) {
    const auto ahead = ahead_.find(missing.key);
    if (ahead == ahead_.end()) {
        const AtlasImage* other = OtherStep(source, step);
        if (!other) return nullptr;
        // One bound for a shared page is padded for it where it is made, so that its frame only copies it.
        const PixelRect drawn = DrawnArea(missing.picture);
        const bool padded = !pages_.IsLarge(drawn.width, drawn.height);
        ahead_.emplace(missing.key, Ahead{missing, frame_ + kFramesAhead, padded});
        if (padded) {
            rasterAhead_->QueueForPage(missing.key, missing.picture);
        } else {
            rasterAhead_->Queue(missing.key, missing.picture);
        }
        return other;
    }
    if (frame_ < ahead->second.deadline) {
        if (const AtlasImage* other = OtherStep(source, step)) return other;
    }
    // Its frame has come, or nothing else of the picture is left to show.
    const Missing made = std::move(ahead->second.missing);
    const bool padded = ahead->second.padded;
    ahead_.erase(ahead);
    AheadRaster taken = rasterAhead_->Take(made.key, RasterWorkers::Shared());
    const AtlasImage& image = padded ? AddPadded(made, taken.raster) : AddPicture(made, taken.raster);
    Dispose(std::move(taken.raster.bitmap));
    return &image;
}

void Atlas::Dispose(Bitmap bitmap) {
    if (bitmap.pixels.size() >= kPixelsFreedAhead) rasterAhead_->Dispose(std::move(bitmap));
}

const AtlasImage* Atlas::OtherStep(std::uint64_t source, int step) {
    // Finer first: a raster shrunk looks better than one enlarged.
    for (int away = 1; away <= kLargestPictureStep - kSmallestPictureStep; ++away) {
        if (const AtlasImage* image = Find(Key(source, step + away))) return image;
        if (const AtlasImage* image = Find(Key(source, step - away))) return image;
    }
    return nullptr;
}

void Atlas::Warm(const SvgDocument& document, int part, PictureVariant variant, float scale) {
    if (!makesStepsAhead_) return;
    Wanted wanted = Want(document, part, variant, scale, {{0, 0}, {1, 1}});
    if (WarmPutAway(wanted)) return;
    const PictureJob& job = wanted.missing.picture;
    if (warm_.contains(wanted.source) || ahead_.contains(wanted.missing.key)) return;
    rasterAhead_->Queue(wanted.missing.key, job, Streams(job));
    warm_.emplace(wanted.source, Ahead{std::move(wanted.missing), frame_ + kFramesToWarm});
}

bool Atlas::WarmPutAway(const Wanted& wanted) {
    const std::optional<std::uint64_t> key = NearKey(wanted.source, wanted.step);
    if (!key) return false;
    const Entry& entry = entries_.at(*key);
    // Pixels still to be packed are packed now, for its first frame to unpack.
    if (entry.putAway && !entry.packed) QueuePacking(*key, entry, true);
    if (entry.putAway && entry.packed && !unpacking_.contains(*key)) {
        rasterAhead_->QueueUnpack(*key, entry.packed);
        unpacking_.emplace(*key, frame_ + kFramesToWarm);
    }
    return true;
}

bool Atlas::TakeWarm(std::uint64_t source) {
    const auto warm = warm_.find(source);
    if (warm == warm_.end()) return false;
    const Missing made = std::move(warm->second.missing);
    warm_.erase(warm);
    AheadRaster ahead = rasterAhead_->Take(made.key, RasterWorkers::Shared());
    if (ahead.raster.bitmap.pixels.empty() && ahead.packed.PackWell()) {
        AddUnpacked(made, ahead.raster.area, KeptPacked(std::move(ahead.packed)));
        return true;
    }
    AddPicture(made, ahead.raster);
    entries_.at(made.key).packsWell = ahead.packed.PackWell();
    Dispose(std::move(ahead.raster.bitmap));
    return true;
}

void Atlas::SettleWarm() {
    for (auto warm = warm_.begin(); warm != warm_.end();) {
        if (warm->second.deadline > frame_) {
            ++warm;
            continue;
        }
        const Missing& missing = warm->second.missing;
        AheadRaster ahead = rasterAhead_->Take(missing.key, RasterWorkers::Shared());
        // Never a page of its own: memory that a picture nobody has shown yet would hold. A large one that
        // packs well is kept put away, as if it had been shown, to be unpacked when it is.
        const bool hasBitmap = !ahead.raster.bitmap.pixels.empty();
        if (const std::optional<TextureSlot> slot =
                hasBitmap ? pages_.AddIfRoom(ahead.raster.bitmap) : std::nullopt) {
            AddPicture(missing, ahead.raster, *slot);
        } else if (auto packed = KeptPacked(std::move(ahead.packed))) {
            const Vec2 pixelSize = PixelSize(missing.picture);
            const PixelRect area = ahead.raster.area;
            const AtlasImage image{{.alone = true}, TopLeft(area) * pixelSize, BottomRight(area) * pixelSize};
            Entry& entry = entries_[missing.key] = {
                image, area.width * area.height, frame_, std::move(packed), true, true};
            entry.job = missing.picture;
        }
        warm = warm_.erase(warm);
    }
    // Pixels unpacked for a frame that did not come are not kept.
    std::erase_if(unpacking_, [&](const auto& keyed) {
        if (keyed.second > frame_) return false;
        rasterAhead_->Forget(keyed.first);
        return true;
    });
}

void Atlas::ForgetLateAhead() {
    // A step that no frame asked for when its time came is no longer wanted.
    for (auto ahead = ahead_.begin(); ahead != ahead_.end();) {
        if (ahead->second.deadline >= frame_) {
            ++ahead;
            continue;
        }
        rasterAhead_->Forget(ahead->first);
        ahead = ahead_.erase(ahead);
    }
}

const AtlasImage& Atlas::Note(Missing missing) {
    if (!IsNoted(missing.key)) missing_.push_back(std::move(missing));
    static const AtlasImage nothing;
    return nothing;
}

bool Atlas::IsNoted(std::uint64_t key) const {
    return std::ranges::find(missing_, key, &Missing::key) != missing_.end();
}

bool Atlas::RasteriseNoted() {
    DropLeftScene();
    if (missing_.empty() && held_.empty()) return false;
    std::vector<Missing> missing = std::exchange(missing_, {});
    if (sizesFirstPage_) SizeFirstPage(missing);
    // Added in the order they were asked for, so that the pages pack as when each is rasterised on its own.
    for (std::size_t first = 0; first < missing.size();) {
        const Missing& next = missing[first];
        if (!next.isGlyph && Streams(next.picture)) {
            AddStreamed(next);
            ++first;
            continue;
        }
        first = RasteriseBatch(missing, first);
    }
    return true;
}

void Atlas::SizeFirstPage(const std::vector<Missing>& missing) {
    long pixels = SharedPixels(missing);
    for (const Held& each : held_)
        pixels += static_cast<long>(each.bitmap.width + 2) * (each.bitmap.height + 2);
    pages_.SizeFirstPageFor(pixels);
    sizesFirstPage_ = false;
    for (const Held& each : std::exchange(held_, {})) {
        const auto entry = entries_.find(each.key);
        if (entry != entries_.end())
            entry->second.image = {pages_.Add(each.bitmap), each.topLeft, each.bottomRight};
    }
}

long Atlas::SharedPixels(const std::vector<Missing>& missing) const {
    long pixels = 0;
    for (const Missing& each : missing) {
        const PixelRect drawn =
            each.isGlyph ? PixelRect{0, 0, each.glyph.width, each.glyph.height} : DrawnArea(each.picture);
        if (drawn.Empty() || pages_.IsLarge(drawn.width, drawn.height)) continue;
        // With the edge that each bitmap is given on a page.
        pixels += static_cast<long>(drawn.width + 2) * (drawn.height + 2);
    }
    return pixels;
}

std::size_t Atlas::RasteriseBatch(std::vector<Missing>& missing, std::size_t first) {
    std::vector<PictureJob> pictures;
    std::vector<std::size_t> pictureAt;
    std::vector<Missing*> glyphs;
    long pixels = 0;
    std::size_t end = first;
    // A picture that streams is drawn on the same workers, so it ends the batch.
    for (; end < missing.size() && pixels < kPixelsRasterisedTogether; ++end) {
        Missing& each = missing[end];
        if (each.isGlyph) {
            glyphs.push_back(&each);
            continue;
        }
        if (Streams(each.picture)) break;
        pictures.push_back(each.picture);
        pictureAt.push_back(end);
        const PixelRect drawn = DrawnArea(each.picture);
        pixels += static_cast<long>(drawn.width) * drawn.height;
    }
    RasterWorkers::Shared().ForEach(static_cast<int>(glyphs.size()), [&](int i) {
        Missing& glyph = *glyphs[static_cast<std::size_t>(i)];
        glyph.glyph = Dilated(glyph.glyph, glyph.outlineRadius);
    });
    std::size_t added = first;
    const auto addGlyphsBefore = [&](std::size_t stop) {
        for (; added < stop; ++added) {
            const Missing& glyph = missing[added];
            AddGlyph(glyph);
        }
    };
    // Each raster goes onto the pages as soon as it and those before it are drawn, rather than the batch's
    // all at once.
    RasteriseInTurn(pictures, RasterWorkers::Shared(), [&](std::size_t i, const PictureRaster& raster) {
        addGlyphsBefore(pictureAt[i]);
        AddPicture(missing[added++], raster);
    });
    addGlyphsBefore(end);
    return end;
}

const AtlasImage& Atlas::AddPicture(const Missing& missing, const PictureRaster& raster) {
    const PictureJob& job = missing.picture;
    const Vec2 pixelSize = PixelSize(job);
    const AtlasImage& image = Add(missing.key, raster.bitmap, TopLeft(raster.area) * pixelSize,
                                  BottomRight(raster.area) * pixelSize);
    entries_.at(missing.key).job = job;
    return image;
}

const AtlasImage& Atlas::AddGlyph(const Missing& glyph) {
    const AtlasImage& image = Add(glyph.key, glyph.glyph, glyph.topLeft, glyph.bottomRight);
    entries_.at(glyph.key).glyph = glyph.recipe;
    return image;
}

const AtlasImage& Atlas::AddPicture(const Missing& missing, const PictureRaster& raster, TextureSlot slot) {
    const Vec2 pixelSize = PixelSize(missing.picture);
    const AtlasImage image{slot, TopLeft(raster.area) * pixelSize, BottomRight(raster.area) * pixelSize};
    Entry& entry = entries_[missing.key] = {image, raster.bitmap.width * raster.bitmap.height, frame_};
    entry.job = missing.picture;
    return entry.image;
}

const AtlasImage& Atlas::AddUnpacked(const Missing& missing, PixelRect area,
                                     std::shared_ptr<const PackedRows> packed) {
    const TextureSlot slot = pages_.AddAlone(packed->Width(), packed->Height());
    packed->Unpack(kRestoredRows,
                   [&](int firstRow, const Bitmap& rows) { pages_.UploadRows(slot, firstRow, rows); });
    const Vec2 pixelSize = PixelSize(missing.picture);
    const AtlasImage image{slot, TopLeft(area) * pixelSize, BottomRight(area) * pixelSize};
    // Shown, it keeps no packed pixels beside its texture.
    Entry& entry = entries_[missing.key] = {image, area.width * area.height, frame_, nullptr, false, true};
    entry.job = missing.picture;
    return entry.image;
}

bool Atlas::Streams(const PictureJob& job) const {
    const PixelRect drawn = DrawnArea(job);
    return job.part == kWholePicture && IsBanded(job) && pages_.IsLarge(drawn.width, drawn.height);
}

const AtlasImage& Atlas::AddStreamed(const Missing& missing) {
    const PictureJob& job = missing.picture;
    const PixelRect drawn = DrawnArea(job);
    const TextureSlot slot = pages_.AddAlone(drawn.width, drawn.height);
    PackedRows packed;
    try {
        RasteriseInBands(job, RasterWorkers::Shared(), [&](int firstRow, const Bitmap& rows) {
            pages_.UploadRows(slot, firstRow, rows);
            packed.Add(rows);
        });
    } catch (...) {
        pages_.Remove(slot);
        throw;
    }
    const int area = drawn.width * drawn.height;
    const Vec2 pixelSize = PixelSize(job);
    const AtlasImage image{slot, TopLeft(drawn) * pixelSize, BottomRight(drawn) * pixelSize};
    Entry& entry = entries_[missing.key] = {image, area, frame_, nullptr, false, packed.PackWell()};
    entry.job = job;
    return entry.image;
}

Atlas::WantedGlyph Atlas::WantGlyph(char32_t character, float fontPixels, float outline) {
    const float refined = fontPixels < kCoarseGlyphPixels ? fontPixels * FactorOf(1) : fontPixels;
    const float outlineSteps = std::round(std::clamp(outline, 0.0f, 1.0f) * kOutlineSteps);
    return {SourceKey(character, static_cast<int>(outlineSteps), kGlyphVariant),
            StepOf(refined, kSmallestGlyphStep, kLargestGlyphStep), outlineSteps};
}

std::pair<std::uint64_t, Atlas::GlyphRecipe> Atlas::GlyphAtStep(const WantedGlyph& wanted, FontFace& font,
                                                                char32_t character) {
    const int step = RoundStep(wanted.step);
    return {Key(wanted.source, step), {&font, character, std::round(FactorOf(step)), wanted.outlineSteps}};
}

void Atlas::WarmGlyph(FontFace& font, char32_t character, float fontPixels, float outline) {
    if (!makesStepsAhead_) return;
    const WantedGlyph wanted = WantGlyph(character, fontPixels, outline);
    if (NearKey(wanted.source, wanted.step)) return;
    auto glyph = GlyphAtStep(wanted, font, character);
    if (std::ranges::find(warmGlyphs_, glyph.first, &std::pair<std::uint64_t, GlyphRecipe>::first) !=
        warmGlyphs_.end())
        return;
    warmGlyphs_.push_back(std::move(glyph));
}

void Atlas::MakeWarmGlyphs() {
    long pixels = 0;
    while (!warmGlyphs_.empty() && pixels < kGlyphPixelsWarmedAFrame) {
        const auto [key, recipe] = warmGlyphs_.front();
        warmGlyphs_.pop_front();
        if (entries_.contains(key)) continue;
        Missing glyph = DrawnGlyph(key, recipe);
        if (glyph.outlineRadius > 0) glyph.glyph = Dilated(glyph.glyph, glyph.outlineRadius);
        pixels += std::max(1, glyph.glyph.width * glyph.glyph.height);
        AddGlyph(glyph);
    }
}

const AtlasImage& Atlas::Glyph(FontFace& font, char32_t character, float fontPixels, float outline) {
    const WantedGlyph wanted = WantGlyph(character, fontPixels, outline);
    if (const AtlasImage* image = FindNear(wanted.source, wanted.step)) return *image;

    const auto [key, recipe] = GlyphAtStep(wanted, font, character);
    // A text asked for twice in a frame, or a letter that repeats, is noted once and drawn once.
    if (notesMisses_ && IsNoted(key)) return Note({.key = key});
    Missing missing = DrawnGlyph(key, recipe);
    const float radius = missing.outlineRadius;
    // Growing an outline takes longer than drawing the letter, so it waits to be done beside the pictures.
    if (radius > 0 && notesMisses_) return Note(std::move(missing));
    if (radius > 0) missing.glyph = Dilated(missing.glyph, radius);
    return AddGlyph(missing);
}

Atlas::Missing Atlas::DrawnGlyph(std::uint64_t key, const GlyphRecipe& recipe) {
    const float rasterPixels = recipe.rasterPixels;
    const GlyphBitmap glyph = recipe.font->Rasterise(recipe.character, static_cast<int>(rasterPixels));
    const PixelRect ink = VisibleBounds(glyph.bitmap);
    if (ink.Empty()) return {.key = key, .isGlyph = true, .recipe = recipe};

    const float radius = recipe.outlineSteps / kOutlineSteps * rasterPixels;
    const PixelRect area = Expanded(ink, static_cast<int>(std::ceil(radius)) + 1);
    const Vec2 pen(glyph.penX, glyph.baselineY);
    return {.key = key,
            .isGlyph = true,
            .glyph = Cropped(glyph.bitmap, area),
            .outlineRadius = radius,
            .topLeft = (TopLeft(area) - pen) / rasterPixels,
            .bottomRight = (BottomRight(area) - pen) / rasterPixels,
            .recipe = recipe};
}

const AtlasImage& Atlas::White() {
    if (const AtlasImage* image = Find(kWhiteKey)) return *image;
    const Bitmap square(kWhiteSide, kWhiteSide, {255, 255, 255, 255});
    return Add(kWhiteKey, Cropped(square, Expanded({0, 0, kWhiteSide, kWhiteSide}, 1)), {0, 0}, {1, 1});
}

}  // namespace cog
