/// The hit-point bar in the world: a fast fill and a slower trailing one, shown on change and hidden again
/// after a while.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class HealthHp final : public Component {
public:
    static constexpr float kShowSeconds = 2;

    void Describe(Fields& fields) override;

    void Init(int isPlayer = 0);
    void UpdateHealth(float health, float maxHealth);

    Ref<Node> foregroundTransform, foregroundTransform2;
    float currentHealthPercentage = 1, currentHealthPercentage2 = 1, targetHealthPercentage = 1;
    float smoothSpeed = 10;
    float scaleX = 1;
    Ref<Node> left, right, Main;
    bool isShow = false;
    float timeCurrent = 0;
    bool isAlwayShow = false;

private:
    void OnCreate() override;
    void Update() override;
    void SetFill(const Ref<Node>& fill, float fraction) const;
};

}  // namespace cog
