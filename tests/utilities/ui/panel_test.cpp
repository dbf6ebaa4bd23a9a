/*
 * Checks how a screen panel stacks popups, closes them from the front, and keeps or destroys the
 * copies it makes from a template, and then how the buttons behave when pressed and disabled. The
 * popup template is written and the scene is loaded from text in the fixture, so each test starts
 * with an empty stack and three handles to the same template. Pushing a handle usually swaps it
 * for the live copy, and the later checks rely on that.
 */
#include "core/manager_audio.h"
#include "support/engine_test.h"
#include "utilities/ui/just_button.h"
#include "utilities/ui/panel_controller.h"

namespace cog {
namespace {

class PanelTest : public EngineTest {
protected:
    PanelTest() {
        // The template has to be written before Scenes::Template asks for it below. It names
        // "Close" as the back button, which lets a test close a popup by touch.
        WriteAsset("templates/dialog.json",
                   R"({"template": "ui/popup", "PanelController": {"btnBack": "Close"}})");
        LoadSceneText(
            R"([{"template": "core/sound_player"}, {"name": "Screen", "template": "ui/canvas", "PanelController": {},
            "children": [{"name": "Go", "template": "ui/button"}]}])");
        screen = Scenes::FindFirst<PanelController>();
        a = b = c = Scenes::Template("dialog")->GetComponent<PanelController>();
    }

    // The last three start as the same template panel. A push replaces the handle it is given with
    // the copy it shows, so after two pushes a and b are different panels; a panel marked useOnce
    // is the exception.
    Ref<PanelController> screen, a, b, c;
};

TEST_F(PanelTest, PopupsStackAndCloseByTouchFromTheFront) {
    screen->PushPanelToTop(a);
    screen->PushPanelToTop(b);
    // An open popup keeps touches from the screen beneath, so "Go" becomes pressable again only
    // after both are closed.
    EXPECT_FALSE(Driver::CanPress("Go"));
    driver->Press("Close");
    EXPECT_TRUE(a->IsShowing() && !b->node().IsActive());
    driver->Press("Close");
    EXPECT_TRUE(Driver::CanPress("Go"));

    const Ref<PanelController> firstCopy = a;
    // The closed copy was kept, so pushing its handle again shows that copy rather than making
    // another.
    EXPECT_EQ(screen->PushPanelToTop(a), firstCopy);
}

TEST_F(PanelTest, BackClosesTheDeepestFrontPanelWhoeverAsks) {
    screen->PushPanelToTop(a);
    screen->PushPanelToTop(b);
    b->PushPanelToTop(c);
    // Panel c was pushed by b, which is itself the front panel of the screen. Asking a, at the
    // bottom, still closes c first; the next request closes b and leaves a on top.
    a->Back();
    EXPECT_TRUE(b->IsShowing() && !c->IsShowing());
    screen->Back();
    EXPECT_EQ(screen->TopPanel(), a);
}

TEST_F(PanelTest, LockedPanelsStayInTheirOrder) {
    screen->PushPanelToTop(a)->Lock(true);
    screen->PushPanelToTop(b);
    screen->PushPanelToTop(c)->Lock(true);
    screen->PopPanel();
    screen->PopAllPanels();
    EXPECT_FALSE(b->IsShowing());
    EXPECT_EQ(a->PanelOrder(), 1);
    // Panel c was pushed third, but once b is gone it moves up to order 2, so the locked panels
    // keep their sequence without a gap.
    EXPECT_EQ(c->PanelOrder(), 2);
}

TEST_F(PanelTest, APushCanWaitForTheOldPanelAndAPopBringsItBack) {
    screen->PushPanelToTop(a);
    screen->PushPanel(b, true, true, false);
    // For one frame neither panel shows: a has left already and b appears only after the step.
    EXPECT_FALSE(a->IsShowing() || b->IsShowing());
    Step();
    EXPECT_TRUE(b->IsShowing());
    screen->PopTillPanel(a);
    EXPECT_TRUE(a->IsShowing() && !b->IsShowing());
}

TEST_F(PanelTest, AUseOncePanelIsCopiedEachTimeAndDestroyedAfterwards) {
    a->useOnce = true;
    const Ref<PanelController> copy = screen->PushPanelToTop(a);
    // For a useOnce panel the handle is not swapped: it still refers to the template, and the live
    // panel is reached through the returned copy or the cache.
    EXPECT_TRUE(a->node().IsTemplate());
    EXPECT_EQ(screen->GetCachedPanel(a), copy);
    copy->Back();
    Wait(0.2f);
    // The reference turns false once its object is destroyed, so holding it does not keep the
    // panel alive.
    EXPECT_FALSE(copy);
}

TEST_F(PanelTest, AButtonShrinksAndSoundsOnPressAndClicksOnlyWhileActive) {
    JustButton& button = *Scenes::FindFirst<JustButton>();
    const Vec2 at = Driver::ScreenPoint(button.node());
    std::string calls;
    button.onClick.Add(&button, [&] { calls += "click "; });
    driver->Down(at);
    EXPECT_FLOAT_EQ(button.node().LocalScale().x, 0.95f);
    EXPECT_EQ(ManagerAudio::Instance->listSound.size(), 1u);
    driver->Up();
    EXPECT_EQ(button.node().LocalScale().x, 1);

    button.SetEnable(false);
    EXPECT_EQ(button.imgMaterial()->name, "Greyscale");
    driver->Tap(at);
    button.SetInactiveStateAction({&button, [&] { calls += "refused "; }});
    driver->Tap(at);
    // One word for each tap that had an effect: the full press while enabled gave "click", the
    // first tap while disabled gave nothing, and the second ran the action that had been set by
    // then.
    EXPECT_EQ(calls, "click refused ");
    button.SetEnable(true);
    EXPECT_EQ(button.imgMaterial(), nullptr);
}

TEST_F(PanelTest, AButtonWithoutAPictureOrLabelStillChangesState) {
    // Neither button has a picture to recolour, so the material stays null in both states while
    // the enabled flag must still change.
    for (const Ref<JustButton>& button : {Add<JustButton>(), Ref<JustButton>(Add<SimpleTMPButton>())}) {
        button->SetEnable(false);
        EXPECT_FALSE(button->Enabled());
        EXPECT_EQ(button->imgMaterial(), nullptr);
        button->SetEnable(true);
        EXPECT_TRUE(button->Enabled());
    }
}

}  // namespace
}  // namespace cog
