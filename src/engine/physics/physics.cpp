#include "engine/physics/physics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <glm/common.hpp>
#include <limits>
#include <span>

namespace cog {

COG_COMPONENT(Collider);

namespace {

/// The cells of the grid that a box touches, both ends included.
struct CellRange {
    std::int64_t Count() const { return (std::int64_t{maxX} - minX + 1) * (std::int64_t{maxY} - minY + 1); }

    int minX = 0, minY = 0, maxX = -1, maxY = -1;
};

struct Filed;

/// A collider as the queries see it, kept side by side with the others of its layer in the order enabled.
struct Shape {
    float DistanceTo(Vec2 point) const {
        if (isCircle) return Distance(point, box.Center()) - box.Size().x / 2;
        return Distance(point, glm::clamp(point, box.min, box.max));
    }

    Rect box;
    Collider* collider;
    bool isCircle;
    /// Where it is filed.
    std::vector<Filed>* list = nullptr;
};

// Besides its list, a crowded layer files each shape in a bucket by the cell of a fixed grid that holds its
// middle, so that a query looks only near itself. Units move every frame but seldom leave their cells, so a
// move costs little and nothing is rebuilt. Cells share buckets by hash, and each filed shape carries its
// box, so a query reads the buckets straight through and touches only what it hits.
constexpr float kCellSize = 1;
constexpr std::size_t kBucketCount = 1024;
/// A shape wider or taller than this is looked at by every query.
constexpr float kLargestFiled = 2 * kCellSize;
/// A query that covers more cells scans the whole list.
constexpr std::int64_t kMostCellsAQueryVisits = 64;
/// Below this, a scan of the list is as quick as the grid.
constexpr std::size_t kGridFrom = 32;
/// The room a bucket first gets, and the least it grows by.
constexpr std::size_t kRoomInABucket = 64;

struct Filed {
    Rect box;
    std::uint32_t slot;
};

struct ShapeLayer {
    std::string name;
    std::vector<Shape> shapes;
    /// The last one holds the large shapes. Its elements never move, so shapes can point at them.
    std::vector<std::vector<Filed>> buckets = std::vector<std::vector<Filed>>(kBucketCount + 1);
    /// Half the size of the largest shape ever filed by cell.
    Vec2 reach{0};
};

/// A deque, so that a new layer moves none of the others.
std::deque<ShapeLayer> shapeLayers;
std::vector<Ref<Collider>> moved;
/// The slots that a query gathers.
std::vector<std::uint32_t> near;

int CellOf(float coordinate) {
    constexpr float kFar = 1e6f;
    // Written so that a NaN lands at one end.
    const float clamped = coordinate > -kFar ? (coordinate < kFar ? coordinate : kFar) : -kFar;
    return static_cast<int>(std::floor(clamped / kCellSize));
}

CellRange CellsOf(const Rect& box) {
    return {CellOf(box.min.x), CellOf(box.min.y), CellOf(box.max.x), CellOf(box.max.y)};
}

std::vector<Filed>& BucketOf(ShapeLayer& layer, int x, int y) {
    const auto hash = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    return layer.buckets[hash % kBucketCount];
}

std::vector<Filed>& ListFor(ShapeLayer& layer, const Rect& box) {
    const Vec2 size = box.Size();
    // Written so that a NaN counts as large.
    if (!(size.x <= kLargestFiled && size.y <= kLargestFiled)) return layer.buckets.back();
    layer.reach = glm::max(layer.reach, size / 2.f);
    const Vec2 middle = box.Center();
    return BucketOf(layer, CellOf(middle.x), CellOf(middle.y));
}

Filed& EntryOf(const Shape& shape, std::uint32_t slot) {
    return *std::ranges::find(*shape.list, slot, &Filed::slot);
}

void GiveRoom(std::vector<Filed>& bucket) { bucket.reserve(std::max(kRoomInABucket, 2 * bucket.size())); }

void File(ShapeLayer& layer, std::uint32_t slot) {
    Shape& shape = layer.shapes[slot];
    std::vector<Filed>* list = &ListFor(layer, shape.box);
    // A full bucket passes the shape on to the large shapes' list, which has room for the whole layer and
    // which every query reads, rather than grow in the middle of a fight; the shape goes back to its cell's
    // bucket when it next moves.
    if (list->size() == list->capacity()) {
        std::vector<Filed>& large = layer.buckets.back();
        if (large.size() < large.capacity()) {
            list = &large;
        } else {
            GiveRoom(*list);
        }
    }
    shape.list = list;
    list->push_back({shape.box, slot});
}

/// As a shape joins the layer, which is when the layer may allocate: the large shapes' list gets room for
/// every shape, and in a crowded layer every bucket room for a dense cell, or one that is half full room for
/// as many again, as a crowd walking about keeps setting new highs in one bucket or another.
void MakeRoom(ShapeLayer& layer) {
    std::vector<Filed>& large = layer.buckets.back();
    if (large.capacity() < layer.shapes.size()) large.reserve(2 * layer.shapes.size());
    // Each listed shape moves at most once between two queries, and a query gathers each shape near it
    // once, or twice where two of its cells share a bucket.
    std::size_t listed = 0;
    for (const ShapeLayer& each : shapeLayers) listed += each.shapes.size();
    moved.reserve(listed);
    near.reserve(2 * layer.shapes.size());
    if (layer.shapes.size() < kGridFrom) return;
    for (std::vector<Filed>& bucket : layer.buckets) {
        if (bucket.capacity() - bucket.size() < kRoomInABucket / 2) GiveRoom(bucket);
    }
}

void Unfile(const Shape& shape, std::uint32_t slot) {
    std::swap(EntryOf(shape, slot), shape.list->back());
    shape.list->pop_back();
}

/// After a move.
void Refile(ShapeLayer& layer, std::uint32_t slot) {
    const Shape& shape = layer.shapes[slot];
    if (&ListFor(layer, shape.box) == shape.list) {
        EntryOf(shape, slot).box = shape.box;
        return;
    }
    Unfile(shape, slot);
    File(layer, slot);
}

// Without branches: a crowd makes them hard to guess.
bool Touches(const Rect& a, const Rect& b) {
    return (a.min.x <= b.max.x) & (a.max.x >= b.min.x) & (a.min.y <= b.max.y) & (a.max.y >= b.min.y);
}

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
    ShapeLayer& layer = shapeLayers[layerIndex_];
    slot_ = layer.shapes.size();
    layer.shapes.push_back({Bounds(), this, radius_ > 0});
    MakeRoom(layer);
    File(layer, static_cast<std::uint32_t>(slot_));
    isListed_ = true;
    node().Watch(*this);
}

void Collider::OnDisable() {
    node().Unwatch(*this);
    isListed_ = false;
    auto& shapes = shapeLayers[layerIndex_].shapes;
    Unfile(shapes[slot_], static_cast<std::uint32_t>(slot_));
    shapes.erase(shapes.begin() + static_cast<std::ptrdiff_t>(slot_));
    for (std::size_t i = slot_; i < shapes.size(); ++i) {
        shapes[i].collider->slot_ = i;
        EntryOf(shapes[i], static_cast<std::uint32_t>(i + 1)).slot = static_cast<std::uint32_t>(i);
    }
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
        if (!collider->isListed_) continue;
        ShapeLayer& layer = shapeLayers[collider->layerIndex_];
        Shape& shape = layer.shapes[collider->slot_];
        shape.box = collider->Bounds();
        shape.isCircle = collider->radius_ > 0;
        Refile(layer, static_cast<std::uint32_t>(collider->slot_));
    }
    moved.clear();
}

