/*
 * Lists readable texts and pressable controls by asking the UI itself: texts come from a walk over
 * the canvases plus the world's texts, controls from a real press test at each handler's middle.
 * Layouts are arranged once, in VisibleTexts, and ReachableControls builds on that call.
 */
#include "engine/ui/ui_inspector.h"

#include "engine/render/camera.h"
#include "engine/render/world/world_text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace cog {
namespace {

struct TextFinder final : UiVisitor {
    void Visit(Drawable& drawable, const UiState& state) override {
        auto* text = dynamic_cast<Text*>(&drawable);
        if (!text || text->GetText().empty() || state.alpha * text->color.a <= 0) return;
        const Rect rect = text->node().World().Bounds(text->Layout().Bounds());
        // Without a clip the text's own rectangle stands in, which leaves the intersection as it
        // is.
        if (rect.Intersection(Camera::View()).Intersection(state.clip.value_or(rect)).IsEmpty()) return;
        found.push_back(
            {TextLayout::WithoutTags(text->GetText()), &text->node(), rect, text->Layout().Overflows()});
    }

    std::vector<UiItem> found;
};

void AddWorldTexts(std::vector<UiItem>& found) {
    for (WorldText* text : Scenes::FindAll<WorldText>()) {
        if (!text->IsActiveAndEnabled() || text->text.empty() || text->color.a <= 0) continue;
        if (text->Bounds().Intersection(Camera::View()).IsEmpty()) continue;
        found.push_back({TextLayout::WithoutTags(text->text), &text->node(), text->Bounds()});
    }
}

}  // namespace

std::vector<UiItem> VisibleTexts() {
    Ui::Arrange();
    TextFinder finder;
    Canvas::VisitAll(finder);
    AddWorldTexts(finder.found);
    // A member of a local is not moved by itself, so the move saves a copy of the list.
    return std::move(finder.found);
}

std::vector<UiItem> ReachableControls() {
    // This must come before the loop: it arranges the layouts, which PressTarget doesn't do.
    const std::vector<UiItem> texts = VisibleTexts();
    std::vector<UiItem> controls;
    for (const PointerHandler* handler : Scenes::FindAll<PointerHandler>()) {
        if (!handler->IsActiveAndEnabled() || !handler->TakesPresses() || !handler->IsInteractable())
            continue;
        Node& node = handler->node();
        const Vec2 middle = node.WorldRect().Center();
        // A node with several handlers that follow one another in the list is entered once.
        if (!controls.empty() && controls.back().node == &node) continue;
        if (!Camera::View().Contains(middle) || Ui::PressTarget(Camera::WorldToScreen(middle)) != &node)
            continue;
        // The first text found in the node or below it becomes the label, so the order of
        // VisibleTexts decides between several.
        const auto label =
            std::ranges::find_if(texts, [&](const UiItem& text) { return text.node->IsInside(node); });
        controls.push_back({label == texts.end() ? "" : label->text, &node, node.WorldRect()});
    }
    return controls;
}

}  // namespace cog
