/*
 * Builds ribbon points in a shared scratch list and passes them to the draw list. A line takes its
 * points from its field, and may lay whole pictures along itself instead; a trail records where
 * its node has been and drops old marks. Both taper through PointAt, by place in the line or by
 * age.
 */
#include "engine/render/world/lines.h"

namespace cog {

COG_COMPONENT(LineRenderer);
COG_COMPONENT(TrailRenderer);

namespace {

/// Closer marks would give a trail no clear direction.
constexpr float kShortestStep = 0.05f;
constexpr std::size_t kUsualMarks = 32;

}  // namespace

void Ribbon::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", sprite)("width", width)("endWidth", endWidth)("endColor", endColor)("additive",
                                                                                         additive);
}

RibbonPoint Ribbon::PointAt(Vec2 position, float along) const {
    return {position, Lerp(width, endWidth.value_or(width), along),
            Lerp(color, endColor.value_or(color), along)};
}

// The next call empties the list, so a ribbon must be done with it before another is drawn.
std::vector<RibbonPoint>& Ribbon::Scratch() {
    static std::vector<RibbonPoint> points;
    points.clear();
    return points;
}

void LineRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("points", points)("worldSpace", worldSpace)("tiled", tiled)("scrollSpeed", scrollSpeed);
}

void LineRenderer::Draw(DrawList& list) {
    // One point would also make the division below 0 / 0.
    if (points.size() < 2) return;
    std::vector<RibbonPoint>& ribbon = Scratch();
    for (const Vec2& point : points) {
        // By index, not by distance: three points get 0, 0.5 and 1 however far apart they lie.
        const float along = static_cast<float>(ribbon.size()) / static_cast<float>(points.size() - 1);
        ribbon.push_back(PointAt(worldSpace ? point : node().World().Apply(point), along));
    }
    if (tiled && sprite && width > 0) return DrawTiles(list, ribbon);
    list.DrawRibbon(sprite, ribbon, additive);
}

void LineRenderer::DrawTiles(DrawList& list, std::span<const RibbonPoint> ribbon) const {
    const float tile = width * sprite.Size().x / sprite.Size().y;
    // How much of a tile lies before the segment's start. It falls as time passes, which moves the
    // tiles towards the end; fmod comes before the cast, to keep precision when the time is large.
    float phase = Repeat(static_cast<float>(std::fmod(-Time::Now() * scrollSpeed, tile)), tile);
    for (std::size_t i = 1; i < ribbon.size(); ++i) {
        const RibbonPoint& from = ribbon[i - 1];
        const float length = Distance(from.position, ribbon[i].position);
        const Affine place = Affine::From(from.position, AngleOf(ribbon[i].position - from.position), {1, 1});
        // With tile 1, phase 0.75 and length 2.5 there are four tiles, starting at -0.75, 0.25,
        // 1.25 and 2.25. The first is cut to 0 to 0.25 and shows the last quarter of the picture.
        for (int n = 0, count = CeilToInt((length + phase) / tile); n < count; ++n) {
            const float start = static_cast<float>(n) * tile - phase;
            const Rect rect{{std::max(start, 0.f), -width / 2}, {std::min(start + tile, length), width / 2}};
            const Rect part{{(rect.min.x - start) / tile, 0}, {(rect.max.x - start) / tile, 1}};
            const Color tint = Lerp(from.color, ribbon[i].color, rect.Center().x / length);
            // Two equal points give a tile of no width, whose tint would be 0 / 0.
            if (!rect.IsEmpty())
                list.DrawSprite(sprite, place, rect, {.color = tint, .additive = additive}, part);
        }
        // Carries the pattern round the corner: 0.75 + 2.5 leaves 0.25, so the next segment starts
        // a quarter into the picture.
        phase = Repeat(phase + length, tile);
    }
}

void TrailRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("seconds", seconds);
}

// With the copy, so that a pooled shot's first flight allocates nothing.
void TrailRenderer::OnCreate() { marks_.reserve(kUsualMarks); }

void TrailRenderer::LateUpdate() {
    std::erase_if(marks_, [&](const Mark& mark) { return Time::Now() - mark.time >= seconds; });
    const Vec2 position = node().Position();
    // Old marks go first, so a node at rest soon keeps a single mark, renewed when it expires.
    if (marks_.empty() || Distance(marks_.back().position, position) >= kShortestStep) {
        marks_.push_back({position, Time::Now()});
    }
}

void TrailRenderer::Draw(DrawList& list) {
    if (seconds <= 0) return;
    std::vector<RibbonPoint>& ribbon = Scratch();
    for (const Mark& mark : marks_) {
        // Age sets the taper: with 0.25 seconds, a mark 0.1 old stands at 0.4. The check above
        // keeps the divisor positive.
        ribbon.push_back(PointAt(mark.position, static_cast<float>(Time::Now() - mark.time) / seconds));
    }
    list.DrawRibbon(sprite, ribbon, additive);
}

}  // namespace cog
