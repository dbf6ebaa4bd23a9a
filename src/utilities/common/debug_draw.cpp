/*
 * Breaks debug shapes down into straight segments, for the most part handed to a `Sink` that
 * decides where they go. The shape functions in the unnamed namespace know nothing of colour or
 * duration. The public functions pair them with a sink: `Lines` for debug lines that last a while,
 * `WithGizmos` for gizmos in a borrowed colour. The gizmo grid functions skip the sink and draw in
 * whatever gizmo colour is current. Only `DrawLine`, `DrawColoredRectangle` and `DrawFOV` consult
 * `enableDraw`.
 */
#include "utilities/common/debug_draw.h"

#include <array>
#include <cmath>
#include <functional>

#include "engine/render/world/debug_lines.h"
#include "utilities/common/dev_setting.h"
#include "utilities/common/math_helper.h"

namespace cog::Utilities::Common {

COG_COMPONENT(DebugDrawHandlesExample);

namespace DebugDraw {
namespace {

using Sink = std::function<void(Vec3, Vec3)>;

// Compared with a sum of squares, whereas the capsule's epsilon below is compared with a plain
// distance.
constexpr float kColorEpsilon = 1e-10f;
constexpr float kCapsuleEpsilon = 1e-5f;
// A full circle at this step is 90 segments; the sphere's coarser step gives 36.
constexpr int kCircleStepDegrees = 4;
constexpr int kSphereStepDegrees = 10;
constexpr int kFovStepDegrees = 5;
// Negative, so that the head's cone opens from the tip back towards the tail, over a third of the
// arrow's length.
constexpr float kArrowHeadShare = -0.333f;
constexpr float kArrowHeadAngle = 15;
constexpr int kRaySamples = 64;
const Vec3 kUp{0, 1, 0}, kRight{1, 0, 0}, kForward{0, 0, 1};

// The test covers alpha as well: opaque black has a square of 1 and stays black, and only a colour
// with all four parts near zero turns white.
Color OrWhite(Color color) {
    const float square = color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
    return square < kColorEpsilon ? colors::kWhite : color;
}

Sink Lines(Color color, float duration, bool depthTest) {
    // Captured by value, because the sink is returned and outlives these parameters.
    return [=](Vec3 a, Vec3 b) { DebugLines::Add(a, b, color, duration, depthTest); };
}

/// Draws in the colour and gives the gizmo colour back afterwards.
void WithGizmos(Color color, const std::function<void(const Sink&)>& draw) {
    const Color previous = Gizmos::GetColor();
    Gizmos::SetColor(color);
    // Gizmo lines take their colour from the shared gizmo state, so `draw` has to run between
    // setting it and putting the previous one back.
    draw([](Vec3 a, Vec3 b) { Gizmos::DrawLine(a, b); });
    Gizmos::SetColor(previous);
}

// The order of the arguments sets the sign: `kRight` with `kUp` gives `kForward`, and swapped it
// gives the opposite.
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

/// Two unit axes across `normal`.
std::pair<Vec3, Vec3> Across(Vec3 normal) {
    const Vec3 n = Normalized(normal);
    // A normal close to vertical is nearly parallel to `kUp`, and their cross product would be too
    // short to give a direction; `kRight` stands in there. For the normal (0, 1, 0) the axes come
    // out as (0, 0, -1) and (-1, 0, 0).
    const Vec3 helper = std::abs(n.y) < 0.99f ? kUp : kRight;
    const Vec3 a = Normalized(Cross(n, helper));
    // The second axis needs no normalizing, being the cross product of two perpendicular unit
    // vectors.
    return {a, Cross(n, a)};
}

// Angle 0 lies on `a` and 90 on `b`, so the two must be perpendicular unit axes for a true circle.
// Nothing is drawn when `fromDegrees` is not below `toDegrees`.
void Arc(const Sink& line, Vec3 centre, Vec3 a, Vec3 b, float radius, float fromDegrees, float toDegrees,
         int stepDegrees) {
    const auto at = [&](float degrees) {
        const float r = degrees * kDegToRad;
        return centre + (a * std::cos(r) + b * std::sin(r)) * radius;
    };
    const auto step = static_cast<float>(stepDegrees);
    // Each angle is computed from the index, so rounding errors do not add up over many steps.
    for (int index = 0; fromDegrees + static_cast<float>(index) * step < toDegrees; ++index) {
        const float d = fromDegrees + static_cast<float>(index) * step;
        // The last segment is cut at the end angle: from 0 to 10 in steps of 4 the segments are 0
        // to 4, 4 to 8 and 8 to 10.
        line(at(d), at(std::min(d + step, toDegrees)));
    }
}

void Circle(const Sink& line, Vec3 position, Vec3 up, float radius) {
    const auto [a, b] = Across(up);
    Arc(line, position, a, b, radius, 0, 360, kCircleStepDegrees);
}

// `place` maps each corner from the box's own space to the world, which lets a turned or scaled
// box share this code with an upright one.
void BoxEdges(const Sink& line, const std::function<Vec3(Vec3)>& place, Vec3 min, Vec3 max) {
    // Bits 0, 1 and 2 of the corner number choose the maximum on x, y and z. Corner 5, binary 101,
    // is at max x, min y, max z.
    const auto corner = [&](int i) {
        return place({i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z});
    };
    for (int i = 0; i < 8; ++i) {
        for (int axis = 1; axis < 8; axis <<= 1) {
            // An edge joins two corners that differ in one bit, and is drawn only from the one
            // where that bit is clear. So the 12 edges come out once each: corner 0 draws three,
            // corner 7 none.
            if (!(i & axis)) line(corner(i), corner(i | axis));
        }
    }
}

// `scale` is the full length of each of the three strokes, so half of it lies on either side of
// the position.
void Point(const Sink& line, Vec3 position, float scale) {
    for (const Vec3& axis : {kUp, kRight, kForward})
        line(position - axis * (scale / 2), position + axis * (scale / 2));
}

void Cylinder(const Sink& line, Vec3 start, Vec3 end, float radius) {
    const auto [a, b] = Across(end - start);
    Arc(line, start, a, b, radius, 0, 360, kCircleStepDegrees);
    Arc(line, end, a, b, radius, 0, 360, kCircleStepDegrees);
    for (const Vec3& side : {a, -a, b, -b}) line(start + side * radius, end + side * radius);
}

void Cone(const Sink& line, Vec3 position, Vec3 direction, float angle) {
    const float length = Length(direction);
    // Without a length there is no axis to build the base circle around.
    if (length <= 0) return;
    // The radius grows with the length: at 45 degrees the two are equal.
    const float radius = length * std::tan(angle * kDegToRad);
    const Vec3 base = position + direction;
    const auto [a, b] = Across(direction);
    Arc(line, base, a, b, radius, 0, 360, kCircleStepDegrees);
    for (const Vec3& side : {a, -a, b, -b}) line(position, base + side * radius);
}

void Arrow(const Sink& line, Vec3 position, Vec3 direction) {
    line(position, position + direction);
    // For an arrow of length 3 the head reaches back 0.999 from the tip, with a base radius of
    // about 0.27. A zero direction gets no head, since `Cone` returns early.
    Cone(line, position + direction, direction * kArrowHeadShare, kArrowHeadAngle);
}

// `start` and `end` are the centres of the half spheres, so the whole shape is longer than their
// distance by twice the radius.
void Capsule(const Sink& line, Vec3 start, Vec3 end, float radius) {
    // Points that coincide give no axis; with `kUp` in its place the capsule becomes the outline
    // of a sphere.
    const Vec3 axis = Distance3D(start, end) < kCapsuleEpsilon ? kUp : Normalized(end - start);
    const auto [a, b] = Across(axis);
    Arc(line, start, a, b, radius, 0, 360, kCircleStepDegrees);
    Arc(line, end, a, b, radius, 0, 360, kCircleStepDegrees);
    for (const Vec3& side : {a, -a, b, -b}) line(start + side * radius, end + side * radius);
    // The two half spheres, each outlined in two planes through the axis.
    for (const Vec3& side : {a, b}) {
        // Half a turn from `side` over `axis` to the opposite side makes the cap bulge outwards;
        // the start's cap takes the negated axis for the same reason.
        Arc(line, end, side, axis, radius, 0, 180, kCircleStepDegrees);
        Arc(line, start, side, -axis, radius, 0, 180, kCircleStepDegrees);
    }
}

/// The first point along the ray inside a body of the layers, tested in the plane of the physics.
Vec3 RayEnd(Vec3 origin, Vec3 direction, float range, LayerMask layers) {
    const Vec3 far = origin + direction * range;
    // An empty mask can match nothing, so the samples are spared.
    if (layers == 0) return far;
    Physics::Hits hits;
    // Starts at 1, so the origin itself is not tested. The samples are a 64th of the range apart,
    // about 0.08 for a range of 5, and the end is the sample that hit, not the exact surface.
    for (int i = 1; i <= kRaySamples; ++i) {
        const Vec3 point = origin + direction * (range * static_cast<float>(i) / kRaySamples);
        Physics::OverlapCircle(Vec2(point), 0, hits, layers);
        if (!hits.empty()) return point;
    }
    return far;
}

}  // namespace

void DrawLine(Vec3 start, Vec3 end, Color color, float duration) {
    if (DevSetting::Instance().enableDraw()) DebugLines::Add(start, end, color, duration);
}

void DrawColoredRectangle(Vec2 centre, float width, float height, Color color, float duration) {
    if (!DevSetting::Instance().enableDraw()) return;
    // Width and height are full extents: a width of 4 around x = 0 runs from -2 to 2. The outline
    // lies at z = 0.
    const float left = centre.x - width / 2, right = centre.x + width / 2;
    const float top = centre.y + height / 2, bottom = centre.y - height / 2;
    const Sink line = Lines(color, duration, true);
    line({left, top, 0}, {left, bottom, 0});
    line({left, bottom, 0}, {right, bottom, 0});
    line({right, bottom, 0}, {right, top, 0});
    line({right, top, 0}, {left, top, 0});
}

void DrawFOV(const FOVInfo& info) {
    if (!DevSetting::Instance().enableDraw() || !info.root) return;
    // Whole steps of at least 5 degrees: 90 gives 18, and so does 93.
    const int count = static_cast<int>(info.viewAngle) / kFovStepDegrees;
    if (count <= 0) return;
    // Spreads the remainder over the steps so that the last ray falls on the edge of the view. At
    // 93 degrees each step is about 5.17.
    const float step = info.viewAngle / static_cast<float>(count);
    // The first edge of the fan, which is centred on the root's facing plus the offset. With both
    // at 0 and a view of 90, the rays run from -45 to 45.
    const float startAngle = info.root->Euler().y + info.directionAngle - info.viewAngle / 2;
    const Vec3 position = info.root->Position();
    const auto draw = [&](const Sink& line) {
        // One ray more than there are steps, to include both edges.
        for (int i = 0; i <= count; ++i) {
            const Vec3 direction = MathHelper::DirOfYAngle(startAngle + step * static_cast<float>(i));
            line(position, RayEnd(position, direction, info.range, info.obstacleLayer));
        }
    };
    // Gizmos last for the frame, so the duration is used only on the other path.
    if (info.usingGizmos) return WithGizmos(info.color, draw);
    draw(Lines(info.color, info.druration, true));
}

void DrawGridLinesGizmos(Vec3 root, int width, int length, float tileSize) {
    for (int i = 0; i < width; ++i) {
        // For 3 by 2 tiles of size 1 this draws lines at x = 0, 1 and 2, each 2 long; the second
        // loop does the same along z.
        const Vec3 from = root + Vec3(static_cast<float>(i) * tileSize, 0, 0);
        Gizmos::DrawLine(from, from + kForward * (static_cast<float>(length) * tileSize));
    }
    for (int i = 0; i < length; ++i) {
        const Vec3 from = root + Vec3(0, 0, static_cast<float>(i) * tileSize);
        Gizmos::DrawLine(from, from + kRight * (static_cast<float>(width) * tileSize));
    }
}

void DrawGridLines(Vec3 root, int width, int length, float tileSize, Color color, float duration) {
    const Sink line = Lines(color, duration, true);
    for (int i = 0; i < width; ++i) {
        const Vec3 from = root + Vec3(static_cast<float>(i) * tileSize, 0, 0);
        line(from, from + kForward * (static_cast<float>(length) * tileSize));
    }
    for (int i = 0; i < length; ++i) {
        const Vec3 from = root + Vec3(0, 0, static_cast<float>(i) * tileSize);
        line(from, from + kRight * (static_cast<float>(width) * tileSize));
    }
}

void DrawGridLines(Vec2 root, float width, float length, Vec2 cellSize, float rootCellSize,
                   float centerCellSize) {
    const auto columns = static_cast<int>(width), rows = static_cast<int>(length);
    const Vec3 origin(root, 0);
    // Up to and including `columns`, for the closing edge: 3 columns take 4 lines.
    for (int c = 0; c <= columns; ++c) {
        const Vec3 from = origin + Vec3(static_cast<float>(c) * cellSize.x, 0, 0);
        Gizmos::DrawLine(from, from + Vec3(0, length * cellSize.y, 0));
    }
    for (int r = 0; r <= rows; ++r) {
        const Vec3 from = origin + Vec3(0, static_cast<float>(r) * cellSize.y, 0);
        Gizmos::DrawLine(from, from + Vec3(width * cellSize.x, 0, 0));
    }
    for (int c = 0; c <= columns; ++c) {
        for (int r = 0; r <= rows; ++r) {
            const Vec3 point =
                origin + Vec3(static_cast<float>(c) * cellSize.x, static_cast<float>(r) * cellSize.y, 0);
            if (rootCellSize > 0) Gizmos::DrawWireCube(point, Vec3(rootCellSize));
            // The last column and row of grid points have no cell beyond them. A 3 by 2 grid has
            // 12 points but only 6 centres.
            if (centerCellSize > 0 && c < columns && r < rows) {
                Gizmos::DrawWireCube(point + Vec3(cellSize / 2.f, 0), Vec3(centerCellSize));
            }
        }
    }
}

// The node of cell (i, j) is at index i * length + j. The first centre is half a tile in from the
// root: with tiles of 2 from x = 0, the centres are at 1, 3, 5. A zero or negative size gives an
// empty list.
std::vector<Vec3> BuildGridNodes(Vec3 root, int width, int length, float tileSize) {
    std::vector<Vec3> nodes;
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < length; ++j) {
            nodes.emplace_back(root.x + tileSize / 2 + static_cast<float>(i) * tileSize, root.y,
                               root.z + tileSize / 2 + static_cast<float>(j) * tileSize);
        }
    }
    return nodes;
}

