/// A combat unit of either side of the lane, and the three parts it is made of: attack, move and death.
#pragma once

#include "core/enemy_ai.h"
#include "core/manager_timer.h"
#include "engine/physics/physics.h"
#include "game/data/tables/combat_rows.h"

namespace cog {

class AnimEnemy;
class HealthHp;
class IEnemy;
class ParticleEmitter;
class WalkingAgent;

enum class TypeEnemy { normal, elite, boss };
enum class StateMoveEnemy { idle, move };

/// The sides of the lane.
struct Faction {
    enum { kAlly = 0, kEnemy = 1 };
};

/// Watches for the nearest unit of the other side, counts the cooldown and plays out attacks.
class IAttack : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Init(float damage, float fireRate);
    /// Faces the target and ends the tree's task after `timeDelayActionDone`; kinds add their blow.
    virtual void Attack();
    /// Stops the walk, and attacks when the cooldown has run out.
    virtual void StartActtack();
    /// A skill that keeps the unit busy, during which its tree leaves it alone.
    virtual bool IsUsingSkill() const { return false; }

    float GetDamage() const;
    float GetFireRate() const;
    /// From the start of an attack until its task is told that it is done.
    bool IsAttacking() const { return isAttacking_; }
    Ref<IEnemy> FindNearestEnemy();
    bool HasNearEnemy() const;
    float GetAttackRange() const { return detectionRange; }
    void StartAttack();

    Ref<AnimEnemy> anim;
    bool startAttack = false;
    float timeCurrent = 0;
    /// From the start of an attack animation to its hit.
    float timeDelayAnim = 0.3f;
    Ref<IEnemy> ienemy;
    float detectionRange = 1;
    /// The physics layers searched for targets.
    std::vector<std::string> enemyLayer{"Unit"};
    Ref<IEnemy> _enemyCanAttack;
    bool canAttack = false;
    ManagerTimer _managerTimer;
    float timeDelayActionDone = 0.5f;
    /// Where distances and area hits are measured from; the unit's own node when unset.
    Ref<Node> center;

protected:
    void OnCreate() override;
    void Update() override;

    Vec2 CenterPoint() const;
    /// Each unit of the other side whose collider a circle touches, with where it stands.
    template <class Visit>
    void ForEachFoe(Vec2 center, float radius, Visit visit);
    /// The living units of the other side within `radius` of the centre, nearest the unit first, in place of
    /// what `foes` held.
    void FoesAround(float radius, std::vector<Ref<IEnemy>>& foes, std::size_t most = SIZE_MAX);
    /// The melee blow: everyone in the row's area, or else the target held now.
    void MeleeBlow();
    /// An enemy-side shot from `muzzle` at the held target; the shot that flew, or none.
    Ref<Node> FireBullet(int index, const Ref<Node>& muzzle, float damage, float aoe);
    /// Whether the unit is still fighting in this life.
    bool InPlay() const;
    /// What the unit's blows take when they first land, made once, as the unit first comes into play.
    virtual void ReserveForBlows();

    /// The kinds' own hit timers; `Init` drops what they had pending.
    ManagerTimer managerTime;

private:
    LayerMask layers_ = kAllLayers;
    Physics::Hits hits_;
    bool isAttacking_ = false;
    bool hasReserved_ = false;
    int searchBeat_ = 0;
};

/// Walks the unit to the other side's home, stops it for attacks and pushes it back.
class IMove : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Init(float speed, Ref<Node> destination);
    virtual void Stop();
    virtual void Idle();
    void MoveToDestination();
    void ChangeSpeed();
    void ChangeSpeedMove(float factor);
    void Knockback(Vec3 direction);
    /// The walking speed before the game speed.
    float speed() const;

    Ref<AnimEnemy> anim;
    Vec3 posInit;
    Ref<Node> smokeWalk;
    bool isMove = false;
    /// The target point of the bosses' own walks.
    Vec3 des;
    /// The share of its speed that a slowed unit keeps.
    float temp = 1;
    float epsilon = 0.01f;
    float randomY = 0;
    Ref<WalkingAgent> navAgent;
    Ref<IEnemy> ienemy;
    Ref<Node> destination;
    bool canSetDes = true;
    bool isKnockingBack = false;

    static constexpr float kArrivalRadius = 0.5f;
    /// Units keep to a row of the lane a little above or below its line, so that a crowd does not stand
    /// in one file.
    static constexpr float kRowSpread = 0.42f;

protected:
    void OnCreate() override;
    /// The agent's speed for a factor on the walking speed; 0 while the unit is held, and for a kind that
    /// walks by itself.
    void ApplyAgentSpeed(float factor);
    virtual bool WalksByItself() const { return false; }
    /// The end of the unit's row at its destination.
    Vec2 Goal() const;
    /// Where a kind that walks by itself heads: the walk order's goal, since the lane moves with the board,
    /// or else `des`.
    Vec2 Heading() const { return destination ? Goal() : Vec2(des); }

