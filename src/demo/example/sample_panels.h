/// The sample scene's panels: a root that opens five sample panels (the first nesting two more) and the
/// data panel in each way the panel stack offers, a global back control that lies just below the front
/// panel, and the row of buttons that opens them.
#pragma once

#include "utilities/ui/panel_controller.h"

namespace cog {

class Animator;
class DemoDataPanel;
class JustButton;
class SimpleButton;

/// A panel that plays "Open" and "Close" on its animator as it shows and hides.
class SamplePanel : public PanelController {
public:
    static constexpr float kTransitionSeconds = 0.3f;

    void Describe(Fields& fields) override;

    Ref<Animator> mAnimator;

protected:
    Routine IE_ShowFX() override;
    Routine IE_HideFX() override;
};

class Panel1A final : public SamplePanel {};
class Panel1B final : public SamplePanel {};
class Panel2 final : public SamplePanel {};
class Panel3 final : public SamplePanel {};
class Panel4 final : public SamplePanel {};
class Panel5 final : public SamplePanel {};

/// Opens its two nested panels on its own stack.
class Panel1 final : public SamplePanel {
public:
    void Describe(Fields& fields) override;

    void ShowPanel1A();
    void ShowPanel1B();
    Ref<cog::Panel1A> Panel1A() const { return GetCachedPanel(mPanel1A); }
    Ref<cog::Panel1B> Panel1B() const { return GetCachedPanel(mPanel1B); }

    Ref<SimpleButton> mBtnPanel1A;
    Ref<SimpleButton> mBtnPanel1B;
    Ref<cog::Panel1A> mPanel1A;
    Ref<cog::Panel1B> mPanel1B;

private:
    void OnStart() override;
};

class MainPanel final : public PanelController {
public:
    void Describe(Fields& fields) override;

    /// The scene's root panel, looked up on first use; none when the scene has none.
    static Ref<MainPanel> instance();

    /// Hides every panel below the root and initialises it. The root's own initialisation does not run.
    void Init() override;

    void ShowPanel1();
    void ShowPanel2();
    void ShowPanel3();
    void ShowPanel4();
    void ShowPanel5();
    void ShowDemoDataPanel();

    Ref<cog::Panel1> Panel1() const { return GetCachedPanel(mPanel1); }
    Ref<cog::Panel2> Panel2() const { return GetCachedPanel(mPanel2); }
    Ref<cog::Panel3> Panel3() const { return GetCachedPanel(mPanel3); }
    Ref<cog::Panel4> Panel4() const { return GetCachedPanel(mPanel4); }
    Ref<cog::Panel5> Panel5() const { return GetCachedPanel(mPanel5); }

    void OnAnyChildShow(PanelController* pPanel) override;
    void OnAnyChildHide(PanelController* pPanel) override;

    Ref<JustButton> mBtnGlobalBack;
    Ref<cog::Panel1> mPanel1;
    Ref<cog::Panel2> mPanel2;
    Ref<DemoDataPanel> mDemoDataPanel;
    Ref<cog::Panel3> mPanel3;
    Ref<cog::Panel4> mPanel4;
    Ref<cog::Panel5> mPanel5;

private:
    void OnStart() override;
    /// The system back key, held, closes one panel a frame.
    void Update() override;
    void PlaceGlobalBack();
    void BackTopPanel();

    static inline Ref<MainPanel> mInstance;
};

/// The row of buttons that opens the root's panels.
class ControlsHUD final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SimpleButton> mBtnPanel1;
    Ref<SimpleButton> mBtnPanel2;
    Ref<SimpleButton> mBtnPanel3;
    Ref<SimpleButton> mBtnPanel4;
    Ref<SimpleButton> mBtnPanel5;
    Ref<SimpleButton> mBtnDataDemo;

private:
    void OnStart() override;
};

}  // namespace cog
