/// A hero weapon: it keeps a target, counts its period on battle time and fires by its row's attack kind.
#pragma once

#include "core/manager_timer.h"
#include "game/combat/arms/target_finding.h"
#include "game/data/tables/combat_rows.h"

namespace cog {

class UIItemSelecting;
class Item;

namespace Varn {
class Player;
}

class IWeapon : public Component {
public:
    /// A single shot or a burst leaves the muzzle this long after the weapon decides to fire.
    static constexpr float kFireDelay = 0.3f;
    /// Between the two shots of a burst.
    static constexpr float kBurstGap = 0.1f;
    /// More than can wait at once: a weapon shoots at most once a frame, and a frame is at least 1/30 s.
    static constexpr int kPendingShots = 16;
    /// The three shots of a spread aim this far above and below the target.
    static constexpr float kSpreadOffset = 0.5f;

    void Describe(Fields& fields) override;

    void Init(Ref<Varn::Player> player, const StatWeapon& row, float coolDownStart,
              Ref<UIItemSelecting> icon = nullptr);
    void StopShoot();
    /// The attack-speed buff restarts the period, so the next shot waits a whole one.
    void ResetCD() { timeCurrent = 0; }
    void Laser() {}
    /// The node of the weapon's target under `rule`.
    Ref<Node> FindTypeTarget(TypeFindTarget rule) const;

    bool IsShooting() const { return isShoot; }
    const StatWeapon& Row() const { return statWeapon; }
    Ref<Node> Target() const { return target; }

    TypeFindTarget typeFindTarget = TypeFindTarget::random;
    /// Hidden when the weapon stops; may be none.
    Ref<Node> Mask;

protected:
    virtual void Shoot();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Update() override;
    void RefreshTarget();
    /// A bullet of `id` from the muzzle toward `aim`; none when there is no aim.
    void FireBullet(Ref<Node> aim);
    void FireChain();

    Ref<Varn::Player> _player;
    int id = 0;
    int level = 0;
    bool isShoot = false;
    float timeCurrent = 0;
    Ref<Node> target;
    ManagerTimer managerTimer;
    StatWeapon statWeapon;
    float coolDownStart = 0;
    Ref<UIItemSelecting> _uiItemSelecting;
    int indexShoot = 0;
};

}  // namespace cog
