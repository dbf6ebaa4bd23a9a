/// The data panel: four ordinary controls that show and set the values of the sample's second main group,
/// with a frame-rate readout and a bar that keeps moving.
#pragma once

#include "utilities/common/scene_loader.h"
#include "utilities/ui/panel_controller.h"

namespace cog {

class CustomToggleSlider;
class CustomToggleTab;
class JustButton;
class ProgressBar;
class SimpleButton;
class Text;
class TextInput;

class DemoDataPanel final : public PanelController {
public:
    static constexpr float kBarMaximum = 20;
    /// The bar's value runs up to this and starts again, so it stays full for a while.
    static constexpr float kBarPeriod = 30;

    void Describe(Fields& fields) override;

    /// Shows the stored values; a tab index outside 1 to 4 leaves the tabs as they are.
    void LoadData();
    /// Sets the values only: they are written at the next pause or quit.
    void SaveData();

    Ref<Text> mTxtFPS;
    Ref<CustomToggleSlider> mTogSlider;
    Ref<CustomToggleTab> mTab1;
    Ref<CustomToggleTab> mTab2;
    Ref<CustomToggleTab> mTab3;
    Ref<CustomToggleTab> mTab4;
    Ref<JustButton> mBtnSave;
    Ref<SimpleButton> mBtnLoad;
    Ref<ProgressBar> mProgressBar;
    Ref<TextInput> mInputFiled;
    FPSCounter mFPSCounter;
    float mTime = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
};

}  // namespace cog
