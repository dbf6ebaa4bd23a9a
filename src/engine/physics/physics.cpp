#include "engine/physics/physics.h"

#include <bit>
#include <glm/common.hpp>
#include <limits>

namespace cog {

COG_COMPONENT(Collider);

namespace {

/// A collider as the queries see it, kept side by side with the others of its layer.
struct Shape {
    float DistanceTo(Vec2 point) const {
        if (isCircle) return Distance(point, box.Center()) - box.Size().x / 2;
        return Distance(point, glm::clamp(point, box.min, box.max));
    }

    Rect box;
    Collider* collider;
    bool isCircle;
};

struct ShapeLayer {
    std::string name;
    std::vector<Shape> shapes;
};

std::vector<ShapeLayer> shapeLayers;
std::vector<Ref<Collider>> moved;

Rect Around(Vec2 from, Vec2 to, float margin) {
    return {glm::min(from, to) - margin, glm::max(from, to) + margin};
}

/// How far along the ray it enters the shape, grown by `margin`; none when it misses.
std::optional<float> Entry(const Shape& shape, float margin, Vec2 origin, Vec2 direction) {
    if (shape.DistanceTo(origin) <= margin) return 0.f;
    if (shape.isCircle) {
        const Vec2 toCenter = shape.box.Center() - origin;
        const float radius = shape.box.Size().x / 2 + margin;
        const float along = Dot(toCenter, direction);
        const float halfChordSquared = radius * radius - (Dot(toCenter, toCenter) - along * along);
        if (along <= 0 || halfChordSquared < 0) return std::nullopt;
        return along - std::sqrt(halfChordSquared);
    }
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        const float low = shape.box.min[axis] - margin - origin[axis];
        const float high = shape.box.max[axis] + margin - origin[axis];
        if (direction[axis] == 0) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        enter = std::max(enter, std::min(low / direction[axis], high / direction[axis]));
        leave = std::min(leave, std::max(low / direction[axis], high / direction[axis]));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

void Collider::Describe(Fields& fields) {
    fields("radius", radius_)("size", size_)("offset", offset_)("layer", layer_);
}

Rect Collider::Bounds() const {
    const Affine& place = node().World();
    if (radius_ <= 0) return place.Bounds({offset_ - size_ / 2.f, offset_ + size_ / 2.f});
    const Vec2 center = place.Apply(offset_);
    const Vec2 scale = node().WorldScale();
    return Around(center, center, radius_ * std::max(scale.x, scale.y));
}

bool Collider::Contains(Vec2 world) const {
    return Shape{Bounds(), nullptr, radius_ > 0}.DistanceTo(world) <= 0;
}

void Collider::SetRadius(float radius) {
    radius_ = radius;
    OnMoved();
}

void Collider::SetLayer(std::string layer) {
    const bool isListed = isListed_;
    if (isListed) OnDisable();
    layer_ = std::move(layer);
    if (isListed) OnEnable();
}

void Collider::OnEnable() {
    layerIndex_ = std::countr_zero(Physics::Layer(layer_));
    auto& shapes = shapeLayers[layerIndex_].shapes;
    slot_ = shapes.size();
    shapes.push_back({Bounds(), this, radius_ > 0});
    isListed_ = true;
    node().Watch(*this);
}

void Collider::OnDisable() {
    node().Unwatch(*this);
    isListed_ = false;
    auto& shapes = shapeLayers[layerIndex_].shapes;
    shapes.erase(shapes.begin() + static_cast<std::ptrdiff_t>(slot_));
    for (std::size_t i = slot_; i < shapes.size(); ++i) shapes[i].collider->slot_ = i;
}

void Collider::OnMoved() {
    if (!std::exchange(hasMoved_, true)) moved.emplace_back(this);
}

LayerMask Physics::Layer(std::string_view name) {
    const auto index = std::ranges::find(shapeLayers, name, &ShapeLayer::name) - shapeLayers.begin();
    if (index == std::numeric_limits<LayerMask>::digits) throw std::logic_error("too many collider layers");
    if (index == std::ssize(shapeLayers)) shapeLayers.push_back({std::string(name)});
    return LayerMask{1} << index;
}

void Physics::CatchUp() {
    for (Collider* collider : moved) {
        if (!collider) continue;
        collider->hasMoved_ = false;
        if (collider->isListed_)
            shapeLayers[collider->layerIndex_].shapes[collider->slot_] = {collider->Bounds(), collider,
                                                                          collider->radius_ > 0};
    }
    moved.clear();
}

// A plain scan. The units crowd into one lane and all move every frame, which leaves a tree little to prune.
template <class Visit>
void Physics::ForEachNear(const Rect& box, LayerMask layers, Visit visit) {
    CatchUp();
    for (std::size_t i = 0; i < shapeLayers.size(); ++i) {
        if ((layers >> i & 1) == 0) continue;
        for (const Shape& shape : shapeLayers[i].shapes) {
            if (shape.box.min.x > box.max.x || shape.box.max.x < box.min.x) continue;
            if (shape.box.min.y <= box.max.y && shape.box.max.y >= box.min.y) visit(shape);
        }
    }
}

void Physics::OverlapCircle(Vec2 center, float radius, Hits& hits, LayerMask layers) {
    hits.clear();
    ForEachNear(Around(center, center, radius), layers, [&](const Shape& shape) {
        if (shape.DistanceTo(center) <= radius) hits.push_back(shape.collider);
    });
}

void Physics::OverlapArea(const Rect& area, Hits& hits, LayerMask layers) {
    hits.clear();
    const Rect box = Around(area.min, area.max, 0);
    ForEachNear(box, layers, [&](const Shape& shape) {
        if (shape.DistanceTo(glm::clamp(shape.box.Center(), box.min, box.max)) <= 0)
            hits.push_back(shape.collider);
    });
}

void Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, Hits& hits,
                         LayerMask layers) {
    hits.clear();
    direction = Normalized(direction);
    ForEachNear(Around(origin, origin + direction * distance, radius), layers, [&](const Shape& shape) {
        const auto entry = Entry(shape, radius, origin, direction);
        if (entry && *entry <= distance) hits.push_back(shape.collider);
    });
}

Ref<Collider> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    Collider* first = nullptr;
    direction = Normalized(direction);
    ForEachNear(Around(origin, origin + direction * distance, 0), layers, [&](const Shape& shape) {
        const auto entry = Entry(shape, 0, origin, direction);
        if (!entry || *entry > distance || (first && *entry == distance)) return;
        first = shape.collider;
        distance = *entry;
    });
    return first;
}

}  // namespace cog