template <class Visit>
void Physics::ForEachNear(const Rect& box, LayerMask layers, Visit visit) {
    CatchUp();
    for (std::size_t i = 0; i < shapeLayers.size(); ++i) {
        if ((layers >> i & 1) == 0) continue;
        ShapeLayer& layer = shapeLayers[i];
        const CellRange cells = CellsOf({box.min - layer.reach, box.max + layer.reach});
        if (layer.shapes.size() < kGridFrom || cells.Count() > kMostCellsAQueryVisits) {
            for (const Shape& shape : layer.shapes) {
                if (Touches(shape.box, box)) visit(shape);
            }
            continue;
        }
        std::size_t count = 0;
        const auto gather = [&](const std::vector<Filed>& list) {
            if (near.size() < count + list.size()) near.resize(count + list.size());
            for (const Filed& filed : list) {
                near[count] = filed.slot;
                count += Touches(filed.box, box);
            }
        };
        for (int y = cells.minY; y <= cells.maxY; ++y) {
            for (int x = cells.minX; x <= cells.maxX; ++x) gather(BucketOf(layer, x, y));
        }
        gather(layer.buckets.back());
        // Buckets are in no order, and cells may share one.
        const auto found = std::span(near).first(count);
        std::sort(found.begin(), found.end());
        for (const std::uint32_t slot :
             found.first(static_cast<std::size_t>(std::unique(found.begin(), found.end()) - found.begin())))
            visit(layer.shapes[slot]);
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
