/*
 * Drives the message manager of one scene through its bubble, warning, notification boards and
 * toast, and checks what the player would see. The fixture loads the scene, finds the manager and
 * wires two buttons; tests that need another button wire it themselves. Input goes through the
 * driver as presses and taps, while results are read from world rectangles, node activity and the
 * manager's own fields. Layout checks compare edges in world space, where y grows upwards. The
 * toast checks depend on elapsed time, so their waits have to be read as running totals.
 */
#include "utilities/ui/messages.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace cog {
namespace {

/// tests/assets/scenes/Messages.json: four buttons, three icons on a shelf, and the manager over them.
class MessagesTest : public EngineTest {
protected:
    // The scene has to be loaded before the manager can be found in it. The handlers capture the
    // fixture and read the manager and the target node when the button is pressed, not when it is
    // wired.
    MessagesTest() {
        LoadScene("Messages");
        messages = Scenes::FindFirst<MessagesManager>();
        OnPress("Hint", [this] { messages->ShowMessageBubble(At("Canvas/Hint"), Hint()); });
        OnPress("Warn", [this] {
            messages->ShowWarningBubble(At("Canvas/Warn"), {"Not enough gems", {600, 170}, true, -82});
        });
    }

    static Ref<Node> At(std::string_view path) { return Scenes::FindNode(path); }
    /// Lifted clear of the button's top.
    static MessagesManager::Bubble Hint() { return {"Gears turn their neighbours", {600, 170}, false, -82}; }

    // Expects a Button on the node directly under the canvas, so "Hint" is looked up as
    // "Canvas/Hint". It adds a listener and removes none, so wiring a button twice in one test
    // would run both actions.
    void OnPress(std::string_view button, std::function<void()> action) {
        const Ref<Button> control = At(fmt::format("Canvas/{}", button))->GetComponent<Button>();
        control->onClick.Add(control, std::move(action));
    }

    // These three look the node up through the manager on each call, so a check after a press or
    // tap reads the current state rather than a saved one.
    Node& Bubble() const { return messages->mIwtMessage->node(); }
    Node& Blocker() const { return messages->mImgBlock->node(); }
    Node& Toast() const { return messages->mIwtToastMessage->node(); }

