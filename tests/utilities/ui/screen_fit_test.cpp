/*
 * Checks how the interface adapts to the shape of the screen: which side the canvas is matched to,
 * how grid cells are limited, how the safe area insets its root, and whether tiles can still be
 * hit in a full scene. The screen size is put into the options before each restart, and nodes are
 * created or scenes loaded only after it, because a restart begins a new run of the engine.
 */
#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/platform/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "support/engine_test.h"
#include "utilities/ui/screen_fit.h"

namespace cog {
namespace {

using Utilities::Components::ResolutionFixer;

class ScreenFitTest : public EngineTest {
protected:
    // The notch is cut from the top, as y is measured from the bottom here: 2400 high with a notch
    // of 90 leaves a safe area up to 2310. It is set before the scene loads, so components
    // starting up find it in place.
    void Open(Vec2 size, float notch = 0) {
        options.screenSize = size;
        Restart();
        Screen::SetSafeArea({{0, 0}, {size.x, size.y - notch}});
        LoadScene("Fitting");
    }
};

TEST_F(ScreenFitTest, NarrowScreensMatchTheWidthAndWideOnesTheHeight) {
    struct Case {
        Vec2 screen;
        int standardWidth, standardHeight;
        float match;
    };
    // The match is 1 when the screen is wider in proportion than the standard and 0 otherwise.
    // 2400 by 1080 is 2.22 against 1.78, giving 1; 1440 by 1080 is 1.33, giving 0. Equal
    // proportions count as narrow.
    for (const Case& c : {Case{{2400, 1080}, 1920, 1080, 1}, Case{{1440, 1080}, 1920, 1080, 0},
                          Case{{1920, 1080}, 1920, 1080, 0}, Case{{1440, 1920}, 1080, 1920, 1},
                          Case{{1080, 2400}, 1080, 1920, 0}}) {
        options.screenSize = c.screen;
        Restart();
        const Ref<Node> root = Node::Create("Canvas");
        const Ref<Canvas> canvas = root->AddComponent<Canvas>();
        // The node is kept inactive while the fixer gets its canvas, standard size and listener.
        // Activating it afterwards makes the fixer run with everything set, and the listener
        // counts exactly one change.
        root->SetActive(false);
        const Ref<ResolutionFixer> fixer = root->AddComponent<ResolutionFixer>();
        fixer->canvasScaler = canvas;
        fixer->screenWithStandard = c.standardWidth;
        fixer->screenHeightStandard = c.standardHeight;
        int changes = 0;
        fixer->OnChangeSize.Add(root, [&] { ++changes; });
        root->SetActive(true);
        EXPECT_EQ(canvas->matchWidthOrHeight, c.match) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(ScreenFitTest, ACanvasMatchedToOneSideKeepsThatSideOfTheDesign) {
    options.screenSize = {1440, 1920};
    Restart();
    const Ref<Canvas> canvas = Add<Canvas>();
    Step();
    EXPECT_EQ(canvas->node().Size(), Vec2(1440, 1920)) << "at least the design on both sides";
    canvas->matchWidthOrHeight = 0;
    Step();
    // Matching the width scales by 1440 / 1080, or 4/3, so the height of 1920 pixels becomes 1440
    // units.
    EXPECT_EQ(canvas->node().Size(), Vec2(1080, 1440)) << "the width fills the view, the height falls short";
}

TEST_F(ScreenFitTest, TheGridsCellsFollowItsWidthWithinTheirShares) {
    struct Case {
        float cell, min, max, shown;
    };
    const Ref<Node> grid = Node::Create("Grid");
    grid->SetSize({1000, 500});
    const Ref<GridLayout> layout = grid->AddComponent<GridLayout>();
    const Ref<UIGridScaler> scaler = grid->AddComponent<UIGridScaler>();
    scaler->autoScaleWidth = scaler->autoScaleHeight = true;
    // The limits are percentages of the grid's own size. At 1000 wide, 10 and 25 allow cells from
    // 100 to 250, so 400 shrinks to 250, 50 grows to 100 and 180 stays. When the minimum exceeds
    // the maximum, as with 30 and 20, the minimum wins and gives 300. Heights follow the same
    // shares of 500.
    for (const Case& c :
         {Case{400, 10, 25, 250}, Case{50, 10, 25, 100}, Case{180, 10, 25, 180}, Case{180, 30, 20, 300}}) {
        layout->cellSize = {c.cell, c.cell / 2};
        scaler->cellMinWidth = scaler->cellMinHeight = c.min;
        scaler->cellMaxWidth = scaler->cellMaxHeight = c.max;
        scaler->Scale();
        EXPECT_EQ(layout->cellSize, Vec2(c.shown, c.shown / 2)) << c.cell << " " << c.min << " " << c.max;
    }
}

TEST_F(ScreenFitTest, TheSafeAreasLogLinesAndOffsets) {
    options.screenSize = {1080, 2400};
    Restart();
    Screen::SetSafeArea({{0, 60}, {1080, 2300}});
    const Ref<ScreenSafeArea> safe = Add<ScreenSafeArea>();
    safe->root = Node::Create("Root", &safe->node());
    safe->CheckSafeArea();
    // The area ends at 2300 of 2400, so 100 is lost at the top and 60 at the bottom, and each
    // offset is half of that: -50 and 30.
    EXPECT_EQ(
        LogCount("Screen size: (width:1080, height:2400)\nSafe area: (x:0, y:60, width:1080, height:2240)"
                 "\nOffset Top: (width:0, height:-50)\nOffset Bottom: (width:0, height:30)"),
        1);
    // The root loses both offsets in height, 50 + 30 = 80, and its centre moves by half their sum,
    // (30 - 50) / 2 = -10.
    EXPECT_EQ(safe->root->SizeDelta(), Vec2(0, -80));
    EXPECT_EQ(safe->root->AnchoredPosition(), Vec2(0, -10));
}

TEST_F(ScreenFitTest, EveryTileAnswersItsFingerInEveryShapeOfScreen) {
    struct Shape {
        Vec2 size;
        float notch, cell;
    };
    for (const Shape& shape :
         {Shape{{1080, 1920}, 0, 230}, Shape{{1080, 2400}, 90, 230}, Shape{{1440, 1920}, 0, 312.8f}}) {
        const std::string name = fmt::format("fitting-{}x{}", shape.size.x, shape.size.y);
        Open(shape.size, shape.notch);
        const Ref<Node> header = Scenes::FindNode("Canvas/Safe/Header");
        // Screen points count from the top, so a header edge at or beyond the notch's height is
        // clear of it.
        EXPECT_GE(Driver::ScreenPoint({0, header->WorldRect().max.y}).y, shape.notch) << name;

        const std::vector<Ref<Node>> tiles = Scenes::FindNode("Canvas/Safe/Grid")->Children();
        ASSERT_EQ(tiles.size(), 8u);
        for (const Ref<Node>& tile : tiles) {
            EXPECT_NEAR(tile->Size().x, shape.cell, 0.5f) << name;
            driver->Tap(Driver::ScreenPoint(*tile));
        }
        // The toggles are read only after all eight taps. A tap that landed on a neighbour would
        // leave one tile untouched and flip another twice, and both would show here.
        for (const Ref<Node>& tile : tiles) EXPECT_TRUE(tile->GetComponent<Toggle>()->IsOn()) << tile->Path();
        // Left beside the test for a person to look at.
        WritePng(OffscreenRenderer().Capture(), name + ".png");
    }
}

}  // namespace
}  // namespace cog
