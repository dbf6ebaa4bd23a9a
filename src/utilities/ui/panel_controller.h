/// One screen or popup. A screen opens a popup with `PushPanelToTop` and then calls the popup's own
/// initialiser; a popup closes with `Back`. Popups are authored as inactive templates.
#pragma once

#include "utilities/ui/panel_stack.h"

namespace cog {

class Button;
class Canvas;
class CanvasGroup;

class PanelController : public PanelStack {
public:
    void Describe(Fields& fields) override;

    /// Runs once on each copy made from a template, before it is first shown.
    virtual void Init() {}
    /// These show or hide the node inside the call, and call back on a later frame.
    /// Showing an active panel, or hiding an inactive one, does nothing.
    virtual void Show(Callback<> pOnDidShow = {});
    virtual void Hide(Callback<> OnDidHide = {});
    /// Closes the front-most panel of the holder, which need not be this one. An override calls its base
    /// first.
    virtual void Back();
    virtual void BtnBack_Pressed() { Back(); }

    /// False while this panel, or one that it has opened, is locked.
    bool CanPop() const;
    void Lock(bool pLock) { mIsLock = pLock; }
    void LockWhileTransiting(bool value);
    bool IsShowing() const { return mIsShowing; }
    bool IsTransiting() const { return mIsTransiting; }
    bool IsLock() const { return mIsLock; }

    /// These add the component when the node has none, and keep it.
    Ref<cog::CanvasGroup> CanvasGroup();
    Ref<cog::Canvas> Canvas();

    /// Every opening makes a fresh copy, which is destroyed after it has hidden.
    bool useOnce = false;
    /// Runs the show and hide effects, during which the panel takes no touches.
    bool enableFXTransition = false;
    Ref<Button> btnBack;
    Ref<Button> bgBack;
    Callback<> onWillShow, onWillHide, onDidShow, onDidHide;

protected:
    void OnCreate() override;
    void OnDisable() override;

    virtual void BeforeShowing();
    virtual Routine IE_ShowFX() { co_return; }
    virtual void AfterShowing() { LockWhileTransiting(false); }
    virtual void BeforeHiding() { LockWhileTransiting(true); }
    virtual Routine IE_HideFX() { co_return; }
    virtual void AfterHiding();

private:
    Routine RunShow(Callback<> done);
    Routine RunHide(Callback<> done);
    Routine HideChildren();

    bool mIsShowing = false;
    bool mIsTransiting = false;
    bool mIsLock = false;
    Ref<cog::CanvasGroup> mCanvasGroup;
    Ref<cog::Canvas> mCanvas;
    RoutineHandle waitHide;
};

/// Puts a panel at the end of a slide or a fade, at once.
class TransitionFX {
public:
    TransitionFX(PanelController& moved, Vec2 defaultAnchoredPosition)
        : panel(&moved), mDefaultAnchoredPosition(defaultAnchoredPosition) {}

    void TransitLeftToMid(float time);
    void TransitMidToRight(float time);
    void Fade(float from, float to, float time);

private:
    Ref<PanelController> panel;
    Vec2 mDefaultAnchoredPosition;
};

}  // namespace cog
