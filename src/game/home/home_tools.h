/// Small components for the screens and for scene authors: links in rich text, the side of the screen that
/// the layout follows, and an authoring helper.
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

/// Follows the width on a screen as narrow as the reference or narrower, else the height.
class ResolutionFixer final : public Component {
public:
    static constexpr float kMatchWidth = 0;
    static constexpr float kMatchHeight = 1;

    void Describe(Fields& fields) override;

    void Fix();
    /// The side to follow for a screen of that size.
    float MatchFor(Vec2 screen) const;

    int screenWithStandard = 1920;
    int screenHeightStandard = 1080;
    bool enableTest = false;
    int screenWidthTest = 1920;
    int screenHeightTest = 1080;
    /// What `Fix` found: 0 follows the width, 1 the height.
    float matchWidthOrHeight = kMatchWidth;
    Callback<> OnChangeSize;

private:
    void OnEnable() override { Fix(); }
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
