#include "engine/scene/life_cycle.h"

#include "engine/scene/guarded.h"
#include "engine/scene/scenes.h"

namespace cog {
namespace {

// In the order enabled. A component that leaves makes a gap, closed before the list's next walk.
struct FrameList {
    std::vector<Component*> members;
    bool hasGaps = false;
};

FrameList frameLists[3];
std::vector<Ref<Component>> toStart;
std::vector<Ref<Object>> doomed;

// The components of the activations in progress. Activations nest, so each uses the stretch at the end.
std::vector<Ref<Component>> affected;

}  // namespace

void LifeCycle::MarkActive(Node& node, bool active) {
    if (node.activeInScene_ == active) return;
    node.activeInScene_ = active;
    for (const auto& component : node.components_) {
        if (!active) component->StopAllRoutines();
        affected.emplace_back(component.get());
    }
    for (const auto& child : node.children_) MarkActive(*child, active && child->active_);
}

void LifeCycle::SyncActive(Node& node) {
    const std::size_t first = affected.size();
    MarkActive(node, node.active_ && (!node.parent_ || node.parent_->activeInScene_));
    const std::size_t last = affected.size();
    for (std::size_t i = first; i < last; ++i) Create(*affected[i]);
    for (std::size_t i = first; i < last; ++i) Sync(*affected[i]);
    affected.resize(first);
}

void LifeCycle::Create(Component& component) {
    if (component.created_ || component.ended_ || !component.node_->activeInScene_) return;
    component.created_ = true;
    Guarded(&component, [&] { component.OnCreate(); });
}

void LifeCycle::Sync(Component& component) {
    // A component woken by a neighbour's OnCreate still has its own first.
    Create(component);
    const bool shouldRun = component.IsActiveAndEnabled() && !component.ended_;
    if (component.running_ == shouldRun) return;
    component.running_ = shouldRun;
    if (!shouldRun) {
        for (int call = 0; call < Component::kFrameCalls; ++call) Unlist(component, call);
        Guarded(&component, [&] { component.OnDisable(); });
        return;
    }
    if (component.started_) {
        List(component);
    } else {
        toStart.emplace_back(&component);
    }
    Guarded(&component, [&] { component.OnEnable(); });
}

void LifeCycle::RunStarts() {
    for (std::size_t i = 0; i < toStart.size(); ++i) {
        Component* component = toStart[i];
        if (!component || !component->running_ || component->started_) continue;
        component->started_ = true;
        List(*component);
        Guarded(component, [&] { component->OnStart(); });
    }
    toStart.clear();
}

void LifeCycle::List(Component& component) {
    for (int call = 0; call < Component::kFrameCalls; ++call) {
        if (component.listIndex_[call] != Component::kUnlisted) continue;
        component.listIndex_[call] = static_cast<int>(frameLists[call].members.size());
        frameLists[call].members.push_back(&component);
    }
}

void LifeCycle::Unlist(Component& component, int call) {
    int& index = component.listIndex_[call];
    if (index < 0) return;
    frameLists[call].members[index] = nullptr;
    frameLists[call].hasGaps = true;
    index = Component::kUnlisted;
}

void LifeCycle::Unsubscribe(Component& component, Component::FrameCall call) {
    Unlist(component, call);
    component.listIndex_[call] = Component::kUnwanted;
}

void LifeCycle::Run(Component::FrameCall call, void (Component::*method)()) {
    auto& [members, hasGaps] = frameLists[call];
    if (std::exchange(hasGaps, false)) {
        std::erase(members, nullptr);
        for (std::size_t i = 0; i < members.size(); ++i) members[i]->listIndex_[call] = static_cast<int>(i);
    }
    // Whatever joins during the walk waits for the next one, so nothing is called twice in a frame.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (Component* component = members[i]) Guarded(component, [&] { (component->*method)(); });
    }
}

void LifeCycle::AnnouncePause(bool paused) {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->created_) Guarded(component, [&] { component->OnPause(paused); });
    }
}

void LifeCycle::AnnounceQuit() {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->created_) Guarded(component, [&] { component->OnQuit(); });
    }
}

void LifeCycle::Doom(Object& object) { doomed.emplace_back(&object); }

void LifeCycle::DestroyDoomed() {
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (const Ref<Node> node = doomed[i].As<Node>()) {
            End(*node);
            node->Detach();
        } else if (const Ref<Component> component = doomed[i].As<Component>()) {
            End(*component);
            std::erase_if(component->node_->components_,
                          [gone = component.Get()](const auto& held) { return held.get() == gone; });
        }
    }
    doomed.clear();
}

void LifeCycle::End(Node& node) {
    node.SetActive(false);
    for (Component* component : node.GetComponentsInChildren<Component>()) End(*component);
    // An OnDestroy may have woken or added something that is about to be freed.
    node.SetActive(false);
}

void LifeCycle::End(Component& component) {
    if (std::exchange(component.ended_, true)) return;
    Sync(component);
    if (component.created_) Guarded(&component, [&] { component.OnDestroy(); });
}

}  // namespace cog
