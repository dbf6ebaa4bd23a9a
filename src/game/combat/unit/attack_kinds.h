/// The ordinary attacks: a melee blow, a shot, a suicide blast and a one-off self-heal.
#pragma once

#include "game/combat/unit/i_enemy.h"

namespace cog {

class AttackNormal final : public IAttack {
public:
    void Describe(Fields& fields) override;
    void Attack() override;

    Ref<Node> posSpawnVfxHit;
};

class AttackShoot final : public IAttack {
public:
    void Describe(Fields& fields) override;
    void Attack() override;

    /// The muzzle.
    Ref<Node> spawnBullet;
    /// The enemy-shot template, from 0.
    int idBullet = 0;
    float posYTarget = 0;

private:
    void ReserveForBlows() override;
};

class AttackBoom final : public IAttack {
public:
    void Describe(Fields& fields) override;
    void Attack() override;

    float RangeBomb = 1;
};

class AttackHeal final : public IAttack {
public:
    static constexpr float kHealBelow = 0.5f;
    static constexpr float kHealSeconds = 3;
    static constexpr float kRiseSeconds = 0.5f;

    void Describe(Fields& fields) override;
    void Init(float damage, float fireRate) override;
    void Attack() override;
    bool IsUsingSkill() const override { return isUsingSkill; }

    bool isUsingSkill = false;
    Ref<Node> posSpawnVfxHit;
    bool isHeal = false;

private:
    void HealSelf();
};

}  // namespace cog
