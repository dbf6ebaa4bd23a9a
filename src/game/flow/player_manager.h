/// Puts the hero on the motor at the start of a battle, and keeps its experience, its level and the revives
/// left in the battle.
#pragma once

#include "core/manager_timer.h"
#include "engine/scene/component.h"

namespace cog {

namespace Varn {
class Player;
}

class PlayerManager final : public Component {
public:
    static constexpr float kFirstLevelExp = 30;
    static constexpr float kExpGrowth = 15;
    /// Where the hero stands, from the motor's centre.
    static constexpr Vec3 kOffsetOnMotor{0.054f, -0.161f, 0};
    /// The bag mode stops paying experience at this level.
    static constexpr int kBagLevelCap = 45;

    static inline Ref<PlayerManager> instance;
    /// The running battle's hero; the last battle's until the next `Init`.
    static inline Ref<Varn::Player> player;
    static inline float exp = 0;
    static inline int level = 1;
    static inline float expTotal = kFirstLevelExp;
    static inline int riviveNumber = 1;

    void Describe(Fields& fields) override;

    /// Makes the hero, places it and readies it.
    void Init();
    void ResetExp();
    /// Levels up as often as the gain pays for, and offers the buffs a second later.
    static void AddExp(float gain);

private:
    void OnCreate() override { instance = this; }
    void Offer(int levelsGained);

    Ref<Node> _playerTemplate;
    ManagerTimer managerTimer;
};

}  // namespace cog
