/*
 * Drives the sample scene through its on-screen controls and checks which panels show, how many
 * are stacked, and what reaches storage. The fixture opens the scene before each test, and its own
 * press helper pauses after every touch so that the checks see the result. Values travel from a
 * panel's controls into the sample data on Save, and from there to the "example" entry of the
 * preferences only at a quit or when the scene is reopened. Tests that restart must drop the
 * savers held in memory before they open the scene again.
 */
#include <fmt/core.h>

#include <cmath>

#include "core/extras/manager_popup.h"
#include "demo/example/demo_data_panel.h"
#include "demo/example/example_game_data.h"
#include "demo/example/sample_panels.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "support/engine_test.h"
#include "utilities/data/data_saver.h"
#include "utilities/ui/toggles.h"

namespace cog {
namespace {

/// The library's sample scene, played by touch.
class DemoPlay : public EngineTest {
protected:
    DemoPlay() { Open(); }

    // Restarting leaves no scene open, so a test calls this again after a restart; the constructor
    // makes the first call.
    void Open() {
        LoadScene("ExampleScene");
        Wait(0.5f);
    }

    void Press(std::string_view name) {
        driver->Press(name);
        Wait(0.5f);
    }

    /// Whether a panel of that title is in view; the buttons below carry the same words.
    static bool Shows(std::string_view title) {
        return std::ranges::any_of(Driver::Texts(), [title](const ScreenItem& item) {
            return item.text == title && item.path.ends_with("Ribbon/Title");
        });
    }
    // Counts hidden panels too, so it can exceed the number of titles in view.
    static int Stacked() { return MainPanel::instance()->StackCount(); }
};

TEST_F(DemoPlay, EveryButtonOpensItsPanelAndEveryWayBackClosesIt) {
    Press("Panel 1");
    EXPECT_TRUE(Shows("Panel 1"));
    Press("Open 1A");
    EXPECT_TRUE(Shows("Panel 1A"));
    Press("Open 1B");
    EXPECT_TRUE(Shows("Panel 1B") && !Shows("Panel 1A"));
    Press("Panel1B/Close");
    EXPECT_TRUE(Shows("Panel 1A"));

    // Panel 2 hides panel 1 and keeps it below; its close button brings panel 1 back.
    Press("Panel 2");
    EXPECT_TRUE(Shows("Panel 2") && !Shows("Panel 1A"));
    Press("Panel 3");
    EXPECT_TRUE(Shows("Panel 3") && Shows("Panel 2"));
    // Panel 1 is hidden but still counted, while 1A and 1B open inside it and add nothing: panels
    // 1, 2 and 3 make three.
    EXPECT_EQ(Stacked(), 3);

    // A tap outside the front panel closes it, and so does the back key.
    driver->Tap({540, 1480});
    Wait(0.5f);
    EXPECT_FALSE(Shows("Panel 3"));
    driver->PressKey("escape");
    Wait(0.5f);
    EXPECT_TRUE(Shows("Panel 1") && !Shows("Panel 2"));

    // Panel 4 takes panel 1's place; panel 5 opens over it.
    Press("Panel 4");
    EXPECT_TRUE(Shows("Panel 4") && !Shows("Panel 1"));
    Press("Panel 5");
    EXPECT_TRUE(Shows("Panel 5") && Shows("Panel 4"));
    // Panel 4 replaced panel 1 instead of covering it, so only 4 and 5 are counted.
    EXPECT_EQ(Stacked(), 2);
    Press("Panel5/Close");
    Press("Panel4/Close");
    EXPECT_EQ(Stacked(), 0);
    // With the stack empty the back control must be gone and the scene's own buttons within reach
    // again.
    EXPECT_FALSE(Driver::CanPress("GlobalBack"));
    EXPECT_TRUE(Driver::CanPress("Panel 1"));
}

TEST_F(DemoPlay, TheDataPanelsValuesSurviveARestart) {
    Press("Data");
    EXPECT_TRUE(Shows("Data"));
    Press("Switch");
    Press("Tab 3");
    Press("Input");
    driver->Type("Tin soldier");
    driver->PressKey("return");
    Press("Save");
    // The values are written when the app quits.
    EXPECT_EQ(Storage::Prefs().Get<std::string>("example", "<none>"), "<none>");

    Restart();
    // Without this the values could come from savers still in memory, and the checks below would
    // not prove that storage was read. It has to come before the scene opens.
    DataSaverContainer::ForgetSavers();
    Open();
    const std::string stored = Storage::Prefs().Get<std::string>("example", "<none>");
    // Key 1.0 holds the switch and 1.1 the typed text; 1.4 below holds the number of the chosen
    // tab, so Tab 3 is stored as "3".
    EXPECT_NE(stored.find(R"({"k":"1.0","v":"True"},{"k":"1.1","v":"Tin soldier"})"), std::string::npos)
        << stored;
    EXPECT_NE(stored.find(R"({"k":"1.4","v":"3"})"), std::string::npos) << stored;

    Press("Data");
    const Ref<DemoDataPanel> panel = MainPanel::instance()->mDemoDataPanel;
    EXPECT_TRUE(Driver::Shows("Tin soldier"));
    EXPECT_TRUE(panel->mTogSlider->IsOn());
    EXPECT_TRUE(panel->mTab3->IsOn() && !panel->mTab1->IsOn());

    // Load shows what is set, not what the controls were changed to since.
    Press("Tab 1");
    Press("Load");
    EXPECT_TRUE(panel->mTab3->IsOn() && !panel->mTab1->IsOn());
}

TEST_F(DemoPlay, ReopeningTheSceneWritesTheValuesAndShowsThemAgain) {
    Press("Data");
    Press("Switch");
    Press("Tab 2");
    Press("Save");
    EXPECT_TRUE(Driver::Shows("Set: written when the app pauses or quits"));
    Press("Reopen");
    // Waiting for the loading scene first matters: the old ExampleScene is still current just
    // after the press and would satisfy the next wait at once.
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::IsLoaded("SceneLoadScene"); }, 3));
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::CurrentName() == "ExampleScene"; }, 3));
    Wait(1);
    EXPECT_NE(Storage::Prefs().Get<std::string>("example", "").find(R"({"k":"1.4","v":"2"})"),
              std::string::npos);

    Press("Data");
    const Ref<DemoDataPanel> panel = MainPanel::instance()->mDemoDataPanel;
    EXPECT_TRUE(panel->mTogSlider->IsOn());
    EXPECT_TRUE(panel->mTab2->IsOn());
}

