/*
 * Drives a horizontal pager by drags, flings and arrow buttons, and checks which page has the
 * focus and where the content comes to rest. A drag moves the content, release picks a page, and
 * after settling the content must stand exactly on that page; PageX turns an item's place into
 * that resting position. Index changes are recorded from the moment the scene opens. One test
 * skips the usual opening, because it needs the pager before any page is focused.
 */
#include "utilities/ui/snap_scroll.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"
#include "utilities/ui/screen_fit.h"

namespace cog {
namespace {

/// tests/assets/scenes/Pager.json: four stage cards a screen wide, and arrows under them.
class SnapScrollTest : public EngineTest {
protected:
    // Replaces the pager and reloads the scene, so references taken earlier must not be used
    // afterwards. The listener is added before the three frames are run, which is why the first
    // focus, on page 0, is recorded. The list of changes is not cleared when a test opens twice.
    void Open(Vec2 size = {1080, 1920}) {
        options.screenSize = size;
        Restart();
        LoadScene("Pager");
        pager = Scenes::FindFirst<HorizontalSnapScrollView>();
        pager->onIndexChanged.Add(pager, [this](int index) { changes.push_back(index); });
        Step(3);
    }

    float ContentX() const { return pager->Content()->AnchoredPosition().x; }
    /// Where the content stands with that page in the middle of the screen.
    float PageX(int page) const { return -pager->Items()[page]->AnchoredPosition().x; }
    /// A drag across the middle of the pager; positive is to the right. The content follows the finger once
    /// the drag is told from a press, some 30 pixels on.
    void DragBy(float pixels) {
        const Vec2 middle = Driver::ScreenPoint(pager->node());
        driver->Drag(middle, middle + Vec2(pixels, 0));
    }
    // One second is meant to cover the whole snap, since the checks after it compare positions
    // exactly.
    void Settle() { Wait(1); }

