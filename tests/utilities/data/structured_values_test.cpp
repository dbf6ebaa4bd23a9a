/*
 * Tests data nodes that hold a list, a record or an inventory, stored as JSON under dotted keys.
 * Loaded hangs a node under a common root group and loads it from the saver; the tests change the
 * node, call Stage and read the result from the saver with Entry, so nothing has to be saved to
 * the preferences. Along the way they check that defaults are not altered by edits, that
 * unreadable text is handled, and how inventory ids are given out.
 */
#include <gtest/gtest.h>

#include "engine/storage/storage.h"
#include "support/engine_test.h"
#include "utilities/common/dev_setting.h"
#include "utilities/data/inventory_data.h"

namespace cog {
namespace {

// Describe fixes the names and the order of the fields in the JSON. The equality operator lets the
// node find out by comparison whether the record changed.
struct Record {
    void Describe(Fields& fields) {
        fields("name", name);
        fields("level", level);
    }
    bool operator==(const Record&) const = default;

    std::string name;
    int level = 0;
};

// Has no equality operator, so a node holding it cannot detect changes and writes at every Stage.
struct Unequal {
    void Describe(Fields& fields) { fields("n", n); }
    int n = 0;
};

class StructuredValuesTest : public EngineTest {
protected:
    StructuredValuesTest() {
        DataSaverContainer::ForgetSavers();
        saver = DataSaverContainer::CreateSaver("example", nullptr, true);
    }

    // The prefix "0" is the id of root, so a node with id 1 ends up under "0.1". A value has to be
    // in the saver before this call to be picked up.
    template <class T>
    std::shared_ptr<T> Loaded(std::shared_ptr<T> node) {
        root->AddData(node);
        node->Load("0", "example");
        return node;
    }
    // Reads the saver's own entries, which include what is staged but not yet saved.
    std::string Entry(std::string_view key) const {
        int index = -1;
        return saver->Get(key, index).value_or("<none>");
    }

