/*
 * Lays a row of dashes between two nodes and draws each as a thin rectangle. `UpdateLine` works
 * out the dash ends and remembers where the nodes stood; `LateUpdate` calls it again only when one
 * has moved, and `Draw` just reads the stored points.
 */
#include "game/combat/arms/line_hint_merge.h"

#include "engine/render/draw_list.h"

namespace cog {

COG_COMPONENT(LineHintMerge);

void LineHintMerge::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("pointA", pointA)("pointB", pointB)("dashLength", dashLength)("gapLength", gapLength);
    fields("lineWidth", lineWidth)("triangle", triangle);
}

void LineHintMerge::Init(Ref<Node> a, Ref<Node> b) {
    pointA = a;
    pointB = b;
    UpdateLine();
}

void LineHintMerge::OnCreate() { UpdateLine(); }

void LineHintMerge::UpdateLine() {
    points.clear();
    if (!pointA || !pointB) return;
    const Vec2 a = pointA->Position();
    const Vec2 b = pointB->Position();
    lastA_ = a;
    lastB_ = b;
    if (triangle) {
        triangle->SetPosition(b);
        // With both nodes on one spot there is no direction, so the arrow head keeps its old
        // angle.
        if (a != b) triangle->SetAngle(AngleOf(b - a) - 90);
    }
    const float length = Distance(a, b);
    const float period = dashLength + gapLength;
    if (length <= 0 || period <= 0) return;
    // The pattern is stretched to fit a whole number of periods. A length of 1 with dash 0.2 and
    // gap 0.1 gives 3 periods of about 0.333, each with a dash of about 0.222. A line too short
    // for one period gets no dashes, though the arrow head is already placed.
    const int count = RoundToInt(length / period);
    if (count <= 0) return;
    const float step = length / static_cast<float>(count);
    const float dash = step * dashLength / period;
    for (int k = 0; k < count; ++k) {
        const float from = static_cast<float>(k) * step;
        points.push_back(Lerp(b, a, Clamp01(from / length)));
        points.push_back(Lerp(b, a, Clamp01((from + dash) / length)));
    }
}

void LineHintMerge::LateUpdate() {
    const bool moved =
        (pointA && Vec2(pointA->Position()) != lastA_) || (pointB && Vec2(pointB->Position()) != lastB_);
    if (moved) UpdateLine();
}

void LineHintMerge::Draw(DrawList& list) {
    const Paint paint{.color = color};
    // Points go in pairs, so the step is 2 and the gap between one pair and the next stays
    // undrawn.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        const Vec2 from = points[i];
        const Vec2 to = points[i + 1];
        const float length = Distance(from, to);
        if (length <= 0) continue;
        const Affine place = Affine::From(from, AngleOf(to - from), {1, 1});
        // The rectangle lies along the x axis from the dash's start, half the width to each side,
        // and `place` turns it toward the dash's end.
        list.DrawSprite({}, place, {{0, -lineWidth / 2}, {length, lineWidth / 2}}, paint);
    }
}

}  // namespace cog
