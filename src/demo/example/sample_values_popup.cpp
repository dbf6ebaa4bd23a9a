/*
 * Prints the example game data as one block of text and wires three buttons that redraw, time or
 * log that data. The opener asks the popup host for the popup and, once it is shown, calls Init
 * and then Refresh on it. Nothing is cached here: each refresh fetches the shared data again and
 * rebuilds the whole text, which Update also does.
 */
#include "demo/example/sample_values_popup.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/extras/easy_button.h"
#include "core/extras/manager_toast.h"
#include "demo/example/example_game_data.h"
#include "engine/ui/text.h"

namespace cog {

COG_COMPONENT(SampleValuesPopup);
COG_COMPONENT(SampleValuesOpener);

namespace {

constexpr float kToastSeconds = 1.5f;

// An absent string and an empty one would both look blank, so each gets its own word.
std::string TextOrSay(const std::optional<std::string>& text) {
    if (!text) return "(none)";
    return text->empty() ? "(empty)" : *text;
}

// Dereferences the example group, so the caller must have checked it. The countdown is rounded up
// and then held at zero: 0.2 s left prints as 1, and -1.5 prints as 0.
std::string ValuesText(const ExampleGameData& data) {
    const BasicValues& values = data.exampleGroup->values;
    const auto& date = values.dateTimeData->Value();
    return fmt::format(
        "Whole number: {}\nReal number: {}\nLong number: {}\nText: {}\nSwitch: {}\nDate: {}\nCountdown: "
        "{:.0f} s "
        "left\nTask: {} s left",
        values.intergerdata->Value(), ValueText::Write(values.floatData->Value()), values.longData->Value(),
        TextOrSay(values.stringData->Value()), ValueText::Write(values.boolData->Value()),
        date ? ValueText::Write(date) : "(none)",
        std::max(0.0, std::ceil(data.exampleGroup->timeCouterData->GetRemainSeconds())),
        data.exampleGroup->timerTask->RemainSeconds());
}

}  // namespace

void SampleValuesPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Required("txtValues", txtValues)("btnRandomize", btnRandomize)("btnTimers", btnTimers)("btnLog",
                                                                                                  btnLog);
}

void SampleValuesPopup::Init() {
    // The opener calls Init after each successful show, so a popup that is already set up must
    // leave before its buttons are bound again.
    if (init) return;
    Popup::Init();
    if (btnRandomize) {
        btnRandomize->OnClick({this, [this] {
                                   if (const Ref<ExampleGameData> data = ExampleGameData::Instance())
                                       data->RandomizeData();
                                   // Shows the new values at once instead of at the next Update.
                                   // Without data, Refresh leaves the text as it was.
                                   Refresh();
                               }});
    }
    if (btnTimers) {
        btnTimers->OnClick({this, [] {
                                const Ref<ExampleGameData> data = ExampleGameData::Instance();
                                if (!data || !data->exampleGroup) return;
                                // Both timers get the same length, so the countdown and the task
                                // start level.
                                data->exampleGroup->timeCouterData->Start(kTimerSeconds);
                                data->exampleGroup->timerTask->Start(kTimerSeconds);
                                ManagerToast::Show(
                                    "Both timers run for a minute, also while the app is closed",
                                    kToastSeconds);
                            }});
    }
    if (btnLog) {
        btnLog->OnClick({this, [] {
                             const Ref<ExampleGameData> data = ExampleGameData::Instance();
                             if (!data) return;
                             data->Log();
                             data->LogAll();
                             ManagerToast::Show("Written to the log", kToastSeconds);
                         }});
    }
}

void SampleValuesPopup::Refresh() {
    const Ref<ExampleGameData> data = ExampleGameData::Instance();
    if (txtValues && data && data->exampleGroup) txtValues->SetText(ValuesText(*data));
}

void SampleValuesOpener::OnStart() {
    button->OnClick({this, [this] {
                         ManagerPopup::ShowPopup<SampleValuesPopup>().Then(
                             {this, [](const Ref<SampleValuesPopup>& shown) {
                                  // Without a popup there is nothing to set up or fill.
                                  if (!shown) return;
                                  shown->Init();
                                  shown->Refresh();
                              }});
                     }});
}

}  // namespace cog
