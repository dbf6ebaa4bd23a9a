/// The kinds of unit: an ordinary one with a bar above it, and the bosses that show the boss bar.
#pragma once

#include "game/combat/unit/i_enemy.h"

namespace cog {

class EnemyNormal final : public IEnemy {
public:
    void Init(const StatUnit& stat, int faction, int level) override;
    void UpdateHp() override;
};

/// Fills the boss bar while it shows this boss; closes it when the boss leaves the lane.
class Boss1 : public IEnemy {
public:
    void UpdateHp() override;

protected:
    void OnDisable() override;
};

/// A boss that opens the boss bar and the warning banner as it arms.
class BossWolf final : public Boss1 {
public:
    void Init(const StatUnit& stat, int faction, int level) override;
};

}  // namespace cog
