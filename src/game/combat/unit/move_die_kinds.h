/// The ordinary walks and deaths, and the two deaths that leave something behind: a split and a second life.
#pragma once

#include "game/combat/unit/i_enemy.h"

namespace cog {

class AttackBossStraw;

class MoveNormal final : public IMove {
public:
    void Describe(Fields& fields) override;

    float Distance = 0;
    float distanceTarget = 0;
};

class MoveEnemy13 final : public IMove {
public:
    void Describe(Fields& fields) override;
    /// A target point at the unit's x and `randomY`.
    void GetDes();

    float Distance = 0;
    float distanceTarget = 0;
};

class DieNormal final : public IDie {
public:
    void Die() override;
};

/// Clears the straw boss's shots before dying.
class DieEnemy15 final : public IDie {
public:
    void Die() override;

    Ref<AttackBossStraw> _attack;

private:
    void OnCreate() override;
};

/// Splits into minis, worth the rest of the unit's `count`.
class DieSplit final : public IDie {
public:
    static constexpr float kMiniHpShare = 0.25f;
    static constexpr float kJumpSpread = 0.5f;
    static constexpr float kJumpSeconds = 0.5f;

    void Describe(Fields& fields) override;
    void Die() override;

    Ref<Node> enemySplitTemplate;
    float timeDelaySplit = 0.3f;
    int numberSplit = 2;
    StatUnit statUnitMini;

private:
    int deaths_ = 0;
};

/// Comes back once as another unit.
class Dierevive final : public IDie {
public:
    void Describe(Fields& fields) override;
    void Die() override;

    Ref<Node> enemyRevive;
    float timeDelayRevive = 1;

private:
    int deaths_ = 0;
};

}  // namespace cog
