/*
 * Snaps a scroll view's content to one of its items, using the movement that `Update` measures
 * each frame. A slow release is settled in `OnEndDrag`, a fast one by `Update` once the movement
 * has dropped to the threshold. Both take the same path: `FindNearestItem` picks an index, `Step`
 * may shift it, `SetFocusedIndex` reports it and `MoveToFocusedItem` places the content. That last
 * step relies on the limits found by `Validate`, which has to run again when sizes change.
 */
#include "utilities/ui/snap_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "utilities/common/component_extension.h"
#include "utilities/common/scheduler/wait_util.h"
#include "utilities/ui/alignment.h"
#include "utilities/ui/screen_fit.h"

namespace cog {

COG_COMPONENT(HorizontalSnapScrollView);

namespace {

constexpr float kLeastReaction = 10;
/// A share of the focused item's width.
constexpr float kReactionShare = 1.f / 20;
// Where the nearest search starts: an item this far away or farther cannot win.
constexpr float kFarAway = 1000000;

}  // namespace

void HorizontalSnapScrollView::Describe(Fields& fields) {
    PointerHandler::Describe(fields);
    fields("m_MinSpringTime", m_MinSpringTime)("m_MaxSpringTime", m_MaxSpringTime);
    fields("m_SpringThreshold", m_SpringThreshold)("m_AutoSetMinScollRection", m_AutoSetMinScollRection);
    fields("m_MinScrollReaction", m_MinScrollReaction)("m_TargetPosOffset", m_TargetPosOffset);
    fields.Required("m_ScrollView", m_ScrollView)("m_Items", m_Items)("m_ReverseList", m_ReverseList);
    fields.Required("m_PointToCheckDistanceToCenter", m_PointToCheckDistanceToCenter);
    fields("isDragNextItem", isDragNextItem)("bonusStartX", bonusStartX)("canvas", canvas)("resolFix",
                                                                                           resolFix);
    fields.State("m_FocusedItemIndex", m_FocusedItemIndex).State("m_IsDraging", m_IsDraging);
    fields.State("m_ContentAnchoredXMin", m_ContentAnchoredXMin)
        .State("m_ContentAnchoredXMax", m_ContentAnchoredXMax);
    fields.State("m_Validated", m_Validated)
        .State("m_DragDistance", m_DragDistance)
        .State("m_Velocity", m_Velocity);
}

Ref<Node> HorizontalSnapScrollView::Content() const { return m_ScrollView ? m_ScrollView->content : nullptr; }

void HorizontalSnapScrollView::Init(std::vector<Ref<Node>> pItems) {
    m_Items = std::move(pItems);
    Validate();
}

void HorizontalSnapScrollView::Validate() {
    const Ref<Node> content = Content();
    if (!content) return;
    // Without the filter the items stay where they are, and only the limits below are worked out.
    if (content->GetComponent<ContentRectSizeFilter>()) {
        float left = 0, right = 0, spacing = 0;
        if (const Ref<RowLayout> row = content->GetComponent<RowLayout>()) {
            left = row->padding[0];
            right = row->padding[2];
            spacing = row->spacing.x;
        }
        const auto count = static_cast<float>(m_Items.size());
        float widths = 0;
        for (const Ref<Node>& item : m_Items) {
            if (!item || !item->IsActive()) continue;
            float shift = 0;
            if (canvas) {
                const float width = canvas->node().Size().x;
                item->SetSize({width, item->Size().y});
                // Centres the row on the anchor. Three items 100 wide get a shift of 100 and so,
                // without padding or bonus, stand at -100, 0 and 100.
                shift = width * count * 0.5f - width * 0.5f;
            }
            item->SetAnchoredPosition({widths + left + bonusStartX - shift, item->AnchoredPosition().y});
            widths += item->Size().x;
        }
        content->SetSize({right + left + widths + spacing * (count - 1), content->Size().y});
    }
    const float width = content->Size().x;
    const float pivot = content->Pivot().x;
    const float view = m_ScrollView->node().Size().x;
    // At these two positions an end of the content meets the same end of the view. With a width of
    // 3000, a pivot of 0.5 and a view of 1000 they are -1000 and 1000. Content narrower than the
    // view turns them round: a width of 600 gives 200 and -200.
    m_ContentAnchoredXMin = -(width - width * pivot - view * 0.5f);
    m_ContentAnchoredXMax = width * pivot - view * 0.5f;
    m_MinScrollReaction = std::max(m_MinScrollReaction, kLeastReaction);
}

void HorizontalSnapScrollView::MoveToItem(int pIndex, bool pImmediately) {
    if (pIndex < 0 || pIndex >= TotalItems()) return;
    const auto move = [this, pIndex, pImmediately] {
        SetFocusedIndex(pIndex);
        MoveToFocusedItem(pImmediately);
    };
    if (m_Validated) return move();
    // Before the first layout the limits are still 0 and the clamp would give a wrong place, so
    // the move waits for the flag.
    WaitUtil::Start([this] { return m_Validated; }, {this, move});
}

void HorizontalSnapScrollView::NextItemMove() {
    // The inner `max` keeps the upper bound at 0 for an empty list, since `std::clamp` needs its
    // bounds in order.
    SetFocusedIndex(std::clamp(m_FocusedItemIndex + 1, 0, std::max(TotalItems() - 1, 0)));
    MoveToFocusedItem(false);
}

void HorizontalSnapScrollView::BackItemMove() {
    SetFocusedIndex(std::clamp(m_FocusedItemIndex - 1, 0, std::max(TotalItems() - 1, 0)));
    MoveToFocusedItem(false);
}

void HorizontalSnapScrollView::SetFocusedIndex(int pIndex) {
    // Listeners hear of changes only, although the frame calls may find the same item again and
    // again.
    if (pIndex == m_FocusedItemIndex) return;
    m_FocusedItemIndex = pIndex;
    onIndexChanged(pIndex);
    if (!m_AutoSetMinScollRection || pIndex < 0 || pIndex >= TotalItems()) return;
    // An item 600 wide gives a reaction distance of 30. Listeners have run by now, so they still
    // saw the distance of the previous item.
    m_MinScrollReaction = m_Items[pIndex]->Size().x * kReactionShare;
}

void HorizontalSnapScrollView::FindNearestItem() {
    if (m_Items.empty() || !m_PointToCheckDistanceToCenter) return;
    const Vec2 reference(m_PointToCheckDistanceToCenter->Position());
    m_Distance = kFarAway;
    int nearest = 0;
    for (int i = 0; i < TotalItems(); ++i) {
        const float distance = Length(Vec2(m_Items[i]->Position()) - reference);
        // On a tie the lower index stays.
        if (distance >= m_Distance) continue;
        m_Distance = distance;
        nearest = i;
    }
    SetFocusedIndex(nearest);
}

bool HorizontalSnapScrollView::IsOutside(float contentX) const {
    return contentX < m_ContentAnchoredXMin || contentX > m_ContentAnchoredXMax;
}

bool HorizontalSnapScrollView::OutOfBoundary() const {
    const Ref<Node> content = Content();
    if (!content || !IsOutside(content->AnchoredPosition().x)) return false;
    Log::Info("Out of boundary");
    return true;
}

// Uses the content unchecked, so callers make sure first that there is one.
float HorizontalSnapScrollView::ContentXFor(const Node& item) const {
    return TransformExtension::CovertAnchoredPosFromChildToParent(item, *Content()).x;
}

void HorizontalSnapScrollView::MoveToFocusedItem(bool pImmediately, float) {
    // Nothing is focused before the first layout, or in an empty list.
    if (m_FocusedItemIndex < 0 || m_FocusedItemIndex >= TotalItems() || !Content()) return;
    // Speed left over in the scroll view would carry the content away from its new place.
    m_ScrollView->velocity = {};
    // The inner `max` guards against limits that are the wrong way round, as with content narrower
    // than the view; the target is then the minimum.
    const float target =
        std::clamp(ContentXFor(*m_Items[m_FocusedItemIndex]) - m_TargetPosOffset.x, m_ContentAnchoredXMin,
                   std::max(m_ContentAnchoredXMin, m_ContentAnchoredXMax));
    if (!pImmediately) m_IsSnapping = false;
    Content()->SetAnchoredPosition({target, Content()->AnchoredPosition().y});
    onScrollEnd();
}

void HorizontalSnapScrollView::Step(int towardsNext) {
    const int step = m_ReverseList ? -towardsNext : towardsNext;
    SetFocusedIndex(std::clamp(m_FocusedItemIndex + step, 0, std::max(TotalItems() - 1, 0)));
}

void HorizontalSnapScrollView::CheckScrollReaction() {
    // Counts from the item that `FindNearestItem` has just focused, not from the one focused when
    // the drag began. Content dragged from 0 to -80 with a reaction distance of 30 moves one item
    // on; dragged to 80, one item back.
    if (m_DragDistance <= m_MinScrollReaction) return;
    Step(m_DragFromLeft ? -1 : 1);
}

void HorizontalSnapScrollView::OnBeginDrag(const PointerEvent&) {
    if (!isDragNextItem || !Content()) return;
    m_IsSnapping = false;
    m_IsDraging = true;
    m_BeginDragPosition = Content()->AnchoredPosition();
    onScrollStart();
}

void HorizontalSnapScrollView::OnDrag(const PointerEvent&) {
    // After a normal begin the flag is already set, so `onScrollStart` is raised once a drag.
    if (!isDragNextItem || m_IsDraging) return;
    onScrollStart();
    m_IsDraging = true;
}

void HorizontalSnapScrollView::OnEndDrag(const PointerEvent&) {
    if (!isDragNextItem || !Content()) return;
    m_IsDraging = false;
    if (m_CheckBoundary && OutOfBoundary()) return;
    const float contentX = Content()->AnchoredPosition().x;
    // Distance and direction are stored before the speed test because `Update` still needs the
    // direction after a fast release.
    m_DragDistance = std::abs(m_BeginDragPosition.x - contentX);
    m_DragFromLeft = m_BeginDragPosition.x < contentX;
    // A faster release is left to the frame calls, once the scrolling has slowed.
    if (std::abs(m_Velocity.x) > m_SpringThreshold) return;
    FindNearestItem();
    CheckScrollReaction();
    MoveToFocusedItem(false);
}

void HorizontalSnapScrollView::Update() {
    const Ref<Node> content = Content();
    if (!content) return;
    if (!m_Validated) {
        Validate();
        m_Validated = true;
    }
    const Vec2 position = content->AnchoredPosition();
    // Measured before the early returns, so it stays current during a drag: `OnEndDrag` reads it,
    // and the first frame after the drag sees no false leap.
    m_Velocity = position - m_PreviousPosition;
    m_PreviousPosition = position;
    if (m_IsDraging || m_IsSnapping) return;
    if (m_Velocity.x == 0) {
        // Runs once after the content has come to rest, to bring the focus up to date without
        // moving anything.
        if (std::exchange(m_CheckStop, false)) FindNearestItem();
        return;
    }
    m_CheckStop = true;
    if (m_CheckBoundary && IsOutside(position.x)) return;
    if (std::abs(m_Velocity.x) > m_SpringThreshold) return;
    FindNearestItem();
    if (m_FocusedItemIndex < 0 || m_FocusedItemIndex >= TotalItems()) return;
    const float nearest = ContentXFor(*m_Items[m_FocusedItemIndex]);
    // With the item's place at -1000 and a reaction distance of 30, content dragged rightwards
    // that stands at -960 is past -970 and goes one item back.
    if (m_DragFromLeft && position.x > nearest + m_MinScrollReaction) Step(-1);
    if (!m_DragFromLeft && position.x < nearest - m_MinScrollReaction) Step(1);
    // The jump itself counts as movement in the next frame, so a short one may pass through here
    // again before the content is at rest.
    MoveToFocusedItem(false);
}

void HorizontalSnapScrollView::OnEnable() {
    // The engine's scroll view always holds its ends, so the content never rests out of bounds.
    m_CheckBoundary = false;
    if (!resolFix) return;
    // Removing first leaves a single handler however often this is enabled.
    resolFix->OnChangeSize.Remove(this);
    resolFix->OnChangeSize.Add(this, [this] {
        // Stopping the pending routine lets a burst of size changes end in one layout, counted
        // from the last change.
        relayout_.Stop();
        relayout_ = StartRoutine(Relayout());
    });
}

void HorizontalSnapScrollView::OnDisable() {
    if (resolFix) resolFix->OnChangeSize.Remove(this);
}

Routine HorizontalSnapScrollView::Relayout() {
    // The event comes straight after the canvas setting has changed, so sizes are read two frames
    // later and not in the handler.
    co_await NextFrame{};
    co_await NextFrame{};
    Validate();
}

Routine HorizontalSnapScrollView::Invalidate() {
    co_await NextFrame{};
    // Makes the next `Update` lay the row out once more; until then `MoveToItem` waits.
    m_Validated = false;
}

}  // namespace cog
