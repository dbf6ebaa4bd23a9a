/// Runs a tree from assets/trees/ once a frame. ARCHITECTURE.md has the format.
#pragma once

#include "engine/scene/component.h"

namespace cog {

enum class TaskStatus { Failure, Success, Running };

/// A node of a tree. Each tree has its own tasks, so they may keep state.
class Task : public Object {
public:
    using Factory = std::unique_ptr<Task> (*)();
    static bool Register(const char* name, Factory create);

    virtual void Describe(Fields&) {}
    virtual TaskStatus Tick() = 0;
    virtual void Abort() {}

protected:
    /// The node that carries the tree.
    Node& agent() const { return *agent_; }

private:
    friend class BehaviourTree;
    Node* agent_ = nullptr;
};

class ConditionTask : public Task {
public:
    TaskStatus Tick() final { return Check() ? TaskStatus::Success : TaskStatus::Failure; }

protected:
    virtual bool Check() = 0;
};

class ActionTask : public Task {
public:
    TaskStatus Tick() final;
    void Abort() final;
    /// Does nothing unless the task is running, so ending it twice is harmless.
    void EndAction(bool success = true);
    bool IsRunning() const { return phase_ == Phase::Running; }

protected:
    virtual void OnExecute() = 0;
    /// At each later pass while it runs.
    virtual void OnUpdate() {}
    /// However it ends.
    virtual void OnStop() {}

private:
    enum class Phase { Idle, Running, Succeeded, Failed };
    Phase phase_ = Phase::Idle;
};

/// A cheap handle to a tree's file.
class TreeAsset {
public:
    /// Throws DataError.
    static TreeAsset Named(std::string_view name);
    std::string_view Name() const { return name_; }

private:
    friend class BehaviourTree;
    std::string name_;
    const Json* json_ = nullptr;
};

class BehaviourTree final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("tree", tree_); }

private:
    friend class TreeAsset;
    static std::unique_ptr<Task> Build(const Json& json, Node* agent);

    void OnCreate() override;
    void OnDisable() override;
    void Update() override;

    TreeAsset tree_;
    std::unique_ptr<Task> root_;
    bool isTicking_ = false;
    bool needsReset_ = false;
};

}  // namespace cog

/// Registers a task class for tree files. One line in its source file.
#define COG_TASK(Class)                                                                         \
    [[maybe_unused]] static const bool COG_JOIN(kRegistered, __LINE__) = ::cog::Task::Register( \
        #Class, []() -> std::unique_ptr<::cog::Task> { return std::make_unique<Class>(); })