    Ref<MessagesManager> messages;
};

TEST_F(MessagesTest, ABubbleStaysForATapInsideAndGoesWithItsBlockerForATapOutside) {
    EXPECT_FALSE(Bubble().IsActive() || Blocker().IsActive() || Toast().IsActive());
    // With nothing on show the manager component itself is switched off; the same is expected
    // again once the bubble has closed.
    EXPECT_FALSE(messages->IsEnabled());

    driver->Press("Hint");
    ASSERT_TRUE(Bubble().IsActive());
    EXPECT_TRUE(Driver::Shows("Gears turn their neighbours"));
    EXPECT_FALSE(Blocker().IsActive());
    const Rect hint = At("Canvas/Hint")->WorldRect();
    // The bubble's bottom edge must be above the button's top edge, which is what the vertical
    // offset in Hint() is for. Horizontally the two share a centre.
    EXPECT_GT(Bubble().WorldRect().min.y, hint.max.y);
    EXPECT_NEAR(Bubble().WorldRect().Center().x, hint.Center().x, 0.01f);
    driver->Tap(Driver::ScreenPoint(Bubble()));
    EXPECT_TRUE(Bubble().IsActive());
    // This point lies outside the bubble, unlike the tap before it, which landed on the bubble and
    // had to leave it open.
    driver->Tap({540, 300});
    EXPECT_FALSE(Bubble().IsActive());
    EXPECT_FALSE(messages->IsEnabled());

    // A warning blocks every control until a tap outside takes the bubble and its blocker away together.
    driver->Press("Warning");
    EXPECT_TRUE(Blocker().IsActive());
    // Guards the next check: if the warning colour were white, a label that was never recoloured
    // would pass as well.
    EXPECT_NE(messages->mWarningColor, colors::kWhite);
    EXPECT_EQ(messages->mIwtMessage->label()->color, messages->mWarningColor);
    EXPECT_FALSE(Driver::CanPress("Hint"));
    driver->Tap({540, 300});
    EXPECT_FALSE(Bubble().IsActive() || Blocker().IsActive());
    driver->Press("Hint");
    EXPECT_TRUE(Bubble().IsActive());
    // Both kinds of message use the same label, so a plain bubble shown after a warning has to put
    // white back.
    EXPECT_EQ(messages->mIwtMessage->label()->color, colors::kWhite);
}

TEST_F(MessagesTest, ABubbleIsKeptInsideTheManager) {
    const Rect screen = messages->node().WorldRect();
    struct Case {
        std::string_view target;
        Vec2 size;
        float yOffset;
    };
    // The first two cases use a bubble 900 wide beside targets near a side, and the last two use
    // offsets of 2000 and -600 to push it far off vertically. All four edges are checked each
    // time, since correcting one axis must not disturb the other.
    for (const Case& c : {Case{"Canvas/Warn", {900, 170}, 0}, Case{"Canvas/Point", {900, 170}, 0},
                          Case{"Canvas/Hint", {500, 170}, 2000}, Case{"Canvas/Title", {500, 400}, -600}}) {
        // The rectangle is read from the returned node without running a frame, so the bubble must
        // already be in its final place when the call returns. The 0.01 in the checks allows for
        // float rounding.
        const Rect bubble =
            messages->ShowMessageBubble(At(c.target), {"Hello", c.size, false, c.yOffset})->WorldRect();
        EXPECT_GE(bubble.min.x, screen.min.x - 0.01f) << c.target;
        EXPECT_LE(bubble.max.x, screen.max.x + 0.01f) << c.target;
        EXPECT_GE(bubble.min.y, screen.min.y - 0.01f) << c.target;
        EXPECT_LE(bubble.max.y, screen.max.y + 0.01f) << c.target;
    }
    // Only as far as the edge: a bubble that sticks out at the right ends exactly there.
    const Rect right =
        messages->ShowMessageBubble(At("Canvas/Warn"), {"Hi", {900, 170}, false, 0})->WorldRect();
    EXPECT_NEAR(right.max.x, screen.max.x, 0.01f);
    // Without a target the bubble sits at its parent's origin instead of failing.
    EXPECT_EQ(messages->ShowMessageBubble(nullptr, Hint())->LocalPosition(), Vec3{});
}

TEST_F(MessagesTest, BoardsPointAtTheirTargetsAndAreReusedById) {
    const Ref<Node> coin = At("Canvas/Shelf/Coin");
    // The handler holds the local coin by reference, so it may run only while this test body is
    // active. It builds a fresh notification with id 7 on each press, which is what makes the
    // second press a test of reuse.
    OnPress("Point", [&] {
        MessagesManager::Notification note(7);
        note.target = coin;
        note.alignment = PointerAlignment::Top;
        note.message = "Coins buy gears";
        note.size = {520, 150};
        messages->ShowNotificationBoard(note);
    });
    driver->Press("Point");
    const Ref<MessageWithPointer> board = messages->GetActiveNotification(7);
    ASSERT_TRUE(board);
    // The board becomes a child of its target. That is why destroying the coin further down takes
    // the board with it.
    EXPECT_EQ(board->node().Parent(), coin);
    const Rect arrow = board->RectPointer().WorldRect();
    const Rect box = board->RectMessage().WorldRect();
    // With Top alignment the arrow's lower edge touches the coin's upper edge and their centres
    // line up. The message box then has to start higher than the arrow does.
    EXPECT_NEAR(arrow.min.y, coin->WorldRect().max.y, 0.01f);
    EXPECT_NEAR(arrow.Center().x, coin->WorldRect().Center().x, 0.01f);
    EXPECT_GT(box.min.y, arrow.min.y);
    EXPECT_TRUE(Driver::Shows("Coins buy gears"));

    // The arrow keeps up with a target that layouts move in the frames after the show.
    driver->Press("Point");
    // The second press used id 7 again, so the existing board is shown once more and the list does
    // not grow.
    EXPECT_EQ(messages->mNotifications.size(), 1u);
    // The coin drops by 40 without another show call, so only the board's own following can bring
    // the arrow back to the coin's top edge.
    coin->SetAnchoredPosition(coin->AnchoredPosition() + Vec2(0, -40));
    Step(2);
    EXPECT_NEAR(board->RectPointer().WorldRect().min.y, coin->WorldRect().max.y, 0.01f);

    MessagesManager::Notification loose(8);
    loose.message = "Nothing to point at";
    loose.size = {520, 150};
    const Ref<MessageWithPointer> other = messages->ShowNotificationBoard(loose);
    EXPECT_NE(other, board);
    EXPECT_EQ(messages->mNotifications.size(), 2u);
    // With no target to hang from, the board is parented to the manager, its arrow is hidden and
    // its box is centred on the anchor.
    EXPECT_EQ(other->node().Parent(), &messages->node());
    EXPECT_FALSE(other->RectPointer().IsActive());
    EXPECT_EQ(other->RectMessage().AnchoredPosition(), Vec2{});

    messages->HideNotificationBoard(7);
    // Hiding affects one id: 7 no longer counts as active, while 8 still returns the same board.
    EXPECT_FALSE(messages->GetActiveNotification(7));
    EXPECT_EQ(messages->GetActiveNotification(8), other);

    // A board goes with its target; the one left is the pattern for more.
    coin->Destroy();
    Step();
    MessagesManager::Notification again(9);
    again.target = At("Canvas/Shelf/Gem");
    const Ref<MessageWithPointer> third = messages->ShowNotificationBoard(again);
    ASSERT_TRUE(third);
    // Id 9 must get a board of its own, because the remaining one still belongs to id 8.
    EXPECT_NE(third, other);
    // Board 7 was only hidden, but as a child of the coin it went when the coin did, so the list
    // holds the board for 8 followed by the new one for 9.
    EXPECT_EQ(messages->mNotifications, (std::vector<Ref<MessageWithPointer>>{other, third}));
}

TEST_F(MessagesTest, ArrowsTurnTowardsTheTargetFromEverySide) {
    const Ref<Node> gem = At("Canvas/Shelf/Gem");
    const Vec2 centre = gem->WorldRect().Center();
    struct Case {
        PointerAlignment alignment;
        Vec2 side;
        float angle;
    };
    for (const Case& c :
         {Case{PointerAlignment::TopLeft, {-1, 1}, 45}, Case{PointerAlignment::Right, {1, 0}, -90},
          Case{PointerAlignment::BotLeft, {-1, -1}, -235}, Case{PointerAlignment::Bot, {0, -1}, 180},
          Case{PointerAlignment::BotRight, {1, -1}, 235}}) {
        // The same id is used for each alignment, so one board is turned from side to side and no
        // angle may be left over from the case before. The notification has no message, which is
        // why the box is expected to be hidden.
        MessagesManager::Notification note(1);
        note.target = gem;
        note.alignment = c.alignment;
        const Ref<MessageWithPointer> board = messages->ShowNotificationBoard(note);
        EXPECT_FALSE(board->RectMessage().IsActive());
        // Only the signs of the offset from the gem's centre are compared. For Right, {1, 0} means
        // the arrow is to the right and exactly level, since any vertical drift would give a sign
        // of 1 or -1.
        const Vec2 arrow = Vec2(board->RectPointer().Position()) - centre;
        EXPECT_EQ(glm::sign(arrow), c.side) << static_cast<int>(c.alignment);
        EXPECT_EQ(board->RectPointer().LocalAngle(), c.angle);
    }
}

TEST_F(MessagesTest, AToastLivesAsLongAsItsAnimationAndASecondOneStartsAgain) {
    OnPress("Toast", [this] { messages->ShowToastMessage("Saved", 10); });
    driver->Press("Toast");
    EXPECT_TRUE(Driver::Shows("Saved"));
    Wait(1.5f);
    messages->ShowToastMessage("Saved again", 10);
    // By now 3.9 seconds have passed since the first toast but 2.4 since the second. The toast
    // must still be up here and gone 0.2 later, so its life is between 2.4 and 2.6 seconds,
    // counted from the latest show, and the 10 seconds asked for are not used.
    Wait(2.4f);
    EXPECT_TRUE(Toast().IsActive());
    EXPECT_EQ(messages->mIwtToastMessage->text(), "Saved again");
    Wait(0.2f);
    EXPECT_FALSE(Toast().IsActive());
    Step();
    EXPECT_FALSE(messages->IsEnabled());

    // Without an animation the lifetime asked for holds.
    Toast().GetComponent<Animator>()->DestroyComponent();
    Step();
    messages->ShowToastMessage("Plain", 0.5f);
    // With the animator removed, the half second asked for decides: still visible at 0.45, gone at
    // 0.55.
    Wait(0.45f);
    EXPECT_TRUE(Toast().IsActive());
    Wait(0.1f);
    EXPECT_FALSE(Toast().IsActive());
}

TEST_F(MessagesTest, EverythingShownAtOnceFitsItsText) {
    MessagesManager::Notification note(3);
    note.target = At("Canvas/Shelf/Key");
    note.alignment = PointerAlignment::Top;
    note.message = "Keys open chests";
    note.size = {480, 150};
    messages->ShowNotificationBoard(note);
    driver->Press("Hint");
    messages->ShowToastMessage("Progress saved", 1);
    // Half a second in, the board, the bubble and the toast are all on screen together, so the
    // overflow check below covers their texts at the same time.
    Wait(0.5f);
    // Left beside the test for a person to look at.
    driver->Shot("messages.png");
    for (const std::string_view text :
         {"Gears turn their neighbours", "Keys open chests", "Progress saved"}) {
        EXPECT_TRUE(Driver::Shows(text)) << text;
    }
    for (const ScreenItem& text : Driver::Texts()) EXPECT_FALSE(text.overflows) << text.path;

    // The tap closes the hint bubble first, and the warning is then shown on its own press.
    driver->Tap({540, 300});
    driver->Press("Warning");
    driver->Shot("messages-warning.png");
    EXPECT_TRUE(Driver::Shows("Not enough gems"));
}

TEST_F(MessagesTest, ThePictureSetsTheSizeWhenAskedTo) {
    ImageWithText& bubble = *messages->mIwtMessage;
    // The size is taken from the picture only while this flag is set.
    bubble.mAutoReize = true;
    const Sprite coin = Sprite::Named("icons/coin");
    const Vec2 native = coin.Size();
    struct Case {
        Vec2 fixed;
        Vec2 size;
    };
    // The picture keeps its proportions and the smaller ratio wins: half the width with the full
    // height gives a scale of 0.5. A zero side is ignored, so {native.x * 2, 0} gives 2. With both
    // sides zero the size is left alone, which is why the last case expects the factor 3 of the
    // case before it; the order of the cases matters.
    for (const Case& c : {Case{{native.x / 2, native.y}, native / 2.f}, Case{{native.x * 2, 0}, native * 2.f},
                          Case{{0, native.y * 3}, native * 3.f}, Case{{0, 0}, native * 3.f}}) {
        bubble.mFixedSize = c.fixed;
        bubble.SetSprite(coin);
        EXPECT_NEAR(bubble.node().Size().x, c.size.x, 0.01f) << c.fixed.x << " " << c.fixed.y;
        EXPECT_NEAR(bubble.node().Size().y, c.size.y, 0.01f) << c.fixed.x << " " << c.fixed.y;
    }
    EXPECT_EQ(bubble.sprite(), coin);
    bubble.node().SetSize({10, 10});
    // Assigning through sprite() changes the picture but does not resize, unlike SetSprite(), so
    // the 10 by 10 set by hand survives even with the flag on.
    bubble.sprite(coin);
    EXPECT_EQ(bubble.node().Size(), Vec2(10, 10));
}

}  // namespace
}  // namespace cog
