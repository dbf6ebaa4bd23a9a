/*
 * Writes positions, headings, sizes and bone links onto nodes. The position setters read the whole
 * vector, replace one part and write it back, and they need a subject that holds a node. The
 * rotation helpers reduce their input to a flat direction for `TurnTowards`, which works in
 * quaternions and stores angles again.
 */
#include "core/ez_nodes.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/image.h"

namespace cog::Ez {
namespace {

Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

/// A node's angles apply in the order z, x, y.
glm::quat RotationOf(Vec3 degrees) {
    const Vec3 turn = degrees * kDegToRad;
    return glm::angleAxis(turn.y, Vec3{0, 1, 0}) * glm::angleAxis(turn.x, Vec3{1, 0, 0}) *
           glm::angleAxis(turn.z, Vec3{0, 0, 1});
}

// Undoes `RotationOf`, so both must keep the same axis order. Rounding can push the sine just past
// 1, where `asin` gives NaN, hence the clamp.
Vec3 AnglesOf(const glm::quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float pitch = std::asin(std::clamp(-axes[2].y, -1.f, 1.f));
    return Vec3{pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)} * kRadToDeg;
}

void TurnTowards(Node& me, float across, float ahead, float offset, float turnRate) {
    constexpr float kSameRotation = 0.999999f;
    const glm::quat current = RotationOf(me.Euler());
    // The target has no pitch or roll, so turning also levels the node. `across` 1 and `ahead` 0
    // make a heading of 90 degrees.
    const glm::quat target = RotationOf({0, std::atan2(across, ahead) * kRadToDeg + offset, 0});
    // A quaternion and its negative are the same rotation, so the sign is dropped.
    const float alike = std::min(std::abs(glm::dot(current, target)), 1.f);
    // Rotations 90 degrees apart have a dot product of 0.707; with a `turnRate` of 9 the share is
    // 9 / 90 = 0.1. Nearly equal ones go straight to the target, which avoids dividing by a zero
    // angle.
    const float share =
        alike > kSameRotation ? 1 : std::min(1.f, turnRate / (2 * std::acos(alike) * kRadToDeg));
    me.SetEuler(AnglesOf(glm::slerp(current, target, share)));
}

// Depth first, a node before its children. An inactive node hides its whole subtree.
Node* FindActive(Node& node, const std::string& name) {
    if (!node.IsActive()) return nullptr;
    if (node.Name() == name) return &node;
    for (const auto& child : node.OwnedChildren()) {
        if (Node* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void PosX(Subject subject, float x) { subject.node->SetPosition(With(subject.node->Position(), 0, x)); }
void PosY(Subject subject, float y) { subject.node->SetPosition(With(subject.node->Position(), 1, y)); }
void PosZ(Subject subject, float z) { subject.node->SetPosition(With(subject.node->Position(), 2, z)); }
void LposX(Subject subject, float x) {
    subject.node->SetLocalPosition(With(subject.node->LocalPosition(), 0, x));
}
void LposY(Subject subject, float y) {
    subject.node->SetLocalPosition(With(subject.node->LocalPosition(), 1, y));
}
Vec3 Pos(Subject subject) { return subject.node ? subject.node->Position() : Vec3{}; }
Vec2 Lpos(Subject subject) { return subject.node ? Vec2(subject.node->LocalPosition()) : Vec2{}; }
void Lpos(Subject subject, Vec2 position) { subject.node->SetLocalPosition(position); }
// The z passed in is dropped: (3, 5, 9) is stored as (3, 5, 5).
void Pos(Subject subject, Vec3 position) { subject.node->SetPosition(With(position, 2, position.y)); }
void Pos2D(Subject subject, Vec3 position) { Pos(subject, position); }
void Lpos2D(Subject subject, Vec2 position) { subject.node->SetLocalPosition(Vec3(position, position.y)); }

void RotateToY(Node& me, Vec3 target, float offset, float turnRate) {
    RotateToY(me, target, me.Position(), offset, turnRate);
}

// The heading runs from `to` towards `from`, which is why the shorter form passes the target
// first.
void RotateToY(Node& me, Vec3 from, Vec3 to, float offset, float turnRate) {
    TurnTowards(me, from.x - to.x, from.z - to.z, offset, turnRate);
}

void RotateToZ(Node& me, const Node& target, float offset, float turnRate) {
    constexpr float kTooNear = 0.05f;
    const Vec2 gap = target.Position() - me.Position();
    // So close to the target the direction means little, so the node keeps its angle.
    if (Length(gap) >= kTooNear) TurnTowards(me, gap.x, gap.y, offset, turnRate);
}

void SetNativeSize(Image& image, float maxWidth, float maxHeight) {
    image.SetNativeSize();
    // Each side is capped alone, so 400 x 100 under caps of 200 becomes 200 x 100 and the
    // proportions change.
    image.node().SetSize(glm::min(image.node().Size(), Vec2{maxWidth, maxHeight}));
}

void UpdateRootBone(SkinnedMesh& mesh, Node& root) {
    mesh.rootBone = &root;
    // Names come from the old bones, so a bone once emptied stays empty in later calls. An
    // inactive `root` empties them all.
    for (Ref<Node>& bone : mesh.bones) bone = bone ? FindActive(root, bone->Name()) : nullptr;
}

}  // namespace cog::Ez
