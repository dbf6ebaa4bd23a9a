/// Pictures and glyphs on the device, rasterised on first use at about the size they are shown.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/atlas/bitmap_filters.h"
#include "engine/render/atlas/picture_raster.h"
#include "engine/render/atlas/texture_pages.h"

namespace cog {

class FontFace;
class RasterAhead;
class SvgDocument;

struct AtlasImage {
    TextureSlot slot;
    /// What the slot covers, y down: for a picture its own pixels from its top left, for a glyph
    /// fractions of the font size from the pen.
    Vec2 topLeft{};
    Vec2 bottomRight{};

    bool Empty() const { return topLeft == bottomRight; }
};

/// What it returns holds until the next `BeginFrame`.
class Atlas {
public:
    static constexpr int kWholePicture = PictureJob::kWholePicture;

    /// A picture wanted at a new step, while it has a raster at another, shows that one for this many frames
    /// as the new one is made off the frame; the frame after them waits for it if need be.
    static constexpr int kFramesAhead = 20;
    /// A picture warmed ahead goes on a page this many frames on, if no frame has shown it by then.
    static constexpr int kFramesToWarm = 60;

    explicit Atlas(GraphicsDevice& device);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Drops what is no longer shown. `baseScale` is the screen pixels to a pixel of unscaled art.
    void BeginFrame(float baseScale);
    /// Starts afresh.
    void Clear();
    /// Repacks the shared pages, so that a new scene's pictures fit on one. Pictures large enough to have a
    /// texture of their own stay, as the next scene may well show them again, unless the scene left will not
    /// come back: then those that it showed and the new scene's first frame does not are freed before that
    /// frame's pictures are rasterised. Large pictures kept packed give up their textures there too, and
    /// those not packed that the last scene's final frames did not show are freed.
    void StartScene(bool lastSceneReturns = true);

    /// While on, a picture without a raster is only noted, and draws as nothing.
    void NoteMisses(bool on) { notesMisses_ = on; }
    /// Rasterises the noted pictures together, on every core, and answers whether there were any.
    bool RasteriseNoted();
    /// While on, a picture's new step is made ahead, for an atlas asked for every frame: what is shown then
    /// depends on the number of frames, never on how fast a thread was.
    void MakeNewStepsAhead(bool on) { makesStepsAhead_ = on; }
    bool MakesNewStepsAhead() const { return makesStepsAhead_; }
    /// A picture or a part is likely to be shown soon at about `scale`: while new steps are made ahead, it is
    /// rasterised on their threads. The first frame that asks for it takes it (and waits if it is not made
    /// yet), as a stand-in if it asks at another step; `kFramesToWarm` frames on, a picture not asked for
    /// goes on a page with room for it, or is dropped where none has room; a large one is kept put away, as
    /// one shown and then out of sight is, where its pixels pack well. A large picture put away is unpacked
    /// on those threads instead, for its first frame to take within as many frames. A picture with a raster
    /// near enough to that scale at hand is left alone.
    void Warm(const SvgDocument& document, int part, PictureVariant variant, float scale);
    /// A letter is likely to be shown soon: while new steps are made ahead, it is drawn and outlined at the
    /// start of a coming frame, a few letters a frame, unless one near enough to its size is at hand.
    void WarmGlyph(FontFace& font, char32_t character, float fontPixels, float outline);
    /// Some new steps wait for their frame, or warmed pictures for theirs.
    bool HasWorkAhead() const;
    /// Some of them are still being made.
    bool IsRasterisingAhead() const;

    /// `scale` is the screen pixels to a pixel of the picture. A part is trimmed to what it covers. `shown`
    /// is what is on screen of a picture that does not move, in fractions from its top left: a large picture
    /// is then rasterised only around it, and the image says what it covers.
    const AtlasImage& Picture(const SvgDocument& document, int part, PictureVariant variant, float scale,
                              const Rect& shown = {{0, 0}, {1, 1}});
    /// `outline` grows the glyph by that fraction of the font size.
    const AtlasImage& Glyph(FontFace& font, char32_t character, float fontPixels, float outline);
    /// A small white square with a clear rim: solid in the middle, smooth across its edges.
    const AtlasImage& White();

    float BaseScale() const { return baseScale_; }
    int PageCount() const { return pages_.PageCount(); }
    int ImageCount() const { return static_cast<int>(entries_.size()); }
    /// The bytes of large pictures' pixels kept packed.
    std::size_t PackedBytes() const;

private:
    /// What a glyph is drawn from, so that it can be drawn again.
    struct GlyphRecipe {
        FontFace* font = nullptr;
        char32_t character = 0;
        float rasterPixels = 0;
        float outlineSteps = 0;
    };

