/// Debug shapes drawn with the engine's debug lines (each for a time) or as gizmos (for one frame, in
/// the gizmo colour). A few follow the developer switch `enableDraw`. Shapes are made of straight lines;
/// depth is dropped when they are drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "utilities/common/scene_loader.h"

namespace cog::Utilities::Common {

namespace DebugDraw {

/// An upright box by its corners.
struct Box {
    Vec3 min;
    Vec3 max;
};

struct FOVInfo {
    /// Origin and facing.
    Ref<Node> root;
    float viewAngle = 90;
    float range = 5;
    Color color = colors::kWhite;
    /// None tests no obstacles.
    LayerMask obstacleLayer = 0;
    /// Added to the root's facing.
    float directionAngle = 0;
    bool usingGizmos = false;
    float druration = 0;
};

/// These follow `enableDraw`.
void DrawLine(Vec3 start, Vec3 end, Color color = colors::kWhite, float duration = 0);
void DrawColoredRectangle(Vec2 centre, float width, float height, Color color = colors::kWhite,
                          float duration = 0);
/// With a view angle below 5 degrees there is no ray to cast, and nothing is drawn.
void DrawFOV(const FOVInfo& info);

/// These have no drawing outside the editor, which this build has not.
inline void DrawLine(Vec3, Vec3, float, Color = colors::kWhite, float = 0) {}
inline void DrawRectangle(const Rect&, Color = colors::kWhite, float = 0) {}
inline void DrawRectangle(Vec2, Vec2, Color = colors::kWhite, float = 0) {}
inline void DrawColoredRectangle(const Box&, Color = colors::kWhite, float = 0) {}
inline void DrawColoredRectangle(const Rect&, Color = colors::kWhite, float = 0) {}
inline void DrawColoredRectangle(const Collider&, Color = colors::kWhite, float = 0) {}
inline void DrawEllipse(Vec2, Vec2, Color = colors::kWhite, float = 0) {}
inline void DrawEllipse(Vec2, float, float, Color = colors::kWhite, float = 0) {}
inline void DrawText(std::string_view, Vec3, Color = colors::kWhite) {}

/// The far edges are left out.
void DrawGridLinesGizmos(Vec3 root, int width, int length, float tileSize);
void DrawGridLines(Vec3 root, int width, int length, float tileSize, Color color = colors::kWhite,
                   float duration = 0);
/// In the xy plane, edges included; cubes at the grid points and at the cell centres when sized.
void DrawGridLines(Vec2 root, float width, float length, Vec2 cellSize, float rootCellSize,
                   float centerCellSize);
/// The cell centres, x varying slowest.
std::vector<Vec3> BuildGridNodes(Vec3 root, int width, int length, float tileSize);
void DrawGridNodesGizmos(Vec3 root, int width, int length, float tileSize, float nodeSize);
/// Halfway goes to the even neighbour.
Vec3 RoundVector(Vec3 vector, int decimals);

/// An all-zero colour draws white.
void DrawPoint(Vec3 position, Color color = colors::kWhite, float scale = 1, float duration = 0,
               bool depthTest = true);
void DrawBounds(const Box& bounds, Color color = colors::kWhite, float duration = 0, bool depthTest = true);
void DrawLocalCube(const Node& transform, Vec3 size, Color color = colors::kWhite, Vec3 centre = {},
                   float duration = 0, bool depthTest = true);
void DrawLocalCube(const Affine& space, Vec3 size, Color color = colors::kWhite, Vec3 centre = {},
                   float duration = 0, bool depthTest = true);
/// An all-zero colour draws white.
void DrawCircle(Vec3 position, Vec3 up, Color color = colors::kWhite, float radius = 1, float duration = 0,
                bool depthTest = true);
void DrawCircle(Vec3 position, Color color = colors::kWhite, float radius = 1, float duration = 0,
                bool depthTest = true);
void DrawWireSphere(Vec3 position, Color color = colors::kWhite, float radius = 1, float duration = 0,
                    bool depthTest = true);
void DrawCylinder(Vec3 start, Vec3 end, Color color = colors::kWhite, float radius = 1, float duration = 0,
                  bool depthTest = true);
/// `angle` is the half-angle in degrees; the cone opens from `position` along `direction`.
void DrawCone(Vec3 position, Vec3 direction, Color color = colors::kWhite, float angle = 45,
              float duration = 0, bool depthTest = true);
void DrawArrow(Vec3 position, Vec3 direction, Color color = colors::kWhite, float duration = 0,
               bool depthTest = true);
void DrawCapsule(Vec3 start, Vec3 end, Color color = colors::kWhite, float radius = 1, float duration = 0,
                 bool depthTest = true);

void DrawGizmosPoint(Vec3 position, Color color = colors::kWhite, float scale = 1);
void DrawGizmosBounds(const Box& bounds, Color color = colors::kWhite);
void DrawGizmosLocalCube(const Node& transform, Vec3 size, Color color = colors::kWhite, Vec3 centre = {});
void DrawGizmosCircle(Vec3 position, Vec3 up, Color color = colors::kWhite, float radius = 1);
void DrawGizmosCylinder(Vec3 start, Vec3 end, Color color = colors::kWhite, float radius = 1);
void DrawGizmosCone(Vec3 position, Vec3 direction, Color color = colors::kWhite, float angle = 45);
void DrawGizmosArrow(Vec3 position, Vec3 direction, Color color = colors::kWhite);
void DrawGizmosCapsule(Vec3 start, Vec3 end, Color color = colors::kWhite, float radius = 1);

}  // namespace DebugDraw

/// The editor-handle counterpart: outside the editor it draws nothing and gives its inputs back.
namespace DebugDrawHandles {
inline Rect DrawHandlesRectangleXY(Vec3, const Rect& rectangle, Color) { return rectangle; }
inline DebugDraw::Box DrawHandlesRectangleXY(Vec3, const DebugDraw::Box& bounds, Color) { return bounds; }
inline Vec3 DrawHandlesCube(Vec3, Vec3 size, Color) { return size; }
inline void DrawHandlesRectangleXZ(Vec3, const Rect&, Color) {}
inline void DrawText(std::string_view, Vec3, Color = colors::kWhite) {}
inline void DrawGirdLines(Vec3, int, int, float, Color = colors::kWhite) {}
inline void DrawGridNodes(Vec3, int, int, float, Color = colors::kWhite) {}
inline Vec3 MouseWolrdPosition() { return {}; }
inline Vec3 RoundVector(Vec3 vector, int decimals) { return DebugDraw::RoundVector(vector, decimals); }
/// Centred on `root` when asked.
std::vector<Vec3> BuildGridNodes(Vec3 root, int width, int length, float tileSize, bool rootIsCenter);
}  // namespace DebugDrawHandles

class DebugDrawHandlesExample final : public Component {
public:
    void Describe(Fields& fields) override { fields("bar", bar); }

    CustomProgressBar bar;
};

}  // namespace cog::Utilities::Common
