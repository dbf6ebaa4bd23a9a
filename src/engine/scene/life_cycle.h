/// Decides when components are created, enabled, started, updated and destroyed. Engine-internal.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class LifeCycle {
public:
    /// Brings a subtree, or one component, in line with the active and enabled flags.
    static void SyncActive(Node& node);
    static void Sync(Component& component);

    static void RunStarts();
    static void RunFixedUpdates() { Run(Component::kFixedUpdate, &Component::FixedUpdate); }
    static void RunUpdates() { Run(Component::kUpdate, &Component::Update); }
    static void RunLateUpdates() { Run(Component::kLateUpdate, &Component::LateUpdate); }
    static void Unsubscribe(Component& component, Component::FrameCall call);

    static void AnnouncePause(bool paused);
    static void AnnounceQuit();

    /// Marks a node or component for `DestroyDoomed`, which only runs when no game code is on the stack.
    static void Doom(Object& object);
    static void DestroyDoomed();
    /// Disables a subtree and runs its `OnDestroy` calls; the caller then frees it.
    static void End(Node& node);

private:
    static void MarkActive(Node& node, bool active);
    static void Create(Component& component);
    static void End(Component& component);
    static void List(Component& component);
    static void Unlist(Component& component, int call);
    static void Run(Component::FrameCall call, void (Component::*method)());
};

}  // namespace cog
