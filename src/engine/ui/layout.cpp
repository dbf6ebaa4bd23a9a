/*
 * Sizes and places UI nodes whenever `ArrangeAll` runs. Enabled layouts sit in one shared list,
 * deepest first, so that a parent measures children whose own layouts have already run.
 * `LayoutGroup` splits its active children into lines, measures them, may resize itself and then
 * places them. `SizeFitter` fits its node to a text, and `SafeArea` turns the screen's safe region
 * into anchors.
 */
#include "engine/ui/layout.h"

#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace cog {

COG_COMPONENT(RowLayout);
COG_COMPONENT(ColumnLayout);
COG_COMPONENT(GridLayout);
COG_COMPONENT(LayoutIgnore);
COG_COMPONENT(SizeFitter);
COG_COMPONENT(SafeArea);

namespace {
std::vector<Layout*> deepestFirst;
}

void Layout::OnEnable() {
    depth_ = 0;
    for (const Node* at = &node(); at; at = at->Parent()) ++depth_;
    // The depth is counted on enabling, and this insertion keeps the list sorted by it; layouts of
    // equal depth stay in the order they were enabled.
    deepestFirst.insert(std::ranges::upper_bound(deepestFirst, depth_, std::greater{}, &Layout::depth_),
                        this);
}

void Layout::OnDisable() { std::erase(deepestFirst, this); }

void Layout::ArrangeAll() {
    for (Layout* layout : deepestFirst) layout->Arrange();
}

void LayoutGroup::Describe(Fields& fields) {
    fields("spacing", spacing)("padding", padding)("align", align)("fitWidth", fitWidth)("fitHeight",
                                                                                         fitHeight);
}

Vec2 LayoutGroup::LineSize(std::span<Node* const> line) const {
    // Starts one gap below zero, as each member adds a gap: widths 100 and 50 with a spacing of 10
    // give -10 + 110 + 60 = 160.
    Vec2 size{-spacing.x, 0};
    for (const Node* member : line)
        size = {size.x + member->Size().x + spacing.x, std::max(size.y, member->Size().y)};
    return size;
}

void LayoutGroup::Arrange() {
    members_.clear();
    for (const auto& child : node().OwnedChildren()) {
        if (child->IsActive() && !child->GetComponent<LayoutIgnore>()) members_.push_back(child.get());
    }
    for (Node* member : members_) Size(*member);
    // Must be at least 1, since the loops below advance by it.
    const auto perLine = static_cast<std::size_t>(ChildrenInALine());
    const auto lineAt = [&](std::size_t first) {
        return std::span(members_).subspan(first, std::min(perLine, members_.size() - first));
    };

    Vec2 whole{0, members_.empty() ? 0 : -spacing.y};
    for (std::size_t first = 0; first < members_.size(); first += perLine) {
        const Vec2 line = LineSize(lineAt(first));
        whole = {std::max(whole.x, line.x), whole.y + line.y + spacing.y};
    }
    const auto [left, top, right, bottom] = padding;
    // Resizing comes before `inner` is read, so that the members are aligned in the new rectangle.
    if (fitWidth) node().SetSize({whole.x + left + right, node().Size().y});
    if (fitHeight) node().SetSize({node().Size().x, whole.y + top + bottom});

    const Rect inner{node().LocalRect().min + Vec2{left, bottom}, node().LocalRect().max - Vec2{right, top}};
    float lineTop = inner.min.y + (inner.Size().y - whole.y) * align.y + whole.y;
    for (std::size_t first = 0; first < members_.size(); first += perLine) {
        const Vec2 line = LineSize(lineAt(first));
        // A grid's short last line stays under the first columns.
        float x = inner.min.x + (inner.Size().x - (perLine > 1 ? whole.x : line.x)) * align.x;
        for (Node* member : lineAt(first)) {
            const Vec2 size = member->Size();
            // The sum gives the member's lower left corner; size times pivot moves from there to
            // the pivot, which is what the position places.
            member->SetLocalPosition(Vec2{x, lineTop - line.y + (line.y - size.y) * align.y} +
                                     size * member->Pivot());
            x += size.x + spacing.x;
        }
        lineTop -= line.y + spacing.y;
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("columns", columns)("cellSize", cellSize);
}

void GridLayout::Size(Node& member) const {
    member.SetSize(
        {cellSize.x > 0 ? cellSize.x : member.Size().x, cellSize.y > 0 ? cellSize.y : member.Size().y});
}

void SizeFitter::Describe(Fields& fields) {
    fields.Required("text", text_)("padding", padding_)("fitWidth", fitWidth)("fitHeight", fitHeight);
}

void SizeFitter::Arrange() {
    // Measures again only when the text or its width has changed.
    if (!text_ || (measured_ == text_->GetText() && measuredAtWidth_ == text_->node().Size().x)) return;
    const Vec2 wanted = text_->PreferredSize() + padding_;
    node().SetSize({fitWidth ? std::ceil(wanted.x) : node().Size().x,
                    fitHeight ? std::ceil(wanted.y) : node().Size().y});
    measured_ = text_->GetText();
    // Read after the resize, so that a text whose width follows this node does not count that as a
    // new change.
    measuredAtWidth_ = text_->node().Size().x;
}

void SafeArea::Arrange() {
    node().SetAnchors(Screen::SafeArea().min / Screen::Size(), Screen::SafeArea().max / Screen::Size());
}

}  // namespace cog
