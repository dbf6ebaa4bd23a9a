/*
 * Runs the bosses' attacks, walks and staged deaths as chains of named timers and tweens. An
 * ordinary attack starts its animation at once and leaves the effect to a timer. The wolf, the
 * sheep and the giant raise isUsingSkill for a skill, which holds back ordinary attacks until the
 * skill's last callback clears it and, if the boss is still in play, calls Attack again. Init puts
 * flags and counts back for another life. The walks step toward Heading() in Update, and a death
 * swaps the boss's model for a figure.
 */
#include "game/combat/unit/boss_kinds.h"

#include <fmt/core.h>

#include "core/ez.h"
#include "engine/animation/animator.h"
#include "game/combat/arms/player.h"
#include "game/combat/battle_camera.h"
#include "game/combat/unit/anim_enemy.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/battle/shake_camera.h"
#include "game/flow/battle/vfx.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/game_controller.h"
#include "game/flow/player_manager.h"

namespace cog {

COG_COMPONENT(AttackBossWolf);
COG_COMPONENT(AttackBossSheep);
COG_COMPONENT(AttackBossNguoiDa);
COG_COMPONENT(AttackBossStraw);
COG_COMPONENT(Boss1Attack);
COG_COMPONENT(Boss2Attack);
COG_COMPONENT(MoveBoss1);
COG_COMPONENT(Boss2Move);
COG_COMPONENT(Boss1Die);
COG_COMPONENT(Boss2Die);

namespace {
constexpr float kFade = 0.25f;
constexpr float kShortAction = 0.5f;
constexpr float kDashAction = 3;
constexpr float kSummonAction = 4;
constexpr float kHealAction = 3.7f;
constexpr float kHealSeconds = 3;
constexpr float kRiseSeconds = 0.7f;
constexpr float kHealBelow = 0.5f;
constexpr float kJumpBackSeconds = 0.5f;
constexpr float kStompDelay = 0.8f;
constexpr float kWindUpSeconds = 1.8f;
constexpr float kSummonFirst = 0.1f;
constexpr float kSummonEvery = 0.3f;
constexpr float kSummonDepth = 1;
constexpr float kStompStep = 5;
constexpr Vec3 kHeroChest{0, 0.7f, 0};
constexpr Vec3 kZoomAbove{0, 2, 0};

void ShowHitAt(Vec3 at) {
    if (Varn::Pool::ins) Vfx::Show(Varn::Pool::ins->GetVfxHit(), at);
}

void ShowHit(const Ref<Node>& at) {
    if (at) ShowHitAt(at->Position());
}

void ShakeOnce() {
    if (ShakeCamera::ins) ShakeCamera::ins->Shake();
}
}  // namespace

// The wolf: bites around it, and every few bites dashes through the nearest foes.

void AttackBossWolf::Describe(Fields& fields) {
    IAttack::Describe(fields);
    fields("stunVfx", stunVfx)("posSpawnVfxHit", posSpawnVfxHit).State("isUsingSkill", isUsingSkill);
}

void AttackBossWolf::Init(float damage, float fireRate) {
    IAttack::Init(damage, fireRate);
    // A dash still running from an earlier life would go on moving the node.
    tween.Kill();
    if (stunVfx) stunVfx->SetActive(false);
    rhythm.Reset();
    isUsingSkill = false;
    timeDelayActionDone = kShortAction;
}

void AttackBossWolf::Attack() {
    if (!isUsingSkill) {
        // The count rises on each call outside a skill, even while startAttack is false. With
        // Attack_Count 3, the first three calls give 1, 2 and 3, and the fourth gives 4 > 3 and
        // dashes.
        if (rhythm.NextIsSkill(ienemy->stat.Attack_Count)) {
            Dash();
        } else if (startAttack) {
            if (stunVfx) stunVfx->SetActive(false);
            anim->PlayerAnimCross("attack", kFade);
            // Foes are looked for when the bite lands, not when it starts, so one that has left
            // the radius by then is spared.
            managerTime.Set("delayAttack", timeDelayAnim, [this] {
                ShowHit(posSpawnVfxHit);
                std::vector<Ref<IEnemy>> foes;
                FoesAround(kHitRadius, foes, kMostHit);
                for (const Ref<IEnemy>& foe : foes) {
                    if (foe) foe->Damage(GetDamage(), ienemy);
                }
            });
        }
    }
    IAttack::Attack();
}

// Resetting the count here means that a full run of ordinary attacks must pass before the next
// dash.
void AttackBossWolf::EndSkill() {
    isUsingSkill = false;
    rhythm.Reset();
    timeDelayActionDone = kShortAction;
}

void AttackBossWolf::Dash() {
    timeDelayActionDone = kDashAction;
    isUsingSkill = true;
    anim->PlayerAnimCross("lan", kFade);
    // Kept so that DashEnd can bring the wolf back to its place after the path has carried it off.
    posInit = Vec2(node().Position());
    // The path starts where the wolf stands, and reports each foe's place as it gets there.
    std::vector<Vec3> points;
    std::vector<Ref<IEnemy>> foes;
    FoesAround(kDashRadius, foes, kMostDashed);
    for (const Ref<IEnemy>& foe : foes) points.push_back(foe->node().Position());
    // With nobody in reach there is no path and so no completion callback; the skill must end here
    // or isUsingSkill would stay set. The short delay is also back before Attack goes on to the
    // base call.
    if (points.empty()) return EndSkill();
    tween = Tween::Path(node(), points, kDashSeconds, {this, [this](int) { DashHit(); }})
                .SetEase(Ease::Linear)
                .SetManual()
                .OnComplete({this, [this] { DashEnd(); }});
}

void AttackBossWolf::DashHit() {
    if (!InPlay()) tween.Kill();
    ShowHitAt(node().Position());
    ShakeOnce();
    if (_enemyCanAttack) _enemyCanAttack->Damage(ienemy->stat.damage, nullptr);
}

// The jump home takes 0.5 s and the daze 1 s, so the wolf is back at posInit before it can attack
// again.
void AttackBossWolf::DashEnd() {
    Tween::Jump(node(), Vec3(posInit, 0), 1, 1, kJumpBackSeconds).SetEase(Ease::Linear).SetManual();
    if (stunVfx) stunVfx->SetActive(true);
    anim->PlayerAnimCross("hurt", kFade);
    managerTime.Set("delaySkill", kDazeSeconds, [this] {
        // This must come before Attack, which starts nothing new while isUsingSkill is set.
        EndSkill();
        if (InPlay()) Attack();
    });
}

// The sheep: spits, and every few spits calls up four lambs.

void AttackBossSheep::Describe(Fields& fields) {
    IAttack::Describe(fields);
    fields.Required("EnemyMini", EnemyMini)
        .Required("listPosSpawnEnemyMini", listPosSpawnEnemyMini)("idBullet", idBullet)
        .Required("spawnBullet", spawnBullet)
        .Required("statMini", statMini)
        .State("isUsingSkill", isUsingSkill);
}

void AttackBossSheep::Init(float damage, float fireRate) {
    IAttack::Init(damage, fireRate);
    rhythm.Reset();
    isUsingSkill = false;
    timeDelayActionDone = kShortAction;
}

void AttackBossSheep::Attack() {
    IAttack::Attack();
    if (isUsingSkill) return;
    // The count works as the wolf's does: it also rises on calls where startAttack is false, and
    // Summon can start on such a call.
    if (rhythm.NextIsSkill(ienemy->stat.Attack_Count)) return Summon();
    if (!startAttack) return;
    anim->PlayerAnimCross("attack", kFade);
    managerTime.Set("delay", timeDelayAnim, [this] {
        if (const Ref<Node> shot = FireBullet(idBullet, spawnBullet, GetDamage(), 1))
            Ez::Log(fmt::format("Spawn bullet: {}", shot->Name()));
        IAttack::Attack();
    });
}

void AttackBossSheep::Summon() {
    timeDelayActionDone = kSummonAction;
    isUsingSkill = true;
    // All four are added before the first lamb exists, so the total already includes those still
    // to come. The number is fixed, so listPosSpawnEnemyMini must hold four places for the two to
    // agree.
    if (EnemyManager::ins) EnemyManager::ins->numberEnemy += kSummoned;
    anim->PlayerAnimCross("summon", kFade);
    // Faction, parent and places are read now and captured by value, so the lambs still appear
    // where they were called if the sheep moves or falls meanwhile.
    const int faction = ienemy->faction;
    const Ref<Node> parent = node().Parent();
    for (std::size_t k = 0; k < listPosSpawnEnemyMini.size(); ++k) {
        const Vec3 point = listPosSpawnEnemyMini[k]->Position();
        // The running number gives each lamb timer names of its own, so a second summons cannot
        // collide with timers of the first.
        const std::string key = fmt::format("{}", summons_++);
        // The lambs come one after another: for k from 0 to 3 the delays are 0.1, 0.4, 0.7 and 1
        // s.
        summonTimer_.Set(
            "delaySpawn" + key, kSummonFirst + kSummonEvery * static_cast<float>(k),
            [this, point, parent, faction, key] {
                // A wave cleared since the call gets no more lambs.
                if (EnemyManager::ins && EnemyManager::ins->isClear) return;
                const Ref<Node> mini =
                    Instantiate(EnemyMini, Vec3(point.x, point.y, point.y - kSummonDepth), parent.Get());
                const Ref<IEnemy> unit = mini->GetComponent<IEnemy>();
                if (!unit) return;
                // The lamb is on the field but not yet in the fight: its collider is off, and it
                // is initialised and listed only 3.3 s later. The last one, made at 1 s, is armed
                // at 4.3 s, after the sheep's own 4 s summons has ended.
                if (unit->collider2D) unit->collider2D->SetEnabled(false);
                summonTimer_.Set("delayInit" + key, kArmMiniSeconds, [this, unit, faction] {
                    if (!unit) return;
                    // The wave can also be cleared during the wait; the lamb is then hidden
                    // without being initialised or listed.
                    if ((EnemyManager::ins && EnemyManager::ins->isClear) || unit->WasClearedWhileWaiting()) {
                        unit->SetActive(false);
                        return;
                    }
                    // The row is copied so that setting its count leaves statMini as it was for
                    // the other lambs.
                    StatUnit row = statMini;
                    row.count = 1;
                    unit->Init(row, faction, 1);
                    if (EnemyManager::ins) EnemyManager::ins->listEnemy.push_back(unit);
                });
            });
    }
    // This uses managerTime, not summonTimer_, because the end of the skill belongs to the sheep's
    // current life while the lambs outlive it.
    managerTime.Set("delay summon", kSummonSeconds, [this] { EndSummon(); });
}

void AttackBossSheep::EndSummon() {
    isUsingSkill = false;
    rhythm.Reset();
    timeDelayActionDone = kShortAction;
    if (InPlay()) Attack();
}

// The stone giant: slams the ground, and heals once when it falls to half.

void AttackBossNguoiDa::Describe(Fields& fields) {
    IAttack::Describe(fields);
    fields("posSpawnVfxHit", posSpawnVfxHit).State("isHeal", isHeal).State("isUsingSkill", isUsingSkill);
}

void AttackBossNguoiDa::Init(float damage, float fireRate) {
    IAttack::Init(damage, fireRate);
    isUsingSkill = false;
    isHeal = false;
    timeDelayActionDone = kShortAction;
}

void AttackBossNguoiDa::Attack() {
    // The heal is tested before the slam and takes its place on that call. At 50 of 100 hit points
    // the test already holds; isHeal then stays set until Init, so there is one heal per life.
    if (!isHeal && ienemy->hp <= ienemy->hpMax * kHealBelow) {
        isHeal = true;
        HealSelf();
    } else if (!isUsingSkill) {
        Slam();
    }
    IAttack::Attack();
}

// The heal takes 3 s and the rise 0.7 s, which together make the 3.7 s of kHealAction. The second
// timer is set inside the first, so the rise cannot begin before the heal's time is up.
void AttackBossNguoiDa::HealSelf() {
    timeDelayActionDone = kHealAction;
    isUsingSkill = true;
    anim->PlayerAnimCross("Heal", kFade);
    // Asks for just what is missing: at 40 of 100 hit points that is 60.
    ienemy->Heal(ienemy->hpMax - ienemy->hp, kHealSeconds);
    managerTime.Set("Heal", kHealSeconds, [this] {
        anim->PlayerAnimCross("Spawn", kFade);
        managerTime.Set("Spawn", kRiseSeconds, [this] {
            isUsingSkill = false;
            timeDelayActionDone = kShortAction;
            if (InPlay()) Attack();
        });
    });
}

void AttackBossNguoiDa::Slam() {
    anim->PlayerAnimCross("attack", kFade);
    managerTime.Set("delayAttack", timeDelayAnim, [this] {
        ShakeOnce();
        std::vector<Ref<IEnemy>> foes;
        // No limit is passed here, unlike the wolf's bite, and every foe returned is struck.
        FoesAround(kSlamRadius, foes);
        // One blast is shown, at the first foe found, however many are hit; with no foe there is
        // only the shake and the hit effect.
        if (!foes.empty() && Varn::Pool::ins) {
            if (const Ref<Node> blast = Varn::Pool::ins->GetBuleltEnemy(kSlamBlast)) {
                blast->SetPosition(foes.front()->node().Position());
                blast->SetActive(true);
            }
        }
        for (const Ref<IEnemy>& foe : foes) {
            if (foe) foe->Damage(GetDamage(), ienemy);
        }
        ShowHit(posSpawnVfxHit);
    });
}

// The straw king: throws straight shots, which go with it when it falls.

void AttackBossStraw::Describe(Fields& fields) {
    IAttack::Describe(fields);
    fields.Required("spawnBullet", spawnBullet)("idBullet", idBullet);
}

void AttackBossStraw::Attack() {
    IAttack::Attack();
    anim->PlayerAnimCross("attack", kFade);
    managerTime.Set("delay", timeDelayAnim, [this] {
        // Shots that are gone or hidden are dropped before a new one is added, so the list does
        // not grow with every throw of a long fight.
        std::erase_if(listBullet, [](const Ref<Node>& shot) { return !shot || !shot->IsActive(); });
        if (const Ref<Node> shot = FireBullet(idBullet, spawnBullet, ienemy->stat.damage, ienemy->stat.AOE))
            listBullet.push_back(shot);
    });
}

// Shots in flight are hidden, not destroyed, and the list is emptied so that a second call does
// nothing.
void AttackBossStraw::ClearListBullet() {
    for (const Ref<Node>& shot : listBullet) {
        if (shot) shot->SetActive(false);
    }
    listBullet.clear();
}

void Boss1Attack::Attack() {
    // Before startAttack is set even the base Attack is skipped, unlike in the other bosses here.
    if (!startAttack) return;
    anim->PlayerAnimCross("attack", kFade);
    managerTime.Set("delay", kStompDelay, [] {
        if (ShakeCamera::ins) ShakeCamera::ins->shaketrue = true;
    });
    IAttack::Attack();
}

void Boss2Attack::Init(float damage, float fireRate) {
    IAttack::Init(damage, fireRate);
    if (PlayerManager::player) target = PlayerManager::player->node().Position() + kHeroChest;
}

void Boss2Attack::Attack() {
    IAttack::Attack();
    if (!startAttack) return;
    anim->PlayerAnimCross("attack", kFade);
    managerTime.Set("delayShoot", kWindUpSeconds, [] {});
}

// The older bosses' own walk, straight at `des`.

namespace {
/// A straight step toward `goal`, which becomes `des`. Nothing while held or pushed back.
void WalkAt(IMove& move, Vec2 goal, float distance) {
    if (move.isKnockingBack || move.ienemy->IsHeld()) return;
    move.des = Vec3(goal, 0);
    // A larger distance means a slower walk, and it must not be zero. With speed 2, distance 1 and
    // TimeMod 0.02 the step is 2 / 1 * 0.02 * 5 = 0.2; MoveTowards stops at the goal instead of
    // passing it.
    const float step = move.speed() / distance * Ez::TimeMod() * kStompStep;
    move.node().SetPosition(Vec2(MoveTowards(Vec2(move.node().Position()), Vec2(move.des), step)));
}
}  // namespace

void MoveBoss1::Describe(Fields& fields) {
    IMove::Describe(fields);
    fields("Distance", Distance);
}

void MoveBoss1::Update() {
    if (!ienemy->IsInitialised()) return;
    if (!isMove) {
        // Standing still must also end the shake, since each walking frame asks for it again.
        if (ShakeCamera::ins) ShakeCamera::ins->isShake = false;
        return;
    }
    WalkAt(*this, Heading(), Distance);
    if (ShakeCamera::ins) ShakeCamera::ins->ShakeBoss();
}

void MoveBoss1::Stop() {
    IMove::Stop();
    if (ShakeCamera::ins) ShakeCamera::ins->isShake = false;
}

void MoveBoss1::OnDisable() {
    if (ShakeCamera::ins) ShakeCamera::ins->isShake = false;
}

void Boss2Move::Describe(Fields& fields) {
    IMove::Describe(fields);
    fields("Distance", Distance);
}

void Boss2Move::Update() {
    if (ienemy->IsInitialised() && isMove) WalkAt(*this, Heading(), Distance);
}

// The staged death: smoke, the figure steps out of the boss, the camera closes in and lets go, and the
// figure walks off.

void Boss1Die::Describe(Fields& fields) {
    IDie::Describe(fields);
    fields.Required("animHuman", animHuman);
}

// Undoes the swap made by Die, so that a boss used again starts as itself and not as the figure.
void Boss1Die::Init() {
    IDie::Init();
    animEnemy->animator->node().SetActive(true);
    animHuman->node().SetActive(false);
}

// Nothing is staged unless BaseDie agrees. Each timer then starts the next: the figure appears and
// the camera closes in at 0.5 s, lets go at 2 s, the walk starts at 3 s and the node is hidden at
// 6 s.
void Boss1Die::Die() {
    if (!BaseDie()) return;
    if (StopsShake() && ShakeCamera::ins) ShakeCamera::ins->isShake = false;
    if (Varn::Pool::ins) Vfx::Show(Varn::Pool::ins->GetVfxSomkeDie(), node().Position());
    // The boss stays on the lane for its staged death, so its walking dust must settle now.
    if (ienemy->move && ienemy->move->smokeWalk) ienemy->move->smokeWalk->SetActive(false);
    animEnemy->PlayerAnimCross("idle", 0);
    managerTimer.Set("delaysmoke", kSmokeSeconds, [this] {
        animEnemy->animator->node().SetActive(false);
        animHuman->node().SetActive(true);
        if (CameraController::ins) CameraController::ins->ZoomIn(node().Position() + kZoomAbove);
        managerTimer.Set("delayZoomOut", kZoomOutAfter, [this] {
            if (CameraController::ins) CameraController::ins->ZoomOut();
            managerTimer.Set("delayDie", kWalkAfter, [this] {
                // Without a GameController the goal is the figure's own x, so it stays in place
                // for the walk's 3 s and is then hidden as usual.
                const float x = GameController::ins ? GameController::ins->PosXBossDie : node().Position().x;
                // On game time, so that the walk waits while the battle is paused.
                Tween::Move(node(), {x, node().Position().y, 0}, kWalkSeconds)
                    .SetEase(Ease::Linear)
                    .SetManual()
                    .OnComplete({this, [this] { ienemy->SetActive(false); }});
            });
        });
    });
}

}  // namespace cog
