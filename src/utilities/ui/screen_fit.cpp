/*
 * Fits UI to the screen by three separate means: the canvas's matching side, a root's anchors and
 * a grid's cell size. The fixer and the grid scaler work each time they are enabled, the safe area
 * once at start. `OnChangeSize` is the fixer's link to layouts that must be measured again after
 * it has set the canvas.
 */
#include "utilities/ui/screen_fit.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "utilities/common/scene_loader.h"

namespace cog {

using Utilities::Components::ResolutionFixer;

// Registered by hand because its name in scenes carries the namespace; only the side effect of the
// initializer matters.
[[maybe_unused]] static const bool kFixerRegistered =
    ComponentTypes::Add<ResolutionFixer>("Utilities.Components.ResolutionFixer");
COG_COMPONENT(ScreenSafeArea);
COG_COMPONENT(UIGridScaler);

namespace {

constexpr float kMatchWidth = 0;
constexpr float kMatchHeight = 1;

/// Places the node's edges at these distances from its anchors.
void SetOffsets(Node& node, Vec2 offsetMin, Vec2 offsetMax) {
    // The anchored position is that of the pivot, hence the share of the size. Offsets of 20 below
    // and -30 above with a pivot of 0.5 give a height delta of -50 and a position of 20 - 25 = -5.
    const Vec2 size = offsetMax - offsetMin;
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(offsetMin + size * node.Pivot());
}

}  // namespace

void ResolutionFixer::Describe(Fields& fields) {
    fields("canvasScaler", canvasScaler)("screenWithStandard", screenWithStandard);
    fields("screenHeightStandard", screenHeightStandard)("enableTest", enableTest);
    fields("screenWidthTest", screenWidthTest)("screenHeightTest", screenHeightTest);
}

void ResolutionFixer::Fix() {
    if (canvasScaler && screenHeightStandard > 0) {
        const Vec2 screen = Screen::Size();
        const float standard =
            static_cast<float>(screenWithStandard) / static_cast<float>(screenHeightStandard);
        // Against 1920 by 1080, about 1.78, a 1024 by 768 screen (1.33) matches the width and a
        // 2400 by 1080 one (2.22) the height.
        canvasScaler->matchWidthOrHeight = screen.x / screen.y <= standard ? kMatchWidth : kMatchHeight;
    }
    OnChangeSize();
}

void ScreenSafeArea::Describe(Fields& fields) {
    fields("canvas", canvas).Required("root", root)("fixedTop", fixedTop)("fixedBottom", fixedBottom);
    fields("mCurrentOrientation", mCurrentOrientation);
}

void ScreenSafeArea::Remember() {
    const Vec2 screen = Screen::Size();
    mCurrentOrientation = screen.y >= screen.x ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
    mCurrentSafeArea = Screen::SafeArea();
}

void ScreenSafeArea::OnStart() {
    Remember();
    if (!root) return;
    const Vec2 pixels = Screen::Size();
    const Rect safe = Screen::SafeArea();
    // Anchors are fractions of the screen: on a height of 2400, a safe area starting at 60 puts
    // the lower anchor at 0.025.
    root->SetAnchors(fixedBottom ? Vec2{0, 0} : safe.min / pixels, fixedTop ? Vec2{1, 1} : safe.max / pixels);
    Remember();
}

void ScreenSafeArea::CheckSafeArea() {
    const Vec2 screen = Screen::Size();
    const Rect safe = Screen::SafeArea();
    // The top offset is negative because it points inwards. With a height of 2400 and a safe area
    // from 60 to 2300, top is -50 and bottom is 30.
    const Vec2 top = fixedTop ? Vec2{} : Vec2{0, -(screen.y - safe.Size().y - safe.min.y) / 2};
    const Vec2 bottom = fixedBottom ? Vec2{} : Vec2{0, safe.min.y / 2};
    Log::Info("{}", MiscHelper::SafeAreaText(screen, safe, top, bottom));
    if (root) SetOffsets(*root, bottom, top);
}

void UIGridScaler::Describe(Fields& fields) {
    fields("autoScaleWidth", autoScaleWidth)("cellMinWidth", cellMinWidth)("cellMaxWidth", cellMaxWidth);
    fields("autoScaleHeight", autoScaleHeight)("cellMinHeight", cellMinHeight)("cellMaxHeight",
                                                                               cellMaxHeight);
}

void UIGridScaler::Scale() {
    if (!mGridLayoutGroup) mGridLayoutGroup = GetComponent<GridLayout>();
    if (!mGridLayoutGroup) return;
    const Vec2 grid = node().Size();
    // A reference, so the layout's own cell size is changed, and the next call starts from that
    // result. On a grid 400 wide with bounds of 20 and 50 percent, a cell of 250 becomes 200.
    Vec2& cell = mGridLayoutGroup->cellSize;
    // The upper bound first, so that a lower bound above it wins.
    if (autoScaleWidth)
        cell.x = std::max(std::min(cell.x, grid.x * cellMaxWidth / 100), grid.x * cellMinWidth / 100);
    if (autoScaleHeight)
        cell.y = std::max(std::min(cell.y, grid.y * cellMaxHeight / 100), grid.y * cellMinHeight / 100);
}

}  // namespace cog
