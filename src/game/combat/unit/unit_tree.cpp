// The conditions of the one tree that drives every unit: stand aside while out of play, held or in a skill;
// strike when ready; wait with a target; otherwise walk.
#include "game/combat/unit/i_enemy.h"

namespace cog {

namespace {
class UnitCondition : public ConditionTask {
protected:
    IEnemy& Unit() {
        if (!unit_) unit_ = agent().GetComponent<IEnemy>();
        return *unit_;
    }

private:
    Ref<IEnemy> unit_;
};

class UnitIsBusy final : public UnitCondition {
    bool Check() override {
        IEnemy& unit = Unit();
        return unit.IsOutOfPlay() || unit.IsHeld() || unit.attack->IsUsingSkill();
    }
};

class UnitCanStrike final : public UnitCondition {
    bool Check() override {
        const IAttack& attack = *Unit().attack;
        return attack.IsAttacking() || (attack.HasNearEnemy() && attack.canAttack);
    }
};

class UnitHasTarget final : public UnitCondition {
    bool Check() override { return Unit().attack->HasNearEnemy(); }
};
}  // namespace

COG_TASK(UnitIsBusy);
COG_TASK(UnitCanStrike);
COG_TASK(UnitHasTarget);

}  // namespace cog
