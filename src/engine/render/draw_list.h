/// What drawables draw into. Coordinates are a node's own, and `place` takes them to the world.
#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/platform/graphics_device.h"
#include "engine/render/sprite.h"

namespace cog {

class Atlas;
class TextLayout;
struct AtlasImage;

/// A colour channel as the device takes it.
/// The channel is clamped first, so adding a half and cutting rounds it to the nearest byte.
inline std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

struct Paint {
    Color color;
    bool grey = false;
    bool additive = false;
    /// The picture's shape, flat in `color`.
    bool silhouette = false;
    /// A large picture that does not move is rasterised only around what of it is on screen.
    bool onScreenOnly = false;
};

struct SpriteCorner {
    Vec2 position;
    /// A fraction of the picture, from the bottom left.
    Vec2 uv;
};

/// A point on the middle line of a ribbon, in the world.
struct RibbonPoint {
    Vec2 position;
    float width = 0;
    Color color;
};

class DrawList {
public:
    explicit DrawList(Atlas& atlas) : atlas_(atlas) {}

    /// Stretches the `part` of the picture (fractions, from the bottom left) over `rect`. No sprite draws a
    /// plain colour.
    void DrawSprite(Sprite sprite, const Affine& place, const Rect& rect, const Paint& paint,
                    const Rect& part = {{0, 0}, {1, 1}});
    /// Nine-sliced; a pixel of border is `borderScale` long in `rect`'s units, less where the borders would
    /// overlap.
    void DrawSliced(Sprite sprite, const Affine& place, const Rect& rect, const Paint& paint,
                    float borderScale = 1);
    /// A convex fan cut from a picture whose whole would cover `rect`.
    void DrawFan(Sprite sprite, const Affine& place, const Rect& rect, const Paint& paint,
                 std::span<const SpriteCorner> corners);
    void DrawText(const TextLayout& text, const Affine& place, Color color);
    /// One part of a figure. `place` takes pixels from the figure's pivot to the world; `scale` is the whole
    /// figure's `ScreenScale`, so that a part that squashes keeps its raster.
    void DrawPart(Sprite figure, int part, const Affine& place, float scale, const Paint& paint);
    /// The picture runs once along the ribbon, its left edge at the first point.
    void DrawRibbon(Sprite sprite, std::span<const RibbonPoint> points, bool additive);

    /// Clips to a world rectangle, within the clips already pushed.
    void PushClip(const Rect& world);
    void PopClip();

    /// What of the rectangle is on screen, in fractions from its top left; all of it when turned.
    Rect ShownPart(const Affine& place, const Rect& rect) const;
    /// Whether any of the rectangle could show.
    bool IsVisible(const Affine& place, const Rect& rect) const;
    /// Screen pixels to one unit of `place`, for choosing a raster.
    float ScreenScale(const Affine& place, Vec2 stretch = {1, 1}) const;

    // The renderer's side.
    void Begin(const Rect& view, Vec2 screenSize);
    /// Draws together the batches of one texture and clip where nothing drawn between them overlaps what they
    /// draw, which leaves every pixel as it was: figures whose pictures lie on two pages then cost a few draw
    /// calls, not one each.
    void JoinBatches();
    void Submit(GraphicsDevice& device) const;
    int DrawCalls() const { return static_cast<int>(batches_.size()); }
    /// Where on the screen this list draws otherwise than `last`, into `areas`: around the triangles that
    /// moved or changed colour, where they were and where they are, in a few rectangles. False when the lists
    /// differ in more than their vertices, or the changes lie scattered over many places.
    bool FindChanges(const DrawList& last, std::vector<PixelRect>& areas) const;

    /// Multiplies the alpha of everything drawn.
    float opacity = 1;
    /// The length of a picture's pixel in the units of the node being drawn: 1 under a canvas.
    float pixelSize = 1 / kPixelsPerUnit;

private:
    /// A run of triangles with one texture and one clip.
    struct Batch {
        TextureId texture;
        PixelRect clip;
        std::size_t firstVertex;
        std::size_t firstIndex;

        bool operator==(const Batch&) const = default;
    };

    /// One layer of a text: its shadow, its outline or its letters.
    struct GlyphPass {
        float outline;
        Color color;
        bool obeysTags;
    };

    Pixel Blend(Color color, bool additive = false) const;
    const AtlasImage& ImageOf(Sprite sprite, const Paint& paint, float scale);
    /// Answers the index that the next vertex will have.
    int UseTexture(TextureId texture);
    void AddVertex(const AtlasImage& image, Vec2 onScreen, Vec2 uv, Pixel color);
    void AddQuadIndices(int a, int b, int c, int d);
    bool IsOutsideClip(const Affine& toScreen, const Rect& rect) const;
    void AddQuad(const AtlasImage& image, const Affine& toScreen, const Rect& rect, const Rect& part,
                 Pixel color);
    void AddGlyphs(const TextLayout& text, const Affine& toScreen, float fontPixels, const GlyphPass& pass);

    static constexpr auto kNoBatch = static_cast<std::size_t>(-1);

    /// Room for joining batches, kept from frame to frame.
    struct Joining {
        /// Of each joined batch, its first and last member.
        std::vector<std::size_t> first;
        std::vector<std::size_t> last;
        /// Of each batch, the next member of its joined batch, and where on the screen it draws.
        std::vector<std::size_t> next;
        std::vector<Rect> bounds;
        std::vector<Batch> batches;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    /// The joined batch that a batch may join, or `kNoBatch`.
    std::size_t JoinFor(std::size_t batch) const;
    /// Where a batch's triangles lie in its vertices and indices.
    std::span<const Vertex> VerticesOf(std::size_t batch) const;
    std::span<const int> IndicesOf(std::size_t batch) const;

    Atlas& atlas_;
    Affine worldToScreen_;
    std::vector<PixelRect> clips_;
    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    Joining join_;
};

}  // namespace cog
