/// The attacks of item gears: each time an item gear completes its cycle, its item looks for a unit near the
/// gear and, when it finds one, fires from the gear.
#pragma once

#include "core/manager_timer.h"
#include "engine/physics/physics.h"
#include "game/data/tables/combat_rows.h"

namespace cog {

class IEnemy;
struct InputEventSpawnItem;

class GearSpawnItemManager final : public Component {
public:
    /// The three shots of a spread aim this far above and below the target.
    static constexpr float kSpreadOffset = 1;
    static constexpr float kBurstGap = 0.1f;
    /// Bursts that may still be firing at once, with room to spare.
    static constexpr int kPendingBursts = 64;

    void Describe(Fields& fields) override;

    /// The handler of SPAWN_ITEM.
    void SpawnItem(const InputEventSpawnItem& data);
    /// The unit that an item of `type` would serve within `range` of `pos`, or none.
    Ref<IEnemy> CheckRangeItem(int id, Vec3 pos, int type, float range);
    void Shoot(const Ref<IEnemy>& target, const StatWeapon& row, Vec3 pos);

    /// The physics layers searched for units.
    std::vector<std::string> enemyLayer{"Unit"};

private:
    void OnCreate() override;
    void Fire(const StatWeapon& row, Vec3 from, Ref<Node> aim);

    ManagerTimer _managerTimer;
    Vec3 posSpawnItem;
    LayerMask layers_ = kAllLayers;
    Physics::Hits hits_;
    int burstCount_ = 0;
};

}  // namespace cog