void DrawGridNodesGizmos(Vec3 root, int width, int length, float tileSize, float nodeSize) {
    for (const Vec3& node : BuildGridNodes(root, width, length, tileSize))
        Gizmos::DrawWireCube(node, Vec3(nodeSize));
}

Vec3 RoundVector(Vec3 vector, int decimals) { return MathExtension::Round(vector, decimals); }

void DrawPoint(Vec3 position, Color color, float scale, float duration, bool depthTest) {
    Point(Lines(OrWhite(color), duration, depthTest), position, scale);
}

void DrawBounds(const Box& bounds, Color color, float duration, bool depthTest) {
    BoxEdges(
        Lines(color, duration, depthTest), [](Vec3 p) { return p; }, bounds.min, bounds.max);
}

void DrawLocalCube(const Affine& space, Vec3 size, Color color, Vec3 centre, float duration, bool depthTest) {
    // The transform is two-dimensional: it moves x and y, while z passes through unchanged.
    const auto place = [&](Vec3 p) { return Vec3(space.Apply(Vec2(p)), p.z); };
    BoxEdges(Lines(color, duration, depthTest), place, centre - size * 0.5f, centre + size * 0.5f);
}

void DrawLocalCube(const Node& transform, Vec3 size, Color color, Vec3 centre, float duration,
                   bool depthTest) {
    // `World()` carries no depth, so the node's own z is added to the centre here.
    DrawLocalCube(transform.World(), size, color, centre + Vec3(0, 0, transform.Position().z), duration,
                  depthTest);
}

