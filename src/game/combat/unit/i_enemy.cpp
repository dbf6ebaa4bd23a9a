/*
 * Runs one lane unit's life: arming, hits, status effects, healing, victory and death. `Init` must
 * come first; it fills the figures, wipes what the last life left and starts a short timer that
 * opens the unit to damage. Weapon hits enter through `OnDamage` and end in `Damage`, which other
 * units' blows call directly and which hands a killed unit to its death part. Stun, freeze, slow,
 * poison and heal each keep a named timer in `managerTime`, and their callbacks check `isDie`,
 * since a unit can die while they are pending.
 */
#include "game/combat/unit/i_enemy.h"

#include <fmt/core.h>

#include "core/ez.h"
#include "core/manager_audio.h"
#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/physics/walking_agent.h"
#include "engine/render/world/particle_emitter.h"
#include "engine/render/world/world_text.h"
#include "game/combat/arms/player.h"
#include "game/combat/unit/anim_enemy.h"
#include "game/combat/unit/health_hp.h"
#include "game/data/api_logic.h"
#include "game/data/battle_stats.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/data/stat_game.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/battle/environment_manager.h"
#include "game/flow/battle/vfx.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/player_manager.h"
#include "game/flow/screens/ui_game_play.h"

namespace cog {

namespace {
constexpr float kArmingSeconds = 0.1f;
// A boss stays closed to damage longer than other units, while its warning popup is brought up.
constexpr float kBossArmingSeconds = 1;
constexpr float kStunOnHitSeconds = 2;
constexpr float kTextSpread = 0.2f;
constexpr float kStrongScale = 1.5f;
constexpr float kPoisonTick = 0.5f;
constexpr float kHealSteps = 5;
constexpr float kVictorySeconds = 1.5f;
constexpr float kDepthBelowHeight = 10;
constexpr float kHurtFade = 0.25f;
constexpr float kSlowAnimation = 0.5f;
constexpr Vec3 kStunAbove{0, 1, -0.001f};
constexpr Vec3 kIceInFront{0, 0, -0.001f};
// Unit ids from 1 to this number take their figures from the upgrade tables.
constexpr int kUpgradableAllies = 4;

/// The status timers of one life, which a new life must not inherit.
constexpr std::array kStatusTimers{"delayInit", "delayStun", "delayFreeze", "delaySlow",
                                   "poison",    "heal",      "delayVictory"};

// Takes the handle by reference and lets go of it. Effects come from a shared pool, so a handle
// kept after hiding could later switch off an effect that serves another unit.
void Hide(Ref<Node>& effect) {
    if (effect) effect->SetActive(false);
    effect = nullptr;
}

/// A whole number of damage, and never "0" for a hit that landed.
std::string DamageText(float damage) {
    // The cast cuts the fraction off: 12.9 shows as "12", and 0.4 shows as "1".
    const int whole = static_cast<int>(damage);
    return whole == 0 ? "1" : fmt::format("{}", whole);
}

/// "a-b" with decimal commas; none when either half is no number.
std::optional<std::pair<float, float>> SplitPair(std::string_view text) {
    // Only the first dash splits, so "0,3-2" gives 0.3 and 2, while a leading minus would leave
    // the first half empty.
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto a = APILogic::ConvertStringCommaToFloat(text.substr(0, dash));
    const auto b = APILogic::ConvertStringCommaToFloat(text.substr(dash + 1));
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}
}  // namespace

void IEnemy::Describe(Fields& fields) {
    DrivenUnit::Describe(fields);
    fields.State("hp", hp)
        .State("hpMax", hpMax)
        .State("isDie", isDie)
        .State("faction", faction)
        .State("isStun", isStun)
        .State("isFreeeze", isFreeeze)
        .State("isSlow", isSlow)
        .State("isPoison", isPoison);
}

void IEnemy::OnCreate() {
    move = GetComponent<IMove>();
    die = GetComponent<IDie>();
    attack = GetComponent<IAttack>();
    animCotroller = GetComponent<AnimEnemy>();
    collider2D = GetComponent<Collider>();
    _enemyAI = GetComponent<EnemyAI>();
    emitters_ = node().GetComponentsInChildren<ParticleEmitter>();
    // The bar is looked for on the first child alone; without it `hpBar` stays empty, and numbers
    // appear at the unit's own position.
    if (const Ref<Node> bar = node().Child(0)) hpBar = bar->GetComponent<HealthHp>();
    // Physics hits lead back to the unit through this pointer: the bomber's blast and the fallback
    // target search both cast `user` to `IEnemy`.
    if (collider2D) collider2D->user = this;
    // Keeps the unit from registering twice for the speed event should `OnCreate` run again.
    if (!isListening_) {
        isListening_ = true;
        ManagerEvent::RegEvent(EventCMD::CHANGE_SPEED_GAME, {this, &IEnemy::ChangeSpeedGame});
    }
}

void IEnemy::OnStart() {}

void IEnemy::Update() {
    // Remembered only while the unit still waits for `Init`, which resets it.
    if (!isInitialised_ && EnemyManager::ins && EnemyManager::ins->isClear) wasClearedWaiting_ = true;
    const Vec3 at = node().Position();
    // Depth follows height, so units lower on the screen get a smaller z: y 2 gives z -8, y 1
    // gives z -9. As with `kIceInFront`, smaller means nearer the viewer.
    node().SetPosition(Vec3(at.x, at.y, at.y - kDepthBelowHeight));
}

// Reads `stat`, `faction` and `Level`, so those must be set first. An enemy with 100 hit points,
// growth of 20 and level 3 has 140, and a debuff of 0.1 leaves 126. An ally with 100 and a health
// bonus of 0.2 has 120; its level plays no part here.
float IEnemy::BaseHp() const {
    if (faction != Faction::kAlly) {
        const float base = stat.hp + stat.BaselevelHP * static_cast<float>(Level - 1);
        return base - base * StatBuffGame::GetVal(BuffId::kEnemyHp);
    }
    return stat.hp * (1 + StatGame::MaxHealth());
}

// Removes the timers before the flags are reset, so no callback of the former life can fire into
// the new one.
void IEnemy::ClearStatus() {
    for (const char* key : kStatusTimers) managerTime.RemoveTimer(key);
    Hide(poisonVfx);
    Hide(iceVfx);
    Hide(stunVfx);
    isFreeeze = isPoison = isSlow = isStun = false;
    poisonTime_ = healTime_ = 0;
}

void IEnemy::Init(const StatUnit& row, int side, int level) {
    stat = row;
    faction = side;
    Level = level;
    // The units that the player upgrades on the home screen fight with the figures shown there.
    if (faction == Faction::kAlly && stat.ID_ENEMY >= 1 && stat.ID_ENEMY <= kUpgradableAllies) {
        const auto& upgrades = DataBuild::Instance().listStatUpgradeAlly;
        const auto& levels = Varn::SaveGame::dataCharacterGroup.listLevelUnit;
        const auto index = static_cast<std::size_t>(stat.ID_ENEMY - 1);
        if (index < upgrades.size() && index < levels.size()) {
            const auto& upgrade = upgrades[index];
            // Levels count from 1 and the table from 0; level 0 is read as level 1. A level beyond
            // the table leaves the row's own figure in place.
            const auto at = static_cast<std::size_t>(std::max(levels[index], 1) - 1);
            if (at < upgrade.upgradeHp.size()) stat.hp = upgrade.upgradeHp[at];
            if (at < upgrade.upgradeDamage.size()) stat.damage = upgrade.upgradeDamage[at];
        }
    }
    // The unit starts closed to damage and is opened by "delayInit" at the end. `isLifeOver_`
    // stays false meanwhile, which is how arming differs from being dead.
    isDie = true;
    isLifeOver_ = false;
    wasClearedWaiting_ = false;
    isVictory = false;
    // Must be set here: `ClearStatus` drops a pending "heal" timer, whose callback would otherwise
    // have turned damage back on.
    canDamage = true;
    isInitialised_ = true;
    // Room for the timers of every status, so that the first stun or slow of a life costs no allocation.
    if (!std::exchange(hasReserved_, true)) managerTime.Reserve(kStatusTimers.size());
    if (collider2D) collider2D->SetEnabled(true);
    ClearStatus();
    // Comes after the upgrade figures are in `stat`, as `BaseHp` starts from them.
    hp = hpMax = BaseHp();
    animCotroller->Init();
    const EnvironmentManager& lane = *EnvironmentManager::Instance;
    // Each side walks to the other side's home.
    move->Init(stat.speed_move, faction == Faction::kAlly ? lane.homeEnemy : lane.homeAlly);
    attack->Init(stat.damage, stat.fire_rate);
    die->Init();
    stateMoveEnemy = StateMoveEnemy::move;
    // Brings the animators back to the game's speed, which a stun or slow in the last life may
    // have changed.
    ChangeSpeedGame();
    if (faction == Faction::kEnemy) {
        auto& seen = Varn::SaveGame::dataCollection.listDataEnemy;
        // An id of 0 wraps to a huge index and fails the bounds check. The save is written only
        // the first time a kind is met.
        const auto index = static_cast<std::size_t>(stat.ID_ENEMY - 1);
        if (index < seen.size() && seen[index] == 0) {
            seen[index] = 1;
            Varn::SaveGame::Save(TYPE_SAVE::COLLECTION);
        }
    }
    coinReward = 1;
    node().SetLocalScale(Vec3(1));
    isBuffStrong = false;
    if (stat.type == StatUnit::kBoss && UIGamePlay::ins) UIGamePlay::ins->ShowPopUpWarningBoss();
    managerTime.Set("delayInit", stat.type == StatUnit::kBoss ? kBossArmingSeconds : kArmingSeconds,
                    [this] { isDie = false; });
}

// Dropping "delayInit" matters for a unit that ends while arming: the timer would set `isDie` back
// to false.
void IEnemy::EndLife() {
    isDie = true;
    isLifeOver_ = true;
    managerTime.RemoveTimer("delayInit");
    if (move && move->navAgent) move->navAgent->isStopped = true;
}

void IEnemy::ShowFloatingText(bool heal, const std::string& text) const {
    if (!Varn::Pool::ins) return;
    const Ref<Node> number = heal ? Varn::Pool::ins->GetTxtHealth() : Varn::Pool::ins->GetTxtDamage();
    if (!number) return;
    if (const Ref<Node> label = number->Child(0)) {
        if (const Ref<WorldText> words = label->GetComponent<WorldText>()) words->SetText(text);
    }
    // The random sideways shift keeps numbers from quick hits from covering each other exactly.
    number->SetPosition(posSpawnTextHit() + Vec3(Ez::Random(-kTextSpread, kTextSpread), 0, 0));
    number->SetActive(true);
}

void IEnemy::Damage(float damage, Ref<IEnemy> attacker) {
    // Refuses hits while arming, healing or dead, so a poison tick that falls within a heal does
    // nothing.
    if (!canDamage || isDie || hp <= 0) return;
    if (faction != Faction::kEnemy) {
        if (APILogic::CheckPercent(StatGame::DodgeChance() * 100)) {
            ShowFloatingText(false, "DODGE");
            return;
        }
    } else {
        // Counts the whole blow, even past the hit points left: 20 damage on an enemy with 5 adds
        // 20.
        EnemyManager::damageTotal += damage;
    }
    ManagerAudio::PlaySound(ManagerAudio::Data().GetAudioEnemyHit(), false, ManagerAudio::kNoLimit, 1);
    ShowFloatingText(false, DamageText(damage));
    hp -= damage;
    if (attacker && move) {
        // The row's `KnockBack` is already in percent while the talent is a fraction: 10 and 0.05
        // make 15 percent. Weapon hits and poison pass no attacker and so never push.
        float chance = static_cast<float>(attacker->stat.KnockBack);
        if (attacker->faction != Faction::kEnemy) chance += StatGame::KnockBackChance() * 100;
        if (APILogic::CheckPercent(chance)) move->Knockback(node().Position() - attacker->node().Position());
    }
    if (faction == Faction::kEnemy && APILogic::CheckPercent(StatGame::StunChance() * 100))
        Stun(kStunOnHitSeconds);
    // `AnimDie` goes first, so the unit is already marked dead with its collider off when the
    // death part runs. It also hides the effect of a stun that this same hit has just set.
    if (hp <= 0) {
        hp = 0;
        AnimDie();
        if (die) die->Die();
    }
    if (animCotroller) {
        animCotroller->ChangeColorHit();
        // The colour flash plays for every landed hit, but "hurt" is left out for bosses and for
        // the killing blow, where it would cut into the death.
        if (hp > 0 && stat.type != StatUnit::kBoss) animCotroller->PlayerAnimMainCross("hurt", kHurtFade);
    }
    UpdateHp();
}

void IEnemy::AnimDie() {
    if (collider2D) collider2D->SetEnabled(false);
    if (move) move->isMove = false;
    if (attack) attack->startAttack = false;
    EndLife();
    // Only the effects go here; status flags and timers stay until the next `Init`, and the
    // callbacks do nothing harmful to a dead unit in between.
    Hide(poisonVfx);
    Hide(iceVfx);
    Hide(stunVfx);
}

void IEnemy::OnDamage(const StatWeapon& weapon) {
    if (isDie) return;
    // Stored first because `CheckSpecialAttack` reads it. Statuses go on before the damage, so a
    // killing hit still clears their effects through `AnimDie`.
    statWeapon = weapon;
    CheckSpecialAttack();
    Damage(weapon.GetDamage(), nullptr);
    CheckLifeSteal();
}

void IEnemy::CheckSpecialAttack() {
    const auto& codes = statWeapon.Special_Attack;
    // Codes and values pair up by index, and the shorter list sets the end. An unknown code or an
    // unreadable value skips that entry alone.
    for (std::size_t i = 0; i < codes.size() && i < statWeapon.eValue.size(); ++i) {
        const int code = codes[i];
        if (code < StatWeapon::kFreeze || code > StatWeapon::kStun) continue;
        const auto pair = SplitPair(statWeapon.eValue[i]);
        if (!pair) continue;
        const auto [a, b] = *pair;
        switch (code) {
            // Freeze uses only the second half, its seconds. For slow, "0,3-2" takes away 0.3 of
            // the speed for 2 seconds; for poison, "5-3" means 0.5 a tick for 3 seconds.
            case StatWeapon::kFreeze: Freeze(b); break;
            case StatWeapon::kSlow: Slow(a, b); break;
            case StatWeapon::kPoison: Posion(a / 10, b); break;
            default:
                // The value and the buff are both fractions: 0.2 and 0.1 give a 30 percent chance.
                if (APILogic::CheckPercent((a + StatBuffGame::GetVal(BuffId::kChanceStun)) * 100)) Stun(b);
                break;
        }
    }
}

void IEnemy::CheckLifeSteal() {
    if (StatPlayer::statBuffLifeSteal <= 0 || !Varn::Pool::ins) return;
    // The effect plays on the unit that was hit, while the healing goes to the player, and only
    // when the effect could be shown.
    if (!Vfx::ShowOn(Varn::Pool::ins->GetVfxBuffHp(), &node())) return;
    if (PlayerManager::player) PlayerManager::player->Health(StatPlayer::statBuffLifeSteal);
}

// The body's pace is what the last effect or speed change asked for: a speed change sets every unit's body
// to the game's speed, a stunned, frozen or slowed one's too, so a paused battle still freezes every figure.
void IEnemy::SetAnimatorSpeed(float speed) {
    Vfx::FollowGameSpeed(emitters_);
    if (!animCotroller) return;
    animCotroller->SetSpeed(speed);
    if (animCotroller->_animatorMain) animCotroller->_animatorMain->speed = ManagerGame::TIME_SCALE();
}

void IEnemy::ChangeSpeedGame() { SetAnimatorSpeed(ManagerGame::TIME_SCALE()); }

void IEnemy::Stun(float seconds) {
    // A stun during a stun is ignored, so it neither restarts nor lengthens the first.
    if (isStun || !move) return;
    isStun = true;
    Ez::Log("stunnnnn");
    SetAnimatorSpeed(0);
    move->isMove = false;
    move->ChangeSpeedMove(0);
    if (Varn::Pool::ins) {
        stunVfx = Varn::Pool::ins->GetVfxStun();
        if (stunVfx) {
            if (const Ref<Vfx> timer = stunVfx->GetComponent<Vfx>()) timer->Time = seconds;
            Vfx::Show(stunVfx, node().Position() + kStunAbove);
        }
    }
    managerTime.Set("delayStun", seconds, [this] {
        // A unit that died or won meanwhile must not be set walking again; the flag waits for
        // `ClearStatus`.
        if (isDie) return;
        isStun = false;
        move->isMove = true;
        move->ChangeSpeedMove(ManagerGame::TIME_SCALE());
        SetAnimatorSpeed(ManagerGame::TIME_SCALE());
        Hide(stunVfx);
    });
}

void IEnemy::Freeze(float seconds) {
    if (isFreeeze || !move) return;
    isFreeeze = true;
    SetAnimatorSpeed(0);
    move->isMove = false;
    move->ChangeSpeedMove(0);
    if (Varn::Pool::ins) {
        iceVfx = Varn::Pool::ins->GetVfxIce();
        Vfx::Show(iceVfx, node().Position() + kIceInFront);
    }
    managerTime.Set("delayFreeze", seconds, [this] {
        if (isDie) return;
        isFreeeze = false;
        move->isMove = true;
        move->ChangeSpeedMove(ManagerGame::TIME_SCALE());
        SetAnimatorSpeed(ManagerGame::TIME_SCALE());
        Hide(iceVfx);
    });
}

void IEnemy::Slow(float fraction, float seconds) {
    if (isSlow || !move || !animCotroller) return;
    isSlow = true;
    // Set before `ChangeSpeed`, which applies it: a fraction of 0.3 leaves 0.7 of the walking
    // speed.
    move->temp = 1 - fraction;
    SetAnimatorSpeed(kSlowAnimation);
    move->ChangeSpeed();
    animCotroller->ChangeColorFreeze(seconds);
    managerTime.Set("delaySlow", seconds, [this] {
        if (isDie) return;
        isSlow = false;
        move->temp = 1;
        SetAnimatorSpeed(ManagerGame::TIME_SCALE());
        move->ChangeSpeed();
    });
}

void IEnemy::Posion(float tickDamage, float seconds) {
    // Refusing a duration of zero or less also protects the division by `seconds / kPoisonTick`
    // below.
    if (isPoison || seconds <= 0) return;
    isPoison = true;
    poisonTime_ = 0;
    if (Varn::Pool::ins) {
        poisonVfx = Varn::Pool::ins->GetVfxPoison();
        if (poisonVfx) {
            if (const Ref<Vfx> timer = poisonVfx->GetComponent<Vfx>()) timer->Time = seconds;
            Vfx::Show(poisonVfx, node().Position());
        }
    }
    const float tick =
        tickDamage + tickDamage * StatBuffGame::GetVal(BuffId::kSpeedMove) / (seconds / kPoisonTick);
    managerTime.Set(
        "poison", seconds,
        [this] {
            Hide(poisonVfx);
            isPoison = false;
        },
        [this, tick](float, float) {
            if (isDie) return;
            poisonTime_ += Ez::TimeMod();
            // A long frame catches up on its ticks: 1.2 seconds gathered land two and carry 0.2
            // over. `isDie` is checked each round because a tick may kill.
            while (poisonTime_ >= kPoisonTick && !isDie) {
                poisonTime_ -= kPoisonTick;
                Damage(tick, nullptr);
            }
            if (poisonVfx) poisonVfx->SetPosition(node().Position());
        });
}

// Shuts out damage for the whole duration and pays in five shares: 50 over 2 seconds is 10 every
// 0.4 seconds.
void IEnemy::Heal(float amount, float seconds) {
    canDamage = false;
    healTime_ = 0;
    const float step = seconds / kHealSteps;
    const float share = amount / kHealSteps;
    managerTime.Set(
        "heal", seconds, [this] { canDamage = true; },
        [this, step, share](float, float) {
            // A step of zero would keep the loop below running forever.
            if (isDie || step <= 0) return;
            healTime_ += Ez::TimeMod();
            while (healTime_ >= step) {
                healTime_ -= step;
                hp += share;
                ShowFloatingText(true, "+" + NumberText(share));
                hp = std::min(hp, hpMax);
                UpdateHp();
            }
        });
}

void IEnemy::BuffHp(float fraction) {
    if (isDie) return;
    const float gain = hpMax * fraction;
    // A unit at full health gets the effect but no number.
    if (hp < hpMax) ShowFloatingText(true, "+" + NumberText(gain));
    hp = std::min(hpMax, hp + gain);
    Ez::Log(fmt::format("{}------hp-----{}", NumberText(hp), NumberText(hpMax)));
    UpdateHp();
    if (Varn::Pool::ins) Vfx::ShowOn(Varn::Pool::ins->GetVfxBuffHp(), &node());
    Varn::SaveGame::dataCollection.AddChallengeVal(ChallengeId::kHealthRestored, gain);
}

// Works once a life, until `Init` resets the flag. Both figures rise by the same gain, so the
// wound stays as large: 60 of 100 with 0.5 becomes 110 of 150.
void IEnemy::BuffStrong(float fraction) {
    if (isBuffStrong) return;
    isBuffStrong = true;
    node().SetLocalScale(Vec3(kStrongScale));
    const float gain = hpMax * fraction;
    hp += gain;
    hpMax += gain;
    UpdateHp();
    if (Varn::Pool::ins) Vfx::Show(Varn::Pool::ins->GetVfxBuffStrong(), node().Position());
}

void IEnemy::UpdateHpBuff() {
    if (faction != Faction::kAlly) {
        const float debuff = StatBuffGame::GetVal(BuffId::kEnemyHp);
        hpMax = BaseHp();
        hp -= hp * debuff;
        return;
    }
    // The maximum is `Init`'s, with talents and gear, so a buff can never lower it.
    hpMax = BaseHp();
    // The buff scales what is left, not the maximum: with 0.2 and a maximum of 100, 70 becomes 84
    // and 95 stops at 100.
    hp = std::min(hpMax, hp + hp * StatBuffGame::GetVal(BuffId::kHp));
}

// Changes only the flag; a hit timer that is already running is left alone.
void IEnemy::StopAttack() { attack->startAttack = false; }
void IEnemy::Resume() { attack->startAttack = true; }

void IEnemy::Victory() {
    isDie = true;
    isVictory = true;
    // Otherwise a unit that wins while arming would be opened to damage again by this timer.
    managerTime.RemoveTimer("delayInit");
    if (move) move->Idle();
    if (animCotroller) animCotroller->PlayerAnimMainCross("victory", kHurtFade);
    if (hpBar) hpBar->Main->SetActive(false);
    // The winner leaves through its death part too, after the cheer; the part's own once-a-life
    // rule covers a second call.
    managerTime.Set("delayVictory", kVictorySeconds, [this] {
        if (die) die->Die();
    });
}

Vec3 IEnemy::posSpawnTextHit() const { return hpBar ? hpBar->node().Position() : node().Position(); }

void IEnemy::OrderWalk() { move->MoveToDestination(); }
// Safe to order repeatedly: the unit stops and the blow falls only when the cooldown has run out.
void IEnemy::OrderAttack() { attack->StartActtack(); }
void IEnemy::OrderIdle() { move->Idle(); }

}  // namespace cog