private:
    Routine KnockbackRun(Vec3 direction);

    bool isListening_ = false;
    float row_ = 0;
};

/// Ends a unit's life: pays for an enemy, takes it off the registry, plays the death and hides it.
class IDie : public Component {
public:
    void Describe(Fields& fields) override { fields("timeDelayDie", timeDelayDie); }

    virtual void Init();
    /// Once a life; later calls do nothing.
    virtual void Die();

    Ref<AnimEnemy> animEnemy;
    Ref<IEnemy> ienemy;
    /// From death to hiding.
    float timeDelayDie = 0.6f;

protected:
    void OnCreate() override;
    /// The death that every kind runs first. False when this life has already ended.
    bool BaseDie();
    /// Hides the unit, with a puff of smoke at the template's smoke point when `smoke` is set.
    void HideUnit(bool smoke);

    ManagerTimer managerTimer;

private:
    bool hasDied_ = false;
};

/// One unit. Its tree reaches it through the bridge; other code hits it through `Damage` and `OnDamage`.
class IEnemy : public DrivenUnit {
public:
    void Describe(Fields& fields) override;

    virtual void Init(const StatUnit& stat, int faction, int level);
    /// One hit; `attacker` may be none.
    virtual void Damage(float damage, Ref<IEnemy> attacker);
    virtual void UpdateHp() {}
    /// A hit by one of the player's weapons or items.
    void OnDamage(const StatWeapon& statWeapon);

    void Stun(float seconds);
    void Freeze(float seconds);
    void Slow(float fraction, float seconds);
    void Posion(float tickDamage, float seconds);
    void Heal(float amount, float seconds);
    void BuffHp(float fraction);
    void BuffStrong(float fraction);
    void UpdateHpBuff();
    void StopAttack();
    void Resume();
    void Victory();
    void AnimDie();
    void ChangeSpeedGame();
    /// Where floating numbers appear.
    Vec3 posSpawnTextHit() const;

    /// Set by `Init`; before it the unit is inert.
    bool IsInitialised() const { return isInitialised_; }
    /// Before `Init`, after death or in victory: nothing may act on the unit's behalf.
    bool IsOutOfPlay() const { return !isInitialised_ || isLifeOver_ || isVictory; }
    /// Marks the life over: no more arming, no more walking.
    void EndLife();
    /// A copy that waited for its `Init` while the field was cleared must not join a later wave.
    bool WasClearedWhileWaiting() const { return wasClearedWaiting_; }
    /// Stunned or frozen: neither walks nor attacks.
    bool IsHeld() const { return isStun || isFreeeze; }

    // What the tree's bridge asks for.
    void OrderWalk() override;
    void OrderAttack() override;
    void OrderIdle() override;

    TypeEnemy type = TypeEnemy::normal;
    int Level = 1;
    int coinReward = 1;
    float hp = 0;
    float hpMax = 0;
    Ref<IMove> move;
    Ref<IDie> die;
    Ref<IAttack> attack;
    Ref<HealthHp> hpBar;
    bool isDie = true;
    StateMoveEnemy stateMoveEnemy = StateMoveEnemy::idle;
    Ref<AnimEnemy> animCotroller;
    Ref<Collider> collider2D;
    ManagerTimer managerTime;
    bool isFreeeze = false;
    bool isPoison = false;
    bool isSlow = false;
    bool isStun = false;
    bool canDamage = true;
    StatWeapon statWeapon;
    StatUnit stat;
    int faction = Faction::kEnemy;
    Ref<EnemyAI> _enemyAI;
    bool isBuffStrong = false;
    Ref<Node> poisonVfx, iceVfx, stunVfx;
    /// A victorious unit stands still until its death part runs.
    bool isVictory = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    /// The hit points of a fresh life: level growth and debuff for enemies, bonuses for allies.
    float BaseHp() const;

private:
    void ShowFloatingText(bool heal, const std::string& text) const;
    void CheckSpecialAttack();
    void CheckLifeSteal();
    void SetAnimatorSpeed(float speed);

    void ClearStatus();

    bool isInitialised_ = false;
    bool hasReserved_ = false;
    bool isLifeOver_ = false;
    bool wasClearedWaiting_ = false;
    bool isListening_ = false;
    /// The figure's own dust and sparks, which keep the game's speed as its animators do.
    std::vector<Ref<ParticleEmitter>> emitters_;
    float poisonTime_ = 0;
    float healTime_ = 0;
};

}  // namespace cog
