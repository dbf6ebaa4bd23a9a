/*
 * Keeps the loaded scenes as a list of root nodes, whose first entry is the current scene and
 * whose last holds the kept nodes. Loads and unloads are only queued when asked for; the frame
 * update works through the queue, builds each tree, puts it in the list and ends the scenes it
 * replaces. Callers follow a request through a status object shared with it. Templates are built
 * on first use under a separate inactive root and remembered by name. Opening must come first,
 * since the other steps count on both starting roots.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/node_builder.h"

namespace cog {

struct Scenes::Request {
    std::string name;
    SceneMode mode;
    bool unload = false;
    bool inBackground = false;
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
    std::unique_ptr<Node> built;
};

std::vector<Scenes::Request> Scenes::requests_;

namespace {

std::vector<std::unique_ptr<Node>> roots;
std::unique_ptr<Node> templateRoot;
/// The scene root that is shown once; none when 0.
int shownOnce = 0;
std::map<std::string, Ref<Node>, std::less<>> templates;

std::string SceneFile(std::string_view name) { return fmt::format("scenes/{}.json", name); }

std::optional<std::size_t> IndexOfScene(std::string_view name) {
    // Stops short of the last root, which is no scene, so its name is never matched.
    for (std::size_t i = 0; i + 1 < roots.size(); ++i) {
        if (roots[i]->Name() == name) return i;
    }
    return std::nullopt;
}

// Depth first, a parent before its children. An inactive node rules out its whole subtree.
Node* Tagged(Node& node, std::string_view tag) {
    if (!node.IsActiveInScene()) return nullptr;
    if (node.Tag() == tag) return &node;
    for (const auto& child : node.OwnedChildren()) {
        if (Node* found = Tagged(*child, tag)) return found;
    }
    return nullptr;
}

int CountBelow(const Node& node) {
    int count = node.ChildCount();
    for (const auto& child : node.OwnedChildren()) count += CountBelow(*child);
    return count;
}

}  // namespace

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name, SceneMode mode) {
    requests_.push_back({std::string(name), mode});
    return requests_.back().status;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name, SceneMode mode) {
    requests_.push_back({.name = std::string(name), .mode = mode, .inBackground = true});
    return requests_.back().status;
}

std::shared_ptr<SceneLoad> Scenes::Unload(std::string_view name) {
    requests_.push_back({.name = std::string(name), .unload = true});
    return requests_.back().status;
}

void Scenes::ShowCurrentOnce() { shownOnce = CurrentRoot().InstanceId(); }
bool Scenes::CurrentMayReturn() { return CurrentRoot().InstanceId() != shownOnce; }

bool Scenes::IsLoaded(std::string_view name) { return IndexOfScene(name).has_value(); }
bool Scenes::Exists(std::string_view name) { return Assets::Exists(SceneFile(name)); }
const std::vector<std::unique_ptr<Node>>& Scenes::Roots() { return roots; }

Ref<Node> Scenes::Template(std::string_view name) {
    // An entry whose node has since gone is empty, and the template is built anew.
    if (const auto known = templates.find(name); known != templates.end() && known->second)
        return known->second;
    // Each has a holder of its own, which bounds the search for the nodes that its references name.
    Node& holder = templateRoot->AddSleepingChild("");
    try {
        NodeBuilder builder(fmt::format("templates/{}.json", name), holder);
        builder.BuildTemplate(name);
        // Known before its references are read, so that templates can name each other.
        templates[std::string(name)] = holder.Child(0);
        builder.ReadFields();
        return holder.Child(0);
    } catch (const DataError&) {
        holder.Detach();
        throw;
    }
}

Ref<Node> Scenes::FindNode(std::string_view path) {
    for (const auto& root : roots) {
        if (const Ref<Node> found = root->Find(path)) return found;
    }
    return nullptr;
}

Ref<Node> Scenes::FindWithTag(std::string_view tag) {
    for (const auto& root : roots) {
        if (Node* found = Tagged(*root, tag)) return found;
    }
    return nullptr;
}

int Scenes::NodeCount() {
    int count = 0;
    for (const auto& root : roots) count += CountBelow(*root);
    return count;
}

std::unique_ptr<Node> Scenes::NewRoot(std::string name) {
    return std::unique_ptr<Node>(new Node(std::move(name)));
}

void Scenes::Open() {
    templateRoot = NewRoot("");
    templateRoot->active_ = false;
    // The order matters: the front root is the current scene, the back one holds the kept nodes.
    for (const char* name : {"Empty", "Kept"}) LifeCycle::SyncActive(*roots.emplace_back(NewRoot(name)));
    NodeBuilder::LoadStyles();
}

void Scenes::Close() {
    requests_.clear();
    // Every root is ended before the first is freed, so that code run by an ending node still
    // finds the others.
    for (const auto& root : roots) LifeCycle::End(*root);
    roots.clear();
    templates.clear();
    templateRoot.reset();
}

void Scenes::Update() {
    // Activating a scene may ask for another, which then waits a frame.
    std::vector<Request> current = std::exchange(requests_, {});
    for (Request& request : current) {
        try {
            Advance(request);
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
            request.status->error = error.what();
            request.status->isDone = true;
        }
    }
    // What still waits goes ahead of requests made during this pass: with A waiting and B new, the
    // queue becomes A, B.
    std::erase_if(current, [](const Request& request) { return request.status->isDone; });
    std::ranges::move(requests_, std::back_inserter(current));
    requests_ = std::move(current);
}

void Scenes::Advance(Request& request) {
    SceneLoad& status = *request.status;
    if (request.unload) {
        const auto index = IndexOfScene(request.name);
        if (!index) status.error = request.name + " is not loaded";
        // Size 2 means that this scene is the only one. The empty scene goes in first, so [Main,
        // Kept] turns into [Main, Empty, Kept] and then [Empty, Kept], and the index found above
        // stays right.
        if (index && roots.size() == 2) Activate(NewRoot("Empty"), SceneMode::Add);
        if (index) Remove(*index);
    } else {
        if (!request.built) {
            request.built = NewRoot(request.name);
            NodeBuilder builder(SceneFile(request.name), *request.built);
            builder.BuildScene();
            builder.ReadFields();
            status.progress = SceneLoad::kReady;
            // A background load stops here and activates in a later update at the earliest; any
            // other goes on to activation in the same call.
            if (request.inBackground) return;
        }
        if (!status.allowActivation) return;
        Activate(std::move(request.built), request.mode);
    }
    status.progress = 1;
    status.isDone = true;
}

void Scenes::Activate(std::unique_ptr<Node> scene, SceneMode mode) {
    // Inserted before the last root, which keeps the kept nodes at the back. When replacing, [A,
    // B, New, Kept] loses its front until New is first, so the old scenes end before New is
    // activated.
    Node& root = **roots.insert(roots.end() - 1, std::move(scene));
    while (mode == SceneMode::Replace && roots.front().get() != &root) Remove(0);
    LifeCycle::SyncActive(root);
}

void Scenes::Remove(std::size_t rootIndex) {
    LifeCycle::End(*roots[rootIndex]);
    // Held until the return, so that the tree is destroyed only after its slot has left the list.
    const std::unique_ptr<Node> gone = std::move(roots[rootIndex]);
    roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(rootIndex));
}

}  // namespace cog
