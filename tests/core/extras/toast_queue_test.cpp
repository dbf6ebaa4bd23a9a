/*
 * Sends messages to the toast queue, from scene buttons and by direct calls, and checks their
 * order, the width of the box and its fades. The message on show stays at the front of listToast
 * until it has faded out, so the tests follow progress by the length of that list and the box by
 * the canvas alpha. All calls meet in the one instance that the "ToastQueue" scene brings.
 */
#include "core/extras/easy_button.h"
#include "core/extras/manager_toast.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace cog {

/// Queues a message when pressed.
class ToastOnClick final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("button", button)("mess", mess)("time", time); }

    Ref<EasyButton> button;
    std::string mess;
    float time = 1;

private:
    void OnCreate() override {
        button->OnClick({this, [this] { ManagerToast::Show(mess, time); }});
    }
};

COG_COMPONENT(ToastOnClick);

namespace {

class ToastQueueTest : public EngineTest {
protected:
    ToastQueueTest() { LoadScene("ToastQueue"); }

    static ManagerToast& Host() { return *ManagerToast::Instance; }
    static float Opacity() { return Host().canvas->alpha; }
    static std::vector<std::string> Queued() {
        std::vector<std::string> texts;
        for (const Toast& toast : Host().listToast) texts.push_back(toast.mess);
        return texts;
    }
    /// Frames until the box is fully shown.
    int FramesToOpaque() {
        int frames = 0;
        // The cap of 200 frames turns a box that never appears into a wrong count instead of an
        // endless loop.
        while (Opacity() < 1 && frames < 200) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(ToastQueueTest, MessagesShowOneAfterAnotherAndARepeatOfTheLastIsDropped) {
    driver->Press("Short toast");
    driver->Press("Short toast");
    driver->Press("Long toast");
    driver->Press("Short toast");
    // Only the second press is dropped, as it repeats the last entry; the fourth stays because the
    // long text lies between. The long text is compared with itself, so just its place is checked.
    EXPECT_EQ(Queued(), (std::vector<std::string>{"Saved!", Host().listToast[1].mess, "Saved!"}));

    FramesToOpaque();
    EXPECT_EQ(Host().txtContent->GetText(), "Saved!");
    const float shortWidth = Host().layoutElement->Size().x;
    EXPECT_LT(shortWidth, Host().maxWidth);
    EXPECT_EQ(Host().txtContent->Layout().LineCount(), 1);

    // The list shrinks from 3 to 2 only when the first message has gone, hence the opacity of 0 at
    // that moment.
    ASSERT_TRUE(driver->WaitUntil([] { return ManagerToast::Instance->listToast.size() == 2; }, 3));
    EXPECT_EQ(Opacity(), 0);
    FramesToOpaque();
    EXPECT_EQ(Host().layoutElement->Size().x, Host().maxWidth);
    EXPECT_GT(Host().txtContent->Layout().LineCount(), 1) << "a long text wraps at the widest";
    driver->Shot("toast.png");

    ASSERT_TRUE(driver->WaitUntil([] { return ManagerToast::Instance->listToast.empty(); }, 6));
    EXPECT_EQ(Opacity(), 0);
}

TEST_F(ToastQueueTest, AMessageAddedDuringAFadeOutWaitsItsTurn) {
    ManagerToast::Show("First", 0.2f);
    ASSERT_TRUE(driver->WaitUntil([] { return ManagerToast::Instance->canvas->alpha == 1; }, 2));
    // Outlasts the 0.2 s the message is held and ends inside the fade that follows.
    Wait(0.4f);
    ASSERT_LT(Opacity(), 1) << "fading out";
    ManagerToast::Show("Second", 0.2f);
    EXPECT_EQ(Host().txtContent->GetText(), "First");
    ASSERT_TRUE(driver->WaitUntil([] { return ManagerToast::Instance->listToast.size() == 1; }, 2));
    // The next text is set some frames after the old entry leaves the list.
    Step(2);
    EXPECT_EQ(Host().txtContent->GetText(), "Second");
    ASSERT_TRUE(driver->WaitUntil([] { return ManagerToast::Instance->listToast.empty(); }, 3));
}

TEST_F(ToastQueueTest, HidingTheHostMidMessageDoesNotStopTheQueueForGood) {
    ManagerToast::Show("First", 0.5f);
    ManagerToast::Show("Second", 0.5f);
    Step(10);
    // After 10 frames the first message is still fading in, so the hiding interrupts it halfway.
    Host().node().SetActive(false);
    Wait(1);
    Host().node().SetActive(true);
    ASSERT_TRUE(driver->WaitUntil([] { return ManagerToast::Instance->listToast.empty(); }, 6));
    // A new message after the interruption must run through the usual fade, with no leftover state
    // that shortens or blocks it.
    ManagerToast::Show("Third", 0.5f);
    // Two frames to set the text and measure it, then 34 steps of fade, whatever the frame time.
    EXPECT_EQ(FramesToOpaque(), 35);
}

}  // namespace
}  // namespace cog
