/*
 * Keeps panels on a stack where every panel can hold a stack of its own, so that open panels form
 * a tree linked by `mParentPanel`. Pushes end in `PushAndShow` and pops start from `TakeTop`,
 * after which `ShowTopIfHidden` may bring back the entry left uncovered. Work that has to follow a
 * hide is handed to `Hide` as a callback. Shows and hides are reported towards the root through
 * `OnAnyChildShow` and `OnAnyChildHide`.
 */
#include "utilities/ui/panel_stack.h"

#include "engine/base/log.h"
#include "utilities/ui/panel_controller.h"

namespace cog {

COG_COMPONENT(PanelStack);

void PanelStack::Describe(Fields& fields) { fields.State("panelStack", panelStack); }

void PanelStack::OnCreate() {
    if (mParentPanel) return;
    mParentPanel = node().GetComponentInParent<PanelController>();
    // A panel that was its own holder would send `GetRootPanel` and the reports into endless
    // recursion.
    if (mParentPanel == this) mParentPanel = nullptr;
}

Ref<PanelController> PanelStack::TopPanel() const {
    return panelStack.empty() ? Ref<PanelController>{} : panelStack.back();
}

Ref<PanelController> PanelStack::TakeTop() {
    const Ref<PanelController> top = TopPanel();
    if (!panelStack.empty()) panelStack.pop_back();
    return top;
}

// Searches from the top down, so the upper entry counts when a panel is here twice. With A, B, C
// pushed in that order, C gives 0, A gives 2 and a stranger gives 3.
int PanelStack::DepthOf(const PanelStack* panel) const {
    return static_cast<int>(std::find(panelStack.rbegin(), panelStack.rend(), panel) - panelStack.rbegin());
}

int PanelStack::Index() const { return mParentPanel ? mParentPanel->DepthOf(this) : 0; }
int PanelStack::PanelOrder() const { return mParentPanel ? mParentPanel->StackCount() - Index() : 1; }
PanelStack& PanelStack::GetRootPanel() { return mParentPanel ? mParentPanel->GetRootPanel() : *this; }
PanelStack& PanelStack::GetHighestPanel() { return TopPanel() ? TopPanel()->GetHighestPanel() : *this; }

Ref<PanelController> PanelStack::MakePanel(PanelController& original) {
    const bool isTemplate = original.node().IsTemplate();
    if (!original.useOnce && !isTemplate) return &original;
    if (!isTemplate) cog::Log::Warning("{}: a use-once panel should be a template", original.node().Path());
    const Ref<PanelController> copy = Instantiate(Ref(&original), &node());
    copy->SetActive(false);
    copy->Init();
    // Keyed by the original, so a later copy replaces the earlier one here even if that is still
    // open.
    if (original.useOnce) mCachedOnceUsePanels[original.InstanceId()] = copy;
    return copy;
}

void PanelStack::PushAndShow(PanelController& panel) {
    // The entry and the holder link are set before `Show`, so code that it runs already finds the
    // panel on top.
    panelStack.emplace_back(&panel);
    panel.mParentPanel = this;
    panel.Show();
    OnAnyChildShow(&panel);
}

void PanelStack::ShowTopIfHidden() {
    const Ref<PanelController> top = TopPanel();
    if (!top || top->IsShowing()) return;
    top->Show();
    OnAnyChildShow(top);
}

void PanelStack::PushPanelToTop(PanelController* panel) {
    if (panel && panel != TopPanel()) PushAndShow(*panel);
}

void PanelStack::PushPanel(PanelController* panel, bool keepCurrentInStack, bool onlyInactivePanel,
                           bool sameTimePopAndPush) {
    const Ref<PanelController> oldTop = TopPanel();
    if (!panel || panel == oldTop) return;
    if (onlyInactivePanel && panel->node().IsActive() && DepthOf(panel) < StackCount()) return;
    // A locked top is neither hidden nor dropped, whatever `keepCurrentInStack` says; the new
    // panel opens over it.
    if (oldTop && !oldTop->CanPop()) return PushPanelToTop(panel);

    panel->mParentPanel = this;
    const auto takeOver = [this, keepCurrentInStack, next = Ref(panel)] {
        if (!keepCurrentInStack) TakeTop();
        PushAndShow(*next);
    };
    if (!oldTop || !oldTop->IsShowing()) return takeOver();
    // The callback holds its own reference to the old top, which `takeOver` may have dropped from
    // the stack by then.
    oldTop->Hide({this, [=, this] {
                      if (!sameTimePopAndPush) takeOver();
                      OnAnyChildHide(oldTop);
                  }});
    if (sameTimePopAndPush) takeOver();
}

void PanelStack::PopPanel(bool actionSameTime) {
    if (TopPanel() && !TopPanel()->CanPop()) return;
    // Taken off before it hides, so that `ShowTopIfHidden` looks at the entry below even when it
    // runs at once.
    const Ref<PanelController> popped = TakeTop();
    if (!popped || !popped->IsShowing()) return ShowTopIfHidden();
    popped->Hide({this, [=, this] {
                      if (!actionSameTime) ShowTopIfHidden();
                      OnAnyChildHide(popped);
                  }});
    if (actionSameTime) ShowTopIfHidden();
}

void PanelStack::PopChildrenThenParent() {
    const Ref<PanelController> top = TopPanel();
    if (top && top->TopPanel()) return top->PopChildrenThenParent();
    PopPanel(true);
}

void PanelStack::PopMany(int count, bool showNewTop) {
    std::vector<Ref<PanelController>> locked;
    Ref<PanelController> last;
    for (int i = 0; i < count; ++i) {
        const Ref<PanelController> panel = TakeTop();
        if (!panel) continue;
        last = panel;
        if (panel->CanPop()) {
            panel->Hide();
        } else {
            locked.push_back(panel);
        }
    }
    // Locked entries were gathered from the top down, so they go back in reverse. With A, B, C
    // stacked, B and C locked and a count of 2, `locked` is C, B and the stack ends as A, B, C
    // again.
    panelStack.insert(panelStack.end(), locked.rbegin(), locked.rend());
    if (showNewTop) ShowTopIfHidden();
    if (last) OnAnyChildHide(last);
}

void PanelStack::PopAllPanels() { PopMany(StackCount(), false); }
// An empty stack gives a count of -1, for which the loop does not run.
void PanelStack::PopTillOneLeft() { PopMany(StackCount() - 1, true); }

void PanelStack::PopTillNoPanel(PanelController* panel) {
    // With A, B, C stacked and B given, the depth is 1, so C and B go. Without the test, a panel
    // that is not here would clear the stack.
    if (DepthOf(panel) < StackCount()) PopMany(DepthOf(panel) + 1, true);
}

void PanelStack::PopTillPanel(PanelController* panel) {
    if (DepthOf(panel) < StackCount()) PopMany(DepthOf(panel), true);
}

void PanelStack::PopAllThenPush(PanelController* panel) {
    PopAllPanels();
    // Locked panels may remain after the popping; the new one then opens over them.
    PushPanel(panel, false, true, true);
}

// Taken by value, so the coroutine keeps its own reference across the waits.
Routine PanelStack::ShowPanelPushTop(Ref<PanelController> panel) {
    while (panel->IsShowing()) co_await NextFrame{};
    PushAndShow(*panel);
}

void PanelStack::OnAnyChildShow(PanelController* pPanel) {
    if (mParentPanel) mParentPanel->OnAnyChildShow(pPanel);
}

void PanelStack::OnAnyChildHide(PanelController* pPanel) {
    if (mParentPanel) mParentPanel->OnAnyChildHide(pPanel);
}

void PanelStack::Log(std::string_view pMessage) const {
    cog::Log::Info("<color=yellow><b>[{}]:</b></color>{}", node().Name(), pMessage);
}

void PanelStack::LogError(std::string_view pMessage) const {
    cog::Log::Error("<color=red><b>[{}]:</b></color>{}", node().Name(), pMessage);
}

}  // namespace cog