    struct Entry {
        AtlasImage image;
        int area = 0;
        int lastShown = 0;
        /// A large picture's pixels packed, once it has been put away, so that it can be shown again without
        /// rasterising. Shared with the thread that unpacks them ahead.
        std::shared_ptr<const PackedRows> packed;
        bool putAway = false;
        /// A large picture whose pixels pack well: out of sight, it gives up its texture and keeps them
        /// packed instead. Those shown are packed only as they are put away, off the frame.
        bool packsWell = false;
        /// What a picture or a glyph on a shared page was made from, for a repack made ahead.
        PictureJob job;
        std::optional<GlyphRecipe> glyph;
    };

    /// A bitmap for a shared page made before the scene's first page is sized.
    struct Held {
        std::uint64_t key = 0;
        Bitmap bitmap;
        Vec2 topLeft{};
        Vec2 bottomRight{};
    };

    /// A picture to rasterise, or a glyph drawn already whose outline is still to grow.
    struct Missing {
        std::uint64_t key = 0;
        PictureJob picture;
        bool isGlyph = false;
        Bitmap glyph;
        float outlineRadius = 0;
        Vec2 topLeft{};
        Vec2 bottomRight{};
        std::optional<GlyphRecipe> recipe;
    };

    /// The shared pages' pictures and glyphs shown in the frames around a sweep that repacks, and those shown
    /// a few frames before it lands, made again off the frame: the pictures on the threads that make steps
    /// ahead, the glyphs a few a frame. At `frame` they go onto fresh pages together.
    struct RepackAhead {
        int frame = 0;
        int landingsPutOff = 0;
        std::vector<Missing> pictures;
        std::vector<std::pair<std::uint64_t, GlyphRecipe>> glyphs;
        std::vector<Missing> remade;
        std::unordered_set<std::uint64_t> included;
    };

    /// A new step, and the first frame that must show it.
    struct Ahead {
        Missing missing;
        int deadline = 0;
        /// Made with its edge repeated, for a shared page.
        bool padded = false;
    };

    /// A picture at a scale: its source, the step that the scale asks for, and the raster that it rounds to.
    struct Wanted {
        std::uint64_t source = 0;
        float step = 0;
        Missing missing;
    };

    Wanted Want(const SvgDocument& document, int part, PictureVariant variant, float scale,
                const Rect& shown) const;

