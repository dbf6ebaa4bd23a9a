/*
 * A click on rich text is turned into a world point, matched to a link and handed to OpenPage. The
 * authoring helper works on its own node and what lies beneath it.
 */
#include "game/home/home_tools.h"

#include <fmt/core.h>

#include "core/extras/map_path.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/home/home_links.h"

namespace cog {

COG_COMPONENT(LinkHandlerForRichText);
COG_COMPONENT(DoSomething);

void LinkHandlerForRichText::Describe(Fields& fields) {
    fields("_textBox", _textBox)("_canvasToCheck", _canvasToCheck);
}

void LinkHandlerForRichText::OnCreate() {
    PointerHandler::OnCreate();
    // Fields left unset in the scene are filled from the node itself and from its parents.
    if (!_textBox) _textBox = GetComponent<Text>();
    if (!_canvasToCheck) _canvasToCheck = node().GetComponentInParent<Canvas>();
}

void LinkHandlerForRichText::OnPointerClick(const PointerEvent& event) {
    if (!_textBox) return;
    // The text is asked in world coordinates, while the event gives screen ones. An empty answer
    // means no link lies there.
    const std::string link = _textBox->LinkAt(Camera::ScreenToWorld(event.position));
    if (!link.empty()) OpenPage("linked", link);
}

void DoSomething::Describe(Fields& fields) {
    fields("arr", arr)("Name", Name)("targetTransform", targetTransform);
}

void DoSomething::Do() {
    // A scene whose component failed to load never opens, so in practice nothing is found.
    arr = node().GetComponentsInChildren<Component>();
    for (const Ref<Component>& found : arr) {
        if (!found) Log::Info("Found");
    }
}

// Only the Drawable components are switched off; nodes and colliders stay as they are.
void DoSomething::RemoveCollider() {
    for (const Ref<Drawable>& picture : node().GetComponentsInChildren<Drawable>())
        picture->SetEnabled(false);
}

void DoSomething::AddCollider() {
    for (const Ref<Drawable>& picture : node().GetComponentsInChildren<Drawable>()) {
        // A picture that has a collider keeps it, so running this twice adds nothing.
        picture->node().GetOrAddComponent<Collider>();
    }
}

void DoSomething::RenamePath() {
    int number = 0;
    for (const Ref<MapPath>& point : node().GetComponentsInChildren<MapPath>()) {
        // Numbers start at 1 in the order the search finds the points: with Name "P" the third
        // becomes "P 3".
        point->ID = ++number;
        point->node().SetName(fmt::format("{} {}", Name, number));
    }
}

void DoSomething::SetPosition() {
    if (targetTransform) node().SetPosition(targetTransform->Position());
}

}  // namespace cog
