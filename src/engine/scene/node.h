/// A node of the scene tree: a name, a place, a rectangle, components and children.
///
/// Every node has a rectangle, anchored in its parent's. World nodes leave it empty, and then the
/// anchored position is the local position.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace cog {

class Component;

class Node final : public Object {
public:
    /// Told when the node's world place may have changed: once, until the place is read again.
    class MoveWatcher {
    public:
        virtual void OnMoved() = 0;

    protected:
        ~MoveWatcher() = default;
    };

    /// A new active node. Without a parent it stands at the top of the current scene.
    static Ref<Node> Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// "Canvas/Shop/Refresh".
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    /// The node's own flag; `IsActiveInScene` also asks the ancestors, and is false for templates.
    bool IsActive() const { return active_; }
    bool IsActiveInScene() const { return activeInScene_; }
    void SetActive(bool active);
    bool IsTemplate() const;
    /// Empty for a template.
    const std::string& SceneName() const;
    /// Moves the node to the top level, where scene loads leave it alone.
    void KeepAcrossScenes();
    /// At the end of this frame, or of the one in which `delay` of engine time has passed.
    void Destroy(float delay = 0);

    /// None at the top level.
    Ref<Node> Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    void SetParent(Node* parent, bool keepWorldPlace = true);
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// None when out of range.
    Ref<Node> Child(int index) const {
        return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
    }
    /// A copy, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;
    /// For walks that run no game code.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children_; }
    /// By names from this node down: "Panel/Title".
    Ref<Node> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// Later siblings are drawn over earlier ones. The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount()); }

    // Place. The Vec2 setters keep z.
    Vec3 Position() const { return {World().origin, worldZ_}; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    Vec3 LocalPosition() const { return {AnchorPoint() + Vec2(position_), position_.z}; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, position_.z)); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale) { Change(scale_, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// Lengths of the world axes: never negative.
    Vec2 WorldScale() const { return {Length(World().xAxis), Length(World().yAxis)}; }
    /// Degrees, counter-clockwise, not wrapped.
    float LocalAngle() const { return euler_.z; }
    void SetLocalAngle(float degrees) { SetLocalEuler({euler_.x, euler_.y, degrees}); }
    float Angle() const { return Euler().z; }
    void SetAngle(float degrees) { SetLocalAngle(degrees - parent_->Angle()); }
    void Rotate(float degrees) { SetLocalAngle(euler_.z + degrees); }
    /// Turns about x and y are drawn as foreshortening, so half a turn about y mirrors the node.
    Vec3 LocalEuler() const { return euler_; }
    void SetLocalEuler(Vec3 degrees) { Change(euler_, degrees); }
    Vec3 Euler() const { return parent_ ? parent_->Euler() + euler_ : euler_; }
    void SetEuler(Vec3 degrees) { SetLocalEuler(degrees - parent_->Euler()); }
    Vec3 Right() const { return {DirectionOf(Angle()), 0}; }
    Vec3 Up() const { return {DirectionOf(Angle() + 90), 0}; }

    /// From this node's space to the world.
    const Affine& World() const {
        if (stale_) Refresh();
        return world_;
    }
    void Watch(MoveWatcher& watcher) { watchers_.push_back(&watcher); }
    void Unwatch(MoveWatcher& watcher) { std::erase(watchers_, &watcher); }
    Vec3 ToWorld(Vec3 local) const { return {World().Apply(local), worldZ_ + local.z}; }
    Vec3 ToLocal(Vec3 world) const { return {World().Inverse().Apply(world), world.z - worldZ_}; }

    // Rectangle. Anchors and pivot are fractions from the bottom left.
    Vec2 AnchoredPosition() const { return position_; }
    void SetAnchoredPosition(Vec2 position) { Change(position_, Vec3(position, position_.z)); }
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { Change(pivot_, pivot); }
    /// What the size adds to the span between the anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta) { Change(sizeDelta_, delta); }
    Vec2 Size() const {
        if (stale_) Refresh();
        return size_;
    }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// In this node's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-pivot_ * Size(), (Vec2(1) - pivot_) * Size()}; }
    Rect WorldRect() const { return World().Bounds(LocalRect()); }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&Attach(std::make_unique<T>()));
    }

    /// The first component that is a T, or none.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    /// These look at this node first, and at hidden nodes too.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !parent_ ? found : parent_->GetComponentInParent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren() const {
        Ref<T> found = GetComponent<T>();
        for (int i = 0; !found && i < ChildCount(); ++i) found = children_[i]->GetComponentInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

private:
    friend class LifeCycle;
    friend class NodeBuilder;
    friend class NodeCopier;
    friend class Scenes;

    explicit Node(std::string name);
    /// Adds a child without waking it.
    Node& Adopt(std::unique_ptr<Node> child);
    Node& AddSleepingChild(std::string name);
    std::unique_ptr<Node> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    /// The hidden node that stands for a scene, for the kept nodes or for the templates.
    const Node& Root() const { return parent_ ? parent_->Root() : *this; }

    Vec2 AnchorSpan() const { return parent_ ? parent_->Size() * (anchorMax_ - anchorMin_) : Vec2{}; }
    Vec2 AnchorPoint() const;
    void Refresh() const;
    void MarkStale();

    template <class T>
    void Change(T& member, const T& value) {
        if (member == value) return;
        member = value;
        MarkStale();
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : children_) child->Collect(found);
    }

    /// Only the hidden roots have no parent.
    Node* parent_ = nullptr;
    bool active_ = true;
    bool activeInScene_ = false;
    /// A stale node has only stale descendants.
    mutable bool stale_ = true;
    mutable float worldZ_ = 0;
    mutable Affine world_;
    mutable Vec2 size_;

    Vec3 position_;
    Vec3 euler_;
    Vec3 scale_{1};
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_;

    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<MoveWatcher*> watchers_;
    std::string name_;
    std::string tag_;
};

}  // namespace cog
