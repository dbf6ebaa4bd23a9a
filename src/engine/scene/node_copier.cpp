/*
 * Copies a node with all its descendants and components. It builds the tree detached, pairing each
 * original with its twin, then copies component fields while redirecting references through those
 * pairs. Only after that does the copy join its parent, take its position and go through
 * `LifeCycle`, so it is complete before it can wake.
 */
#include <unordered_map>

#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"

namespace cog {

/// Makes the whole tree first and copies the fields after, when every twin is known.
class NodeCopier final : public FieldContext {
public:
    static Ref<Node> Copy(const Node* original, Node* parent, const Vec3* position) {
        if (!original) throw std::logic_error("there is no template to copy");
        NodeCopier copier;
        std::unique_ptr<Node> tree = copier.CopyTree(*original);
        for (const auto& [from, to] : copier.components_) Fields::Of(*to).CopyFrom(Fields::Of(*from), copier);
        Node& copy = (parent ? *parent : Scenes::CurrentRoot()).Adopt(std::move(tree));
        // Needs the parent, because a world position is turned into a local one through it.
        if (position) copy.SetPosition(*position);
        LifeCycle::SyncActive(copy);
        return &copy;
    }

    Object* Repoint(Object* object) override {
        const auto twin = twins_.find(object);
        // A reference inside the copied tree moves to the twin; one to an outside object, or null,
        // stays as it is.
        return twin == twins_.end() ? object : twin->second;
    }

private:
    std::unique_ptr<Node> CopyTree(const Node& from) {
        std::unique_ptr<Node> to(new Node(from.name_));
        twins_[&from] = to.get();
        to->tag_ = from.tag_;
        // Only the node's own flag is copied; whether it is active in the scene is settled once
        // the copy has a parent.
        to->active_ = from.active_;
        to->position_ = from.position_;
        to->euler_ = from.euler_;
        to->scale_ = from.scale_;
        to->anchorMin_ = from.anchorMin_;
        to->anchorMax_ = from.anchorMax_;
        to->pivot_ = from.pivot_;
        to->sizeDelta_ = from.sizeDelta_;
        for (const auto& component : from.components_) AddTwin(*component, *to);
        for (const auto& child : from.children_) to->Adopt(CopyTree(*child));
        return to;
    }

    void AddTwin(const Component& original, Node& node) {
        const ComponentType* type = ComponentTypes::Of(original);
        if (!type)
            throw std::logic_error(ComponentTypes::NameOf(original) +
                                   " is not registered, so it cannot be copied");
        // The node is still asleep and without a parent here, so the twin is attached before its
        // fields are known.
        Component& twin = node.Attach(type->create());
        twin.enabled_ = original.enabled_;
        twins_[&original] = &twin;
        components_.emplace_back(&original, &twin);
    }

    std::unordered_map<const Object*, Object*> twins_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

Ref<Node> Instantiate(const Node* original, Node* parent) {
    return NodeCopier::Copy(original, parent, nullptr);
}
Ref<Node> Instantiate(const Node* original, Vec3 position, Node* parent) {
    return NodeCopier::Copy(original, parent, &position);
}

}  // namespace cog
