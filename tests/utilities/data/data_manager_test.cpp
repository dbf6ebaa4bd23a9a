/*
 * Tests the path of a value from a data node through its group and saver into the preferences, and
 * back again through import and restore. Values are staged in a saver first and reach the
 * preferences when the saver saves, on request or when the app goes into the background. Savers
 * live in a static registry whose ids are stored as a list of their own, so the fixture clears the
 * registry before building a manager with two groups on one saver. Most checks compare the stored
 * JSON text directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/storage.h"
#include "support/engine_test.h"
#include "utilities/data/data_manager.h"

namespace cog {
namespace {

class DataManagerTest : public EngineTest {
protected:
    // Savers left from an earlier test have to go first, since CreateSaver returns null for an id
    // that exists. Keys are group id, dot, node id: values[1] is stored as "1.0" and texts[1] as
    // "1.1". Init comes last, after the groups and nodes are in place.
    DataManagerTest() {
        DataSaverContainer::ForgetSavers();
        saver = DataSaverContainer::CreateSaver("example", nullptr, true);
        manager = Add<DataManager>();
        for (int id : {0, 1}) {
            auto group = manager->AddMainDataGroup(std::make_shared<DataGroup>(id), *saver);
            values.push_back(group->AddData(std::make_shared<IntegerData>(0, 0)));
            texts.push_back(group->AddData(std::make_shared<StringData>(1, "")));
        }
        manager->Init();
    }

    // The fallback text tells a key that was never written from one that holds an empty string.
    static std::string Stored(std::string_view key) {
        return Storage::Prefs().Get<std::string>(key, "<none>");
    }

    std::shared_ptr<DataSaver> saver;
    Ref<DataManager> manager;
    std::vector<std::shared_ptr<IntegerData>> values;
    std::vector<std::shared_ptr<StringData>> texts;
};

TEST_F(DataManagerTest, SaverIdsAreListedOnceEachInTheOrderFirstStored) {
    DataSaverContainer::CreateSaver("other", nullptr, true);
    DataSaverContainer::StoreSaverKey("example");
    EXPECT_EQ(Stored(DataSaverContainer::NOTHING), "example:other");
    // A second saver with the same id is refused with null and an error, and the first one stays
    // registered.
    EXPECT_EQ(DataSaverContainer::CreateSaver("other", nullptr, true), nullptr);
    EXPECT_TRUE(TakeError("Saver other Existed"));
    EXPECT_NE(DataSaverContainer::GetSaver("other"), nullptr);
}

TEST_F(DataManagerTest, KeysSortPartByPartWithoutDisturbingTheStoredOrder) {
    using KV = KeyValue;
    // Parts compare as numbers, so 2 comes before 10, where plain text order would put "1.10"
    // first.
    EXPECT_LT(KV("1.2", "").CompareTo(KV("1.10", "")), 0);
    EXPECT_GT(KV("2.10", "").CompareTo(KV("2.9", "")), 0);
    EXPECT_EQ(KV("3", "").CompareTo(KV("3.0", "")), 0);
    saver->Set("0.1", "b");
    saver->Set("1", "c");
    saver->Set("0.0", "a");
    saver->Set("0", "d");
    // The bare "0" ties with "0.0" just as "3" does with "3.0", and it stays behind "0.1", which
    // was set before it.
    EXPECT_EQ(saver->GetCurrentData(),
              R"([{"k":"0.0","v":"a"},{"k":"0.1","v":"b"},{"k":"0","v":"d"},{"k":"1","v":"c"}])");
    saver->Save(false);
    // What is saved keeps the order in which keys were set; the sorting above works on a copy.
    EXPECT_EQ(Stored("example"),
              R"([{"k":"0.1","v":"b"},{"k":"1","v":"c"},{"k":"0.0","v":"a"},{"k":"0","v":"d"}])");
    // Indexes refer to the stored order: 1 is key "1" and 3 is key "0". Index 9 is out of range
    // and is ignored.
    saver->RemoveKeys({1, 3, 9});
    EXPECT_EQ(saver->GetCurrentData(), R"([{"k":"0.0","v":"a"},{"k":"0.1","v":"b"}])");
    // Setting by index changes existing entries only; with two entries, index 5 does nothing.
    saver->Set(5, "out of reach");
    saver->Set("x.y", "z");
    EXPECT_EQ(saver->GetCurrentData(), R"([{"k":"0.0","v":"a"},{"k":"0.1","v":"b"},{"k":"x.y","v":"z"}])");
}

TEST_F(DataManagerTest, ASaverWritesOnlyWhenChangedOrForced) {
    // The result tells whether anything was written. Nothing has changed yet, so the store stays
    // untouched until the save is forced.
    EXPECT_FALSE(saver->Save(false));
    EXPECT_EQ(Stored("example"), "<none>");
    EXPECT_TRUE(saver->Save(true));
    EXPECT_EQ(Stored("example"), "[]");
    saver->Set("0.0", "1");
    saver->RemoveAll();
    EXPECT_EQ(Stored("example"), "[]");
}

TEST_F(DataManagerTest, APauseSavesWhatChangedOnceAndResumingNeverSaves) {
    Wait(2);
    values[1]->SetValue(5);
    // Going into the background is what triggers the save; no Save call is made here.
    driver->SetInBackground(true);
    EXPECT_EQ(Stored("example"), R"([{"k":"1.0","v":"5"}])");
    const float saved = manager->LastTimeSave();
    EXPECT_GT(saved, 1);
    driver->SetInBackground(false);
    Wait(1);
    values[0]->SetValue(1);
    driver->SetInBackground(true);
    driver->SetInBackground(false);
    EXPECT_GT(manager->LastTimeSave(), saved);
    const float second = manager->LastTimeSave();
    Wait(1);
    // Nothing changed since the last pause, so the save time must stand still.
    driver->SetInBackground(true);
    EXPECT_EQ(manager->LastTimeSave(), second);
    EXPECT_FALSE(manager->Save(false));

    // Id 0 is taken, so the group is refused and the saver keeps its two groups.
    manager->AddMainDataGroup(std::make_shared<DataGroup>(0), *saver);
    EXPECT_TRUE(TakeError("Main Data Group with id 0 is already existed"));
    EXPECT_EQ(manager->MainGroups().front().second.size(), 2u);
}

TEST_F(DataManagerTest, APauseWritesWhatAnUnfinishedStepWiseSaveStaged) {
    values[0]->SetValue(3);
    // Stages the nodes over several steps. After one step the value is in the saver and no longer
    // marked changed, but not yet in the preferences, so a pause that looked only at changed nodes
    // would lose it.
    manager->MainGroups().front().second[0]->SaveAsync();
    Step(1);
    EXPECT_FALSE(values[0]->IsChanged());
    EXPECT_EQ(Stored("example"), "<none>");
    driver->SetInBackground(true);
    EXPECT_EQ(Stored("example"), R"([{"k":"0.0","v":"3"}])");
}

TEST_F(DataManagerTest, AnExportImportedLaterBringsEveryValueBack) {
    values[0]->SetValue(4);
    texts[1]->SetValue("a \"b\"");
    manager->Save(false);
    // Forced, because an unchanged saver would write nothing and be missing its "[]" in the
    // export.
    DataSaverContainer::CreateSaver("other", nullptr, true)->Save(true);
    const std::string backup = DataSaverContainer::GetAllData();
    // Each saver's JSON is embedded as a string in the outer list, so its quotes are escaped once,
    // and quotes inside a value twice more.
    EXPECT_EQ(backup,
              R"([{"k":"example","v":"[{\"k\":\"0.0\",\"v\":\"4\"},{\"k\":\"1.1\",\"v\":\"a \\\"b\\\"\"}]"},)"
              R"({"k":"other","v":"[]"}])");

    values[0]->SetValue(9);
    texts[1]->SetValue("c");
    // This value was at its default when the export was made and so is not in it. The import must
    // take it back to 0 and not leave the 2 behind.
    values[1]->SetValue(2);
    manager->Save(false);
    manager->Import(backup);
    EXPECT_EQ(values[0]->Value(), 4);
    EXPECT_EQ(values[1]->Value(), 0);
    EXPECT_EQ(texts[1]->Value(), "a \"b\"");
    EXPECT_EQ(LogCount("Restored example"), 1);
    // The import puts a new saver in place of the old one, so a pointer taken earlier no longer
    // refers to the registered saver. The save below shows that the manager writes through the new
    // one.
    EXPECT_NE(DataSaverContainer::GetSaver("example"), saver);
    values[1]->SetValue(6);
    manager->Save(false);
    EXPECT_EQ(Stored("example"), R"([{"k":"0.0","v":"4"},{"k":"1.1","v":"a \"b\""},{"k":"1.0","v":"6"}])");
    EXPECT_EQ(Stored(DataSaverContainer::NOTHING), "example:other");
}

TEST_F(DataManagerTest, ATruncatedOrHostileImportLosesNothing) {
    values[0]->SetValue(4);
    manager->Save(false);
    const std::string before = Stored("example");
    const std::string good = DataSaverContainer::GetAllData();
    struct Case {
        std::string text;
        std::string error;
    };
    // The first three texts fail as a whole, the next two have an entry whose data is no list, and
    // the rest carry a name that is refused. A colon, for one, would split in two in the stored id
    // list, which uses it as separator.
    const Case cases[] = {
        {good.substr(0, good.size() - 5), "no list of savers"},
        {"", "no list of savers"},
        {R"({"k":"example","v":"[]"})", "no list of savers"},
        {R"([{"k":"example","v":"[{\"k\":\"0.0\""}])", "its data is no list of values"},
        {R"([{"k":"example","v":"7"}])", "its data is no list of values"},
        {R"([{"k":"../../etc/x","v":"[]"}])", "cannot be stored"},
        {R"([{"k":"a\\b","v":"[]"}])", "cannot be stored"},
        {R"([{"k":"a:b","v":"[]"}])", "cannot be stored"},
        {R"([{"k":"","v":"[]"}])", "cannot be stored"},
        {R"([{"k":"8476499521470913","v":"[]"}])", "cannot be stored"},
    };
    for (const Case& c : cases) {
        manager->Import(c.text);
        EXPECT_TRUE(TakeError(c.error)) << c.text;
        EXPECT_EQ(values[0]->Value(), 4) << c.text;
        EXPECT_EQ(Stored("example"), before) << c.text;
    }
    // A refused name must not get into the id list or become a preference key.
    EXPECT_EQ(Stored(DataSaverContainer::NOTHING), "example");
    EXPECT_EQ(Stored("a:b"), "<none>");
}

TEST_F(DataManagerTest, ABackupFileRestoresAndWipingLeavesEmptySavers) {
    values[1]->SetValue(8);
    manager->Save(false);
    const std::string path = testing::TempDir() + "/backup.json";
    DataSaverContainer::BackupData(path);
    EXPECT_EQ(LogCount("Backup Success full"), 1);

    // Wiping empties a saver but keeps it and its id in the list.
    DataSaverContainer::DeleteAll();
    EXPECT_EQ(Stored("example"), "[]");
    EXPECT_EQ(Stored(DataSaverContainer::NOTHING), "example");
    DataSaverContainer::RestoreData(path);
    EXPECT_EQ(Stored("example"), R"([{"k":"1.0","v":"8"}])");
    std::filesystem::remove(path);
    EXPECT_THROW(DataSaverContainer::RestoreData(path), std::runtime_error);

    DataSaverContainer::LogData();
    EXPECT_EQ(LogCount(R"(Key example: [{"k":"1.0","v":"8"}])"), 1);
    // Without the id list there is nothing to go through, even though the entry of "example" is
    // still stored.
    Storage::Prefs().Remove(DataSaverContainer::NOTHING);
    DataSaverContainer::LogData();
    EXPECT_EQ(LogCount("No Data"), 1);
}

}  // namespace
}  // namespace cog
