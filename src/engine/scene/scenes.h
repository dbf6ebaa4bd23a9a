/// The loaded scenes, loading by name from assets/scenes/, and templates from assets/templates/.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace cog {

/// A scene load or unload in progress.
struct SceneLoad {
    /// A load rises to this and holds there until it is allowed to activate.
    static constexpr float kReady = 0.9f;

    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
    /// Why it failed; empty otherwise.
    std::string error;
};

enum class SceneMode { Replace, Add };

class Scenes {
public:
    /// Replaces the loaded scenes at the start of the next frame.
    static std::shared_ptr<SceneLoad> Load(std::string_view name, SceneMode mode = SceneMode::Replace);
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name,
                                                       SceneMode mode = SceneMode::Replace);
    static std::shared_ptr<SceneLoad> Unload(std::string_view name);
    static bool IsLoaded(std::string_view name);
    static bool Exists(std::string_view name);
    /// The scene that takes new top-level nodes: the earliest of those loaded.
    static const std::string& CurrentName() { return CurrentRoot().Name(); }
    /// Tells that the current scene is shown once (an opening splash): what only it showed need not be kept
    /// for its return once another replaces it.
    static void ShowCurrentOnce();
    /// Whether the current scene may be shown again after it is replaced.
    static bool CurrentMayReturn();

    /// The root of assets/templates/<name>.json, loaded on first use and kept. Throws DataError.
    static Ref<Node> Template(std::string_view name);

    /// The hidden nodes that hold the top level of each scene, then the one that holds the kept nodes.
    static const std::vector<std::unique_ptr<Node>>& Roots();

    /// These search hidden nodes too, and are too slow for every frame.
    template <class T>
    static Ref<T> FindFirst() {
        for (const auto& root : Roots()) {
            if (const Ref<T> found = root->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> found;
        for (const auto& root : Roots()) root->Collect(found);
        return found;
    }

    /// By its whole path.
    static Ref<Node> FindNode(std::string_view path);
    /// The first active node with the tag.
    static Ref<Node> FindWithTag(std::string_view tag);
    static int NodeCount();

private:
    friend class Engine;
    friend class Node;
    friend class NodeCopier;

    struct Request;

    static void Open();
    static void Close();
    static void Update();
    static void Advance(Request& request);
    static void Activate(std::unique_ptr<Node> scene, SceneMode mode);
    static void Remove(std::size_t rootIndex);
    static std::unique_ptr<Node> NewRoot(std::string name);
    static Node& CurrentRoot() { return *Roots().front(); }
    static Node& KeptRoot() { return *Roots().back(); }

    static std::vector<Request> requests_;
};

}  // namespace cog
