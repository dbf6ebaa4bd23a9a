/*
 * Walks trees of UI nodes from back to front for drawing or any other visitor. `Walk` takes a
 * node's drawables before its children, while `Enter` folds groups and clips into a `UiState` that
 * is passed down by value, so siblings do not affect each other. Canvases with their own sorting
 * wait in the shared `raised` list until `Canvas::Visit` has finished the plain walk. `outermost`
 * lists the canvases that `FitAll` and `VisitAll` work on.
 */
#include "engine/ui/canvas.h"

#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas_group.h"

namespace cog {

COG_COMPONENT(Canvas);
COG_COMPONENT(CanvasGroup);
COG_COMPONENT(ClipRect);

namespace {

const Vec2 kDesignSize{1080, 1920};

struct Raised {
    const Canvas* canvas;
    UiState state;
};

std::vector<Canvas*> outermost;
std::vector<Raised> raised;

/// False when the node is a canvas that has to wait for its turn.
bool Enter(const Node& node, UiState& state, const Canvas* current) {
    // Kept from before this node's own groups and clips, because a raised canvas enters the same
    // node again later; passing on the changed state would apply an alpha of 0.5 twice, giving
    // 0.25.
    const UiState outer = state;
    for (const auto& component : node.Components()) {
        if (!component->IsEnabled()) continue;
        const Component& held = *component;
        const std::type_info& type = typeid(held);
        if (type == typeid(CanvasGroup)) {
            const auto& group = static_cast<const CanvasGroup&>(*component);
            state.alpha *= group.alpha;
            state.interactable &= group.interactable;
            state.blocksRays &= group.blocksRays;
        } else if (type == typeid(ClipRect)) {
            state.clip = state.clip ? state.clip->Intersection(node.WorldRect()) : node.WorldRect();
        } else if (type == typeid(Canvas) && component.get() != current) {
            const auto& canvas = static_cast<const Canvas&>(*component);
            if (!canvas.overrideSorting) continue;
            raised.push_back({&canvas, outer});
            return false;
        }
    }
    return true;
}

void Walk(const Node& node, UiState state, const Canvas* current, UiVisitor& visitor) {
    if (!Enter(node, state, current)) return;
    for (const auto& component : node.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        // A drawable that draws its children, such as the canvas being walked, is left out, or
        // drawing it would start the same walk again.
        if (drawable && drawable->IsEnabled() && !drawable->DrawsChildren()) visitor.Visit(*drawable, state);
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActive()) Walk(*child, state, current, visitor);
    }
}

class Painter final : public UiVisitor {
public:
    explicit Painter(DrawList& list) : list_(list) {}
    // Pops the clip still in force, so that pushes and pops on the list balance.
    ~Painter() { UseClip(std::nullopt); }

    void Visit(Drawable& drawable, const UiState& state) override {
        if (state.alpha <= 0 || (state.clip && state.clip->IsEmpty())) return;
        UseClip(state.clip);
        list_.opacity = state.alpha;
        drawable.Draw(list_);
    }

private:
    // Holds at most one pushed clip at a time, since the state's clip is already the intersection
    // of those above. Neighbours with an equal clip share one push.
    void UseClip(const std::optional<Rect>& clip) {
        if (clip == clip_) return;
        if (clip_) list_.PopClip();
        if (clip) list_.PushClip(*clip);
        clip_ = clip;
    }

    DrawList& list_;
    std::optional<Rect> clip_;
};

}  // namespace

void Canvas::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("overrideSorting", overrideSorting)("matchWidthOrHeight", matchWidthOrHeight);
}

void Canvas::OnEnable() {
    const Ref<Node> parent = node().Parent();
    // A nested canvas is reached through the walk of the outer one, so listing it here would visit
    // it twice.
    if (parent && parent->GetComponentInParent<Canvas>()) return;
    outermost.push_back(this);
    Fit();
}

void Canvas::OnDisable() { std::erase(outermost, this); }

void Canvas::SetOverlay(bool overlay) {
    // `cameraLayer_` has a value exactly while this is an overlay. Without this return, a second
    // call with true would save the overlay layer as the one to go back to.
    if (overlay == cameraLayer_.has_value()) return;
    if (overlay) {
        cameraLayer_ = std::exchange(layer, SortingLayer::Overlay);
    } else {
        layer = *std::exchange(cameraLayer_, std::nullopt);
    }
}

void Canvas::SetSortingLayer(SortingLayer sortingLayer) {
    (cameraLayer_ ? *cameraLayer_ : layer) = sortingLayer;
}

void Canvas::Fit() {
    const Rect view = Camera::View();
    // For a view of 10.8 x 24 the scales are 0.01 and 0.0125. Below 0 the smaller one wins and the
    // canvas becomes 1080 x 2400; at 1 the height decides and it becomes 864 x 1920.
    const Vec2 scales = view.Size() / kDesignSize;
    // A blend in powers, so that halfway between the sides is halfway in shape too.
    const float scale = matchWidthOrHeight < 0 ? std::min(scales.x, scales.y)
                                               : std::pow(scales.x, 1 - Clamp01(matchWidthOrHeight)) *
                                                     std::pow(scales.y, Clamp01(matchWidthOrHeight));
    node().SetLocalScale(scale);
    // Rounded, so that a moving camera does not make the size, and every layout with it, tremble.
    node().SetSizeDelta({std::round(view.Size().x / scale), std::round(view.Size().y / scale)});
    node().SetPosition(view.Center());
}

void Canvas::FitAll() {
    for (Canvas* canvas : outermost) canvas->Fit();
}

void Canvas::Visit(UiVisitor& visitor) {
    Walk(node(), {}, this, visitor);
    // Walking a raised canvas may add more to the list. With orders 5 and 2 waiting, 2 goes first,
    // and a canvas of order 3 found inside it still comes before 5. Equal orders keep the order in
    // which they were found.
    while (!raised.empty()) {
        const auto next =
            std::ranges::min_element(raised, {}, [](const Raised& entry) { return entry.canvas->order; });
        // Copied, because the erase and the pushes during the walk invalidate references into the
        // list.
        const Raised entry = *next;
        raised.erase(next);
        Walk(entry.canvas->node(), entry.state, entry.canvas, visitor);
    }
}

void Canvas::VisitAll(UiVisitor& visitor) {
    std::ranges::sort(outermost, {}, [](const Canvas* canvas) {
        // The instance id settles ties, so that canvases with equal layer and order do not swap
        // places between sorts.
        return std::tuple(canvas->layer, canvas->order, canvas->InstanceId());
    });
    for (Canvas* canvas : outermost) canvas->Visit(visitor);
}

void Canvas::Draw(DrawList& list) {
    Painter painter(list);
    Visit(painter);
}

}  // namespace cog
