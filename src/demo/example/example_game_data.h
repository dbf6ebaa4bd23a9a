/// The sample use of the persistent value tree: one saver, "example", with two main groups holding a value
/// of every basic kind, a nested group, a countdown and a task timer, and the four values of the data panel.
#pragma once

#include <memory>
#include <string>

#include "utilities/data/data_manager.h"
#include "utilities/data/timer_data.h"

namespace cog {

/// The six basic values, as both sample groups with values of every kind hold them.
struct BasicValues {
    explicit BasicValues(DataGroup& group);
    /// A fresh draw of 0 to 99 for each value.
    void RandomizeData();

    std::shared_ptr<IntegerData> intergerdata;
    std::shared_ptr<FloatData> floatData;
    std::shared_ptr<LongData> longData;
    std::shared_ptr<StringData> stringData;
    std::shared_ptr<BoolData> boolData;
    std::shared_ptr<DateTimeData> dateTimeData;
};

/// Inside main group 0, under id 7.
class DemoGroup2 final : public DataGroup {
public:
    explicit DemoGroup2(int pId) : DataGroup(pId), values(*this) {}

    BasicValues values;
};

/// Main group 0.
class DemoGroup1 final : public DataGroup {
public:
    static constexpr int kCounterId = 6;
    static constexpr int kSubGroupId = 7;
    static constexpr int kTimerTaskId = 8;

    explicit DemoGroup1(int pId);

    /// Draws the nested group's values afresh.
    void RandomizeData() { subGroup->values.RandomizeData(); }

    BasicValues values;
    std::shared_ptr<TimeCounterData> timeCouterData;
    std::shared_ptr<DemoGroup2> subGroup;
    std::shared_ptr<TimerTask> timerTask;
};

/// Main group 1: what the data panel shows. Id 3 is free.
class DemoGroup3 final : public DataGroup {
public:
    explicit DemoGroup3(int pId);

    std::shared_ptr<BoolData> toggleIsOn;
    std::shared_ptr<StringData> inputFieldText;
    std::shared_ptr<FloatData> progressBarValue;
    std::shared_ptr<IntegerData> tabIndex;
};

/// One in a scene: a later one destroys its own node.
class ExampleGameData final : public DataManager {
public:
    static constexpr std::string_view kSaverId = "example";
    static constexpr bool ENCRYPT_FILE = false;
    static constexpr bool ENCRYPT_SAVER = false;

    static Ref<ExampleGameData> Instance() { return mInstance; }
    /// The library's cipher with its own key, made on first use.
    static const IEncryption& FILE_ENRYPTION();

    /// Once: the saver, both main groups, then their stored values. A saver left registered by an earlier
    /// opening of the scene is taken over.
    void Init() override;
    void RandomizeData();
    void Log() const;
    void LogAll() const;
    static std::string LoadFile(const std::string& pPath, bool pEncrypt);

    std::shared_ptr<DemoGroup1> exampleGroup;
    std::shared_ptr<DemoGroup3> demoGroup;
    std::shared_ptr<DataSaver> mDataSaver;
    bool mInitialized = false;

private:
    void OnCreate() override;

    static inline Ref<ExampleGameData> mInstance;
};

}  // namespace cog
