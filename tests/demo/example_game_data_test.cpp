/*
 * Follows the demo's values from the data groups to the stored text and back, and through the log
 * and the demo panel. Setting a value changes it in memory only; the stored text is written when
 * the app goes to the background, which Pause() plays out. Open() loads the scene afresh, so a
 * test that pauses and reopens sees what was kept. The second fixture adds the panel, whose
 * SaveData and LoadData carry values between its widgets and the same groups.
 */
#include <regex>

#include "demo/example/demo_data_panel.h"
#include "demo/example/example_game_data.h"
#include "demo/example/sample_panels.h"
#include "engine/base/clock.h"
#include "engine/engine.h"
#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "support/engine_test.h"
#include "utilities/ui/toggles.h"

namespace cog {
namespace {

class ExampleGameDataTest : public EngineTest {
protected:
    ExampleGameDataTest() { Open(); }

    // The manager belongs to the scene, so the reference has to be fetched again after each load.
    void Open() {
        LoadScene("ExampleScene");
        data = ExampleGameData::Instance();
    }

    /// Pausing writes what changed, as leaving the app does.
    void Pause() {
        // A frame passes in each state, so that the engine notices the change to the background
        // and then the return.
        driver->SetInBackground(true);
        Step();
        driver->SetInBackground(false);
        Step();
    }

    // The fallback text tells a saver that never wrote from one that wrote an empty list.
    static std::string Stored() { return Storage::Prefs().Get<std::string>("example", "<none>"); }

    DemoGroup3& Panel() const { return *data->demoGroup; }
    BasicValues& Values() const { return data->exampleGroup->values; }

    Ref<ExampleGameData> data;
};

TEST_F(ExampleGameDataTest, TheSaverTextHoldsEveryChangedValueInItsFixedForm) {
    Values().intergerdata->SetValue(42);
    Values().floatData->SetValue(4200.5f);
    Values().longData->SetValue(420000);
    Values().stringData->SetValue("42asd");
    Values().boolData->SetValue(true);
    Values().dateTimeData->SetValue(*DateTime::From(2025, 3, 10, 9, 5, 7));
    data->exampleGroup->subGroup->values.intergerdata->SetValue(-7);
    Panel().inputFieldText->SetValue(R"(say "hi")");
    Panel().tabIndex->SetValue(3);
    Pause();
    // A key is the path of indexes to a value: 0.7.0 is group 0, its subgroup at 7, and the first
    // value in there. Values left alone, such as 1.0, have no entry. The fixed forms are a capital
    // True, a date with the month first (10 March is 03/10) and escaped quotes.
    EXPECT_EQ(
        Stored(),
        R"([{"k":"0.0","v":"42"},{"k":"0.1","v":"4200.5"},{"k":"0.2","v":"420000"},{"k":"0.3","v":"42asd"},)"
        R"({"k":"0.4","v":"True"},{"k":"0.5","v":"03/10/2025 09:05:07"},{"k":"0.7.0","v":"-7"},)"
        R"({"k":"1.1","v":"say \"hi\""},{"k":"1.4","v":"3"}])");
    EXPECT_EQ(Storage::Prefs().Get<std::string>(std::string(DataSaverContainer::NOTHING), ""), "example");
}

TEST_F(ExampleGameDataTest, ReopeningTheSceneTakesOverItsSaverAndReadsTheValuesBack) {
    Panel().toggleIsOn->SetValue(true);
    Panel().inputFieldText->SetValue("kept");
    Pause();
    Open();
    ASSERT_TRUE(data && data->mInitialized);
    // The reopened manager must pick up the saver registered under its name; a second one for the
    // same name would split the data.
    EXPECT_EQ(data->mDataSaver, DataSaverContainer::GetSaver("example"));
    EXPECT_TRUE(Panel().toggleIsOn->Value());
    EXPECT_EQ(Panel().inputFieldText->Value(), "kept");

    // And in a new process, from the stored text alone.
    Restart();
    // Savers are kept statically by name. Were they not forgotten, the new scene could take the
    // values from the old saver in memory, and the stored text would go untested.
    DataSaverContainer::ForgetSavers();
    Open();
    EXPECT_EQ(Panel().inputFieldText->Value(), "kept");
}

TEST_F(ExampleGameDataTest, ASecondManagerRemovesItselfAndInitRunsOnce) {
    const Ref<ExampleGameData> second = Add<ExampleGameData>();
    Step();
    // The reference turns null once its component is gone, so this shows that the newcomer was
    // removed and the first manager stayed.
    EXPECT_FALSE(second);
    EXPECT_EQ(ExampleGameData::Instance(), data);
    const auto group = data->exampleGroup;
    // Calling it again must neither replace the groups nor list them twice.
    data->Init();
    EXPECT_EQ(data->exampleGroup, group);
    EXPECT_EQ(data->MainGroups().size(), 1u);
    EXPECT_EQ(data->MainGroups().front().second.size(), 2u);
}

