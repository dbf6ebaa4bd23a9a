/// Small components for the screens and for scene authors: links in rich text and an authoring helper.
/// Scenes that name a plain "ResolutionFixer" get the utilities' canvas scaler adjuster
/// (utilities/ui/screen_fit.h), which has the same fields and the same rule.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/pointer_handler.h"

namespace cog {

class Canvas;
class Text;

/// Opens the page of the link under the finger.
class LinkHandlerForRichText final : public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    Ref<Text> _textBox;
    Ref<Canvas> _canvasToCheck;

private:
    void OnCreate() override;
};

/// Chores for a scene's author; the game calls none of them.
class DoSomething final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Logs the components under the node that failed to load. Loading is strict, so there are none.
    void Do();
    /// Hides every picture under the node.
    void RemoveCollider();
    /// Gives every picture under the node a collider.
    void AddCollider();
    /// Names the path points under the node `Name` 1, `Name` 2, ... and numbers them so.
    void RenamePath();
    void SetPosition();

    std::vector<Ref<Component>> arr;
    std::string Name;
    Ref<Node> targetTransform;
};

}  // namespace cog