    Ref<HorizontalSnapScrollView> pager;
    std::vector<int> changes;
};

TEST_F(SnapScrollTest, ThePagesLieInARowAndTheFirstIsFocused) {
    Open();
    ASSERT_EQ(pager->TotalItems(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pager->Items()[i]->Size().x, 1080) << i;
        // Four pages of 1080 make a row of 4320 centred on the content, so the centres run from
        // -1620 to 1620. For page 0 to be in the middle the content therefore stands at 1620.
        EXPECT_EQ(pager->Items()[i]->AnchoredPosition().x, 1080 * i - 1620) << i;
    }
    EXPECT_EQ(pager->Content()->Size().x, 4320);
    EXPECT_EQ(pager->FocusedItemIndex(), 0);
    EXPECT_EQ(changes, std::vector<int>{0});
    EXPECT_EQ(ContentX(), PageX(0));
    // An index change with the automatic reaction takes a twentieth of the item's width.
    EXPECT_EQ(pager->MinScrollReaction(), 54);
}

TEST_F(SnapScrollTest, AShortDragSnapsBackAndALongerOneMovesOnePage) {
    Open();
    struct Case {
        float drag;
        int page;
    };
    // Left drags go on, right drags go back, and the ends hold.
    for (const Case& c : {Case{-60, 0}, Case{-100, 1}, Case{-100, 2}, Case{-100, 3}, Case{-100, 3},
                          Case{60, 3}, Case{100, 2}, Case{100, 1}, Case{100, 0}, Case{100, 0}}) {
        DragBy(c.drag);
        Settle();
        EXPECT_EQ(pager->FocusedItemIndex(), c.page) << c.drag;
        EXPECT_EQ(ContentX(), PageX(c.page)) << c.drag;
    }
    EXPECT_FALSE(pager->IsDragging());
}

TEST_F(SnapScrollTest, AReversedListCountsTheOtherWay) {
    Open();
    // The start is page 2 so that there is room on both sides: in the usual direction this left
    // drag would go on to page 3.
    pager->MoveToItem(2, true);
    pager->m_ReverseList = true;
    DragBy(-100);
    Settle();
    EXPECT_EQ(pager->FocusedItemIndex(), 1);
}

TEST_F(SnapScrollTest, AFlingIsSnappedOnceItSlows) {
    Open();
    int ends = 0;
    pager->onScrollEnd.Add(pager, [&] { ++ends; });
    DragBy(-420);
    // Straight after release the content is still between pages. Where the fling ends depends on
    // its speed, so the checks below ask for at least page 1 and an exact stop rather than a
    // certain page.
    EXPECT_NE(ContentX(), PageX(pager->FocusedItemIndex()));
    Settle();
    EXPECT_GE(ends, 1);
    EXPECT_GE(pager->FocusedItemIndex(), 1);
    EXPECT_EQ(ContentX(), PageX(pager->FocusedItemIndex()));
}

TEST_F(SnapScrollTest, TheArrowsStepThroughThePages) {
    Open();
    // Takes the pager method to call as a member pointer and looks the pager up at the click. The
    // name is used only during wiring, so the stored handler does not depend on it.
    const auto wire = [this](std::string_view name, void (HorizontalSnapScrollView::*move)()) {
        const Ref<Button> button = Scenes::FindNode(fmt::format("Canvas/{}", name))->GetComponent<Button>();
        button->onClick.Add(button, [this, move] { ((*pager).*move)(); });
    };
    wire("Next", &HorizontalSnapScrollView::NextItemMove);
    wire("Previous", &HorizontalSnapScrollView::BackItemMove);
    // There is no settling between the presses, so each step has to count from the focused index
    // and not from where the content has got to. The fourth press, already on the last page,
    // changes nothing and reports nothing, as the recorded list shows.
    for (int i = 0; i < 4; ++i) driver->Press("Next");
    EXPECT_EQ(pager->FocusedItemIndex(), 3);
    EXPECT_FALSE(pager->CheckMoveNext());
    EXPECT_TRUE(Driver::Shows("Frost Pass"));
    EXPECT_FALSE(Driver::Shows("Green Meadow"));
    driver->Press("Previous");
    Settle();
    EXPECT_EQ(ContentX(), PageX(2));
    EXPECT_TRUE(pager->CheckMoveBack());
    EXPECT_EQ(changes, (std::vector<int>{0, 1, 2, 3, 2}));
}

TEST_F(SnapScrollTest, NothingMovesBeforeAnItemIsFocusedAndTiesGoToTheEarlierItem) {
    options.screenSize = {1080, 1920};
    Restart();
    LoadScene("Pager");
    pager = Scenes::FindFirst<HorizontalSnapScrollView>();
    // No frame has run since the load, so no page is focused yet. Open() would have stepped past
    // this state.
    ASSERT_EQ(pager->FocusedItemIndex(), -1);
    pager->Content()->SetAnchoredPosition({1080, 0});
    pager->MoveToFocusedItem(true);
    EXPECT_EQ(ContentX(), 1080);

    // Halfway between the first two pages.
    pager->FindNearestItem();
    // Page 0 rests at 1620 and page 1 at 540, so 1080 is equally far from both and the lower index
    // is taken.
    EXPECT_EQ(pager->FocusedItemIndex(), 0);
    // Indices outside the four pages are ignored, and the focus stays where it was.
    pager->MoveToItem(7, true);
    pager->MoveToItem(-1, true);
    EXPECT_EQ(pager->FocusedItemIndex(), 0);
}

TEST_F(SnapScrollTest, AWiderScreenWidensThePages) {
    Open({1440, 1920});
    const float width = pager->canvas->node().Size().x;
    EXPECT_EQ(pager->Items()[1]->Size().x, width);
    DragBy(-130);
    Settle();
    EXPECT_EQ(pager->FocusedItemIndex(), 1);
    EXPECT_EQ(ContentX(), PageX(1));
    // A change of the canvas's match lays the row out again two frames later.
    pager->Items()[0]->SetSize({100, 1160});
    // The first page was squeezed to 100 by hand so that a new layout can be seen; at its normal
    // width the last check would hold even if nothing had been laid out.
    pager->resolFix->Fix();
    Step(1);
    EXPECT_EQ(pager->Items()[0]->Size().x, 100);
    Step(2);
    EXPECT_EQ(pager->Items()[0]->Size().x, width);
}

TEST_F(SnapScrollTest, LooksRightInEveryShapeOfScreen) {
    for (const Vec2& size : {Vec2{1080, 1920}, Vec2{1080, 2400}, Vec2{1440, 1920}}) {
        const std::string name = fmt::format("pager-{}x{}", size.x, size.y);
        Open(size);
        DragBy(-300);
        Settle();
        driver->Shot(name + ".png");
        const Rect screen{{}, size};
        for (const ScreenItem& text : Driver::Texts()) {
            EXPECT_FALSE(text.overflows) << name << ": " << text.path;
            // A text lies wholly on the screen exactly when cutting it to the screen leaves it
            // unchanged.
            EXPECT_EQ(text.rect.Intersection(screen), text.rect) << name << ": " << text.path;
        }
        EXPECT_TRUE(Driver::Shows("Windmill Hill")) << name;
    }
}

}  // namespace
}  // namespace cog
