/*
 * Places a row of children at even steps, and fits a content's size around its active children.
 * For the row, Targets refreshes the cached child list through Init and works out one position per
 * child; Align writes these at once, while AlignByTweener slides towards them frame by frame in a
 * routine. For the content, AutoSize measures the children and keeps the list and the box corners
 * that the other two methods go by, so it has to run before MoveContentToChild can find a child.
 */
#include "utilities/ui/alignment.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/frame_time.h"
#include "utilities/common/component_extension.h"

namespace cog {

COG_COMPONENT(HorizontalAlignmentUI);
COG_COMPONENT(ContentRectSizeFilter);

namespace {

std::vector<Ref<Node>> ActiveChildren(const Node& parent) {
    std::vector<Ref<Node>> active;
    for (const Ref<Node>& child : parent.Children()) {
        if (child->IsActive()) active.push_back(child);
    }
    return active;
}

}  // namespace

void HorizontalAlignmentUI::Describe(Fields& fields) {
    fields("maxContainerWidth", maxContainerWidth)("alignmentType", alignmentType)("cellDistance",
                                                                                   cellDistance);
    fields("tweenTime", tweenTime)("autoWhenStart", autoWhenStart)("yOffset", yOffset);
}

// The three vectors run in parallel and grow and shrink together. If children 7, 9 and 12 are
// cached and 9 is switched off, slot 1 takes 12 and slot 2 is dropped.
void HorizontalAlignmentUI::Init() {
    const std::vector<Ref<Node>> active = ActiveChildren(node());
    for (std::size_t i = 0; i < active.size(); ++i) {
        if (i >= mChildren.size()) {
            mChildren.emplace_back();
            mIndexesChanged.push_back(true);
            mChildrenId.push_back(0);
        }
        mIndexesChanged[i] = mChildrenId[i] != active[i]->InstanceId();
        mChildrenId[i] = active[i]->InstanceId();
    }
    // Runs from the back, so that an erase does not shift the slots still to be visited.
    for (std::size_t i = mChildren.size(); i-- > 0;) {
        if (i >= active.size()) {
            mChildren.erase(mChildren.begin() + static_cast<std::ptrdiff_t>(i));
            mIndexesChanged.erase(mIndexesChanged.begin() + static_cast<std::ptrdiff_t>(i));
            mChildrenId.erase(mChildrenId.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (mIndexesChanged[i] || !mChildren[i]) {
            mChildren[i] = active[i];
            mIndexesChanged[i] = false;
        }
    }
}

std::vector<Vec2> HorizontalAlignmentUI::Targets() {
    Init();
    const int count = static_cast<int>(mChildren.size());
    const float width = std::abs(cellDistance * static_cast<float>(count));
    // The width counts a full step per child, and the narrowed step is written back to the field:
    // five children at 100 under a limit of 400 make 500, so the step becomes 80 and stays 80 when
    // children leave.
    if (maxContainerWidth > 0 && width > maxContainerWidth) cellDistance *= maxContainerWidth / width;
    std::vector<Vec2> targets;
    // The centring below reads the last target, so an empty row has to leave here.
    if (count == 0) return targets;
    for (int i = 0; i < count; ++i) {
        // From the right, the last child sits at 0 and the others go negative: three children at a
        // step of 100 land at -200, -100 and 0.
        const auto step = static_cast<float>(alignmentType == AlignmentType::Right ? -(count - 1 - i) : i);
        targets.emplace_back(cellDistance * step, yOffset * step);
    }
    if (alignmentType == AlignmentType::Center) {
        // Half of the last x brings the middle of the row to 0: 0, 100 and 200 become -100, 0 and
        // 100.
        const float half = targets.back().x / 2;
        for (Vec2& target : targets) target += Vec2(-half, yOffset);
    }
    return targets;
}

void HorizontalAlignmentUI::Align() {
    const std::vector<Vec2> targets = Targets();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (mChildren[i]) mChildren[i]->SetAnchoredPosition(targets[i]);
    }
}

void HorizontalAlignmentUI::AlignByTweener(Callback<> onFinish) {
    StartRoutine(TweenThenCall(std::move(onFinish)));
}

Routine HorizontalAlignmentUI::TweenThenCall(Callback<> onFinish) {
    std::vector<Vec2> targets = Targets();
    std::vector<Vec2> starts;
    for (const Ref<Node>& child : mChildren) starts.push_back(child ? child->AnchoredPosition() : Vec2{});
    // Two slides would write the same children in turn, so the earlier one ends here. Its
    // TweenThenCall is not stopped and still calls its own onFinish.
    arranging_.Stop();
    arranging_ = StartRoutine(Arrange(std::move(starts), std::move(targets), tweenTime));
    co_await Seconds{tweenTime};
    onFinish();
}

Routine HorizontalAlignmentUI::Arrange(std::vector<Vec2> starts, std::vector<Vec2> targets, float duration) {
    co_await NextFrame{};
    float elapsed = 0;
    while (true) {
        elapsed = std::min(elapsed + Time::Delta(), duration);
        // A duration of 0 counts as finished, which also avoids the division by zero.
        const float fraction = duration > 0 ? std::clamp(elapsed / duration, 0.f, 1.f) : 1;
        // Another Align during the slide can change mChildren through Init, so both lengths bound
        // the loop.
        for (std::size_t i = 0; i < targets.size() && i < mChildren.size(); ++i) {
            if (mChildren[i])
                mChildren[i]->SetAnchoredPosition(starts[i] + (targets[i] - starts[i]) * fraction);
        }
        if (fraction >= 1) co_return;
        co_await NextFrame{};
    }
}

void ContentRectSizeFilter::Describe(Fields& fields) {
    fields.Required("m_Content", m_Content)("m_ChildPosOffset", m_ChildPosOffset)("m_ContentSizeBonus",
                                                                                  m_ContentSizeBonus);
    fields.State("m_Index", m_Index);
}

void ContentRectSizeFilter::AutoSize() {
    m_Children = ActiveChildren(*m_Content);
    // Both corners start at zero, so the box takes in the origin: children spanning 50 to 150 are
    // measured as 0 to 150.
    m_ChildTopRight = {};
    m_ChilBotLeft = {};
    for (const Ref<Node>& child : m_Children) {
        const Vec2 topRight = TransformExtension::TopRight(*child);
        const Vec2 botLeft = TransformExtension::BotLeft(*child);
        m_ChildTopRight = {std::max(m_ChildTopRight.x, topRight.x), std::max(m_ChildTopRight.y, topRight.y)};
        m_ChilBotLeft = {std::min(m_ChilBotLeft.x, botLeft.x), std::min(m_ChilBotLeft.y, botLeft.y)};
    }
    m_Content->SetSize(m_ChildTopRight - m_ChilBotLeft + m_ContentSizeBonus);
}

void ContentRectSizeFilter::RepositionChildren() {
    AutoSize();
    const Vec2 size = m_Content->Size();
    const Vec2 pivot = m_Content->Pivot();
    // The pivot terms cancel out, leaving the centre of the box. With corners at 0 and 300 and a
    // bonus of 20 the size is 320, and the shift is 300 + 10 - 160 = 150, so the children then
    // span -150 to 150.
    const Vec2 shift{
        m_ChildTopRight.x - size.x * (1 - pivot.x) + m_ContentSizeBonus.x / 2 - size.x * (pivot.x - 0.5f),
        m_ContentSizeBonus.y / 2 + (m_ChildTopRight.y - size.y * (1 - pivot.y)) - size.y * (pivot.y - 0.5f)};
    for (const Ref<Node>& child : m_Children) child->SetAnchoredPosition(child->AnchoredPosition() - shift);
    // The stored corners still describe the old places, so they are measured again.
    AutoSize();
}

void ContentRectSizeFilter::MoveContentToChild(int pIndex, bool) {
    // The list is the one from the last AutoSize; before the first, it is empty and every index is
    // refused.
    if (pIndex < 0 || pIndex >= static_cast<int>(m_Children.size())) {
        Log::Error("Index is invalid");
        return;
    }
    m_Index = pIndex;
    m_Content->SetAnchoredPosition(
        TransformExtension::CovertAnchoredPosFromChildToParent(*m_Children[pIndex], *m_Content) -
        m_ChildPosOffset);
}

}  // namespace cog
