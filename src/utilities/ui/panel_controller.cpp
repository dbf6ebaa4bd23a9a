/*
 * Runs a panel's showing and hiding as routines spread over frames, with overridable steps and
 * callbacks around them. `Show` and `Hide` check whether the node is active and start `RunShow` or
 * `RunHide`; hiding first empties the stack of opened panels. `Back` goes through the parent,
 * which does the popping. `TransitionFX` sets final positions and alpha directly.
 */
#include "utilities/ui/panel_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "utilities/common/component_extension.h"
#include "utilities/common/debug.h"
#include "utilities/common/scheduler/step_routine_host.h"

namespace cog {

COG_COMPONENT(PanelController);

namespace {
constexpr float kUseOnceLingers = 0.1f;
}

void PanelController::Describe(Fields& fields) {
    PanelStack::Describe(fields);
    fields("useOnce", useOnce)("enableFXTransition", enableFXTransition)("btnBack", btnBack)("bgBack",
                                                                                             bgBack);
    fields.State("mIsShowing", mIsShowing);
}

void PanelController::OnCreate() {
    PanelStack::OnCreate();
    for (Button* button : {btnBack, bgBack}) {
        if (button) button->onClick.Add(this, [this] { BtnBack_Pressed(); });
    }
}

void PanelController::OnDisable() {
    // Clears the state also when the node is switched off from outside in mid-transition.
    LockWhileTransiting(false);
    mIsShowing = false;
}

void PanelController::Show(Callback<> pOnDidShow) {
    // Both routines take steps while the node is inactive, so what runs them must not depend on
    // the node being active.
    if (!node().IsActive()) StepRoutineUtil::StartRoutine(this, RunShow(std::move(pOnDidShow)));
}

void PanelController::Hide(Callback<> OnDidHide) {
    Debug::Log("hideee");
    if (node().IsActive()) waitHide = StepRoutineUtil::StartRoutine(this, RunHide(std::move(OnDidHide)));
}

void PanelController::Back() {
    if (mParentPanel) return mParentPanel->PopChildrenThenParent();
    // A panel without a parent passes the request to its top child, and does nothing when it has
    // none.
    if (const Ref<PanelController> top = TopPanel()) top->Back();
}

Routine PanelController::RunShow(Callback<> done) {
    onWillShow();
    BeforeShowing();
    node().SetAsLastSibling();
    SetActive(true);
    if (enableFXTransition) co_await IE_ShowFX();
    // Waits even without an effect, so the callbacks never run inside the call to `Show`.
    co_await NextFrame{};
    AfterShowing();
    done();
    onDidShow();
}

Routine PanelController::RunHide(Callback<> done) {
    onWillHide();
    BeforeHiding();
    co_await HideChildren();
    if (enableFXTransition) co_await IE_HideFX();
    SetActive(false);
    co_await NextFrame{};
    AfterHiding();
    done();
    onDidHide();
}

Routine PanelController::HideChildren() {
    while (StackCount() > 0) {
        const Ref<PanelController> child = TakeTop();
        if (child) child->Hide();
        // Children above the last are hidden one frame apart without waiting for them to finish.
        // Only the last is waited for, until its node is inactive.
        if (StackCount() > 0) {
            co_await NextFrame{};
            continue;
        }
        while (child && child->node().IsActive()) co_await NextFrame{};
    }
}

void PanelController::BeforeShowing() {
    LockWhileTransiting(true);
    mIsShowing = true;
    // A hide may still be waiting for its final frame. Left running, it would clear `mIsShowing`
    // and, with `useOnce`, destroy the panel now being shown.
    StepRoutineUtil::StopRoutine(waitHide);
}

void PanelController::AfterHiding() {
    LockWhileTransiting(false);
    mIsShowing = false;
    // The delay lets `RunHide` still call `done` and `onDidHide` on a living panel.
    if (useOnce) node().Destroy(kUseOnceLingers);
}

bool PanelController::CanPop() const {
    return !mIsLock && std::ranges::none_of(panelStack, [](const Ref<PanelController>& child) {
        return child && child->mIsLock;
    });
}

void PanelController::LockWhileTransiting(bool value) {
    mIsTransiting = value;
    // Panels without effects are not given a `CanvasGroup` just for this.
    if (enableFXTransition) CanvasGroup()->interactable = !value;
}

Ref<CanvasGroup> PanelController::CanvasGroup() {
    if (!mCanvasGroup) mCanvasGroup = node().GetOrAddComponent<cog::CanvasGroup>();
    return mCanvasGroup;
}

Ref<Canvas> PanelController::Canvas() {
    if (!mCanvas) mCanvas = node().GetOrAddComponent<cog::Canvas>();
    return mCanvas;
}

void TransitionFX::TransitLeftToMid(float) {
    TransformExtension::SetX(panel->node(), mDefaultAnchoredPosition.x);
}

void TransitionFX::TransitMidToRight(float) {
    const float rootWidth = panel->GetRootPanel().node().Size().x;
    // With a root 1080 wide and a centred panel 600 wide, x becomes 540 + 300 = 840.
    TransformExtension::SetX(panel->node(), rootWidth / 2 + panel->node().LocalRect().max.x);
}

void TransitionFX::Fade(float, float, float) { panel->CanvasGroup()->alpha = 1; }

}  // namespace cog
