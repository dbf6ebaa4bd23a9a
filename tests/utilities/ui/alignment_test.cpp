/*
 * Checks the row that lines up its active children at a fixed distance and the filter that sizes a
 * content node round its children. Tests set a component's fields first and then call Align,
 * AlignByTweener or AutoSize, which work from them. Places collects the resulting anchored
 * positions of the active children for comparison.
 */
#include "utilities/ui/alignment.h"
#include "support/engine_test.h"

namespace cog {
namespace {

class AlignmentTest : public EngineTest {
protected:
    Ref<HorizontalAlignmentUI> Row(int children) {
        const Ref<HorizontalAlignmentUI> row = Add<HorizontalAlignmentUI>();
        for (int i = 0; i < children; ++i) Node::Create("Chip", &row->node())->SetSize({40, 40});
        return row;
    }
    static std::vector<Vec2> Places(const Node& row) {
        std::vector<Vec2> places;
        for (const Ref<Node>& child : row.Children()) {
            if (child->IsActive()) places.push_back(child->AnchoredPosition());
        }
        return places;
    }
};

TEST_F(AlignmentTest, ChildrenLineUpFromTheChosenSide) {
    struct Case {
        AlignmentType type;
        std::vector<Vec2> places;
    };
    // With distance 50 and offset 10, the right case puts the last child at the origin and steps
    // left and down from it. The centre case spreads x round zero, but its y starts at one offset
    // and runs 10, 20, 30.
    const Case cases[] = {
        {AlignmentType::Left, {{0, 0}, {50, 10}, {100, 20}}},
        {AlignmentType::Right, {{-100, -20}, {-50, -10}, {0, 0}}},
        {AlignmentType::Center, {{-50, 10}, {0, 20}, {50, 30}}},
    };
    for (const Case& c : cases) {
        const Ref<HorizontalAlignmentUI> row = Row(3);
        row->alignmentType = c.type;
        row->cellDistance = 50;
        row->yOffset = 10;
        row->Align();
        EXPECT_EQ(Places(row->node()), c.places) << static_cast<int>(c.type);
    }
    // A centred row with no children must return without reaching for a child.
    const Ref<HorizontalAlignmentUI> empty = Row(0);
    empty->alignmentType = AlignmentType::Center;
    empty->Align();
}

TEST_F(AlignmentTest, ATooWideRowNarrowsForGoodAndHiddenChildrenDropOut) {
    const Ref<HorizontalAlignmentUI> row = Row(5);
    row->cellDistance = 100;
    row->maxContainerWidth = 400;
    row->Align();
    // Five cells of 100 need 500, so the distance becomes 400 / 5 = 80. The field itself is
    // overwritten, so four children stay at 80 although 4 * 100 would fit.
    EXPECT_EQ(row->cellDistance, 80);
    row->node().Child(1)->SetActive(false);
    row->Align();
    EXPECT_EQ(row->cellDistance, 80);
    EXPECT_EQ(Places(row->node()), (std::vector<Vec2>{{0, 0}, {80, 0}, {160, 0}, {240, 0}}));
}

TEST_F(AlignmentTest, TheTweenSlidesTheChildrenThenCallsBack) {
    const Ref<HorizontalAlignmentUI> row = Row(2);
    row->cellDistance = 100;
    Object owner;
    int finished = 0;
    row->AlignByTweener({&owner, [&] { ++finished; }});
    Step(3);
    const float halfway = row->node().Child(1)->AnchoredPosition().x;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 100);
    Wait(0.5f);
    EXPECT_EQ(Places(row->node()), (std::vector<Vec2>{{0, 0}, {100, 0}}));
    EXPECT_EQ(finished, 1);
}

TEST_F(AlignmentTest, TheContentWrapsItsChildrenFromItsOrigin) {
    const Ref<ContentRectSizeFilter> sizer = Add<ContentRectSizeFilter>();
    sizer->m_Content = Node::Create("Content", &sizer->node());
    for (const Vec2& at : {Vec2(100, 50), Vec2(300, 150)}) {
        const Ref<Node> child = Node::Create("Child", sizer->m_Content);
        child->SetSize({40, 20});
        child->SetAnchoredPosition(at);
    }
    sizer->m_ContentSizeBonus = {10, 10};
    sizer->AutoSize();
    // The content reaches from its origin to the farthest child edge plus the bonus: 300 + 20 + 10
    // = 330 wide and 150 + 10 + 10 = 170 high.
    EXPECT_EQ(sizer->m_Content->Size(), Vec2(330, 170));
    EXPECT_EQ(sizer->m_ChilBotLeft, Vec2(0, 0));

    sizer->MoveContentToChild(2, false);
    EXPECT_TRUE(TakeError("Index is invalid"));
    sizer->MoveContentToChild(1, true);
    EXPECT_EQ(sizer->m_Index, 1);
}

}  // namespace
}  // namespace cog
