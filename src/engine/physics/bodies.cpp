#include "engine/physics/bodies.h"

#include <optional>

#include "engine/scene/frame_time.h"

namespace cog {

COG_COMPONENT(BoxCollider3D);
COG_COMPONENT(RigidBody3D);
COG_COMPONENT(CharacterController3D);

namespace {

std::vector<BoxCollider3D*> boxes;

/// A capsule stops this far short of what it touches, so that a resting one touches again at the next move.
constexpr float kSkin = 1e-4f;
/// A contact whose normal points up at least this much is ground; down as much, a ceiling.
constexpr float kFloorNormal = 0.7f;
/// Passes over the boxes, for corners where pushing out of one pushes into another.
constexpr int kPasses = 4;
/// The longest step of a move, as a share of the capsule's radius, so that nothing thin is passed through.
constexpr float kStepShare = 0.5f;
constexpr float kTouching = 1e-6f;

struct Contact {
    Vec3 normal;
    float depth;
    Vec3 point;
};

Box3 Around(Vec3 feet, Vec3 center, Vec3 size) {
    const Vec3 middle = feet + center;
    return {middle - size * 0.5f, middle + size * 0.5f};
}

unsigned FlagOf(Vec3 normal) {
    if (normal.y >= kFloorNormal) return kCollidedBelow;
    return normal.y <= -kFloorNormal ? kCollidedAbove : kCollidedSides;
}

/// The capsule from `bottom` to `top` (the centres of its end spheres) against the box.
std::optional<Contact> CapsuleContact(Vec3 bottom, Vec3 top, float radius, const Box3& box) {
    // Along an upright axis the nearest point to the box is at the height nearest the box's heights.
    const float y = std::clamp(std::clamp(bottom.y, box.min.y, box.max.y), bottom.y, top.y);
    const Vec3 axis{bottom.x, y, bottom.z};
    const Vec3 nearest = box.Nearest(axis);
    const Vec3 gap = axis - nearest;
    const float distance = Length(gap);
    if (distance >= radius) return std::nullopt;
    if (distance > kTouching) return Contact{gap / distance, radius - distance, nearest};
    // The axis is inside the box: out the shortest way.
    const std::array<Contact, 6> ways{{
        {{-1, 0, 0}, axis.x - box.min.x + radius, nearest},
        {{1, 0, 0}, box.max.x - axis.x + radius, nearest},
        {{0, 0, -1}, axis.z - box.min.z + radius, nearest},
        {{0, 0, 1}, box.max.z - axis.z + radius, nearest},
        {{0, 1, 0}, box.max.y - bottom.y + radius, nearest},
        {{0, -1, 0}, top.y + radius - box.min.y, nearest},
    }};
    return *std::ranges::min_element(ways, {}, &Contact::depth);
}

/// How far `moving` must go to leave `fixed`, the shortest way; none when they do not overlap.
std::optional<Contact> BoxContact(const Box3& moving, const Box3& fixed) {
    std::optional<Contact> best;
    for (int axis = 0; axis < 3; ++axis) {
        const float up = fixed.max[axis] - moving.min[axis];
        const float down = moving.max[axis] - fixed.min[axis];
        if (up <= 0 || down <= 0) return std::nullopt;
        const bool goUp = moving.Center()[axis] >= fixed.Center()[axis];
        Vec3 normal{};
        normal[axis] = goUp ? 1.f : -1.f;
        const float depth = goUp ? up : down;
        if (!best || depth < best->depth) best = Contact{normal, depth, fixed.Nearest(moving.Center())};
    }
    return best;
}

bool Solid(const BoxCollider3D& box, LayerMask layers) {
    return !box.isTrigger && (box.Mask() & layers) != 0;
}

}  // namespace

void BoxCollider3D::Describe(Fields& fields) {
    fields("size", size)("center", center)("isTrigger", isTrigger)("layer", layer_);
}

void BoxCollider3D::OnEnable() {
    mask_ = Physics::Layer(layer_);
    boxes.push_back(this);
}

void BoxCollider3D::SetLayer(std::string layer) {
    layer_ = std::move(layer);
    mask_ = Physics::Layer(layer_);
}

void BoxCollider3D::OnDisable() { std::erase(boxes, this); }

Box3 BoxCollider3D::WorldBox() const { return Around(node().Position(), center, size * node().LocalScale()); }

Ref<RigidBody3D> BoxCollider3D::Body() const { return GetComponent<RigidBody3D>(); }

void RigidBody3D::Describe(Fields& fields) {
    fields("mass", mass)("useGravity", useGravity)("isKinematic", isKinematic)("friction", friction);
    fields("velocity", velocity);
}

void RigidBody3D::AddForce(Vec3 force, ForceMode mode) {
    const float weight = mass > 0 ? mass : 1;
    switch (mode) {
        case ForceMode::Force: pending_ += force / weight * Time::kFixedDelta; break;
        case ForceMode::Acceleration: pending_ += force * Time::kFixedDelta; break;
        case ForceMode::Impulse: pending_ += force / weight; break;
        case ForceMode::VelocityChange: pending_ += force; break;
    }
}

void RigidBody3D::FixedUpdate() {
    const Vec3 change = std::exchange(pending_, Vec3{});
    if (isKinematic) return;
    constexpr float step = Time::kFixedDelta;
    velocity += change;
    if (useGravity) velocity += Physics3D::kGravity * step;
    Vec3 feet = node().Position() + velocity * step;
    resting_ = false;
    if (const Ref<BoxCollider3D> shape = GetComponent<BoxCollider3D>()) {
        const Vec3 size = shape->size * node().LocalScale();
        for (int pass = 0; pass < kPasses; ++pass) {
            for (const BoxCollider3D* other : boxes) {
                if (other == shape.Get() || other->isTrigger) continue;
                if (const Ref<RigidBody3D> body = other->Body(); body && !body->isKinematic) continue;
                const std::optional<Contact> contact =
                    BoxContact(Around(feet, shape->center, size), other->WorldBox());
                if (!contact) continue;
                feet += contact->normal * contact->depth;
                const float into = Dot(velocity, contact->normal);
                if (into < 0) velocity -= contact->normal * into;
                resting_ = resting_ || contact->normal.y >= kFloorNormal;
            }
        }
    }
    if (resting_) {
        const float kept = std::pow(Clamp01(friction), step);
        velocity.x *= kept;
        velocity.z *= kept;
    }
    node().SetPosition(feet);
}

void CharacterController3D::Describe(Fields& fields) {
    fields("radius", radius)("height", height)("center", center)("layers", layers);
}

void CharacterController3D::OnEnable() {
    if (layers.empty()) return;
    mask_ = 0;
    for (const std::string& layer : layers) mask_ |= Physics::Layer(layer);
}

unsigned CharacterController3D::Resolve(Vec3& feet, Vec3 direction, float length) {
    const float reach = std::max(height / 2 - radius, 0.f);
    unsigned flags = kCollidedNone;
    for (int pass = 0; pass < kPasses; ++pass) {
        bool moved = false;
        for (BoxCollider3D* box : boxes) {
            if (!Solid(*box, mask_) || &box->node() == &node()) continue;
            const Vec3 middle = feet + center;
            const std::optional<Contact> contact = CapsuleContact(
                middle - Vec3{0, reach, 0}, middle + Vec3{0, reach, 0}, radius, box->WorldBox());
            if (!contact) continue;
            feet += contact->normal * (contact->depth + kSkin);
            flags |= FlagOf(contact->normal);
            moved = true;
            ControllerHit hit{box, contact->point, contact->normal, direction, length};
            if (std::ranges::find(hits_, box, [](const ControllerHit& h) { return h.collider.Get(); }) ==
                hits_.end())
                hits_.push_back(std::move(hit));
        }
        if (!moved) break;
    }
    return flags;
}

unsigned CharacterController3D::Pass(Vec3& feet, Vec3 motion) {
    const float length = Length(motion);
    if (length <= 0) return kCollidedNone;
    const Vec3 direction = motion / length;
    const int steps = std::max(1, CeilToInt(length / std::max(radius * kStepShare, kTouching)));
    unsigned flags = kCollidedNone;
    for (int i = 0; i < steps; ++i) {
        feet += motion / static_cast<float>(steps);
        flags |= Resolve(feet, direction, length);
    }
    return flags;
}

unsigned CharacterController3D::Move(Vec3 motion) {
    const Vec3 start = node().Position();
    hits_.clear();
    Vec3 feet = start;
    // Across first, then up or down, so that walking into a box is told apart from standing on it.
    unsigned flags = Pass(feet, {motion.x, 0, motion.z});
    flags |= Pass(feet, {0, motion.y, 0});
    node().SetPosition(feet);
    grounded_ = (flags & kCollidedBelow) != 0;
    velocity_ = Time::Delta() > 0 ? (feet - start) / Time::Delta() : Vec3{};
    // After the move, so that a listener sees the capsule where it stopped.
    for (const ControllerHit& hit : std::exchange(hits_, {})) onHit(hit);
    return flags;
}

namespace Physics3D {

bool CheckSphere(Vec3 center, float radius, LayerMask layers, bool withTriggers) {
    for (const BoxCollider3D* box : boxes) {
        if ((box->Mask() & layers) == 0 || (box->isTrigger && !withTriggers)) continue;
        if (Length(center - box->WorldBox().Nearest(center)) <= radius) return true;
    }
    return false;
}

const std::vector<BoxCollider3D*>& Boxes() { return boxes; }

}  // namespace Physics3D
}  // namespace cog
