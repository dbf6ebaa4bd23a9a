#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>

#include "engine/render/atlas/atlas.h"
#include "engine/render/picture.h"
#include "engine/render/text_layout.h"

namespace cog {
namespace {

const Rect kWhole{{0, 0}, {1, 1}};
/// The middle of the white square, well away from its soft rim.
const Rect kSolid{{0.5f, 0.5f}, {0.5f, 0.5f}};
/// A sharper bend of a ribbon is cut off, where its point would grow without end.
constexpr float kLongestMitre = 2;
/// A pixel's worth of room around a triangle's corners: it touches no pixel beyond its bounds.
constexpr float kJoinMargin = 1;

PictureVariant VariantOf(const Paint& paint) {
    if (paint.silhouette) return PictureVariant::Silhouette;
    return paint.grey ? PictureVariant::Grey : PictureVariant::Plain;
}

/// The four cuts along one axis of a nine-slice.
struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> fraction;
};

Cuts CutAxis(float from, float to, float firstBorder, float lastBorder, float pictureLength,
             float borderScale) {
    return {{from, from + firstBorder * borderScale, to - lastBorder * borderScale, to},
            {0, firstBorder / pictureLength, 1 - lastBorder / pictureLength, 1}};
}

float FitBorders(float borderScale, float borders, float length) {
    return borders > 0 ? std::min(borderScale, length / borders) : borderScale;
}

/// From the middle of a ribbon of width 2 to its left edge.
Vec2 RibbonSide(std::span<const RibbonPoint> points, std::size_t i) {
    const Vec2 in = i > 0 ? Normalized(points[i].position - points[i - 1].position) : Vec2{};
    const Vec2 out = i + 1 < points.size() ? Normalized(points[i + 1].position - points[i].position) : Vec2{};
    const Vec2 along = Normalized(in + out);
    const float cosine = std::max({Dot(along, in), Dot(along, out), 1 / kLongestMitre});
    return Vec2(-along.y, along.x) / cosine;
}

}  // namespace

void DrawList::Begin(const Rect& view, Vec2 screenSize) {
    const Vec2 scale = screenSize / view.Size();
    worldToScreen_ = {{scale.x, 0}, {0, -scale.y}, {-view.min.x * scale.x, view.max.y * scale.y}};
    clips_.assign(1, {0, 0, RoundToInt(screenSize.x), RoundToInt(screenSize.y)});
    batches_.clear();
    vertices_.clear();
    indices_.clear();
    opacity = 1;
}

std::span<const Vertex> DrawList::VerticesOf(std::size_t batch) const {
    const std::size_t end = batch + 1 < batches_.size() ? batches_[batch + 1].firstVertex : vertices_.size();
    return std::span(vertices_).first(end).subspan(batches_[batch].firstVertex);
}

std::span<const int> DrawList::IndicesOf(std::size_t batch) const {
    const std::size_t end = batch + 1 < batches_.size() ? batches_[batch + 1].firstIndex : indices_.size();
    return std::span(indices_).first(end).subspan(batches_[batch].firstIndex);
}

void DrawList::Submit(GraphicsDevice& device) const {
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        device.Draw(batches_[i].texture, batches_[i].clip, VerticesOf(i), IndicesOf(i));
    }
}

namespace {

Rect BoundsOf(std::span<const Vertex> vertices) {
    if (vertices.empty()) return {};
    Rect bounds{{vertices.front().x, vertices.front().y}, {vertices.front().x, vertices.front().y}};
    for (const Vertex& vertex : vertices.subspan(1)) {
        bounds.min = {std::min(bounds.min.x, vertex.x), std::min(bounds.min.y, vertex.y)};
        bounds.max = {std::max(bounds.max.x, vertex.x), std::max(bounds.max.y, vertex.y)};
    }
    return bounds;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x - kJoinMargin < b.max.x + kJoinMargin && b.min.x - kJoinMargin < a.max.x + kJoinMargin &&
           a.min.y - kJoinMargin < b.max.y + kJoinMargin && b.min.y - kJoinMargin < a.max.y + kJoinMargin;
}

}  // namespace

std::size_t DrawList::JoinFor(std::size_t batch) const {
    // The latest batch of the same texture and clip, if nothing drawn since covers any of this one's pixels.
    const Rect& bounds = join_.bounds[batch];
    for (std::size_t later = join_.first.size(); later-- > 0;) {
        const Batch& other = batches_[join_.first[later]];
        if (other.texture == batches_[batch].texture && other.clip == batches_[batch].clip) return later;
        for (std::size_t drawn = join_.first[later]; drawn != kNoBatch; drawn = join_.next[drawn]) {
            if (Overlap(join_.bounds[drawn], bounds)) return kNoBatch;
        }
    }
    return kNoBatch;
}

