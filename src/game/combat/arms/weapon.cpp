/*
 * Runs a hero weapon from its row: Init arms it, Update counts battle time and refreshes the
 * target, and Shoot chooses the attack by Type_Attack. Single, burst and chain attacks wait
 * kFireDelay in managerTimer, while a spread fires at once. Under rules other than `you`, a target
 * is kept from shot to shot until it is gone.
 */
#include "game/combat/arms/weapon.h"

#include <fmt/core.h>

#include "core/ez.h"
#include "game/combat/arms/bullets.h"
#include "game/combat/arms/enemy_bullets.h"
#include "game/combat/arms/player.h"
#include "game/combat/unit/i_enemy.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/enemy_manager.h"

namespace cog {

COG_COMPONENT(IWeapon);

namespace {

FindTargetCollection::Units EnemiesOnField() {
    // With no manager the span is empty and the searches find nothing. Otherwise it views the
    // manager's own list, so it must not be kept across a change to that list.
    if (!EnemyManager::ins) return {};
    return EnemyManager::ins->listEnemy;
}

/// A target that has gone, left the field or died is no target.
bool IsGone(const Ref<Node>& target) {
    if (!target || !target->IsActiveInScene()) return true;
    const Ref<IEnemy> unit = target->GetComponent<IEnemy>();
    // A node without an IEnemy still counts as a target while it is active in the scene.
    return unit && unit->isDie;
}

}  // namespace

void IWeapon::Describe(Fields& fields) {
    fields("typeFindTarget", typeFindTarget)("Mask", Mask);
    fields.State("id", id)("level", level)("isShoot", isShoot)("timeCurrent", timeCurrent);
    fields.State("coolDownStart", coolDownStart)("indexShoot", indexShoot)("target", target);
}

void IWeapon::OnCreate() { ManagerEvent::RegEvent(EventCMD::RESET_CD_ALLY, {this, &IWeapon::ResetCD}); }

void IWeapon::OnDestroy() { ManagerEvent::RemoveEvent(EventCMD::RESET_CD_ALLY, {this, &IWeapon::ResetCD}); }

void IWeapon::Init(Ref<Varn::Player> player, const StatWeapon& row, float coolDown,
                   Ref<UIItemSelecting> icon) {
    _player = player;
    coolDownStart = coolDown;
    isShoot = true;
    id = row.id_Item;
    statWeapon = row;
    level = row.Level;
    // The period starts full, so the first shot waits for coolDown alone: with a coolDown of 1 s
    // and a period of 2 s, shots are due at about 1, 3 and 5 s.
    timeCurrent = row.GetFireRate();
    // A number outside 1 to 6 leaves the rule the weapon already had.
    if (const auto rule = TargetRuleOf(row.Type_Target)) typeFindTarget = *rule;
    target = nullptr;
    _uiItemSelecting = icon;
}

void IWeapon::StopShoot() {
    isShoot = false;
    if (Mask) Mask->SetActive(false);
}

Ref<Node> IWeapon::FindTypeTarget(TypeFindTarget rule) const {
    const FindTargetCollection::Units enemies = EnemiesOnField();
    switch (rule) {
        case TypeFindTarget::random: return FindTargetCollection::FindEnemyRandom(enemies);
        case TypeFindTarget::closets: return FindTargetCollection::FindClosest(enemies, node().Position());
        case TypeFindTarget::lowestHp: return FindTargetCollection::FindLowestHp(enemies);
        case TypeFindTarget::highestHp: return FindTargetCollection::FindHighestHp(enemies);
        case TypeFindTarget::you: return _player ? &_player->node() : nullptr;
        case TypeFindTarget::furthest: return FindTargetCollection::FindFurthest(enemies, node().Position());
    }
    return nullptr;
}

void IWeapon::Update() {
    if (!isShoot || statWeapon.Firerate == 0) return;
    const float dt = Ez::TimeMod();
    coolDownStart -= dt;
    if (coolDownStart > 0) return;
    timeCurrent += dt;
    const float period = statWeapon.GetFireRate();
    if (timeCurrent < period) return;
    // Held at one period while no target is found, so the search repeats each frame and a long
    // wait earns one shot, not several.
    timeCurrent = period;
    RefreshTarget();
    if (!target) return;
    Shoot();
    timeCurrent = 0;
}

void IWeapon::RefreshTarget() {
    if (typeFindTarget == TypeFindTarget::you || IsGone(target)) target = FindTypeTarget(typeFindTarget);
}

void IWeapon::Shoot() {
    // FireBullet and FireSpread start from this node's position, so it has to be at the muzzle
    // before an attack is chosen.
    if (_player) node().SetPosition(_player->PosSpawnBullet().Position());
    if (!target) return;
    if (const Ref<IEnemy> unit = target->GetComponent<IEnemy>(); unit && unit->isDie) {
        target = nullptr;
        return;
    }
    if (_player) _player->FaceToward(target->Position().x);
    // Every pending shot has a key of its own, so that a short period never cancels the shot before it. The
    // keys come round again, so that the timer set stays small; a key is reused only long after its shot has
    // left.
    const int slot = indexShoot++ % kPendingShots;
    const std::string key = fmt::format("delay fire{}", slot);
    switch (statWeapon.Type_Attack) {
        case StatWeapon::kSingle:
            if (statWeapon.Damage > 0 && _player) _player->PlayAnimShot();
            // `target` is read when the timer runs, so if it is replaced during the delay, the new
            // one gets the shot.
            managerTimer.Set(key, kFireDelay, [this] {
                FireBullet(target);
                Shots::PlayAttackSound();
            });
            break;
        case StatWeapon::kSpread:
            Shots::PlayAttackSound();
            FireSpread(id, node().Position(), target->Position(), kSpreadOffset, statWeapon);
            break;
        case StatWeapon::kChain:
            if (_player) _player->PlayAnimShot();
            managerTimer.Set(key, kFireDelay, [this] { FireChain(); });
            break;
        case StatWeapon::kBurst: {
            if (_player) _player->PlayAnimShot();
            // Both shots of a burst go to the node chosen now, even if the weapon's target changes
            // in between.
            const Ref<Node> remembered = target;
            const int burst = slot;
            managerTimer.Set(key, kFireDelay, [this, remembered, burst] {
                Shots::PlayAttackSound();
                FireBullet(remembered);
                managerTimer.Set(fmt::format("delay attack lien tuc {}", burst), kBurstGap,
                                 [this, remembered] { FireBullet(remembered); });
            });
            break;
        }
        default: break;
    }
}

void IWeapon::FireBullet(Ref<Node> aim) {
    if (!aim || !Varn::Pool::ins) return;
    const Ref<Node> shot = Shots::Place(Varn::Pool::ins->GetBullet(id), node().Position());
    if (const Ref<IBullet> bullet = shot ? shot->GetComponent<IBullet>() : nullptr)
        bullet->Init(aim, statWeapon, 0);
}

// The muzzle is read when the chain fires, not when the shot was decided; without a player the
// weapon's own node serves.
void IWeapon::FireChain() { FireLightningChain(_player ? _player->PosSpawnBullet() : node(), statWeapon); }

}  // namespace cog