    /// A glyph at a size: its source and the step that the size asks for.
    struct WantedGlyph {
        std::uint64_t source = 0;
        float step = 0;
        float outlineSteps = 0;
    };
    static WantedGlyph WantGlyph(char32_t character, float fontPixels, float outline);
    /// The key of the raster that the step rounds to, and what draws it.
    static std::pair<std::uint64_t, GlyphRecipe> GlyphAtStep(const WantedGlyph& wanted, FontFace& font,
                                                             char32_t character);
    /// Draws letters warmed ahead, up to a frame's share.
    void MakeWarmGlyphs();
    const AtlasImage* Find(std::uint64_t key);
    /// A large picture's packed pixels, kept where they pack well.
    static std::shared_ptr<const PackedRows> KeptPacked(PackedRows packed);
    /// The raster at hand that a frame would show for the step wanted.
    std::optional<std::uint64_t> NearKey(std::uint64_t source, float wantedStep) const;
    /// Unpacks ahead the raster that a frame would show for the picture wanted, if it is put away, and
    /// answers whether there is one at hand.
    bool WarmPutAway(const Wanted& wanted);
    /// Puts a warmed picture of the source in, and answers whether there was one.
    bool TakeWarm(std::uint64_t source);
    void SettleWarm();
    /// What shows in place of a picture's new step until it is made, or null to make it now.
    const AtlasImage* StandIn(const Missing& missing, std::uint64_t source, int step);
    /// Lets a large raster's memory go off the frame.
    void Dispose(Bitmap bitmap);
    /// The nearest other step at hand.
    const AtlasImage* OtherStep(std::uint64_t source, int step);
    void ForgetLateAhead();
    const AtlasImage* FindNear(std::uint64_t source, float wantedStep);
    const AtlasImage& Add(std::uint64_t key, const Bitmap& bitmap, Vec2 topLeft, Vec2 bottomRight);
    const AtlasImage& AddPicture(const Missing& missing, const PictureRaster& raster, TextureSlot slot);
    /// A large picture made ahead and held only packed goes onto a texture of its own band by band.
    const AtlasImage& AddUnpacked(const Missing& missing, PixelRect area,
                                  std::shared_ptr<const PackedRows> packed);
    bool IsNoted(std::uint64_t key) const;
    /// The pixels that the pictures and letters noted would take on shared pages.
    long SharedPixels(const std::vector<Missing>& missing) const;
    /// Sizes a scene's first page for what its first frame shows, and puts on it what waited for it.
    void SizeFirstPage(const std::vector<Missing>& missing);
    /// At a scene's start, no page is made before the first frame's misses: what a frame that notes them
    /// would put on a page waits until they are made, letters warmed ahead until a later frame.
    bool FirstPageWaits() const { return sizesFirstPage_ && pages_.PageCount() == 0; }
    const AtlasImage& Note(Missing missing);
    /// Rasterises and adds the noted pictures and glyphs from `first` on, up to a batch's worth or a picture
    /// that streams, and answers where it stopped.
    std::size_t RasteriseBatch(std::vector<Missing>& missing, std::size_t first);
    const AtlasImage& AddPicture(const Missing& missing, const PictureRaster& raster);
    /// A large picture goes on its texture band by band, as it is rasterised, rather than whole.
    bool Streams(const PictureJob& job) const;
    const AtlasImage& AddStreamed(const Missing& missing);
    void Repack();
    void StartRepackAhead();
    /// Adds what the last `frames` frames showed, and answers whether there was anything new.
    bool AddShownToRepack(int frames);
    void AdvanceRepack();
    void FinishRepack();
    /// A picture of a repack made ahead, whose raster's bitmap was padded as it was made.
    void AddRepacked(const Missing& missing, const PictureRaster& padded);
    /// A new step made ahead with its edge repeated.
    const AtlasImage& AddPadded(const Missing& missing, const PictureRaster& padded);
    void CancelRepack();
    /// The glyph's pixels, cropped to its ink and its outline's room, before the outline grows.
    static Missing DrawnGlyph(std::uint64_t key, const GlyphRecipe& recipe);
    const AtlasImage& AddGlyph(const Missing& glyph);
    /// Moves the letters onto the page that new pictures go on, once it has changed.
    void FollowNewestPage();
    void DropUnused();
    void DropLeftScene();
    void DropStaleAlone();
    void PutAway(std::uint64_t key, Entry& entry);
    /// Has a put-away picture's pixels packed ahead, unless that is queued or done.
    void QueuePacking(std::uint64_t key, const Entry& entry, bool wanted = false);
    /// Keeps the packed pixels of the pictures put away that have been made since the last frame, and queues
    /// the next.
    void SettlePacking();
    /// Keeps a put-away picture's packed pixels, waiting for them if need be.
    void TakePacked(std::uint64_t key, Entry& entry);
    /// Puts away the large pictures kept packed that no frame has shown for more than `frames` frames.
    void PutAwayOutOfSight(int frames);
    void Restore(std::uint64_t key, Entry& entry);
    int PageWidth() const;

    TexturePages pages_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<Missing> missing_;
    std::unordered_map<std::uint64_t, Ahead> ahead_;
    /// Pictures warmed ahead, by source.
    std::unordered_map<std::uint64_t, Ahead> warm_;
    /// Letters warmed ahead, to be drawn in the coming frames, oldest first.
    std::deque<std::pair<std::uint64_t, GlyphRecipe>> warmGlyphs_;
    /// Pictures put away that are being unpacked ahead, and the frame after which they are no longer wanted.
    std::unordered_map<std::uint64_t, int> unpacking_;
    /// A put-away picture whose pixels are still to be packed ahead.
    struct Packing {
        bool queued = false;
        /// Warmed meanwhile: once packed, they are unpacked ahead for its frame.
        bool wanted = false;
    };
    std::unordered_map<std::uint64_t, Packing> packing_;
    std::optional<RepackAhead> repack_;
    std::unique_ptr<RasterAhead> rasterAhead_;
    bool notesMisses_ = false;
    bool makesStepsAhead_ = false;
    float baseScale_ = 1;
    int frame_ = 0;
    /// The first frame of the scene shown now, and of the scene left for good while its pictures are still
    /// to be freed.
    int sceneStart_ = 0;
    std::optional<int> leftSceneStart_;
    /// The new scene's first frame has yet to free what it does not show.
    bool sceneStartPending_ = false;
    /// The scene's first page is sized by the misses of its first frame; until then what would go on it
    /// waits.
    bool sizesFirstPage_ = false;
    std::vector<Held> held_;
    int pagesAfterClear_ = 0;
    TextureId newestPage_ = 0;
};

}  // namespace cog
