/*
 * Turns the JSON of a behaviour tree into task objects and ticks them once per `Update`.
 * `TreeAsset::Named` reads and checks a file once and keeps its JSON, from which each component
 * builds its own tasks in `OnCreate`. A tick starts at the root and runs down through the
 * composites to actions and conditions, whose status comes back up and decides which child is
 * next. Disabling the component aborts whatever is running.
 */
#include "engine/behaviour/behaviour_tree.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/process_state.h"
#include "engine/scene/guarded.h"

namespace cog {

COG_COMPONENT(BehaviourTree);

namespace {

// Held in a function so that the map exists when the `COG_TASK` statics of other source files
// register, in whatever order they start.
std::map<std::string, Task::Factory>& Factories() {
    static std::map<std::string, Task::Factory> factories;
    return factories;
}

/// Trees by name, read once: the shipped ones never change while the game runs.
std::map<std::string, Json, std::less<>> loadedTrees;
COG_PROCESS_STATE(loadedTrees);

/// A sequence goes on while its children succeed, and resumes at the one that is running.
/// A selector goes on while they fail, and starts afresh at every pass, so an earlier child can take over.
class Composite final : public Task {
public:
    explicit Composite(bool isSelector)
        : goOnAfter_(isSelector ? TaskStatus::Failure : TaskStatus::Success) {}

    TaskStatus Tick() override {
        // With no children the loop never runs and the starting status is the answer: an empty
        // sequence succeeds, an empty selector fails.
        std::size_t at = goOnAfter_ == TaskStatus::Success ? running_.value_or(0) : 0;
        TaskStatus status = goOnAfter_;
        while (at < children.size() && (status = children[at]->Tick()) == goOnAfter_) ++at;
        // An earlier child has taken over: if child 2 was running and child 0 now succeeds in a
        // selector, `at` is 0 and child 2 is aborted. An empty `running_` compares less than any
        // index.
        if (running_ > at) Abort();
        running_ = status == TaskStatus::Running ? std::optional(at) : std::nullopt;
        return status;
    }

    void Abort() override {
        if (running_) children[*running_]->Abort();
        running_.reset();
    }

    std::vector<std::unique_ptr<Task>> children;

private:
    TaskStatus goOnAfter_;
    std::optional<std::size_t> running_;
};

}  // namespace

// False when the name is taken; the first factory then stays.
bool Task::Register(const char* name, Factory create) { return Factories().emplace(name, create).second; }

TaskStatus ActionTask::Tick() {
    // The phase changes before `OnExecute`, so an action may call `EndAction` in there and finish
    // within the same pass.
    if (phase_ == Phase::Idle) {
        phase_ = Phase::Running;
        OnExecute();
    } else if (IsRunning()) {
        OnUpdate();
    }
    if (IsRunning()) return TaskStatus::Running;
    // Back to idle, so the next tick starts the action anew. An action ended between two passes
    // gets here without another `OnUpdate`.
    return std::exchange(phase_, Phase::Idle) == Phase::Succeeded ? TaskStatus::Success : TaskStatus::Failure;
}

void ActionTask::Abort() {
    // Calls `OnStop` only if the action was running; the line below also drops a result that no
    // tick has fetched.
    EndAction(false);
    phase_ = Phase::Idle;
}

void ActionTask::EndAction(bool success) {
    if (!IsRunning()) return;
    phase_ = success ? Phase::Succeeded : Phase::Failed;
    OnStop();
}

TreeAsset TreeAsset::Named(std::string_view name) {
    auto found = loadedTrees.find(name);
    if (found == loadedTrees.end()) {
        const std::string file = fmt::format("trees/{}.json", name);
        Json json = Assets::ReadJson(file);
        try {
            // A trial build, thrown away at once: a faulty file fails here, with its name in the
            // message, before it enters the map. Tasks are described without an agent in this
            // pass.
            BehaviourTree::Build(json, nullptr);
        } catch (const DataError& error) {
            throw DataError(fmt::format("{}: {}", file, error.what()));
        }
        found = loadedTrees.emplace(name, std::move(json)).first;
    }
    TreeAsset asset;
    asset.name_ = name;
    // Elements of a `std::map` stay in place, so the pointer holds while more trees are loaded.
    asset.json_ = &found->second;
    return asset;
}

std::unique_ptr<Task> BehaviourTree::Build(const Json& json, Node* agent) {
    if (!json.is_object() || json.size() != 1) throw DataError("a task is an object with one key");
    const std::string& name = json.begin().key();
    const Json& body = json.front();
    if (name == "selector" || name == "sequence") {
        auto composite = std::make_unique<Composite>(name == "selector");
        for (std::size_t i = 0; i < codec::ListSize(body); ++i)
            composite->children.push_back(Build(body[i], agent));
        return composite;
    }
    const auto factory = Factories().find(name);
    if (factory == Factories().end()) throw DataError(fmt::format("unknown task \"{}\"", name));
    std::unique_ptr<Task> task = factory->second();
    task->agent_ = agent;
    FromJson(body, *task);
    return task;
}

void BehaviourTree::OnCreate() {
    if (tree_.json_) root_ = Build(*tree_.json_, &node());
}

void BehaviourTree::OnDisable() {
    // An action may hide its own node; the tree is then reset once the pass has unwound.
    needsReset_ = isTicking_;
    if (root_ && !isTicking_) root_->Abort();
}

void BehaviourTree::Update() {
    if (!root_) return;
    isTicking_ = true;
    const bool ok = Guarded(this, [this] { root_->Tick(); });
    isTicking_ = false;
    if (std::exchange(needsReset_, false) || !ok) root_->Abort();
}

}  // namespace cog
