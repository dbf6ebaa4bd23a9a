/*
 * Checks who receives a touch when a UI panel and a collider in the world lie under the same
 * point. Handlers and a component's Update append to one shared string, so a single comparison
 * proves both the receiver and the order within the frame. Each test taps, then takes the string,
 * which empties it for the next tap.
 */
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"

namespace cog {
namespace {

std::string trace;

class Clicked final : public PointerHandler {
    void OnPointerDown(const PointerEvent&) override { trace += node().Name() + ".down "; }
    void OnPointerClick(const PointerEvent&) override { trace += node().Name() + ".click "; }
};
COG_COMPONENT(Clicked);

/// Shows where the frame's updates come among the touch events.
class Watcher final : public Component {
    // Writes only in a frame that sees a press, so idle frames leave no mark.
    void Update() override {
        if (Input::PointerPressed()) trace += "update ";
    }
};
COG_COMPONENT(Watcher);

/// A box on the board, which takes touches through its collider, under a panel of the UI.
class PointerTest : public EngineTest {
protected:
    PointerTest() {
        LoadSceneText(R"([{"name": "Camera", "Camera": {}}, {"name": "Watch", "Watcher": {}},
            {"name": "Box", "position": [2, -5], "Collider": {"size": [3, 2]}, "Clicked": {}},
            {"name": "Canvas", "Canvas": {}, "children": [
              {"name": "Group", "margin": 0, "CanvasGroup": {}, "children": [
                {"name": "Panel", "size": [400, 400], "position": [0, -500], "Image": {"rayTarget": true}, "Clicked": {}}]}]}])");
        trace.clear();
    }

    // The constants count y from the bottom but the driver counts from the top, so 460 becomes
    // 1460.
    void Tap(Vec2 screen) { driver->Tap({screen.x, 1920 - screen.y}); }

    static std::string Take() { return std::exchange(trace, {}); }
};

// Screen pixels from the bottom left.
constexpr Vec2 kOverBoth{650, 460};
constexpr Vec2 kBoxOnly{850, 460};

TEST_F(PointerTest, TheUiTakesTouchesFirstAndCollidersTheRest) {
    Tap(kOverBoth);
    EXPECT_EQ(Take(), "Panel.down update Panel.click ");
    Tap(kBoxOnly);
    EXPECT_EQ(Take(), "Box.down update Box.click ");
    EXPECT_TRUE(Ui::IsPointerOverUi(kOverBoth));
    EXPECT_FALSE(Ui::IsPointerOverUi(kBoxOnly));
}

TEST_F(PointerTest, GroupsStopOrPassTouchesAndHitTestsSeeTheFrameSoFar) {
    const Ref<CanvasGroup> group = Scenes::FindNode("Canvas/Group")->GetComponent<CanvasGroup>();
    // A group that is not interactable still blocks: the panel stays silent and the box gets
    // nothing either.
    group->interactable = false;
    Tap(kOverBoth);
    EXPECT_EQ(Take(), "update ");
    group->blocksRays = false;
    Tap(kOverBoth);
    EXPECT_EQ(Take(), "Box.down update Box.click ");
    EXPECT_FALSE(Ui::IsPointerOverUi(kOverBoth));

    group->blocksRays = true;
    Scenes::FindNode("Canvas/Group/Panel")->SetActive(false);
    // No frame is stepped after the change, so the hit test must already see the panel gone.
    EXPECT_FALSE(Ui::IsPointerOverUi(kOverBoth));
    Scenes::FindNode("Canvas/Group/Panel")->SetActive(true);
    // Shifts the panel right until it covers kBoxOnly, again without a step.
    Scenes::FindNode("Canvas/Group/Panel")->SetAnchoredPosition({310, -500});
    EXPECT_TRUE(Ui::IsPointerOverUi(kBoxOnly));
}

}  // namespace
}  // namespace cog
