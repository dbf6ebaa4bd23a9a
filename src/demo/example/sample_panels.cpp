/*
 * Opens and closes the sample's panels as a stack under one root. The HUD's buttons look up the
 * root and call one of its Show methods, which pushes the panel; the first panel pushes two
 * further ones onto itself. When a child shows or hides, the root moves its shared back button to
 * suit the panel now in front. Back presses, from that button or the keyboard, go to the top
 * panel.
 */
#include "demo/example/sample_panels.h"

#include <algorithm>

#include "demo/example/demo_data_panel.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(Panel1);
COG_COMPONENT(Panel1A);
COG_COMPONENT(Panel1B);
COG_COMPONENT(Panel2);
COG_COMPONENT(Panel3);
COG_COMPONENT(Panel4);
COG_COMPONENT(Panel5);
COG_COMPONENT(MainPanel);
COG_COMPONENT(ControlsHUD);

namespace {

constexpr std::string_view kBackKey = "escape";

void Bind(SimpleButton* button, Owner owner, std::function<void()> action) {
    // A button the scene leaves unset is skipped, so callers need no check of their own. The owner
    // is handed on with the action.
    if (button) button->onClick.Add(owner, std::move(action));
}

/// Each button asks the scene's root when pressed, so a root that was replaced is never called.
template <void (MainPanel::*Show)()>
void OpenFromRoot() {
    if (const Ref<MainPanel> root = MainPanel::instance()) (root.Get()->*Show)();
}

}  // namespace

void SamplePanel::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("mAnimator", mAnimator);
}

// The trigger only starts the animation; the routine then waits a fixed time and does not ask the
// animator whether it has finished. Without an animator the wait still takes place.
Routine SamplePanel::IE_ShowFX() {
    if (mAnimator) mAnimator->SetTrigger("Open");
    co_await Seconds{kTransitionSeconds};
}

Routine SamplePanel::IE_HideFX() {
    if (mAnimator) mAnimator->SetTrigger("Close");
    co_await Seconds{kTransitionSeconds};
}

void Panel1::Describe(Fields& fields) {
    SamplePanel::Describe(fields);
    fields("mBtnPanel1A", mBtnPanel1A)("mBtnPanel1B", mBtnPanel1B)("mPanel1A", mPanel1A)("mPanel1B",
                                                                                         mPanel1B);
}

void Panel1::OnStart() {
    // These panels are pushed onto this one, not onto the root, so they become its children in the
    // stack.
    Bind(mBtnPanel1A, this, [this] { ShowPanel1A(); });
    Bind(mBtnPanel1B, this, [this] { ShowPanel1B(); });
}

void Panel1::ShowPanel1A() {
    if (mPanel1A) PushPanel(mPanel1A, true, true, true);
}

void Panel1::ShowPanel1B() {
    if (mPanel1B) PushPanel(mPanel1B, true, true, true);
}

void MainPanel::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("mBtnGlobalBack", mBtnGlobalBack)("mPanel1", mPanel1)("mPanel2", mPanel2);
    fields("mDemoDataPanel", mDemoDataPanel)("mPanel3", mPanel3)("mPanel4", mPanel4)("mPanel5", mPanel5);
}

Ref<MainPanel> MainPanel::instance() {
    // Looks again whenever the kept reference is empty, so it also works before the root has been
    // asked for or after it has gone.
    if (!mInstance) mInstance = Scenes::FindFirst<MainPanel>();
    return mInstance;
}

void MainPanel::Init() {
    for (const Ref<PanelController>& panel : node().GetComponentsInChildren<PanelController>()) {
        // The search returns the root's own controller too; without this test the root would
        // switch itself off and call its own Init again without end.
        if (panel == this) continue;
        panel->node().SetActive(false);
        panel->Init();
    }
}

void MainPanel::OnStart() {
    if (mBtnGlobalBack) mBtnGlobalBack->onClick.Add(this, [this] { BackTopPanel(); });
}

void MainPanel::Update() {
    if (Input::KeyHeld(kBackKey)) BackTopPanel();
}

void MainPanel::BackTopPanel() {
    // The panel itself carries out the step back. With no panel open, nothing happens.
    if (const Ref<PanelController> top = TopPanel()) top->Back();
}

void MainPanel::ShowPanel1() {
    if (mPanel1) PushPanel(mPanel1, false, true, true);
}

void MainPanel::ShowPanel2() {
    if (mPanel2) PushPanel(mPanel2, true, true, true);
}

void MainPanel::ShowPanel3() {
    if (mPanel3) PushPanelToTop(mPanel3);
}

void MainPanel::ShowPanel4() {
    if (mPanel4) PushPanel(mPanel4, false, true, true);
}

void MainPanel::ShowPanel5() {
    if (mPanel5) PushPanelToTop(mPanel5);
}

void MainPanel::ShowDemoDataPanel() {
    if (mDemoDataPanel) PushPanelToTop(mDemoDataPanel);
}

void MainPanel::OnAnyChildShow(PanelController* pPanel) {
    // The base handles the change first, so that PlaceGlobalBack then asks for the top panel as it
    // is afterwards. The hide handler keeps the same order.
    PanelController::OnAnyChildShow(pPanel);
    PlaceGlobalBack();
}

void MainPanel::OnAnyChildHide(PanelController* pPanel) {
    PanelController::OnAnyChildHide(pPanel);
    PlaceGlobalBack();
}

// The button is active only while a panel is open. With the front panel at index 4 and the button
// at 2, the button moves to 3: over the panels behind, yet under the front one.
void MainPanel::PlaceGlobalBack() {
    if (!mBtnGlobalBack) return;
    Node& back = mBtnGlobalBack->node();
    const Ref<PanelController> top = TopPanel();
    back.SetActive(top != nullptr);
    // The front panel at the very first place leaves the button in that place, just below it.
    if (top) back.SetSiblingIndex(std::max(0, top->node().SiblingIndex() - 1));
}

void ControlsHUD::Describe(Fields& fields) {
    fields("mBtnPanel1", mBtnPanel1)("mBtnPanel2", mBtnPanel2)("mBtnPanel3", mBtnPanel3);
    fields("mBtnPanel4", mBtnPanel4)("mBtnPanel5", mBtnPanel5)("mBtnDataDemo", mBtnDataDemo);
}

void ControlsHUD::OnStart() {
    // The method is a template argument, so each button gets a plain function that holds no
    // pointer to a root.
    Bind(mBtnPanel1, this, OpenFromRoot<&MainPanel::ShowPanel1>);
    Bind(mBtnPanel2, this, OpenFromRoot<&MainPanel::ShowPanel2>);
    Bind(mBtnPanel3, this, OpenFromRoot<&MainPanel::ShowPanel3>);
    Bind(mBtnPanel4, this, OpenFromRoot<&MainPanel::ShowPanel4>);
    Bind(mBtnPanel5, this, OpenFromRoot<&MainPanel::ShowPanel5>);
    Bind(mBtnDataDemo, this, OpenFromRoot<&MainPanel::ShowDemoDataPanel>);
}

}  // namespace cog
