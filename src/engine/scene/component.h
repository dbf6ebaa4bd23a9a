/// The base of everything that gives a node behaviour. This header brings in what a component usually needs.
#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/base/fields.h"
#include "engine/scene/component_types.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace cog {

class Component : public Object {
public:
    /// An override in a derived class calls its base's first.
    virtual void Describe(Fields&) {}

    /// Not available in the constructor.
    Node& node() const { return *node_; }

    bool IsEnabled() const { return enabled_; }
    /// A disabled component gets no frame calls; its routines go on.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enabled_ && node_->IsActiveInScene(); }
    /// Removes this component, and not its node, at the end of the frame.
    void DestroyComponent();

    /// Shows or hides the node.
    void SetActive(bool active) { node_->SetActive(active); }
    template <class T>
    Ref<T> GetComponent() const {
        return node_->GetComponent<T>();
    }

    /// Runs the first step at once. Hiding the node stops its routines, and a hidden node starts none.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Engine time, on a later frame, also while the node is hidden. Several calls of one name can be
    /// pending.
    void CallLater(std::string_view name, float seconds, Action action);
    void CallRepeating(std::string_view name, float firstAfter, float every, Action action);
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

protected:
    /// When the node first becomes active in the scene, inside the call that activates it.
    virtual void OnCreate() {}
    /// After every `OnCreate` of the same activation.
    virtual void OnEnable() {}
    /// Once, before the first frame call, never inside the call that activates.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`.
    virtual void OnDestroy() {}
    /// The app leaves for the background (true) or returns. This and `OnQuit` reach every created component.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class LifeCycle;
    friend class Node;
    friend class NodeBuilder;
    friend class NodeCopier;

    enum FrameCall : std::uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kFrameCalls };
    static constexpr int kUnlisted = -1;
    static constexpr int kUnwanted = -2;

    // Override these freely. The defaults take the component off the list for good, so they are
    // private, where no override can call them by mistake.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    Node* node_ = nullptr;
    int listIndex_[kFrameCalls] = {kUnlisted, kUnlisted, kUnlisted};
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool ended_ = false;
    bool hasRoutines_ = false;
};

/// Copies a template or a live node with its described fields; references inside it point into the copy.
/// The copy keeps the original's name, local place and active flag, and goes last under `parent`.
Ref<Node> Instantiate(const Node* original, Node* parent = nullptr);
/// The same at a world position, which it has before any component is created.
Ref<Node> Instantiate(const Node* original, Vec3 position, Node* parent = nullptr);
inline Ref<Node> Instantiate(const Ref<Node>& original, Node* parent = nullptr) {
    return Instantiate(original.Get(), parent);
}

/// Copies the component's node and answers the component's twin.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, Node* parent = nullptr) {
    return Instantiate(&original->node(), parent)->template GetComponent<T>();
}

template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, Vec3 position, Node* parent = nullptr) {
    return Instantiate(&original->node(), position, parent)->template GetComponent<T>();
}

}  // namespace cog
