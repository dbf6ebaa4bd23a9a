/*
 * Starts a unit's order for a tree task and ends the task when the unit reports back or its time
 * runs out. DoActionE ties the unit's ActionDone to the newest task, while the task does its own
 * counting.
 */
#include "core/enemy_ai.h"

#include <fmt/core.h>

#include "core/ez.h"
#include "engine/base/text.h"

namespace cog {

COG_COMPONENT(EnemyAI);
COG_TASK(EnemyTask);

void EnemyAI::DoActionE(EnemyAction requested, EnemyTask& task) {
    if (!enemy) enemy = GetComponent<DrivenUnit>();
    unitTask = &task;
    // Set before any order is given: walking and idling report done straight away, while an attack
    // leaves the report to the unit.
    enemy->ActionDone = {this, [this] {
                             if (unitTask) unitTask->Stop();
                         }};
    action = requested;
    switch (action) {
        case EnemyAction::MoveToDestination: enemy->OrderWalk(); return enemy->ActionDone();
        case EnemyAction::Idle: enemy->OrderIdle(); return enemy->ActionDone();
        case EnemyAction::StartAttack: return enemy->OrderAttack();
        default: return;
    }
}

std::string EnemyTask::info() const {
    constexpr float kAsGoodAsForever = 99;
    const std::string what = fmt::format("Do {}", EnumNames(action).at(static_cast<std::size_t>(action)));
    return time <= 0 || time >= kAsGoodAsForever ? what : fmt::format("{} in {}s", what, NumberText(time));
}

void EnemyTask::OnExecute() {
    if (!bridge_) bridge_ = agent().GetComponent<EnemyAI>();
    timer = time;
    bridge_->DoActionE(action, *this);
    if (time == 0) Stop();
    // The starting frame counts towards the time too.
    OnUpdate();
}

// The count lives in the task itself, so a restart can never leave an older count running beside it.
void EnemyTask::OnUpdate() {
    if (timer <= 0) return;
    timer -= Ez::TimeMod();
    if (timer <= 0) Stop();
}

}  // namespace cog
