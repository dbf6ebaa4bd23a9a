/// The sheet of the fourteen derived stats.
#pragma once

#include "utilities/ui/panel_controller.h"

namespace cog {

class Image;
class JustButton;
class Text;

/// One row: a stat's icon, name and value.
class UIStatSkillPiece final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// What the row shows for a stat's value: hundredths, but the free rerolls as a count.
    static int Shown(int statId, float value);

    Ref<Text> txtName;
    Ref<Text> txtVal;
    Ref<Image> img;
    /// A `StatId`.
    int id = 0;
    Ref<Node> Main;
    Ref<Node> Lock;
};

/// It does not pause the battle.
class PopUpStatGame final : public PanelController {
public:
    void Describe(Fields& fields) override;

    void ShowInit();

    std::vector<Ref<UIStatSkillPiece>> list;
    Ref<JustButton> btnClose;

private:
    void OnStart() override;
};

}  // namespace cog