void DrawList::JoinBatches() {
    const std::size_t count = batches_.size();
    join_.first.clear();
    join_.last.clear();
    join_.next.assign(count, kNoBatch);
    join_.bounds.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        join_.bounds[i] = BoundsOf(VerticesOf(i));
        const std::size_t into = JoinFor(i);
        if (into == kNoBatch) {
            join_.first.push_back(i);
            join_.last.push_back(i);
            continue;
        }
        join_.next[join_.last[into]] = i;
        join_.last[into] = i;
    }
    if (join_.first.size() == count) return;

    join_.batches.clear();
    join_.vertices.clear();
    join_.indices.clear();
    for (const std::size_t first : join_.first) {
        join_.batches.push_back(
            {batches_[first].texture, batches_[first].clip, join_.vertices.size(), join_.indices.size()});
        for (std::size_t member = first; member != kNoBatch; member = join_.next[member]) {
            const int offset = static_cast<int>(join_.vertices.size() - join_.batches.back().firstVertex);
            const std::span<const Vertex> own = VerticesOf(member);
            join_.vertices.insert(join_.vertices.end(), own.begin(), own.end());
            for (const int index : IndicesOf(member)) join_.indices.push_back(index + offset);
        }
    }
    // Swapped, so that both keep their room for the next frame.
    std::swap(batches_, join_.batches);
    std::swap(vertices_, join_.vertices);
    std::swap(indices_, join_.indices);
}

namespace {

// Compared by their bytes, which a vertex has no padding between: a float that changed sign at 0 counts as a
// change, which costs one frame drawn again at most.
static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(Pixel));

template <class T>
bool SameBytes(std::span<const T> a, std::span<const T> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.color == b.color && a.u == b.u && a.v == b.v;
}

/// A pixel more on every side, for the smoothing at a triangle's edges.
constexpr int kEdgeMargin = 1;
/// Changes nearer each other than this are drawn as one area: each area costs a pass over the list.
constexpr int kJoiningDistance = 48;
/// Changes scattered more widely are drawn with the whole frame.
constexpr std::size_t kMostAreas = 8;

bool AreNear(PixelRect a, PixelRect b) {
    return a.x - kJoiningDistance < b.x + b.width && b.x - kJoiningDistance < a.x + a.width &&
           a.y - kJoiningDistance < b.y + b.height && b.y - kJoiningDistance < a.y + a.height;
}

PixelRect Around(PixelRect a, PixelRect b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - top};
}

void AddArea(std::vector<PixelRect>& areas, PixelRect area) {
    for (auto near = areas.begin(); near != areas.end();) {
        if (!AreNear(*near, area)) {
            ++near;
            continue;
        }
        // The joined area may now reach others that were apart.
        area = Around(area, *near);
        areas.erase(near);
        near = areas.begin();
    }
    areas.push_back(area);
}

/// The pixels of the screen that a triangle may touch, in `where`'s vertices.
PixelRect Covered(std::span<const Vertex> where, std::span<const int> corners, PixelRect screen) {
    float left = where[corners[0]].x, right = left, top = where[corners[0]].y, bottom = top;
    for (const int corner : corners.subspan(1)) {
        left = std::min(left, where[corner].x);
        right = std::max(right, where[corner].x);
        top = std::min(top, where[corner].y);
        bottom = std::max(bottom, where[corner].y);
    }
    const int x = std::max(screen.x, FloorToInt(left) - kEdgeMargin);
    const int y = std::max(screen.y, FloorToInt(top) - kEdgeMargin);
    return {x, y, std::min(screen.x + screen.width, CeilToInt(right) + kEdgeMargin) - x,
            std::min(screen.y + screen.height, CeilToInt(bottom) + kEdgeMargin) - y};
}

}  // namespace

