/*
 * Drives the "InputKit" scene with simulated touches, keys and typed text, and checks how its
 * button, crate and chat panel answer. ClickCounter is the part that lives in the scene: scene
 * data hands it a button and a label, and the tests judge clicks by the label's text instead of
 * reading the counter. The fixture loads the scene in its constructor, so each test starts from
 * fresh objects.
 */
#include <fmt/core.h>

#include "core/extras/input_kit.h"
#include "core/manager_game.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "support/engine_test.h"

namespace cog {

/// Counts the button's clicks on a label.
class ClickCounter final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("button", button)("label", label); }

    Ref<EasyButton> button;
    Ref<Text> label;
    int clicks = 0;

private:
    void OnCreate() override {
        // The label is written only inside the click action, so the "Clicks: 0" that the tests
        // look for before any click has to be the text the scene gives it.
        button->OnClick({this, [this] { label->SetText(fmt::format("Clicks: {}", ++clicks)); }});
    }
};

COG_COMPONENT(ClickCounter);

namespace {

class InputKitTest : public EngineTest {
protected:
    InputKitTest() { LoadScene("InputKit"); }

    // Looks the component up at each call and dereferences the result at once, so the scene must
    // contain one.
    static EasyButton& Push() { return *Scenes::FindFirst<EasyButton>(); }
    static PanelChat& Chat() { return *Scenes::FindFirst<PanelChat>(); }
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        // listChat also holds the hidden template line, so inactive entries are left out.
        for (const Ref<Text>& line : Chat().listChat) {
            if (line->node().IsActive()) lines.push_back(line->GetText());
        }
        return lines;
    }
    // Sends through the real Send button, so the chat has to be open before this is called.
    void Say(std::string_view text) {
        Chat().inChat->SetText(std::string(text));
        driver->Press("Send");
    }
};

TEST_F(InputKitTest, APressPushesTheButtonDownAndAClickRunsOnlyThePlainAction) {
    EasyButton& push = Push();
    // Taken once, while the button is at rest, and reused for every later tap.
    const Vec2 at = Driver::ScreenPoint(push.node());
    const float restY = push.Down->LocalPosition().y;
    driver->Down(at);
    EXPECT_EQ(push.img->sprite, push.pressedSprite);
    EXPECT_EQ(push.Down->LocalPosition().y, restY - 8);
    // The picture and the drop by 8 come with the press itself, while the scale needs some frames
    // to reach its end.
    Step(5);
    EXPECT_FLOAT_EQ(push.node().LocalScale().x, push.scaleBase * push.scaleRatio) << "shrinks to 95 %";
    driver->Up();
    Step(5);
    EXPECT_EQ(push.node().LocalScale().x, push.scaleBase);
    EXPECT_EQ(push.img->sprite, push.normalSprite);
    EXPECT_EQ(push.Down->LocalPosition().y, restY);
    EXPECT_TRUE(driver->Shows("Clicks: 1"));

    int withArgument = 0;
    // This joins the plain action that ClickCounter registered and does not replace it, so the
    // next tap still runs the plain one.
    push.OnClick({Owner::Process(), [&](std::any) { ++withArgument; }}, 7);
    driver->Tap(at);
    EXPECT_EQ(withArgument, 0) << "the plain action takes precedence";
    // With the plain action emptied, the same tap falls through to the action with the argument.
    push.act = nullptr;
    driver->Tap(at);
    EXPECT_EQ(withArgument, 1);
}

TEST_F(InputKitTest, ADisabledButtonShowsItsPictureAndIgnoresPressesButNotALeave) {
    EasyButton& push = Push();
    push.SetDisable(true);
    EXPECT_EQ(push.img->sprite, push.disableSprite);
    driver->Tap(Driver::ScreenPoint(push.node()));
    EXPECT_TRUE(driver->Shows("Clicks: 0"));
    EXPECT_EQ(push.scaleFlow, 0);
    push.SetDisable(false);
    EXPECT_EQ(push.img->sprite, push.normalSprite);

    // A finger that presses and slides off lets the button grow back, with no click.
    driver->Down(Driver::ScreenPoint(push.node()));
    // The point must lie outside the button, or letting go there would count as a click.
    driver->Move({540, 1500});
    driver->Up();
    Step(5);
    EXPECT_EQ(push.node().LocalScale().x, push.scaleBase);
    EXPECT_TRUE(driver->Shows("Clicks: 0"));
}

TEST_F(InputKitTest, HeldKeysMoveTheCrateOnGameTime) {
    Node& crate = Scenes::FindFirst<EasyKeyboardController>()->node();
    const Vec3 start = crate.Position();
    Input::QueueKey("d", true);
    Input::QueueKey("e", true);
    // One second with both keys held moves the crate about 1 unit along each axis; the tolerance
    // covers the frames at either end.
    Wait(1);
    EXPECT_NEAR(crate.Position().x - start.x, 1, 0.05f);
    EXPECT_NEAR(crate.Position().y - start.y, 1, 0.05f);
    // The keys stay held during the pause, so a crate that stands still shows that its motion
    // follows game time.
    ManagerGame::SetTimeScale(0);
    const Vec3 held = crate.Position();
    Wait(0.5f);
    EXPECT_EQ(crate.Position(), held);
    // Time runs again before the keys are released, so the later standstill comes from the release
    // and not from the pause.
    ManagerGame::SetTimeScale(1);
    Input::QueueKey("d", false);
    Input::QueueKey("e", false);
    // Gives the queued releases a frame to take effect before the resting place is read.
    Step();
    const Vec3 stopped = crate.Position();
    Wait(0.5f);
    EXPECT_EQ(crate.Position(), stopped);
}

TEST_F(InputKitTest, TheChatOpensAgainAfterAHideAndAddsALineForEveryMessage) {
    EXPECT_TRUE(driver->Shows(PanelChat::kGreeting));
    EXPECT_TRUE(Lines().empty()) << "the template line is hidden";
    for (int round = 0; round < 2; ++round) {
        driver->Press("Chat");
        ASSERT_TRUE(Chat().onChat->IsActive());
        EXPECT_FALSE(driver->CanPress("Chat"));
        driver->Press("Hide");
        EXPECT_FALSE(Chat().onChat->IsActive());
    }

    driver->Press("Chat");
    Say("   ");
    EXPECT_TRUE(Lines().empty());
    // Spaces around the message are cut off: " Hello " becomes "Me: Hello", and the blank message
    // before it added no line at all.
    Say(" Hello ");
    EXPECT_EQ(Chat().listChat.size(), 1u) << "the first line reuses the template";
    Say("Gears up");
    // Say is bypassed here, because this message must go out by the return key and not by the Send
    // button.
    Chat().inChat->SetText("By return");
    driver->PressKey("return");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Me: Hello", "Me: Gears up", "Me: By return"}));
    EXPECT_EQ(Chat().txtCurrent->GetText(), "Me: By return");
    EXPECT_EQ(Chat().inChat->GetText(), "");
    driver->Shot("input-kit.png");
}

}  // namespace
}  // namespace cog