    std::shared_ptr<DataSaver> saver;
    std::shared_ptr<DataGroup> root = std::make_shared<DataGroup>(0);
};

TEST_F(StructuredValuesTest, AListIsStoredWholeAndResetBringsBackTheUntouchedDefault) {
    auto list = Loaded(std::make_shared<ListData<int>>(1, std::vector<int>{1, 2}));
    EXPECT_EQ(list->Count(), 2);
    list->Add(3);
    EXPECT_TRUE(list->Stage());
    EXPECT_EQ(Entry("0.1"), "[1,2,3]");
    // Add worked on a copy, so the default still has two elements for Reset to bring back.
    EXPECT_EQ(list->DefaultValues(), (std::vector<int>{1, 2}));
    list->Reset();
    list->Stage();
    EXPECT_EQ(Entry("0.1"), "[1,2]");

    // With no default the list is absent, which behaves as empty and is written as "[]".
    auto empty = Loaded(std::make_shared<ListData<int>>(2, std::nullopt));
    EXPECT_FALSE(empty->Contain(1));
    empty->MarkChange();
    empty->Stage();
    EXPECT_EQ(Entry("0.2"), "[]");

    // An unreadable list is no list, and is reported through the developer log only.
    saver->Set("0.3", "not json");
    auto broken = Loaded(std::make_shared<ListData<int>>(3, std::vector<int>{5}));
    EXPECT_FALSE(TakeError("int"));
    // The default of one element does not step in for text that cannot be read.
    EXPECT_EQ(broken->Count(), 0);
    DevSetting::Instance().SetEnableLog(true);
    broken->Reload(true);
    // The setting is a shared instance, so it is switched back before the checks go on.
    DevSetting::Instance().SetEnableLog(false);
    EXPECT_TRUE(TakeError("int"));
    EXPECT_EQ(broken->Count(), 0);
}

TEST_F(StructuredValuesTest, ARecordIsWrittenWhenItsFieldsChangeAndItsDefaultNeverMoves) {
    auto object = Loaded(std::make_shared<ObjectData<Record>>(1, Record{"hero", 1}));
    // Nothing is stored yet, so even the untouched default is written once; the next Stage finds
    // it equal and writes nothing.
    EXPECT_TRUE(object->Stage());
    EXPECT_EQ(Entry("0.1"), R"({"name":"hero","level":1})");
    EXPECT_FALSE(object->Stage());
    // Edit hands out the record itself and the field is changed directly; the comparison in Stage
    // is what notices it.
    object->Edit()->level = 4;
    EXPECT_TRUE(object->Stage());
    EXPECT_EQ(Entry("0.1"), R"({"name":"hero","level":4})");
    object->Reset();
    EXPECT_EQ(object->Value(), (Record{"hero", 1}));
    object->SetValue(Record{"hero", 1});
    EXPECT_TRUE(object->Stage());
    EXPECT_EQ(Entry("0.1"), R"({"name":"hero","level":1})");

    auto unequal = Loaded(std::make_shared<ObjectData<Unequal>>(2, Unequal{3}));
    EXPECT_TRUE(unequal->Stage());
    EXPECT_TRUE(unequal->Stage());

    saver->Set("0.4", "{broken");
    // Unlike the list above, a record that cannot be read falls back to its default, and the error
    // is reported with the developer log off.
    auto broken = Loaded(std::make_shared<ObjectData<Record>>(4, Record{"d", 2}));
    EXPECT_TRUE(TakeError("Could not read the record of key 0.4"));
    EXPECT_EQ(broken->Value(), (Record{"d", 2}));
}

TEST_F(StructuredValuesTest, InventoryIdsAreUniqueReusedLastFreedFirstAndMarkedNew) {
    auto bag = Loaded(std::make_shared<InventoryData<InventoryItem>>(1));
    InventoryItem sword{};
    sword.b = 4;
    // Copied before the insert, so both items still have id 0, which asks the bag to assign one.
    // Insert writes the new id back into the item passed in.
    InventoryItem shield = sword;
    ASSERT_TRUE(bag->Insert(sword));
    ASSERT_TRUE(bag->Insert(shield));
    EXPECT_EQ(sword.id, 1);
    EXPECT_EQ(shield.id, 2);
    EXPECT_TRUE(bag->Buzzed(1));
    EXPECT_TRUE(bag->Delete(1));
    EXPECT_FALSE(bag->Delete(99));
    EXPECT_TRUE(TakeError("Could not delete item, because Id is not found!"));

    InventoryItem again{};
    bag->Insert(again);
    EXPECT_EQ(again.id, 1);
    // Two items are left, yet the counter is at 3: it moves on with each of the three inserts,
    // also when a freed id is used.
    EXPECT_EQ(bag->LastItemId(), 3);

    InventoryItem repeated{};
    repeated.id = 2;
    EXPECT_FALSE(bag->Insert(repeated));
    EXPECT_TRUE(TakeError("Id of inventory item must be unique!"));
    EXPECT_EQ(bag->Count(), 2);

    bag->Stage();
    // The sub-keys hold, in order, the items, the counter, the freed ids and the ids marked new.
    // The freed list is empty again because id 1 was reused.
    EXPECT_EQ(Entry("0.1.0"), R"([{"b":4,"id":2,"r":0,"l":0,"q":0},{"b":0,"id":1,"r":0,"l":0,"q":0}])");
    EXPECT_EQ(Entry("0.1.1"), "3");
    EXPECT_EQ(Entry("0.1.2"), "[]");
    EXPECT_EQ(Entry("0.1.3"), "[1,2,1]");
}

TEST_F(StructuredValuesTest, AnArrayInsertIsAllOrNothingAndRaisesTheCounterToTheIdsItBrings) {
    auto bag = Loaded(std::make_shared<InventoryData<InventoryItem>>(1));
    std::vector<InventoryItem> first(3);
    bag->Insert(first);
    // Freed in the order 3, 2, so 2 is at the end of the list and would be given out first.
    bag->Delete(3);
    bag->Delete(2);

    std::vector<InventoryItem> clashing(3);
    clashing[1].id = 7;
    clashing[2].id = 7;
    EXPECT_FALSE(bag->Insert(clashing));
    EXPECT_TRUE(TakeError("Id of inventory item must be unique!"));
    // The first item could have taken the freed id 2, but the clash of the other two undoes the
    // whole insert: no id is assigned and the freed list is intact.
    EXPECT_EQ(clashing[0].id, 0);
    EXPECT_EQ(bag->DeletedIds(), (std::vector<int>{3, 2}));

    std::vector<InventoryItem> brought(2);
    brought[0].id = 2;
    brought[1].id = 7;
    ASSERT_TRUE(bag->Insert(brought));
    // Raised to the highest id brought in. Id 2 also leaves the freed list, or it would be given
    // out a second time.
    EXPECT_EQ(bag->LastItemId(), 7);
    EXPECT_EQ(bag->DeletedIds(), (std::vector<int>{3}));
    InventoryItem next{};
    bag->Insert(next);
    EXPECT_EQ(next.id, 3);
    InventoryItem after{};
    bag->Insert(after);
    // The counter stood at 7 and two single inserts took it to 9, although the first of them used
    // the freed id 3.
    EXPECT_EQ(after.id, 9);
}

TEST_F(StructuredValuesTest, InventorySortsAndComparesByTheirKeys) {
    auto bag = Loaded(std::make_shared<InventoryData<InventoryItem>>(1));
    // Levels 1, 3, 2 go to ids 1, 2, 3, so sorting by level and by id give different orders. The
    // flag true means descending.
    for (const int level : {1, 3, 2}) {
        InventoryItem item{};
        item.l = level;
        bag->Insert(item);
    }
    bag->SortByLevel(true);
    EXPECT_EQ(bag->GetItemByIndex(0)->l, 3);
    EXPECT_EQ(bag->GetItemByIndex(2)->l, 1);
    bag->SortyById(false);
    EXPECT_EQ(bag->GetItemByIndex(0)->id, 1);

    InventoryItem a{};
    InventoryItem b{};
    a.id = 2;
    b.id = 5;
    EXPECT_LT(a.CompareTo(b), 0);
    // With equal ids the level decides.
    b.id = 2;
    b.l = 1;
    EXPECT_LT(a.CompareTo(b), 0);
    EXPECT_EQ(bag->GetBuzzedItems().size(), 3u);
    bag->RemoveBuzzId(2);
    EXPECT_EQ(bag->GetBuzzedItems().size(), 2u);
    EXPECT_EQ(bag->GetItemById(0), nullptr);
    EXPECT_EQ(bag->GetItemByIndex(3), nullptr);
    // An inventory that was never loaded has no items and answers null as well.
    EXPECT_EQ(InventoryData<InventoryItem>(2).GetItemByIndex(0), nullptr);
}

}  // namespace
}  // namespace cog