bool DrawList::FindChanges(const DrawList& last, std::vector<PixelRect>& areas) const {
    areas.clear();
    if (batches_ != last.batches_ || vertices_.size() != last.vertices_.size() ||
        !SameBytes<int>(indices_, last.indices_)) {
        return false;
    }
    if (SameBytes<Vertex>(vertices_, last.vertices_)) return true;
    const PixelRect screen = clips_.front();
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const std::span<const Vertex> now = std::span(vertices_).subspan(batches_[i].firstVertex);
        const std::span<const Vertex> before = std::span(last.vertices_).subspan(batches_[i].firstVertex);
        const std::size_t end = i + 1 < batches_.size() ? batches_[i + 1].firstIndex : indices_.size();
        for (std::size_t first = batches_[i].firstIndex; first + 3 <= end; first += 3) {
            const std::span<const int> corners = std::span(indices_).subspan(first, 3);
            const bool changed = std::ranges::any_of(
                corners, [&](int corner) { return !SameVertex(now[corner], before[corner]); });
            if (!changed) continue;
            for (const PixelRect area : {Covered(before, corners, screen), Covered(now, corners, screen)}) {
                if (!area.Empty()) AddArea(areas, area);
            }
            if (areas.size() > kMostAreas) return false;
        }
    }
    return true;
}

void DrawList::PushClip(const Rect& world) {
    const PixelRect outer = clips_.back();
    const Rect limit{{outer.x, outer.y}, {outer.x + outer.width, outer.y + outer.height}};
    const Rect inner = worldToScreen_.Bounds(world).Intersection(limit);
    if (inner.IsEmpty()) return clips_.push_back({});
    const int left = RoundToInt(inner.min.x);
    const int top = RoundToInt(inner.min.y);
    clips_.push_back({left, top, RoundToInt(inner.max.x) - left, RoundToInt(inner.max.y) - top});
}

void DrawList::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

Rect DrawList::ShownPart(const Affine& place, const Rect& rect) const {
    const Affine toScreen = worldToScreen_ * place;
    if (toScreen.xAxis.y != 0 || toScreen.yAxis.x != 0 || rect.IsEmpty()) return kWhole;
    const PixelRect clip = clips_.back();
    const Rect screen{{static_cast<float>(clip.x), static_cast<float>(clip.y)},
                      {static_cast<float>(clip.x + clip.width), static_cast<float>(clip.y + clip.height)}};
    const Rect onScreen =
        toScreen.Inverse().Bounds(toScreen.Bounds(rect).Intersection(screen)).Intersection(rect);
    const Vec2 size = rect.Size();
    return {{(onScreen.min.x - rect.min.x) / size.x, (rect.max.y - onScreen.max.y) / size.y},
            {(onScreen.max.x - rect.min.x) / size.x, (rect.max.y - onScreen.min.y) / size.y}};
}

bool DrawList::IsVisible(const Affine& place, const Rect& rect) const {
    const PixelRect clip = clips_.back();
    const Rect bounds = (worldToScreen_ * place).Bounds(rect);
    return opacity > 0 && !clip.Empty() && !bounds.IsEmpty() && bounds.max.x > clip.x &&
           bounds.min.x < clip.x + clip.width && bounds.max.y > clip.y && bounds.min.y < clip.y + clip.height;
}

float DrawList::ScreenScale(const Affine& place, Vec2 stretch) const {
    const float x = Length(worldToScreen_.ApplyToVector(place.xAxis)) * std::abs(stretch.x);
    const float y = Length(worldToScreen_.ApplyToVector(place.yAxis)) * std::abs(stretch.y);
    // A bar stretched along one axis needs no huge raster, and a coin seen edge-on keeps its sharp one.
    return std::max(std::sqrt(x * y), std::min(std::max(x, y), atlas_.BaseScale()));
}

void DrawList::DrawSprite(Sprite sprite, const Affine& place, const Rect& rect, const Paint& paint,
                          const Rect& part) {
    if (paint.color.a <= 0 || !IsVisible(place, rect)) return;
    const Vec2 shownPixels = sprite.Size() * part.Size();
    const bool hasArea = shownPixels.x != 0 && shownPixels.y != 0;
    const float scale = hasArea ? ScreenScale(place, rect.Size() / shownPixels) : atlas_.BaseScale();
    if (sprite && paint.onScreenOnly && part == kWhole) {
        const SvgDocument& document = sprite.picture()->document;
        const AtlasImage& image =
            atlas_.Picture(document, Atlas::kWholePicture, VariantOf(paint), scale, ShownPart(place, rect));
        // What the raster covers, from the picture's top left, in `rect`, whose y runs up.
        const Vec2 along = rect.Size() / document.Size();
        const Rect covered{
            {rect.min.x + image.topLeft.x * along.x, rect.max.y - image.bottomRight.y * along.y},
            {rect.min.x + image.bottomRight.x * along.x, rect.max.y - image.topLeft.y * along.y}};
        return AddQuad(image, worldToScreen_ * place, covered, kWhole, Blend(paint.color, paint.additive));
    }
    AddQuad(ImageOf(sprite, paint, scale), worldToScreen_ * place, rect, sprite ? part : kSolid,
            Blend(paint.color, paint.additive));
}

