/// Hit-point bars: the one in the world over units and the base (a fast fill and a slower trailing one, shown
/// on change and hidden again after a while), and a screen pair of hit points and shield.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class Image;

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

/// A screen bar pair of hit points and shield, each with a trailing white fill, that eases toward its
/// targets.
class HPPlayer final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void UpdateHp(float health, float maxHealth, float shieldValue, float maxShieldValue);

    Ref<Image> hp, hpWhite, shield, shieldWhite;
    float valHp = 1, valHpWhite = 1, valHpTarget = 1;
    float valShield = 0, valShieldWhite = 0, valShieldTarget = 0;
    float maxShield = 0;

private:
    void Update() override;
};

}  // namespace cog
