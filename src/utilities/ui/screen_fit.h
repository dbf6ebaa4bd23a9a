/// Components that fit the UI to the screen: the canvas's choice of the side to match, a root kept inside the
/// safe area, and a grid whose cells follow its size.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace cog {

class Canvas;
class GridLayout;

namespace Utilities::Components {

/// Matches the canvas to the width on screens narrower than the standard shape, else to the height. Scenes
/// name it "Utilities.Components.ResolutionFixer".
class ResolutionFixer final : public Component {
public:
    void Describe(Fields& fields) override;

    void Fix();

    Ref<Canvas> canvasScaler;
    int screenWithStandard = 1920;
    int screenHeightStandard = 1080;
    bool enableTest = false;
    int screenWidthTest = 1920;
    int screenHeightTest = 1080;
    /// After each fix.
    Event<> OnChangeSize;

private:
    void OnEnable() override { Fix(); }
};

}  // namespace Utilities::Components

enum class ScreenOrientation { Portrait, Landscape };
constexpr auto EnumNames(ScreenOrientation) { return std::array{"Portrait", "Landscape"}; }

/// Anchors `root` to the safe area once, on its first frame; a fixed edge stays at the screen's edge.
class ScreenSafeArea final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Logs the screen and the safe area, and moves the root's edges by half the unsafe margins instead.
    void CheckSafeArea();

    Ref<Canvas> canvas;
    Ref<Node> root;
    bool fixedTop = false;
    bool fixedBottom = false;
    ScreenOrientation mCurrentOrientation = ScreenOrientation::Portrait;
    Rect mCurrentSafeArea{};

private:
    void OnStart() override;
    void Remember();
};

/// Keeps the grid's cells between shares, in percent, of the grid's width and height.
class UIGridScaler final : public Component {
public:
    void Describe(Fields& fields) override;

    void Scale();

    bool autoScaleWidth = false;
    float cellMinWidth = 0;
    float cellMaxWidth = 100;
    bool autoScaleHeight = false;
    float cellMinHeight = 0;
    float cellMaxHeight = 100;

private:
    void OnEnable() override { Scale(); }

    Ref<GridLayout> mGridLayoutGroup;
};

}  // namespace cog
