/*
 * Drives the demo scene through MainPanel's own show functions and Back, then checks the panel
 * stack, which panels are active and where the shared back control sits. The fixture loads the
 * scene once per test and keeps its root; Open shows a panel and waits out the effect, so most
 * checks read a settled state. PushWays runs a table of panel pairs, since the way the second
 * panel opens decides whether the first stays visible and whether it stays on the stack. The last
 * tests cover the effects themselves, a stack nested inside another, and the held back key.
 */
#include "demo/example/sample_panels.h"
#include "demo/example/demo_data_panel.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"
#include "utilities/ui/just_button.h"

namespace cog {
namespace {

class SamplePanelsTest : public EngineTest {
protected:
    // The scene is loaded before the instance is read, and root then serves the whole test.
    SamplePanelsTest() {
        LoadScene("ExampleScene");
        root = MainPanel::instance();
    }

    /// Long enough for any show or hide effect to end.
    void Settle() { Wait(SamplePanel::kTransitionSeconds + 0.1f); }

    // Takes a member pointer so that the table below can name its panels as data. Settling here
    // keeps the next open from overlapping this effect.
    void Open(void (MainPanel::*show)()) {
        (root.Get()->*show)();
        Settle();
    }

    Node& GlobalBack() const { return root->mBtnGlobalBack->node(); }