void DrawCircle(Vec3 position, Vec3 up, Color color, float radius, float duration, bool depthTest) {
    Circle(Lines(OrWhite(color), duration, depthTest), position, up, radius);
}

void DrawCircle(Vec3 position, Color color, float radius, float duration, bool depthTest) {
    // With `kUp` as normal the circle lies flat in the xz plane.
    DrawCircle(position, kUp, color, radius, duration, depthTest);
}

void DrawWireSphere(Vec3 position, Color color, float radius, float duration, bool depthTest) {
    const Sink line = Lines(color, duration, depthTest);
    // Three circles around the same centre, one in each of the planes yz, xz and xy.
    Arc(line, position, kUp, kForward, radius, 0, 360, kSphereStepDegrees);
    Arc(line, position, kRight, kForward, radius, 0, 360, kSphereStepDegrees);
    Arc(line, position, kRight, kUp, radius, 0, 360, kSphereStepDegrees);
}

void DrawCylinder(Vec3 start, Vec3 end, Color color, float radius, float duration, bool depthTest) {
    Cylinder(Lines(color, duration, depthTest), start, end, radius);
}

void DrawCone(Vec3 position, Vec3 direction, Color color, float angle, float duration, bool depthTest) {
    Cone(Lines(color, duration, depthTest), position, direction, angle);
}

