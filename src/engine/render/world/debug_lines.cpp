/*
 * Keeps a list of timed lines and draws them as ribbons while they are switched on. Expired lines
 * go whenever one is added or the list is read, so the list stays short even while hidden. The
 * gizmo functions feed the same list with the current gizmo colour, which holds until it is set
 * again.
 */
#include "engine/render/world/debug_lines.h"

#include <array>

#include "engine/render/draw_list.h"
#include "engine/scene/frame_time.h"

namespace cog {
namespace {

Color gizmoColor = colors::kWhite;

}  // namespace

void DebugLines::Add(Vec3 start, Vec3 end, Color color, float duration, bool depthTest) {
    DropExpired();
    lines_.push_back({start, end, color, Time::Now() + std::max(0.f, duration), depthTest});
}

const std::vector<DebugLines::Line>& DebugLines::Lines() {
    DropExpired();
    return lines_;
}

void DebugLines::DropExpired() {
    const double now = Time::Now();
    // Strictly less, so that a line of duration 0 lasts as long as the clock shows the time at
    // which it was added.
    std::erase_if(lines_, [now](const Line& line) { return line.until < now; });
}

void DebugLines::Draw(DrawList& list) {
    if (!shown_) return;
    for (const Line& line : Lines()) {
        const std::array<RibbonPoint, 2> points = {RibbonPoint{Vec2(line.start), kWidth, line.color},
                                                   RibbonPoint{Vec2(line.end), kWidth, line.color}};
        list.DrawRibbon({}, points, false);
    }
}

namespace Gizmos {

Color GetColor() { return gizmoColor; }
void SetColor(Color color) { gizmoColor = color; }
void DrawLine(Vec3 from, Vec3 to) { DebugLines::Add(from, to, gizmoColor); }

void DrawWireCube(Vec3 centre, Vec3 size) {
    const Vec3 half = size * 0.5f;
    // Bits 0, 1 and 2 pick the positive side in x, y and z: corner 5 is +x, -y, +z.
    const auto corner = [&](int i) {
        return centre + Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    };
    // Each edge joins two corners that differ in one axis.
    for (int i = 0; i < 8; ++i) {
        for (int axis = 1; axis < 8; axis <<= 1) {
            // Starting from the corner without the bit draws each of the 12 edges once.
            if (!(i & axis)) DrawLine(corner(i), corner(i | axis));
        }
    }
}

}  // namespace Gizmos
}  // namespace cog
