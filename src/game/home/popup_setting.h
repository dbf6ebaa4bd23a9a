/// The home settings: the sound, music and vibration switches, and the terms and privacy pages.
#pragma once

#include <vector>

#include "utilities/ui/panel_controller.h"

namespace cog {

class JustButton;
class SettingPiece;

class PopUpSetting final : public PanelController {
public:
    void Describe(Fields& fields) override;

    /// Shows every switch's stored state, once, when the popup is made.
    void Init() override;
    void ShowTerm();
    void ShowPolicy();

    Ref<JustButton> btnTerm;
    Ref<JustButton> btnPolicy;
    std::vector<Ref<SettingPiece>> listSetting;

private:
    void OnCreate() override;
};

}  // namespace cog
