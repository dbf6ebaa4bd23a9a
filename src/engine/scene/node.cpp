/*
 * Keeps the node tree and works out world places only when they are read. Setters write the raw
 * fields and mark the node and everything below it stale; the next read of the world transform or
 * size runs `Refresh`, which brings the parent up to date first. Changes to the tree move the
 * owning pointer from one child list to another, and only then is `LifeCycle` asked to bring the
 * active state in line.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"

namespace cog {

Node::Node(std::string name) : name_(std::move(name)) {}
Node::~Node() = default;

Ref<Node> Node::Create(std::string name, Node* parent) {
    Node& node = (parent ? *parent : Scenes::CurrentRoot()).AddSleepingChild(std::move(name));
    LifeCycle::SyncActive(node);
    return &node;
}

std::string Node::Path() const { return Parent() ? parent_->Path() + "/" + name_ : name_; }

void Node::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    LifeCycle::SyncActive(*this);
}

// The root that holds the templates is itself switched off, which is what tells them from scene
// nodes.
bool Node::IsTemplate() const { return !Root().active_; }
const std::string& Node::SceneName() const { return Root().name_; }
void Node::KeepAcrossScenes() { SetParent(&Scenes::KeptRoot()); }

void Node::Destroy(float delay) {
    if (delay <= 0) return LifeCycle::Doom(*this);
    DelayedCalls::Add(*this, "destroy", delay, std::nullopt, [this] { Destroy(); });
}

void Node::SetParent(Node* parent, bool keepWorldPlace) {
    // No parent means the top level of the tree the node is already in, not of the current scene.
    if (!parent) parent = const_cast<Node*>(&Root());
    if (parent == parent_) return;
    if (parent->IsInside(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    // The world values are read now because they depend on the old parent, which `Detach` clears.
    const Vec3 position = Position();
    const Vec3 euler = Euler();
    const Vec2 size = Size();
    const Vec2 oldScale = parent_->WorldScale();
    parent->Adopt(Detach());
    if (keepWorldPlace) {
        const Vec2 newScale = parent->WorldScale();
        // With an old parent scale of 2 and a new one of 4, a local scale of 1 becomes 0.5. A new
        // parent squashed to zero would mean dividing by zero, so the local scale then stays.
        if (newScale.x > 0 && newScale.y > 0) SetLocalScale(scale_ * Vec3(oldScale / newScale, 1));
        SetSize(size);
        SetEuler(euler);
        SetPosition(position);
    }
    LifeCycle::SyncActive(*this);
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

Ref<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // A dead end is not final: with two children named "Panel", "Panel/Title" also looks in
        // the second when the first has no "Title".
        if (const Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    // Moving A to index 2 in A B C D rotates the first three places and gives B C A D; the others
    // keep their order.
    if (from < to) std::rotate(from, from + 1, to + 1);
    if (from > to) std::rotate(to, from, from + 1);
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_->ToLocal(position)); }
// The stored position counts from the anchor point: local x 30 with the anchor point at 50 is
// stored as -20.
void Node::SetLocalPosition(Vec3 position) { Change(position_, position - Vec3(AnchorPoint(), 0)); }

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin_, min);
    Change(anchorMax_, max);
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    child->MarkStale();
    return *children_.emplace_back(std::move(child));
}

Node& Node::AddSleepingChild(std::string name) {
    return Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise destroy the node.
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->node_ = this;
    Component& attached = *components_.emplace_back(std::move(component));
    LifeCycle::Sync(attached);
    return attached;
}

Vec2 Node::AnchorPoint() const {
    if (!parent_) return {};
    const Vec2 size = parent_->Size();
    if (size.x == 0 && size.y == 0) return {};
    // In a 200 by 100 parent with its pivot in the middle, both anchors at {1, 1} give {100, 50}.
    return (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_) * size;
}

void Node::Refresh() const {
    Vec2 scale = scale_;
    if (euler_.x != 0 || euler_.y != 0)
        scale *= Vec2{std::cos(euler_.y * kDegToRad), std::cos(euler_.x * kDegToRad)};
    world_ = Affine::From(LocalPosition(), euler_.z, scale);
    size_ = AnchorSpan() + sizeDelta_;
    worldZ_ = position_.z;
    if (parent_) {
        world_ = parent_->World() * world_;
        // `worldZ_` is read directly, so the parent must have been refreshed by the `World` call
        // above.
        worldZ_ += parent_->worldZ_;
    }
    stale_ = false;
}

void Node::MarkStale() {
    // Stopping here is right only while a stale node has no fresh descendants. `OnMoved` must not
    // call `Watch` or `Unwatch` on this node, since the loop below walks the list itself.
    if (stale_) return;
    stale_ = true;
    for (MoveWatcher* watcher : watchers_) watcher->OnMoved();
    for (const auto& child : children_) child->MarkStale();
}

}  // namespace cog
