/// Lines for developers, drawn over everything while they are switched on, each for its own time; and
/// gizmo lines, which last one frame and take the gizmo colour.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace cog {

class DrawList;

class DebugLines {
public:
    struct Line {
        Vec3 start;
        Vec3 end;
        Color color;
        /// Engine time after which it goes.
        double until = 0;
        bool depthTest = true;
    };

    /// World units across.
    static constexpr float kWidth = 0.02f;

    /// A duration of 0 or less shows the line for the frame in which it was added.
    static void Add(Vec3 start, Vec3 end, Color color, float duration = 0, bool depthTest = true);
    /// Those still showing, oldest first.
    static const std::vector<Line>& Lines();
    static void Clear() { lines_.clear(); }

    /// Lines are kept whether shown or not, so that switching them on shows what is current.
    static bool IsShown() { return shown_; }
    static void SetShown(bool shown) { shown_ = shown; }

    /// The plane of the screen: depth is dropped.
    static void Draw(DrawList& list);

private:
    static void DropExpired();

    static inline std::vector<Line> lines_;
    static inline bool shown_ = false;
};

namespace Gizmos {
Color GetColor();
void SetColor(Color color);
void DrawLine(Vec3 from, Vec3 to);
void DrawWireCube(Vec3 centre, Vec3 size);
}  // namespace Gizmos

}  // namespace cog
