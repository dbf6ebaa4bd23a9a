/// The bosses' parts: attacks with a periodic skill (a dash, a summons, a heal and slam, a volley), the two
/// older bosses' walks and their staged death.
#pragma once

#include "engine/tween/tween.h"
#include "game/combat/unit/i_enemy.h"

namespace cog {

class Animator;

/// Counts ordinary attacks and answers whether this one is the skill.
class SkillRhythm {
public:
    bool NextIsSkill(int attacksBetween) { return ++attack_Count > attacksBetween; }
    void Reset() { attack_Count = 0; }

    int attack_Count = 0;
};

class AttackBossWolf final : public IAttack {
public:
    static constexpr float kHitRadius = 1.5f;
    static constexpr std::size_t kMostHit = 5;
    static constexpr float kDashRadius = 5;
    static constexpr std::size_t kMostDashed = 3;
    static constexpr float kDashSeconds = 1;
    static constexpr float kDazeSeconds = 1;

    void Describe(Fields& fields) override;
    void Init(float damage, float fireRate) override;
    void Attack() override;
    bool IsUsingSkill() const override { return isUsingSkill; }

    Vec2 posInit;
    Ref<Node> stunVfx;
    Tween tween;
    Ref<Node> posSpawnVfxHit;
    SkillRhythm rhythm;
    bool isUsingSkill = false;

private:
    void Dash();
    void DashHit();
    void DashEnd();
    void EndSkill();
};

class AttackBossSheep final : public IAttack {
public:
    static constexpr int kSummoned = 4;
    static constexpr float kSummonSeconds = 4;
    static constexpr float kArmMiniSeconds = 3.3f;

    void Describe(Fields& fields) override;
    void Init(float damage, float fireRate) override;
    void Attack() override;
    bool IsUsingSkill() const override { return isUsingSkill; }

    Ref<Node> EnemyMini;
    std::vector<Ref<Node>> listPosSpawnEnemyMini;
    SkillRhythm rhythm;
    bool isUsingSkill = false;
    int idBullet = 0;
    Ref<Node> spawnBullet;
    StatUnit statMini;

private:
    void Summon();
    void EndSummon();

    /// Summons outlive the sheep's life and a reuse of it: the wave's kill target counts on them.
    ManagerTimer summonTimer_;
    int summons_ = 0;
};

class AttackBossNguoiDa final : public IAttack {
public:
    static constexpr float kSlamRadius = 1.5f;
    static constexpr int kSlamBlast = 10;

    void Describe(Fields& fields) override;
    void Init(float damage, float fireRate) override;
    void Attack() override;
    bool IsUsingSkill() const override { return isUsingSkill; }

    bool isUsingSkill = false;
    int numberAttack = 0;
    Ref<Node> posSpawnVfxHit;
    bool isHeal = false;

private:
    void HealSelf();
    void Slam();
};

class AttackBossStraw final : public IAttack {
public:
    void Describe(Fields& fields) override;
    void Attack() override;
    void ClearListBullet();

    Ref<Node> spawnBullet;
    std::vector<Ref<Node>> listBullet;
    int idBullet = 0;
};

/// Stomps and shakes the camera; it hurts nobody.
class Boss1Attack final : public IAttack {
public:
    void Attack() override;
};

/// Winds up a shot at the hero that never leaves.
class Boss2Attack final : public IAttack {
public:
    void Init(float damage, float fireRate) override;
    void Attack() override;

    Vec3 target;
};

/// Walks straight at `des`, shaking the camera with every step.
class MoveBoss1 final : public IMove {
public:
    void Describe(Fields& fields) override;
    void Stop() override;

    float timeCurrent = 0;
    float Distance = 1;

protected:
    bool WalksByItself() const override { return true; }

private:
    void Update() override;
    /// A boss that leaves the lane, at the base or after its death, stops the shake it keeps up.
    void OnDisable() override;
};

class Boss2Move final : public IMove {
public:
    void Describe(Fields& fields) override;

    float Distance = 1;

protected:
    bool WalksByItself() const override { return true; }

private:
    void Update() override;
};

/// Turns the boss into a figure that walks off under the camera's zoom.
class Boss1Die : public IDie {
public:
    static constexpr float kSmokeSeconds = 0.5f;
    static constexpr float kZoomOutAfter = 1.5f;
    static constexpr float kWalkAfter = 1;
    static constexpr float kWalkSeconds = 3;

    void Describe(Fields& fields) override;
    void Init() override;
    void Die() override;

    Ref<Animator> animHuman;

protected:
    /// The older boss also stopped the stomping shake.
    virtual bool StopsShake() const { return true; }
};

class Boss2Die final : public Boss1Die {
protected:
    bool StopsShake() const override { return false; }
};

}  // namespace cog
