/// Colliders, and questions about what lies where. Nothing is simulated.
///
/// A query sees every move made before it, and lists its answers by layer and then in the order enabled.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace cog {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// A circle when it has a radius, else an upright box. Both scale with the node.
class Collider final : public Component, private Node::MoveWatcher {
public:
    void Describe(Fields& fields) override;

    Rect Bounds() const;
    bool Contains(Vec2 world) const;
    void SetRadius(float radius);
    float Radius() const { return radius_; }
    const std::string& Layer() const { return layer_; }
    void SetLayer(std::string layer);

    /// What stands behind this shape, for queries that would otherwise search the node for it at every hit.
    Ref<Component> user;

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    float radius_ = 0;
    Vec2 size_{1};
    Vec2 offset_;
    std::string layer_ = "Default";
    int layerIndex_ = 0;
    std::size_t slot_ = 0;
    bool isListed_ = false;
    bool hasMoved_ = false;
};

class Physics {
public:
    using Hits = std::vector<Collider*>;

    static LayerMask Layer(std::string_view name);

    /// These replace the contents of `hits`, which stay valid until the end of the frame.
    static void OverlapCircle(Vec2 center, float radius, Hits& hits, LayerMask layers = kAllLayers);
    static void OverlapArea(const Rect& area, Hits& hits, LayerMask layers = kAllLayers);
    /// Everything that a circle touches on its way.
    static void CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, Hits& hits,
                           LayerMask layers = kAllLayers);
    /// The first thing on the way; one that holds the origin counts, and comes first.
    static Ref<Collider> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers = kAllLayers);
    static Ref<Collider> AtPoint(Vec2 point, LayerMask layers = kAllLayers) {
        return Raycast(point, {}, 0, layers);
    }

private:
    friend class Collider;

    static void CatchUp();
    template <class Visit>
    static void ForEachNear(const Rect& box, LayerMask layers, Visit visit);
};

}  // namespace cog
