/// The boss's hit points across the top of the battle screen, and the banner that warns of a boss.
#pragma once

#include "utilities/ui/panel_controller.h"

namespace cog {

class Image;

/// It never closes another panel, and the Back of other panels passes over it.
class PopUpUIHpBoss final : public PanelController {
public:
    void Describe(Fields& fields) override;

    /// At 0 the bar closes, when it is open.
    void UpdateHp(float hpCurrent, float hpMax);
    /// Closes only the bar.
    void Back() override;

    Ref<Image> imgHp;
};

/// Removes its node when its time is up: each copy of the boss banner goes by itself.
class RemoveAfter final : public Component {
public:
    void Describe(Fields& fields) override { fields("seconds", seconds); }

    float seconds = 2.5f;

private:
    void OnCreate() override { node().Destroy(seconds); }
};

}  // namespace cog
