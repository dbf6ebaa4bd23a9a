/*
 * Moves values between the sample's stored data group and the panel's controls, and animates a
 * progress bar and a frame-rate text each frame. Enabling the panel or pressing load copies the
 * group into the controls; pressing save copies them back. The bar is both a stored value and an
 * animation, so loading also resets mTime, the clock that drives it.
 */
#include "demo/example/demo_data_panel.h"

#include <array>
#include <cmath>

#include "demo/example/example_game_data.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "utilities/ui/just_button.h"
#include "utilities/ui/toggles.h"

namespace cog {

COG_COMPONENT(DemoDataPanel);

void DemoDataPanel::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("mTxtFPS", mTxtFPS)("mTogSlider", mTogSlider)("mTab1", mTab1)("mTab2", mTab2)("mTab3", mTab3);
    fields("mTab4", mTab4)("mBtnSave", mBtnSave)("mBtnLoad", mBtnLoad)("mProgressBar", mProgressBar);
    fields("mInputFiled", mInputFiled);
    fields.State("mTime", mTime);
}

void DemoDataPanel::OnEnable() {
    PanelController::OnEnable();
    LoadData();
}

void DemoDataPanel::OnStart() {
    if (mProgressBar) mProgressBar->SetMax(kBarMaximum);
    if (mBtnSave) mBtnSave->onClick.Add(this, [this] { SaveData(); });
    if (mBtnLoad) mBtnLoad->onClick.Add(this, [this] { LoadData(); });
}

void DemoDataPanel::Update() {
    mTime += Time::Delta();
    // The remainder makes the bar start over: at mTime 42 it is given 12.
    if (mProgressBar) mProgressBar->SetValue(std::fmod(mTime, kBarPeriod));
    mFPSCounter.Update(Time::Delta());
    // The text is rewritten only when the counter has a new figure, not every frame.
    if (mFPSCounter.updated && mTxtFPS) mTxtFPS->SetText(mFPSCounter.fps);
}

void DemoDataPanel::LoadData() {
    const Ref<ExampleGameData> data = ExampleGameData::Instance();
    if (!data || !data->demoGroup) return;
    const DemoGroup3& values = *data->demoGroup;
    if (mTogSlider) mTogSlider->SetOn(values.toggleIsOn->Value());
    if (mInputFiled) mInputFiled->SetText(values.inputFieldText->Value().value_or(""));
    if (mProgressBar) {
        mProgressBar->SetValue(values.progressBarValue->Value());
        // The animation resumes from the loaded value; without this the next Update would
        // overwrite it with the old clock.
        mTime = mProgressBar->Value();
    }
    const std::array tabs{mTab1, mTab2, mTab3, mTab4};
    // Tabs are numbered from 1 in the data: 3 selects tabs[2], and the initial 0 selects none.
    const int index = values.tabIndex->Value();
    if (index >= 1 && index <= static_cast<int>(tabs.size()) && tabs[index - 1]) tabs[index - 1]->SetOn(true);
}

void DemoDataPanel::SaveData() {
    const Ref<ExampleGameData> data = ExampleGameData::Instance();
    if (!data || !data->demoGroup) return;
    DemoGroup3& values = *data->demoGroup;
    if (mTogSlider) values.toggleIsOn->SetValue(mTogSlider->IsOn());
    if (mInputFiled) values.inputFieldText->SetValue(mInputFiled->GetText());
    if (mProgressBar) values.progressBarValue->SetValue(mProgressBar->Value());
    const std::array tabs{mTab1, mTab2, mTab3, mTab4};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // The first tab that is on wins and ends the search. With none on, the stored index keeps
        // its former value.
        if (tabs[i] && tabs[i]->IsOn()) return values.tabIndex->SetValue(static_cast<int>(i) + 1);
    }
}

}  // namespace cog