void DrawList::DrawSliced(Sprite sprite, const Affine& place, const Rect& rect, const Paint& paint,
                          float borderScale) {
    const auto [left, top, right, bottom] = sprite.Borders();
    if (left + top + right + bottom == 0) return DrawSprite(sprite, place, rect, paint);
    if (paint.color.a <= 0 || rect.IsEmpty() || !IsVisible(place, rect)) return;

    const Cuts x = CutAxis(rect.min.x, rect.max.x, left, right, sprite.Size().x,
                           FitBorders(borderScale, left + right, rect.Size().x));
    const Cuts y = CutAxis(rect.min.y, rect.max.y, bottom, top, sprite.Size().y,
                           FitBorders(borderScale, bottom + top, rect.Size().y));
    const AtlasImage& image = ImageOf(sprite, paint, ScreenScale(place, Vec2(borderScale)));
    const Affine toScreen = worldToScreen_ * place;
    const Pixel color = Blend(paint.color, paint.additive);
    const int first = UseTexture(image.slot.texture);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            AddVertex(image, toScreen.Apply({x.position[column], y.position[row]}),
                      {x.fraction[column], y.fraction[row]}, color);
            const int corner = first + row * 4 + column;
            if (row > 0 && column > 0) AddQuadIndices(corner - 5, corner - 4, corner, corner - 1);
        }
    }
}

void DrawList::DrawFan(Sprite sprite, const Affine& place, const Rect& rect, const Paint& paint,
                       std::span<const SpriteCorner> corners) {
    if (corners.size() < 3 || paint.color.a <= 0 || !IsVisible(place, rect)) return;
    const AtlasImage& image =
        ImageOf(sprite, paint, sprite ? ScreenScale(place, rect.Size() / sprite.Size()) : 0);
    const Affine toScreen = worldToScreen_ * place;
    const Pixel color = Blend(paint.color, paint.additive);
    const int first = UseTexture(image.slot.texture);
    for (const SpriteCorner& corner : corners) {
        AddVertex(image, toScreen.Apply(corner.position), sprite ? corner.uv : kSolid.min, color);
    }
    for (int i = 2; i < static_cast<int>(corners.size()); ++i) {
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    }
}

void DrawList::DrawPart(Sprite figure, int part, const Affine& place, float scale, const Paint& paint) {
    if (paint.color.a <= 0) return;
    const Picture& picture = *figure.picture();
    const AtlasImage& image = atlas_.Picture(picture.document, part, VariantOf(paint), scale);
    if (image.Empty()) return;
    const Rect rect{picture.FromPivot({image.topLeft.x, image.bottomRight.y}),
                    picture.FromPivot({image.bottomRight.x, image.topLeft.y})};
    AddQuad(image, worldToScreen_ * place, rect, kWhole, Blend(paint.color, paint.additive));
}

void DrawList::DrawRibbon(Sprite sprite, std::span<const RibbonPoint> points, bool additive) {
    if (points.size() < 2 || opacity <= 0) return;
    const AtlasImage& image = ImageOf(sprite, {}, atlas_.BaseScale());
    const int first = UseTexture(image.slot.texture);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        const Vec2 side = RibbonSide(points, i) * (point.width / 2);
        const float along =
            sprite ? static_cast<float>(i) / static_cast<float>(points.size() - 1) : kSolid.min.x;
        const Pixel color = Blend(point.color, additive);
        AddVertex(image, worldToScreen_.Apply(point.position - side), {along, 0}, color);
        AddVertex(image, worldToScreen_.Apply(point.position + side), {along, 1}, color);
        const int corner = first + 2 * static_cast<int>(i);
        if (i > 0) AddQuadIndices(corner - 2, corner, corner + 1, corner - 1);
    }
}

void DrawList::DrawText(const TextLayout& text, const Affine& place, Color color) {
    const Rect bounds = text.Bounds();
    const Vec2 overhang(text.FontSize() / 2);
    if (text.Glyphs().empty() || color.a <= 0) return;
    if (!IsVisible(place, {bounds.min - overhang, bounds.max + overhang})) return;

    const TextStyle& style = text.Style();
    const Affine toScreen = worldToScreen_ * place;
    const float fontPixels = ScreenScale(place, Vec2(text.FontSize()));
    // The outline lies under the letters and shows through as they fade, so it fades sooner.
    const Color outlineColor =
        style.outlineColor.WithAlpha(style.outlineColor.a * color.a * color.a * opacity);
    if (style.shadow > 0) {
        const Affine dropped = toScreen * Affine{.origin = {0, -style.shadow * text.FontSize()}};
        AddGlyphs(text, dropped, fontPixels, {style.outline, outlineColor, false});
    }
    if (style.outline > 0) AddGlyphs(text, toScreen, fontPixels, {style.outline, outlineColor, false});
    AddGlyphs(text, toScreen, fontPixels, {0, color, true});
}

