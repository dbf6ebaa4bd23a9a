/// The bridge through which a behaviour tree drives a combat unit.
#pragma once

#include "engine/behaviour/behaviour_tree.h"

namespace cog {

/// The bridge acts on Idle, StartAttack and MoveToDestination; the others do nothing.
enum class EnemyAction { Idle, FindTarget, StartAttack, Attack, Move, Jump, MoveToDestination };
constexpr auto EnumNames(EnemyAction) {
    return std::array{"Idle", "FindTarget", "StartAttack", "Attack", "Move", "Jump", "MoveToDestination"};
}

/// What the bridge needs of the unit beside it.
class DrivenUnit : public Component {
public:
    virtual void OrderWalk() = 0;
    virtual void OrderAttack() = 0;
    virtual void OrderIdle() = 0;

    /// Ends the bridge's latest task, which may be a later one than the caller has in mind.
    Callback<> ActionDone;
};

class UnitController : public Component {};

class EnemyTask;

class EnemyAI : public UnitController {
public:
    void Describe(Fields& fields) override { fields.State("action", action); }
    virtual void DoActionE(EnemyAction requested, EnemyTask& task);

private:
    Ref<EnemyTask> unitTask;
    Ref<DrivenUnit> enemy;
    EnemyAction action = EnemyAction::Idle;
};

class EnemyTask final : public ActionTask {
public:
    void Describe(Fields& fields) override { fields("action", action)("time", time); }

    /// "Do StartAttack in 1.5s".
    std::string info() const;
    float Timer() const { return timer; }
    void SetTimer(float seconds) { timer = seconds; }
    void Stop() { EndAction(true); }

    EnemyAction action = EnemyAction::Idle;
    /// The most game time it may take. At 0 it ends at once; below 0 only the unit ends it.
    float time = 0;

private:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override { timer = -1; }

    Ref<EnemyAI> bridge_;
    float timer = -1;
};

}  // namespace cog
