/// The two animators of a unit: body states on the model, "hurt" and "victory" on the root; facing,
/// the flash of a hit and the cyan tint of a slow.
#pragma once

#include "core/manager_timer.h"
#include "engine/scene/component.h"

namespace cog {

class Animator;
class Drawable;
class IEnemy;

class AnimEnemy final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Skips a repeat of the state asked last.
    void PlayerAnimCross(std::string_view state, float fade, int layer = 0);
    void PlayerAnimMainCross(std::string_view state, float fade);
    void RotateModel(bool mirrored);
    void ChangeColorHit();
    void ChangeColorFreeze(float seconds);
    void SetSkin(std::string_view) {}
    void ChangeSkinReturn() {}
    /// The animation speed of the body, as a factor on engine time.
    void SetSpeed(float speed);

    ManagerTimer managerTimer;
    Color m_colorDamage{1, 0.35f, 0.35f, 1};
    Color m_colorBlackOnDamage{1, 1, 1, 1};
    Color m_colorBlackOnFrezze{0, 1, 1, 1};
    Color m_colorBack{1, 0.75f, 0.75f, 1};
    /// The drawing that is tinted.
    Ref<Drawable> m_spriterender;
    bool isFreeze = false;
    Ref<Animator> _animatorMain;
    Ref<IEnemy> ienEnemy;
    Ref<Node> model;
    Vec3 scaleLeft{-1, 1, 1};
    Ref<Animator> animator;
    std::string animCurrent, animMainCurrent;

private:
    void OnCreate() override;
    Routine FlashRun();
    void Tint(Color color);

    bool isFlashing_ = false;
};

}  // namespace cog