void DrawList::AddGlyphs(const TextLayout& text, const Affine& toScreen, float fontPixels,
                         const GlyphPass& pass) {
    const Pixel plain = Blend(pass.color);
    const float size = text.FontSize();
    for (const TextGlyph& glyph : text.Glyphs()) {
        if (glyph.IsBlank()) continue;
        const AtlasImage& image = atlas_.Glyph(TextLayout::Font(), glyph.character, fontPixels, pass.outline);
        if (image.Empty()) continue;
        const Rect rect{glyph.pen + Vec2(image.topLeft.x, -image.bottomRight.y) * size,
                        glyph.pen + Vec2(image.bottomRight.x, -image.topLeft.y) * size};
        const bool tagged = pass.obeysTags && glyph.color;
        AddQuad(image, toScreen, rect, kWhole,
                tagged ? Blend(glyph.color->WithAlpha(glyph.color->a * pass.color.a)) : plain);
    }
}

// With premultiplied colours, light is a colour without alpha, so it shares a batch with everything else.
Pixel DrawList::Blend(Color color, bool additive) const {
    const float alpha = Clamp01(color.a * opacity);
    return {ToByte(Clamp01(color.r) * alpha), ToByte(Clamp01(color.g) * alpha),
            ToByte(Clamp01(color.b) * alpha), ToByte(additive ? 0 : alpha)};
}

const AtlasImage& DrawList::ImageOf(Sprite sprite, const Paint& paint, float scale) {
    if (!sprite) return atlas_.White();
    return atlas_.Picture(sprite.picture()->document, Atlas::kWholePicture, VariantOf(paint), scale);
}

int DrawList::UseTexture(TextureId texture) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clips_.back()) {
        batches_.push_back({texture, clips_.back(), vertices_.size(), indices_.size()});
    }
    return static_cast<int>(vertices_.size() - batches_.back().firstVertex);
}

void DrawList::AddVertex(const AtlasImage& image, Vec2 onScreen, Vec2 uv, Pixel color) {
    const TextureSlot& slot = image.slot;
    vertices_.push_back({onScreen.x, onScreen.y, color, Lerp(slot.left, slot.right, uv.x),
                         Lerp(slot.bottom, slot.top, uv.y)});
}

void DrawList::AddQuadIndices(int a, int b, int c, int d) {
    indices_.insert(indices_.end(), {a, b, c, a, c, d});
}

bool DrawList::IsOutsideClip(const Affine& toScreen, const Rect& rect) const {
    // Around the middle, as far as the turned and stretched rectangle reaches, and a pixel more.
    const Vec2 half = (rect.max - rect.min) / 2.0f;
    const Vec2 middle = toScreen.Apply(rect.min + half);
    const Vec2 reach{std::abs(toScreen.xAxis.x) * half.x + std::abs(toScreen.yAxis.x) * half.y,
                     std::abs(toScreen.xAxis.y) * half.x + std::abs(toScreen.yAxis.y) * half.y};
    const PixelRect clip = clips_.back();
    const Vec2 clipHalf = Vec2(clip.width, clip.height) / 2.0f;
    const Vec2 clipMiddle = Vec2(clip.x, clip.y) + clipHalf;
    return std::abs(middle.x - clipMiddle.x) > clipHalf.x + reach.x + kJoinMargin ||
           std::abs(middle.y - clipMiddle.y) > clipHalf.y + reach.y + kJoinMargin;
}

void DrawList::AddQuad(const AtlasImage& image, const Affine& toScreen, const Rect& rect, const Rect& part,
                       Pixel color) {
    // A part of a figure or a letter wholly outside the clip draws no pixel, but would still split a batch.
    if (IsOutsideClip(toScreen, rect)) return;
    const int first = UseTexture(image.slot.texture);
    AddVertex(image, toScreen.Apply(rect.min), part.min, color);
    AddVertex(image, toScreen.Apply({rect.max.x, rect.min.y}), {part.max.x, part.min.y}, color);
    AddVertex(image, toScreen.Apply(rect.max), part.max, color);
    AddVertex(image, toScreen.Apply({rect.min.x, rect.max.y}), {part.min.x, part.max.y}, color);
    AddQuadIndices(first, first + 1, first + 2, first + 3);
}

}  // namespace cog
