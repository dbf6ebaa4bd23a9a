/*
 * Walks a unit along its lane to a destination and settles its arrival. Init picks a random row
 * and parks the agent; MoveToDestination then sends it off, and sets the goal again only after
 * Init or Stop has raised canSetDes. Agent speed is written in ApplyAgentSpeed alone, so holds,
 * slows and game speed meet in one place. Knockback takes the position over from the agent for a
 * while and hands it back only if the unit still means to walk.
 */
#include <algorithm>

#include "core/ez.h"
#include "engine/physics/walking_agent.h"
#include "game/combat/unit/ally_home.h"
#include "game/combat/unit/anim_enemy.h"
#include "game/combat/unit/move_die_kinds.h"
#include "game/data/battle_stats.h"
#include "game/data/stat_game.h"
#include "game/flow/battle/environment_manager.h"
#include "game/flow/enemy_manager.h"

namespace cog {

COG_COMPONENT(MoveNormal);
COG_COMPONENT(MoveEnemy13);

namespace {
constexpr float kAcceleration = 8;
constexpr float kMoveFade = 0.25f;
constexpr float kKnockDistance = 0.3f;
// The slide takes the first 0.2 of the push; the unit is then pinned at its end until kKnockHold
// is reached.
constexpr float kKnockSlide = 0.2f;
constexpr float kKnockHold = 1;

/// The lane ends at the two home points, as a walkable area would. A push past the enemies' home left a
/// unit that fights from afar standing where no ally could reach it, and its wave never ended.
Vec3 InsideLane(Vec3 point) {
    const EnvironmentManager* lane = EnvironmentManager::Instance.Get();
    if (!lane || !lane->homeAlly || !lane->homeEnemy) return point;
    // Either home may lie on the left, hence min and max. With homes at -5 and 5, a push from 4.9
    // to 5.2 ends at 5; only x is limited.
    const float left = std::min(lane->homeAlly->Position().x, lane->homeEnemy->Position().x);
    const float right = std::max(lane->homeAlly->Position().x, lane->homeEnemy->Position().x);
    point.x = std::clamp(point.x, left, right);
    return point;
}
}  // namespace

void IMove::Describe(Fields& fields) {
    fields("smokeWalk", smokeWalk)("des", des)("randomY", randomY)
        .State("isMove", isMove)
        .State("isKnockingBack", isKnockingBack)
        .State("temp", temp);
}

void IMove::OnCreate() {
    anim = GetComponent<AnimEnemy>();
    ienemy = GetComponent<IEnemy>();
    navAgent = GetComponent<WalkingAgent>();
    if (navAgent) navAgent->acceleration = kAcceleration;
    // Keeps the event registration to one per component, even if OnCreate runs again.
    if (!isListening_) {
        isListening_ = true;
        ManagerEvent::RegEvent(EventCMD::CHANGE_SPEED_GAME, {this, &IMove::ChangeSpeed});
    }
}

// Enemies feel the slow, all others the speed buff: a base of 2 gives 1.4 for an enemy under a
// slow of 0.3, and 2.2 for an ally with a buff of 0.1.
float IMove::speed() const {
    const StatUnit& stat = ienemy->stat;
    if (ienemy->faction == Faction::kEnemy) return stat.speed_move * (1 - StatGame::SlowMultiplier());
    return stat.speed_move * (1 + StatBuffGame::GetVal(BuffId::kSpeedMove));
}

// The slow scales the walk too, and nothing but the end of a stun or a freeze lets a held unit walk.
void IMove::ApplyAgentSpeed(float factor) {
    if (!navAgent) return;
    // The condition covers both tests: a held unit, or one that walks by itself, gets an agent
    // speed of 0.
    navAgent->speed = ienemy->IsHeld() || WalksByItself() ? 0 : speed() * temp * factor;
}

// The speed argument is ignored; speed() reads the unit's row, so stat and faction must be set
// before this call.
void IMove::Init(float /*speed*/, Ref<Node> to) {
    const EnvironmentManager& lane = *EnvironmentManager::Instance;
    if (ienemy->faction != Faction::kAlly)
        EnvironmentManager::Instance->PlayerAnimHomeEnemy("spawn");
    else if (lane.allyHome)
        lane.allyHome->SpawnUnit();
    if (smokeWalk) smokeWalk->SetActive(false);
    // A knockback from an earlier life is cut off before it can clear its own flag, so the flag is
    // reset by hand.
    StopAllRoutines();
    isKnockingBack = false;
    isMove = true;
    temp = 1;
    row_ = Ez::Random(-kRowSpread, kRowSpread);
    node().SetPosition(Vec2(node().Position()) + Vec2(0, row_));
    posInit = node().Position();
    destination = to;
    if (navAgent) {
        navAgent->isStopped = false;
        // Its own position as destination keeps the agent in place until MoveToDestination sets
        // the real goal.
        navAgent->SetDestination(Vec2(posInit));
    }
    ApplyAgentSpeed(ManagerGame::TIME_SCALE());
    canSetDes = true;
}

void IMove::MoveToDestination() {
    // The dead never arrive, and a unit never walks before it has a destination.
    if (ienemy->IsOutOfPlay() || !destination) return;
    const Vec2 goal = Goal();
    // The goal is sent once per walk, not on each call.
    if (canSetDes) {
        canSetDes = false;
        if (navAgent) navAgent->SetDestination(goal);
        if (smokeWalk) smokeWalk->SetActive(true);
    }
    // Measured to the home point, not to Goal(), so kRowSpread must stay below kArrivalRadius or
    // units in the outer rows would stop short and never arrive.
    if (Distance(Vec2(node().Position()), Vec2(destination->Position())) <= kArrivalRadius) {
        if (ienemy->faction != Faction::kEnemy) {
            ienemy->die->Die();
            return;
        }
        // An enemy at the base costs it a point and leaves the wave, unpaid.
        ienemy->EndLife();
        // This path skips BaseDie, so it gives no coins, experience or mission progress.
        ienemy->collider2D->SetEnabled(false);
        if (EnvironmentManager::Instance && EnvironmentManager::Instance->allyHome)
            EnvironmentManager::Instance->allyHome->OnHit();
        if (EnemyManager::ins) EnemyManager::ins->EnemyDieHome(*ienemy);
        ienemy->SetActive(false);
        return;
    }
    if (!ienemy->IsHeld()) isMove = true;
    // During a push the agent stays stopped, or it would pull against the positions KnockbackRun
    // writes.
    if (navAgent && !isKnockingBack) navAgent->isStopped = false;
    anim->PlayerAnimCross("move", kMoveFade);
    anim->RotateModel(ienemy->faction != Faction::kAlly);
}

// The row's end; it lies within the arrival radius of the home point itself.
Vec2 IMove::Goal() const { return Vec2(destination->Position()) + Vec2(0, row_); }

void IMove::Stop() {
    isMove = false;
    if (navAgent) navAgent->isStopped = true;
    // The next MoveToDestination must send the goal and show the smoke again.
    canSetDes = true;
    if (smokeWalk) smokeWalk->SetActive(false);
}

void IMove::Idle() {
    Stop();
    anim->PlayerAnimCross("idle", kMoveFade);
}

void IMove::ChangeSpeed() { ApplyAgentSpeed(ManagerGame::TIME_SCALE()); }

// The factor stands in for the time scale, and lasts until the next speed update overwrites it.
void IMove::ChangeSpeedMove(float factor) { ApplyAgentSpeed(factor); }

void IMove::Knockback(Vec3 direction) {
    // A push during a push is dropped, so pushes do not add up.
    if (isKnockingBack || !node().IsActiveInScene()) return;
    isKnockingBack = true;
    if (navAgent) navAgent->isStopped = true;
    StartRoutine(KnockbackRun(direction));
}

Routine IMove::KnockbackRun(Vec3 direction) {
    const Vec3 start = node().Position();
    const Vec3 target = InsideLane(start + Normalized(direction) * kKnockDistance);
    float elapsed = 0;
    while (elapsed < kKnockHold) {
        // At 0.1 elapsed t is 0.5 and the unit has moved 0.15 of 0.3; from 0.2 on t stays 1.
        const float t = Clamp01(elapsed / kKnockSlide);
        node().SetPosition(Vec2(start + (target - start) * t));
        elapsed += Ez::TimeMod();
        co_await NextFrame{};
    }
    // A Stop or a death during the push keeps the agent stopped.
    if (navAgent && isMove && !ienemy->IsOutOfPlay()) navAgent->isStopped = false;
    isKnockingBack = false;
}

void MoveNormal::Describe(Fields& fields) {
    IMove::Describe(fields);
    fields("Distance", Distance)("distanceTarget", distanceTarget);
}

void MoveEnemy13::Describe(Fields& fields) {
    IMove::Describe(fields);
    fields("Distance", Distance)("distanceTarget", distanceTarget);
}

void MoveEnemy13::GetDes() {
    const Vec3 at = node().Position();
    des = {at.x, randomY, at.z};
    // Distance is the field here, which hides the free function of that name used in IMove.
    Distance = 0;
}

}  // namespace cog