TEST_F(ExampleGameDataTest, RandomValuesKeepToTheirSteps) {
    // The values are random, so many draws are made to give one outside its range or step a chance
    // to show.
    for (int draw = 0; draw < 30; ++draw) {
        data->RandomizeData();
        for (const BasicValues* values : {&Values(), &data->exampleGroup->subGroup->values}) {
            const int whole = values->intergerdata->Value();
            const float tenfold = values->floatData->Value();
            const std::int64_t long_ = values->longData->Value();
            EXPECT_TRUE(whole >= 0 && whole < 100) << whole;
            // Multiples of 100 below 10000 are exact in a float, so the remainder can be compared
            // with zero.
            EXPECT_TRUE(tenfold >= 0 && tenfold < 10000 && std::fmod(tenfold, 100.f) == 0) << tenfold;
            EXPECT_TRUE(long_ >= 0 && long_ < 1000000 && long_ % 10000 == 0) << long_;
            EXPECT_TRUE(std::regex_match(*values->stringData->Value(), std::regex("[0-9]{1,2}asd")));
            // Equal to the last digit because no frame passes between the draw and this check.
            EXPECT_EQ(values->dateTimeData->Value(), Clock::LocalNow());
        }
    }
}

TEST_F(ExampleGameDataTest, TheLogNamesEveryValueAlsoForTimersNeverStarted) {
    Values().floatData->SetValue(1.5f);
    data->Log();
    for (const char* line : {"intergerdata: 0", "floatData: 1.5", "longData: 0", "stringData: ",
                             "boolData: False", "dateTimeData: ", "timeCouterData: 0", "timerTask: 0"}) {
        EXPECT_EQ(LogCount(line), 1) << line;
    }
    // The saved line shows stored text and the running line what is in memory. Without the pause
    // nothing would have been stored yet and the two would differ.
    Pause();
    data->LogAll();
    EXPECT_EQ(LogCount(R"(Saved Data: [{"k":"0.1","v":"1.5"}])"), 1);
    EXPECT_EQ(LogCount(R"(Running Data: [{"k":"0.1","v":"1.5"}])"), 1);
}

TEST_F(ExampleGameDataTest, AFileReadsBackPlainOrThroughTheLibrarysCipher) {
    WriteAsset("settings/sample_plain.txt", R"([{"k":"example","v":"[]"}])");
    // Written with the same cipher that LoadFile has to undo when its second argument is true.
    WriteAsset("settings/sample_secret.txt", ExampleGameData::FILE_ENRYPTION().Encrypt("secret text"));
    EXPECT_EQ(ExampleGameData::LoadFile("settings/sample_plain.txt", false), R"([{"k":"example","v":"[]"}])");
    EXPECT_EQ(ExampleGameData::LoadFile("settings/sample_secret.txt", true), "secret text");
    // A missing file yields empty text and an error that names it, not an exception.
    EXPECT_EQ(ExampleGameData::LoadFile("settings/none.txt", false), "");
    EXPECT_TRUE(TakeError("none.txt"));
}

class DemoDataPanelTest : public ExampleGameDataTest {
protected:
    DemoDataPanelTest() {
        // The base fixture has loaded the scene by now, which is where the main panel comes from.
        MainPanel::instance()->ShowDemoDataPanel();
        Step();
        panel = MainPanel::instance()->mDemoDataPanel;
    }

    Ref<DemoDataPanel> panel;
};

TEST_F(DemoDataPanelTest, SavingSetsTheFourValuesAndLeavesTheTabWhenNoneIsOn) {
    // With no tab switched on, SaveData has no index to write, so the 2 set here must survive.
    Panel().tabIndex->SetValue(2);
    panel->mTogSlider->SetOn(true);
    panel->mInputFiled->SetText("hello");
    panel->SaveData();
    EXPECT_TRUE(Panel().toggleIsOn->Value());
    EXPECT_EQ(Panel().inputFieldText->Value(), "hello");
    EXPECT_EQ(Panel().progressBarValue->Value(), panel->mProgressBar->Value());
    EXPECT_EQ(Panel().tabIndex->Value(), 2);
    // Saving from the panel stops at the values in memory; nothing is stored before a pause.
    EXPECT_EQ(Stored(), "<none>");

    panel->mTab4->SetOn(true);
    panel->SaveData();
    EXPECT_EQ(Panel().tabIndex->Value(), 4);
}

TEST_F(DemoDataPanelTest, LoadingShowsTheStoredValuesAndATabIndexOfNoTabSwitchesNoneOn) {
    Panel().toggleIsOn->SetValue(true);
    Panel().inputFieldText->SetValue("shown");
    Panel().progressBarValue->SetValue(25);
    // The tabs count from 1, so 0 matches none of them.
    Panel().tabIndex->SetValue(0);
    panel->LoadData();
    EXPECT_TRUE(panel->mTogSlider->IsOn());
    EXPECT_EQ(panel->mInputFiled->GetText(), "shown");
    // The bar's running time resumes from the stored value, which is what lets it carry on from
    // there.
    EXPECT_EQ(panel->mTime, 25);
    for (const auto& tab : {panel->mTab1, panel->mTab2, panel->mTab3, panel->mTab4})
        EXPECT_FALSE(tab->IsOn());

    Panel().tabIndex->SetValue(3);
    panel->LoadData();
    EXPECT_TRUE(panel->mTab3->IsOn());
}

TEST_F(DemoDataPanelTest, TheBarRunsOnFromWhereItWasAndStartsAgainAtThirty) {
    EXPECT_EQ(panel->mProgressBar->Max(), DemoDataPanel::kBarMaximum);
    // The bar gains 1 a second: 29 + 1.5 = 30.5 passes the maximum of 30 and starts again, leaving
    // about 0.5.
    Panel().progressBarValue->SetValue(29);
    panel->LoadData();
    Wait(1.5f);
    EXPECT_NEAR(panel->mProgressBar->Value(), 0.5f, 0.05f);
    Wait(1);
    EXPECT_EQ(panel->mTxtFPS->GetText(), "60");
}

}  // namespace
}  // namespace cog
