#include "game/combat/unit/i_enemy.h"

#include "engine/physics/walking_agent.h"
#include "game/combat/unit/anim_enemy.h"
#include "game/combat/unit/health_hp.h"

namespace cog {

void IAttack::Describe(Fields& fields) {
    fields("timeDelayAnim", timeDelayAnim)("detectionRange", detectionRange)("enemyLayer", enemyLayer)(
        "timeDelayActionDone", timeDelayActionDone)("center", center);
}
void IAttack::OnCreate() {
    anim = GetComponent<AnimEnemy>();
    ienemy = GetComponent<IEnemy>();
}
void IAttack::Update() {}
void IAttack::Init(float, float fireRate) {
    startAttack = false;
    timeCurrent = fireRate;
    canAttack = false;
}
void IAttack::Attack() {}
void IAttack::StartActtack() { startAttack = true; }
float IAttack::GetDamage() const { return ienemy->stat.damage; }
float IAttack::GetFireRate() const { return ienemy->stat.fire_rate; }
Ref<IEnemy> IAttack::FindNearestEnemy() { return _enemyCanAttack; }
bool IAttack::HasNearEnemy() const { return _enemyCanAttack && !_enemyCanAttack->isDie; }
void IAttack::StartAttack() {
    timeCurrent = GetFireRate();
    startAttack = true;
}
Vec2 IAttack::CenterPoint() const { return Vec2((center ? *center : node()).Position()); }
std::vector<Ref<IEnemy>> IAttack::FoesAround(float, std::size_t) const { return {}; }

void IMove::Describe(Fields& fields) { fields("smokeWalk", smokeWalk)("des", des)("randomY", randomY); }
void IMove::OnCreate() {
    anim = GetComponent<AnimEnemy>();
    ienemy = GetComponent<IEnemy>();
    navAgent = GetComponent<WalkingAgent>();
}
void IMove::Init(float, Ref<Node> to) {
    destination = to;
    isMove = true;
    canSetDes = true;
}
void IMove::Stop() { isMove = false; }
void IMove::Idle() { Stop(); }
void IMove::MoveToDestination() {}
void IMove::ChangeSpeed() {}
void IMove::ChangeSpeedMove(float factor) { ApplyAgentSpeed(factor); }
void IMove::ApplyAgentSpeed(float) {}
void IMove::Knockback(Vec3) {}
float IMove::speed() const { return ienemy->stat.speed_move; }
Routine IMove::KnockbackRun(Vec3) { co_return; }

void IDie::OnCreate() {
    animEnemy = GetComponent<AnimEnemy>();
    ienemy = GetComponent<IEnemy>();
}
void IDie::Init() { hasDied_ = false; }
void IDie::Die() { BaseDie(); }
bool IDie::BaseDie() {
    if (hasDied_) return false;
    hasDied_ = true;
    ienemy->isDie = true;
    return true;
}
void IDie::HideUnit(bool) { ienemy->SetActive(false); }

void IEnemy::Describe(Fields& fields) { fields.State("hp", hp).State("hpMax", hpMax).State("isDie", isDie); }
void IEnemy::OnCreate() {
    move = GetComponent<IMove>();
    die = GetComponent<IDie>();
    attack = GetComponent<IAttack>();
    animCotroller = GetComponent<AnimEnemy>();
    collider2D = GetComponent<Collider>();
    _enemyAI = GetComponent<EnemyAI>();
    if (const Ref<Node> bar = node().Child(0)) hpBar = bar->GetComponent<HealthHp>();
}
void IEnemy::OnStart() {}
void IEnemy::Update() {}
void IEnemy::Init(const StatUnit& row, int side, int level) {
    stat = row;
    faction = side;
    Level = level;
    hp = hpMax = BaseHp();
    isInitialised_ = true;
    isDie = false;
}
float IEnemy::BaseHp() const { return stat.hp; }
void IEnemy::Damage(float damage, Ref<IEnemy>) {
    if (isDie || hp <= 0) return;
    hp -= damage;
}
void IEnemy::OnDamage(const StatWeapon& weapon) { Damage(weapon.GetDamage(), nullptr); }
void IEnemy::Stun(float) {}
void IEnemy::Freeze(float) {}
void IEnemy::Slow(float, float) {}
void IEnemy::Posion(float, float) {}
void IEnemy::Heal(float, float) {}
void IEnemy::BuffHp(float fraction) { hp = std::min(hpMax, hp + hpMax * fraction); }
void IEnemy::BuffStrong(float fraction) {
    if (isBuffStrong) return;
    isBuffStrong = true;
    hp += hpMax * fraction;
    hpMax += hpMax * fraction;
}
void IEnemy::UpdateHpBuff() {}
void IEnemy::StopAttack() { attack->startAttack = false; }
void IEnemy::Resume() { attack->startAttack = true; }
void IEnemy::Victory() { isDie = true; }
void IEnemy::AnimDie() {}
void IEnemy::ChangeSpeedGame() {}
Vec3 IEnemy::posSpawnTextHit() const { return hpBar ? hpBar->node().Position() : node().Position(); }
void IEnemy::ShowFloatingText(bool, const std::string&) const {}
void IEnemy::CheckSpecialAttack() {}
void IEnemy::CheckLifeSteal() {}
void IEnemy::SetAnimatorSpeed(float) {}
void IEnemy::OrderWalk() { move->MoveToDestination(); }
void IEnemy::OrderAttack() { attack->StartActtack(); }
void IEnemy::OrderIdle() { move->Idle(); }

}  // namespace cog
