/*
 * Builds the sample's tree of persistent values, attaches it to a saver and offers ways to
 * randomize, log and read it. Constructing a group makes its values and registers them in that
 * group under fixed ids; Init then adds the two main groups to the saver and runs the base
 * manager's Init. Until Init has run, the group pointers are null, and the methods that use them
 * return without doing anything.
 */
#include "demo/example/example_game_data.h"

#include <fmt/core.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace cog {

COG_COMPONENT(ExampleGameData);

namespace {

constexpr int kDrawEnd = 100;
constexpr int kBoolAbove = 50;
constexpr float kFloatStep = 100;
constexpr std::int64_t kLongStep = 10'000;

}  // namespace

// Takes ids 0 to 5 of the group it is given, so whatever else that group holds needs other ids;
// DemoGroup1 goes on from 6. Each pointer is what AddData returns, so the group and this struct
// refer to the same value.
BasicValues::BasicValues(DataGroup& group)
    : intergerdata(group.AddData(std::make_shared<IntegerData>(0, 0))),
      floatData(group.AddData(std::make_shared<FloatData>(1, 0.f))),
      longData(group.AddData(std::make_shared<LongData>(2, 0))),
      stringData(group.AddData(std::make_shared<StringData>(3, ""))),
      boolData(group.AddData(std::make_shared<BoolData>(4, false))),
      dateTimeData(group.AddData(std::make_shared<DateTimeData>(5, std::nullopt))) {}

void BasicValues::RandomizeData() {
    // The upper end is left out, so a draw is 0 to 99. A draw of 37 would give 3700 as the float
    // and 370000 as the long; the flag is true for 51 to 99.
    const auto draw = [] { return Random::Range(0, kDrawEnd); };
    intergerdata->SetValue(draw());
    floatData->SetValue(static_cast<float>(draw()) * kFloatStep);
    longData->SetValue(draw() * kLongStep);
    stringData->SetValue(std::to_string(draw()) + "asd");
    boolData->SetValue(draw() > kBoolAbove);
    // The date is not drawn: it takes the present local time.
    dateTimeData->SetValue(Clock::LocalNow());
}

DemoGroup1::DemoGroup1(int pId)
    : DataGroup(pId),
      values(*this),
      timeCouterData(AddData(std::make_shared<TimeCounterData>(kCounterId))),
      subGroup(AddData(std::make_shared<DemoGroup2>(kSubGroupId))),
      timerTask(AddData(std::make_shared<TimerTask>(kTimerTaskId, false))) {}

DemoGroup3::DemoGroup3(int pId)
    : DataGroup(pId),
      toggleIsOn(AddData(std::make_shared<BoolData>(0, false))),
      inputFieldText(AddData(std::make_shared<StringData>(1, ""))),
      progressBarValue(AddData(std::make_shared<FloatData>(2, 0.f))),
      tabIndex(AddData(std::make_shared<IntegerData>(4, 0))) {}

const IEncryption& ExampleGameData::FILE_ENRYPTION() {
    static const Encryption cipher;
    return cipher;
}

void ExampleGameData::OnCreate() {
    // Only the first instance is kept as mInstance; the check against itself lets a repeated call
    // pass.
    if (mInstance && mInstance != this) return node().Destroy();
    mInstance = this;
}

void ExampleGameData::Init() {
    if (mInitialized) return;
    mInitialized = true;
    // The saver registry outlives the scene: on a second opening the saver is there already.
    const std::string id(kSaverId);
    mDataSaver = DataSaverContainer::GetSaver(id);
    if (mDataSaver) {
        DataSaverContainer::StoreSaverKey(id);
    } else {
        mDataSaver = DataSaverContainer::CreateSaver(id, nullptr, true);
    }
    exampleGroup = AddMainDataGroup(std::make_shared<DemoGroup1>(0), *mDataSaver);
    demoGroup = AddMainDataGroup(std::make_shared<DemoGroup3>(1), *mDataSaver);
    // Comes last, since both groups must be in place before the base manager loads their stored
    // values.
    DataManager::Init();
}

void ExampleGameData::RandomizeData() {
    if (!exampleGroup) return;
    // Two calls for two sets: the first draws the group's own six values, the second those of the
    // nested group. The countdown, the task timer and the data panel's group stay as they are.
    exampleGroup->values.RandomizeData();
    exampleGroup->RandomizeData();
}

void ExampleGameData::Log() const {
    if (!exampleGroup) return;
    const BasicValues& values = exampleGroup->values;
    // Inside this class plain Log names the member function, so the logger needs its namespace.
    cog::Log::Info("intergerdata: {}", values.intergerdata->Value());
    cog::Log::Info("floatData: {}", ValueText::Write(values.floatData->Value()));
    cog::Log::Info("longData: {}", values.longData->Value());
    cog::Log::Info("stringData: {}", values.stringData->Value().value_or(""));
    cog::Log::Info("boolData: {}", ValueText::Write(values.boolData->Value()));
    cog::Log::Info("dateTimeData: {}", ValueText::Write(values.dateTimeData->Value()));
    cog::Log::Info("timeCouterData: {}", exampleGroup->timeCouterData->GetRemainSeconds());
    cog::Log::Info("timerTask: {}", exampleGroup->timerTask->RemainSeconds());
}

void ExampleGameData::LogAll() const {
    if (!mDataSaver) return;
    cog::Log::Info("Saved Data: {}", mDataSaver->GetSavedData());
    cog::Log::Info("Running Data: {}", mDataSaver->GetCurrentData());
}

std::string ExampleGameData::LoadFile(const std::string& pPath, bool pEncrypt) {
    return DataManager::LoadFile(pPath, pEncrypt ? &FILE_ENRYPTION() : nullptr);
}

}  // namespace cog
