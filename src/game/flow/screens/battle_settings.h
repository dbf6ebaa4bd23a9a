/// The settings within a battle: the three switches and a way home. It pauses the battle while open.
#pragma once

#include "utilities/ui/panel_controller.h"

namespace cog {

class JustButton;
class SettingPiece;

class PopUpSettingGamePlay final : public PanelController {
public:
    void Describe(Fields& fields) override;

    /// Once, when the popup is made.
    void Init() override;
    void ShowInit();
    void Back() override;

    std::vector<Ref<SettingPiece>> listSetting;
    Ref<JustButton> btnExit;
    Ref<JustButton> btnHome;

private:
    void OnStart() override;
    void Home();
};

}  // namespace cog
