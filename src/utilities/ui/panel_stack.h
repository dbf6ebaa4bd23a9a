/// A holder of panels: those that it has opened lie on its stack, the top one in front.
#pragma once

#include <unordered_map>

#include "engine/scene/component.h"

namespace cog {

class PanelController;

/// A request that cannot apply (an empty stack, a locked top, a panel that is not here) does nothing.
class PanelStack : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<PanelController> TopPanel() const;
    int StackCount() const { return static_cast<int>(panelStack.size()); }
    /// This panel's place in its holder's stack: `Index` counts from 0 at the top, `PanelOrder` from 1 at the
    /// bottom.
    int Index() const;
    int PanelOrder() const;
    PanelStack& GetRootPanel();
    /// The deepest front-most panel; this one when it has opened none.
    PanelStack& GetHighestPanel();

    /// Opens a popup over the others. When `pPanel` holds a template, the first call replaces it by a
    /// copy made under this node. The popup is active and showing when this returns.
    template <class T>
    Ref<T> PushPanelToTop(Ref<T>& pPanel) {
        const Ref<T> panel = CreatePanel(pPanel);
        PushPanelToTop(panel.Get());
        return panel;
    }

    template <class T>
    Ref<T> PushPanel(Ref<T>& pPanel, bool keepCurrentInStack, bool onlyInactivePanel = true,
                     bool sameTimePopAndPush = true) {
        const Ref<T> panel = CreatePanel(pPanel);
        PushPanel(panel.Get(), keepCurrentInStack, onlyInactivePanel, sameTimePopAndPush);
        return panel;
    }

    /// The usable panel for a field. A use-once template is copied each time, and stays in the field.
    template <class T>
    Ref<T> CreatePanel(Ref<T>& pPanel) {
        const Ref<T> panel = static_cast<T*>(MakePanel(*pPanel).Get());
        if (!pPanel->useOnce) pPanel = panel;
        return panel;
    }

    /// For a use-once template, its latest copy.
    template <class T>
    Ref<T> GetCachedPanel(const Ref<T>& pOriginal) const {
        if (!pOriginal->useOnce) return pOriginal;
        const auto cached = mCachedOnceUsePanels.find(pOriginal->InstanceId());
        return cached == mCachedOnceUsePanels.end() ? nullptr : cached->second.template As<T>();
    }

    virtual void PushPanelToTop(PanelController* panel);
    /// Hides the old top, before or while the new one shows, and drops it from the stack unless it is to be
    /// kept.
    virtual void PushPanel(PanelController* panel, bool keepCurrentInStack, bool onlyInactivePanel = true,
                           bool sameTimePopAndPush = true);
    virtual void PopPanel(bool actionSameTime = true);
    /// Pops the deepest front-most panel under this stack.
    virtual void PopChildrenThenParent();
    virtual void PopAllPanels();
    virtual void PopTillOneLeft();
    /// `PopTillNoPanel` pops the panel too; `PopTillPanel` leaves it on top.
    virtual void PopTillNoPanel(PanelController* panel);
    virtual void PopTillPanel(PanelController* panel);
    virtual void PopAllThenPush(PanelController* panel);
    /// Waits until the panel has stopped showing, then pushes it.
    Routine ShowPanelPushTop(Ref<PanelController> panel);

    /// Passed up through the holders; an override calls its base first.
    virtual void OnAnyChildShow(PanelController* pPanel);
    virtual void OnAnyChildHide(PanelController* pPanel);

    void Log(std::string_view pMessage) const;
    void LogError(std::string_view pMessage) const;

protected:
    void OnCreate() override;
    Ref<PanelController> TakeTop();

    /// The last entry is the top. A panel may be on it twice.
    std::vector<Ref<PanelController>> panelStack;
    Ref<PanelStack> mParentPanel;

private:
    Ref<PanelController> MakePanel(PanelController& original);
    void PushAndShow(PanelController& panel);
    void ShowTopIfHidden();
    /// Pops the top `count` entries but those that are locked, then reports the last one looked at.
    void PopMany(int count, bool showNewTop);
    /// How many entries lie above the panel; the whole count when it is not here.
    int DepthOf(const PanelStack* panel) const;

    std::unordered_map<int, Ref<PanelController>> mCachedOnceUsePanels;
};

}  // namespace cog