void DrawArrow(Vec3 position, Vec3 direction, Color color, float duration, bool depthTest) {
    Arrow(Lines(color, duration, depthTest), position, direction);
}

void DrawCapsule(Vec3 start, Vec3 end, Color color, float radius, float duration, bool depthTest) {
    Capsule(Lines(color, duration, depthTest), start, end, radius);
}

void DrawGizmosPoint(Vec3 position, Color color, float scale) {
    WithGizmos(OrWhite(color), [&](const Sink& line) { Point(line, position, scale); });
}

void DrawGizmosBounds(const Box& bounds, Color color) {
    WithGizmos(color, [&](const Sink& line) {
        BoxEdges(
            line, [](Vec3 p) { return p; }, bounds.min, bounds.max);
    });
}

void DrawGizmosLocalCube(const Node& transform, Vec3 size, Color color, Vec3 centre) {
    const Affine space = transform.World();
    const float depth = transform.Position().z;
    WithGizmos(color, [&](const Sink& line) {
        // The depth is added after the transform, which gives the same corners as shifting the
        // centre in `DrawLocalCube`.
        const auto place = [&](Vec3 p) { return Vec3(space.Apply(Vec2(p)), p.z + depth); };
        BoxEdges(line, place, centre - size * 0.5f, centre + size * 0.5f);
    });
}

