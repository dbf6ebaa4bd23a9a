/*
 * Checks three small controls: a sliding toggle, a tab group with a moving highlight, and a
 * progress bar. The toggle and the bar are built from bare nodes in the tests, while the tabs come
 * from a scene and are pressed through the driver. Results are compared exactly and right after
 * each change, so no control may need further frames to reach its new look.
 */
#include "utilities/ui/toggles.h"
#include <fmt/core.h>

#include "support/engine_test.h"

namespace cog {
namespace {

using TogglesTest = EngineTest;

TEST_F(TogglesTest, TheSliderMovesItsKnobAndShowsTheLookOfItsState) {
    const Ref<CustomToggleSlider> slider = Node::Create("Slider")->AddComponent<CustomToggleSlider>();
    slider->toggleTransform = Node::Create("Knob", &slider->node());
    slider->toggleTransform->AddComponent<Image>();
    slider->onObject = Node::Create("On", &slider->node());
    slider->offObject = Node::Create("Off", &slider->node());
    slider->onPosition = {40, 0};
    slider->offPosition = {-40, 0};
    slider->enableOnOffContent = true;
    slider->enableOnOffColor = true;
    slider->onColor = colors::kWhite;
    slider->offColor = colors::kClear;
    // The parts and positions were assigned after the component was added, so the node is switched
    // off and on to make it apply them. It starts in the off state, with the knob at -40.
    slider->node().SetActive(false);
    slider->node().SetActive(true);
    EXPECT_EQ(slider->toggleTransform->AnchoredPosition(), Vec2(-40, 0));

    // Ends on true again, so that the way back from off is checked too, not only the first change.
    for (const bool on : {true, false, true}) {
        slider->SetOn(on);
        EXPECT_EQ(slider->toggleTransform->AnchoredPosition(), on ? Vec2(40, 0) : Vec2(-40, 0));
        EXPECT_EQ(slider->onObject->IsActive(), on);
        EXPECT_EQ(slider->offObject->IsActive(), !on);
        EXPECT_EQ(slider->toggleTransform->GetComponent<Image>()->color,
                  on ? colors::kWhite : colors::kClear);
    }
}

TEST_F(TogglesTest, TheGroupsHighlightFollowsTheTabThatIsTapped) {
    LoadScene("Toggles");
    const Ref<Node> highlight = Scenes::FindNode("Canvas/TabBar/Highlight");
    const auto on = [](std::string_view tab) {
        return Scenes::FindNode(fmt::format("Canvas/TabBar/{}", tab))->GetComponent<Toggle>()->IsOn();
    };
    EXPECT_EQ(highlight->AnchoredPosition(), Vec2(-280, 0)) << "on the tab that starts on";
    // "Weekly" is pressed twice in a row: tapping the tab that is already on must leave it on, not
    // switch the group off.
    for (const std::string_view tab : {"Events", "Weekly", "Weekly", "Daily"}) {
        driver->Press(tab);
        const Ref<Node> chosen = Scenes::FindNode(fmt::format("Canvas/TabBar/{}", tab));
        // The highlight and the tabs share the bar as their parent, which is what makes their
        // anchored positions comparable.
        EXPECT_EQ(highlight->AnchoredPosition(), chosen->AnchoredPosition()) << tab;
        EXPECT_EQ(highlight->Size(), chosen->Size());
        // Each call gives 0 or 1, so the sum is the number of tabs that are on.
        EXPECT_EQ(on("Daily") + on("Weekly") + on("Events"), 1) << tab;
        EXPECT_TRUE(on(tab));
    }
}

TEST_F(TogglesTest, TheBarShowsItsValueAgainstItsMaximum) {
    const Ref<ProgressBar> bar = Add<ProgressBar>();
    bar->fill = Node::Create("Fill", &bar->node())->AddComponent<Image>();
    struct Case {
        float max, value, shown;
    };
    // The fill is value over maximum, held between 0 and 1: 5 of 10 gives 0.5, 20 of 10 gives 1
    // and -1 gives 0. A maximum of 0 shows an empty bar.
    for (const Case& c : {Case{10, 5, 0.5f}, Case{10, 20, 1}, Case{10, -1, 0}, Case{0, 3, 0}}) {
        bar->SetMax(c.max);
        bar->SetValue(c.value);
        EXPECT_EQ(bar->fill->fillAmount, c.shown) << c.max << " " << c.value;
        // Only the picture is limited; the bar still returns the value as it was set, such as 20
        // with a maximum of 10.
        EXPECT_EQ(bar->Value(), c.value);
    }
}

}  // namespace
}  // namespace cog