TEST_F(DemoPlay, ThePopupOfEveryValueDrawsNewOnesAndWritesThemToTheLog) {
    Press("Data");
    Press("Values");
    EXPECT_TRUE(Shows("Every kind of value"));
    EXPECT_TRUE(Driver::Shows("Date: (none)"));
    Press("Randomize");
    const BasicValues& values = ExampleGameData::Instance()->exampleGroup->values;
    // The draw is random, so the expected text is built from the value that the data now holds.
    EXPECT_TRUE(Driver::Shows(fmt::format("Whole number: {}\n", values.intergerdata->Value())));
    EXPECT_FALSE(Driver::Shows("Date: (none)"));
    Press("Log");
    EXPECT_EQ(LogCount(fmt::format("intergerdata: {}", values.intergerdata->Value())), 1);
    EXPECT_EQ(LogCount("Running Data: "), 1);
    EXPECT_TRUE(Driver::Shows("Written to the log"));

    Press("SampleValuesPopup/Close");
    EXPECT_FALSE(Shows("Every kind of value"));
    EXPECT_FALSE(ManagerPopup::IsShowing());
    Press("Values");
    // Opening the popup a second time must reuse the first one, not add another to the list.
    EXPECT_EQ(ManagerPopup::Instance->listPopup.size(), 1u);
}

TEST_F(DemoPlay, TheSampleTimersGoOnAcrossARestart) {
    Press("Data");
    Press("Values");
    Press("Timers");
    Wait(5);
    // The label rounds up, so 55 means that between 54 and 55 seconds remain.
    EXPECT_TRUE(Driver::Shows("Countdown: 55 s left"));

    // The device runs on: its boot clock carries on through the restart.
    const double sinceBoot = driver->clock().sinceBoot;
    Restart();
    // The clock is put back to its reading from before the restart, plus one second for the time
    // the app was away. It must be set before the scene opens and reads the timers.
    driver->clock().sinceBoot = sinceBoot + 1;
    DataSaverContainer::ForgetSavers();
    Open();
    Press("Data");
    Press("Values");
    const DemoGroup1& group = *ExampleGameData::Instance()->exampleGroup;
    const double left = group.timeCouterData->GetRemainSeconds();
    // At most 55 seconds were left. One went by on the boot clock, half in opening the scene and
    // half in each of two presses, so about 52 remain.
    EXPECT_TRUE(left > 50 && left < 55) << left;
    EXPECT_TRUE(Driver::Shows(fmt::format("Countdown: {} s left", std::ceil(left))));
    EXPECT_TRUE(group.timerTask->IsRunning());
    EXPECT_TRUE(group.timerTask->RemainSeconds() > 50 && group.timerTask->RemainSeconds() < 56)
        << group.timerTask->RemainSeconds();
}

}  // namespace
}  // namespace cog
