/// Simple bodies in three dimensions, for scenes seen from the side: upright boxes, boxes that fall and slide
/// on them, and an upright capsule that its owner moves. y is up; a body's node stands at its feet.
///
/// A box without a moving body stands still. Moving boxes and capsules stop against standing boxes;
/// capsules stop against moving boxes too, and tell their owner what they ran into.
#pragma once

#include <array>

#include "engine/physics/physics.h"

namespace cog {

/// An upright box in the world.
struct Box3 {
    Vec3 min{};
    Vec3 max{};

    Vec3 Center() const { return (min + max) * 0.5f; }
    /// The point of the box nearest `point`: the point itself when inside.
    Vec3 Nearest(Vec3 point) const {
        return {std::clamp(point.x, min.x, max.x), std::clamp(point.y, min.y, max.y),
                std::clamp(point.z, min.z, max.z)};
    }
};

class RigidBody3D;

class BoxCollider3D final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Where it is now; it scales with the node.
    Box3 WorldBox() const;
    LayerMask Mask() const { return mask_; }
    void SetLayer(std::string layer);
    /// A moving body on the same node, if any.
    Ref<RigidBody3D> Body() const;

    Vec3 size{1, 1, 1};
    /// From the node to the middle of the box.
    Vec3 center{0, 0.5f, 0};
    bool isTrigger = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string layer_ = "Default";
    LayerMask mask_ = 0;
};

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
constexpr auto EnumNames(ForceMode) {
    return std::array{"Force", "Acceleration", "Impulse", "VelocityChange"};
}

/// Falls, and slides to a stop on what stands still. Its shape is the box on its node.
class RigidBody3D final : public Component {
public:
    void Describe(Fields& fields) override;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Whether it stood on something at the last step.
    bool IsResting() const { return resting_; }

    float mass = 1;
    bool useGravity = true;
    /// Moved only by its owner; nothing pushes it.
    bool isKinematic = false;
    /// The share of speed across the ground that it keeps per second while resting.
    float friction = 0.1f;
    Vec3 velocity{};

private:
    void FixedUpdate() override;

    /// Force waiting for the next step, as a change of speed.
    Vec3 pending_{};
    bool resting_ = false;
};

/// What a capsule ran into while moving.
struct ControllerHit {
    Ref<BoxCollider3D> collider;
    Vec3 point{};
    Vec3 normal{};
    /// A move goes across and then up or down: the direction of the part that made the contact.
    Vec3 moveDirection{};
    float moveLength = 0;
};

enum CollisionFlags : unsigned {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4
};

/// An upright capsule that stops against boxes and slides along them. It falls only as its owner moves it.
class CharacterController3D final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Moves by `motion`, as far as boxes let it; answers what it touched.
    unsigned Move(Vec3 motion);
    /// Whether the last move ended on something.
    bool IsGrounded() const { return grounded_; }
    /// How far it actually went in the last move, per second of that move.
    Vec3 Velocity() const { return velocity_; }

    float radius = 0.5f;
    float height = 2;
    /// From the node to the middle of the capsule.
    Vec3 center{0, 1, 0};
    /// What it collides with.
    std::vector<std::string> layers;
    /// Told of each box touched during a move.
    Event<const ControllerHit&> onHit;

private:
    void OnEnable() override;
    /// One straight part of a move, in steps short enough that nothing thin is passed through.
    unsigned Pass(Vec3& feet, Vec3 motion);
    /// Pushes the capsule out of every box it overlaps; answers the flags of the contacts.
    unsigned Resolve(Vec3& feet, Vec3 direction, float length);

    LayerMask mask_ = kAllLayers;
    bool grounded_ = false;
    Vec3 velocity_{};
    std::vector<ControllerHit> hits_;
};

namespace Physics3D {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// Whether a sphere touches a box of the layers; triggers count only when asked.
bool CheckSphere(Vec3 center, float radius, LayerMask layers = kAllLayers, bool withTriggers = false);
/// The boxes that take part, in the order enabled.
const std::vector<BoxCollider3D*>& Boxes();

}  // namespace Physics3D
}  // namespace cog