void DrawGizmosCircle(Vec3 position, Vec3 up, Color color, float radius) {
    WithGizmos(OrWhite(color), [&](const Sink& line) { Circle(line, position, up, radius); });
}

void DrawGizmosCylinder(Vec3 start, Vec3 end, Color color, float radius) {
    WithGizmos(color, [&](const Sink& line) { Cylinder(line, start, end, radius); });
}

void DrawGizmosCone(Vec3 position, Vec3 direction, Color color, float angle) {
    WithGizmos(color, [&](const Sink& line) { Cone(line, position, direction, angle); });
}

void DrawGizmosArrow(Vec3 position, Vec3 direction, Color color) {
    WithGizmos(color, [&](const Sink& line) { Arrow(line, position, direction); });
}

void DrawGizmosCapsule(Vec3 start, Vec3 end, Color color, float radius) {
    WithGizmos(color, [&](const Sink& line) { Capsule(line, start, end, radius); });
}

}  // namespace DebugDraw

namespace DebugDrawHandles {
std::vector<Vec3> BuildGridNodes(Vec3 root, int width, int length, float tileSize, bool rootIsCenter) {
    std::vector<Vec3> nodes = DebugDraw::BuildGridNodes(root, width, length, tileSize);
    if (!rootIsCenter) return nodes;
    // Moves the nodes back by half the grid: two tiles of size 1 have centres at 0.5 and 1.5,
    // which become -0.5 and 0.5 around the root.
    const Vec3 shift(-static_cast<float>(width) * tileSize / 2, 0,
                     -static_cast<float>(length) * tileSize / 2);
    for (Vec3& node : nodes) node += shift;
    return nodes;
}
}  // namespace DebugDrawHandles

}  // namespace cog::Utilities::Common
