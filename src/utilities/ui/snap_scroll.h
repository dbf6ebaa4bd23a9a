/// A horizontal scroll view that pages: when a drag ends or the scrolling slows, the item nearest the
/// reference point is focused and the content jumps to bring it to its place.
#pragma once

#include <vector>

#include "engine/ui/pointer_handler.h"

namespace cog {

class Canvas;
class ScrollView;

namespace Utilities::Components {
class ResolutionFixer;
}

/// Sits beside the `ScrollView` whose drags it follows. The items are laid out in a row only when the content
/// carries a `ContentRectSizeFilter`; margins and spacing come from its `RowLayout`, if any.
class HorizontalSnapScrollView final : public PointerHandler {
public:
    void Describe(Fields& fields) override;

    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<Node> Content() const;
    int FocusedItemIndex() const { return m_FocusedItemIndex; }
    int TotalItems() const { return static_cast<int>(m_Items.size()); }
    bool IsSnapping() const { return m_IsSnapping; }
    bool IsDragging() const { return m_IsDraging; }
    const std::vector<Ref<Node>>& Items() const { return m_Items; }
    float MinScrollReaction() const { return m_MinScrollReaction; }

    void Init(std::vector<Ref<Node>> pItems);
    /// Lays the row out and finds how far the content may go.
    void Validate();
    /// Waits for the layout when it has not been done yet.
    void MoveToItem(int pIndex, bool pImmediately);
    void NextItemMove();
    void BackItemMove();
    bool CheckMoveNext() const { return m_FocusedItemIndex < TotalItems() - 1; }
    bool CheckMoveBack() const { return m_FocusedItemIndex > 0; }
    void SetFocusedIndex(int pIndex);
    void FindNearestItem();
    bool OutOfBoundary() const;
    /// At once: the speed is not used.
    void MoveToFocusedItem(bool pImmediately, float pSpeed = 0);
    /// A drag longer than the reaction distance moves one item on.
    void CheckScrollReaction();

    Event<int> onIndexChanged;
    Event<> onScrollEnd;
    Event<> onScrollStart;

    float m_MinSpringTime = 0.25f;
    float m_MaxSpringTime = 0.75f;
    /// Content movement a frame, in pixels, at which scrolling is slow enough to snap.
    float m_SpringThreshold = 15;
    bool m_AutoSetMinScollRection = true;
    float m_MinScrollReaction = 10;
    Vec2 m_TargetPosOffset{};
    Ref<ScrollView> m_ScrollView;
    std::vector<Ref<Node>> m_Items;
    /// The index runs from right to left.
    bool m_ReverseList = false;
    Ref<Node> m_PointToCheckDistanceToCenter;
    bool isDragNextItem = true;
    float bonusStartX = 0;
    /// Every item takes its width.
    Ref<Canvas> canvas;
    Ref<Utilities::Components::ResolutionFixer> resolFix;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { StartRoutine(Invalidate()); }
    void Update() override;

    Routine Invalidate();
    Routine Relayout();
    /// Where the content has to stand to bring the item to the reference point.
    float ContentXFor(const Node& item) const;
    void Step(int towardsNext);
    bool IsOutside(float contentX) const;

    float m_ContentAnchoredXMin = 0;
    float m_ContentAnchoredXMax = 0;
    int m_FocusedItemIndex = -1;
    bool m_IsSnapping = false;
    bool m_IsDraging = false;
    Vec2 m_PreviousPosition{};
    float m_DragDistance = 0;
    Vec2 m_Velocity{};
    float m_Distance = 0;
    Vec2 m_BeginDragPosition{};
    bool m_DragFromLeft = false;
    bool m_CheckBoundary = false;
    bool m_Validated = false;
    bool m_CheckStop = false;
    RoutineHandle relayout_;
};

}  // namespace cog
