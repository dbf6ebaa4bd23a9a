/// The player's base: 20 hit points for a battle, one lost for every enemy that reaches it.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class Animator;
class HealthHp;
class WorldText;

class AllyHome final : public Component {
public:
    static constexpr int kHitPoints = 20;

    void Describe(Fields& fields) override;

    /// A full base of `hp` hit points; the battle gives it `kHitPoints`.
    void Init(int hp);
    void OnHit();
    void SpawnUnit();
    void OnTut();
    void OutTut();

    Ref<HealthHp> uiHp;
    Ref<WorldText> txtHp;
    int hpCurrent = kHitPoints;
    int hpMax = kHitPoints;
    Ref<Animator> _animator;
    /// Shown while the tutorial points at the base.
    Ref<Node> highlight;

private:
    void ShowText(int current, int maximum);
};

}  // namespace cog