    Ref<MainPanel> root;
};

TEST_F(SamplePanelsTest, EveryPanelStartsHiddenAndTheBackControlWithThem) {
    for (const Ref<PanelController>& panel : root->node().GetComponentsInChildren<PanelController>()) {
        // The search from root's node can answer root itself, which is active from the start.
        if (panel == root) continue;
        EXPECT_FALSE(panel->node().IsActive()) << panel->node().Path();
    }
    EXPECT_FALSE(GlobalBack().IsActive());
    EXPECT_EQ(root->StackCount(), 0);
}

struct PushCase {
    const char* name;
    void (MainPanel::*first)();
    void (MainPanel::*second)();
    // Whether the first panel is still active while the second is in front of it.
    bool firstShows;
    // Whether the first panel keeps its place on the stack. TwoOverOne has false and true: panel
    // one is hidden but counted, and Back shows it again.
    bool firstStays;
};

class PushWays : public SamplePanelsTest, public testing::WithParamInterface<PushCase> {
protected:
    // Turns a show function into the panel it opens. Whatever is not listed falls through to the
    // data panel, so a new panel in the table needs its own line here.
    Ref<PanelController> Live(void (MainPanel::*show)()) const {
        if (show == &MainPanel::ShowPanel1) return root->Panel1();
        if (show == &MainPanel::ShowPanel2) return root->Panel2();
        if (show == &MainPanel::ShowPanel3) return root->Panel3();
        if (show == &MainPanel::ShowPanel4) return root->Panel4();
        if (show == &MainPanel::ShowPanel5) return root->Panel5();
        return root->mDemoDataPanel;
    }
};

TEST_P(PushWays, TheFrontPanelShowsAndStaysAsItsWayOfOpeningSays) {
    const PushCase& push = GetParam();
    Open(push.first);
    Open(push.second);
    const Ref<PanelController> first = Live(push.first);
    const Ref<PanelController> second = Live(push.second);
    EXPECT_EQ(root->TopPanel(), second);
    EXPECT_TRUE(second->IsShowing());
    EXPECT_EQ(first->node().IsActive(), push.firstShows);
    EXPECT_EQ(root->StackCount(), push.firstStays ? 2 : 1);

    // The back control lies just below the front panel, over everything else.
    EXPECT_TRUE(GlobalBack().IsActive());
    EXPECT_EQ(GlobalBack().SiblingIndex(), second->node().SiblingIndex() - 1);

    root->Back();
    Settle();
    EXPECT_EQ(root->StackCount(), push.firstStays ? 1 : 0);
    // Compared with firstStays, not firstShows: a panel that was hidden while covered must be
    // active again once it is in front.
    EXPECT_EQ(first->node().IsActive(), push.firstStays);
    EXPECT_EQ(GlobalBack().IsActive(), push.firstStays);
}

INSTANTIATE_TEST_SUITE_P(
    Demo, PushWays,
    testing::Values(PushCase{"ThreeOverTwo", &MainPanel::ShowPanel2, &MainPanel::ShowPanel3, true, true},
                    PushCase{"FiveOverFour", &MainPanel::ShowPanel4, &MainPanel::ShowPanel5, true, true},
                    PushCase{"DataOverOne", &MainPanel::ShowPanel1, &MainPanel::ShowDemoDataPanel, true,
                             true},
                    PushCase{"OneOverTwo", &MainPanel::ShowPanel2, &MainPanel::ShowPanel1, false, false},
                    PushCase{"FourOverThree", &MainPanel::ShowPanel3, &MainPanel::ShowPanel4, false, false},
                    PushCase{"TwoOverOne", &MainPanel::ShowPanel1, &MainPanel::ShowPanel2, false, true}),
    [](const testing::TestParamInfo<PushCase>& info) { return std::string(info.param.name); });

TEST_F(SamplePanelsTest, APanelOpenOnTheStackIsNotPushedAgain) {
    Open(&MainPanel::ShowPanel2);
    Open(&MainPanel::ShowPanel3);
    // Panel two is already on the stack under panel three, so this changes neither the order nor
    // the count.
    Open(&MainPanel::ShowPanel2);
    EXPECT_EQ(root->TopPanel(), root->Panel3());
    EXPECT_EQ(root->StackCount(), 2);
}

TEST_F(SamplePanelsTest, ShowingAndHidingPlayTheirEffectsAndTakeNoTouchesMeanwhile) {
    root->ShowPanel2();
    const Ref<Panel2> panel = root->Panel2();
    Wait(0.15f);
    EXPECT_EQ(panel->mAnimator->CurrentState(), "open");
    EXPECT_TRUE(panel->IsTransiting());
    EXPECT_FALSE(panel->CanvasGroup()->interactable);
    Settle();
    EXPECT_FALSE(panel->IsTransiting());

    root->Back();
    Wait(0.15f);
    EXPECT_EQ(panel->mAnimator->CurrentState(), "close");
    // The node has to stay active until the close effect ends, or the effect could not be seen.
    EXPECT_TRUE(panel->node().IsActive());
    Settle();
    EXPECT_FALSE(panel->node().IsActive());
    EXPECT_FALSE(GlobalBack().IsActive());
}

TEST_F(SamplePanelsTest, TheNestedPanelsStackInsidePanelOne) {
    Open(&MainPanel::ShowPanel1);
    const Ref<Panel1> one = root->Panel1();
    one->ShowPanel1A();
    Settle();
    one->ShowPanel1B();
    Settle();
    EXPECT_EQ(one->TopPanel(), one->Panel1B());
    EXPECT_EQ(one->StackCount(), 2);
    // Hidden by its neighbour yet still one of the two on the inner stack. The outer stack sees
    // only panel one.
    EXPECT_FALSE(one->Panel1A()->node().IsActive());
    EXPECT_EQ(root->TopPanel(), one);

    // Back closes the deepest front panel first.
    root->Back();
    Settle();
    EXPECT_TRUE(one->Panel1A()->IsShowing());
    EXPECT_TRUE(one->IsShowing());
}

TEST_F(SamplePanelsTest, HoldingTheBackKeyClosesOnePanelAFrame) {
    Open(&MainPanel::ShowPanel2);
    Open(&MainPanel::ShowPanel3);
    Open(&MainPanel::ShowPanel5);
    Input::QueueKey("escape", true);
    // One key press is queued and not released, and nothing settles between frames. The count
    // therefore falls 3, 2, 1, 0 while the closed panels are still playing their effects.
    for (const int left : {2, 1, 0}) {
        Step();
        EXPECT_EQ(root->StackCount(), left);
    }
    Input::QueueKey("escape", false);
    Settle();
    EXPECT_FALSE(GlobalBack().IsActive());
}

}  // namespace
}  // namespace cog
