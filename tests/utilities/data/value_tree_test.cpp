/*
 * Checks how a tree of groups and typed leaves is loaded from a named saver, tracks changes and is
 * written back. A leaf's key joins the ids on its path, so leaf 0 in group 3 of root 1 is 1.3.0. A
 * changed value goes by Stage into the saver's entries, which GetCurrentData shows, and Save also
 * carries them into the preferences, which Stored shows. Savers live in a container shared by the
 * tests, so the fixture forgets old ones before it creates its own.
 */
#include <gtest/gtest.h>

#include "engine/storage/storage.h"
#include "support/engine_test.h"
#include "utilities/data/data_manager.h"

namespace cog {
namespace {

class ValueTreeTest : public EngineTest {
protected:
    ValueTreeTest() {
        DataSaverContainer::ForgetSavers();
        saver = DataSaverContainer::CreateSaver("example", nullptr, true);
    }

    /// What a new process finds: the savers read the store again.
    void Relaunch() {
        Restart();
        DataSaverContainer::ForgetSavers();
        saver = DataSaverContainer::CreateSaver("example", nullptr, true);
    }

    static std::string Stored(std::string_view key) {
        return Storage::Prefs().Get<std::string>(key, "<none>");
    }

    std::shared_ptr<DataSaver> saver;
};

// Six leaves, one of them in a nested group. That group is added first, so its leaf leads the tree
// order although the group's id is 3. Children are attached before Load so that loading reaches
// them.
struct Sample {
    Sample() {
        root->AddData(inner);
        inner->AddData(count);
        root->AddData(ratio);
        root->AddData(flag);
        root->AddData(name);
        root->AddData(when);
        root->AddData(big);
        root->Load("", "example");
    }

    std::shared_ptr<DataGroup> root = std::make_shared<DataGroup>(1);
    std::shared_ptr<DataGroup> inner = std::make_shared<DataGroup>(3);
    std::shared_ptr<IntegerData> count = std::make_shared<IntegerData>(0, 7);
    std::shared_ptr<FloatData> ratio = std::make_shared<FloatData>(1, 0);
    std::shared_ptr<BoolData> flag = std::make_shared<BoolData>(2, false);
    std::shared_ptr<StringData> name = std::make_shared<StringData>(4, "guest");
    std::shared_ptr<DateTimeData> when = std::make_shared<DateTimeData>(5, std::nullopt);
    std::shared_ptr<LongData> big = std::make_shared<LongData>(6, 0);
};

TEST_F(ValueTreeTest, ChangedValuesAreStoredInTheirFixedFormsAndReadBackAfterARelaunch) {
    {
        Sample tree;
        EXPECT_EQ(tree.count->Value(), 7);
        EXPECT_EQ(tree.name->Value(), "guest");
        tree.ratio->SetValue(0.1f);
        tree.count->SetValue(-12);
        tree.flag->SetValue(true);
        tree.name->SetValue("say \"hi\"");
        tree.when->SetValue(DateTime::From(2026, 2, 3, 14, 5, 9));
        tree.big->SetValue(-9'000'000'000'000);
        tree.root->Save(false);
        EXPECT_EQ(tree.count->Key(), "1.3.0");
        EXPECT_EQ(tree.root->Key(), "1");
    }
    // Entries follow the order of the tree, not of the SetValue calls: ratio was set first, yet
    // 1.3.0 leads. Dates are written month first, so 02/03 is 3 February.
    EXPECT_EQ(Stored("example"), R"([{"k":"1.3.0","v":"-12"},{"k":"1.1","v":"0.1"},{"k":"1.2","v":"True"},)"
                                 R"({"k":"1.4","v":"say \"hi\""},{"k":"1.5","v":"02/03/2026 14:05:09"},)"
                                 R"({"k":"1.6","v":"-9000000000000"}])");
    EXPECT_EQ(Stored(DataSaverContainer::NOTHING), "example");

    Relaunch();
    Sample tree;
    EXPECT_EQ(tree.count->Value(), -12);
    EXPECT_EQ(tree.ratio->Value(), 0.1f);
    EXPECT_TRUE(tree.flag->Value());
    EXPECT_EQ(tree.name->Value(), "say \"hi\"");
    EXPECT_EQ(tree.when->Value(), DateTime::From(2026, 2, 3, 14, 5, 9));
    EXPECT_EQ(tree.big->Value(), -9'000'000'000'000);
}

TEST_F(ValueTreeTest, FloatsKeepEveryDigitInOneFormWhateverTheLanguage) {
    // Reading back must give the identical float, for thirds as well as for exponents of 38 and
    // -7.
    for (const float value : {0.5f, -0.1f, 1.0f / 3, 3.4e38f, 1e-7f, 123456.79f}) {
        const std::string text = ValueText::Write(value);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        EXPECT_EQ(ValueText::ParseFloat(text), value) << text;
    }
    EXPECT_EQ(ValueText::Write(0.5f), "0.5");
    EXPECT_EQ(ValueText::ParseFloat("0,5"), std::nullopt);
    EXPECT_EQ(ValueText::ParseBool("  tRuE "), true);
    EXPECT_EQ(ValueText::ParseDateTime("12/31/2025 23:59:58"), DateTime::From(2025, 12, 31, 23, 59, 58));
}

TEST_F(ValueTreeTest, UnreadableOrEmptyTextsGiveTheDefaultAndNoEntryDiffersFromAnEmptyText) {
    // These entries must be set before Sample is built, because its constructor loads them. The
    // integer and the float fall back to their defaults 7 and 0, while for a string the empty text
    // is a value of its own.
    saver->Set("1.3.0", "abc");
    saver->Set("1.1", "");
    saver->Set("1.4", "");
    Sample tree;
    EXPECT_EQ(tree.count->Value(), 7);
    EXPECT_TRUE(TakeError("can not parse key 1.3.0 with value abc to int"));
    EXPECT_EQ(tree.ratio->Value(), 0);
    EXPECT_EQ(tree.name->Value(), "");
    saver->Remove("1.4");
    tree.name->Reload(true);
    // Reload with no entry yields no value, not the default guest that a newly loaded tree would
    // show.
    EXPECT_EQ(tree.name->Value(), std::nullopt);
}

TEST_F(ValueTreeTest, OnlyValuesThatChangedAreWrittenAndOnlyOnce) {
    Sample tree;
    // Setting the default 7 again is no change, so nothing is staged and Save leaves the store
    // untouched.
    tree.count->SetValue(7);
    EXPECT_FALSE(tree.root->Stage());
    tree.root->Save(false);
    EXPECT_EQ(Stored("example"), "<none>");
    tree.count->SetValue(8);
    EXPECT_TRUE(tree.root->Stage());
    EXPECT_FALSE(tree.root->Stage());
    EXPECT_EQ(saver->GetCurrentData(), R"([{"k":"1.3.0","v":"8"}])");
}

TEST_F(ValueTreeTest, APositionIsUsedOnlyWhileItsEntryStillCarriesTheKey) {
    // Two groups share the saver; cleaning one moves the entries of the other.
    auto first = std::make_shared<DataGroup>(0);
    auto cleaned = first->AddData(std::make_shared<IntegerData>(0, 0));
    auto second = std::make_shared<DataGroup>(1);
    auto kept = second->AddData(std::make_shared<IntegerData>(0, 0));
    auto other = second->AddData(std::make_shared<IntegerData>(1, 0));
    for (const auto& group : {first, second}) group->Load("", "example");
    cleaned->SetValue(1);
    kept->SetValue(2);
    other->SetValue(3);
    first->Save(false);
    second->Save(false);
    cleaned->SetValue(0);
    first->Save(false);
    // Cleaning removes entry 0.0 at position 0, so 1.0 moves from position 1 to 0 and 1.1 from 2
    // to 1. Writing 4 to the old position 1 would then overwrite the value of 1.1.
    first->CleanData();
    EXPECT_EQ(saver->GetCurrentData(), R"([{"k":"1.0","v":"2"},{"k":"1.1","v":"3"}])");

    kept->SetValue(4);
    other->SetValue(5);
    second->Save(false);
    EXPECT_EQ(Stored("example"), R"([{"k":"1.0","v":"4"},{"k":"1.1","v":"5"}])");
    saver->Remove("1.0");
    EXPECT_EQ(other->GetStringValue(), "5");
}

TEST_F(ValueTreeTest, AFailedWriteKeepsTheChangeForTheNextStage) {
    auto group = std::make_shared<DataGroup>(0);
    auto value = group->AddData(std::make_shared<IntegerData>(0, 0));
    group->Load("", "later");
    value->SetValue(3);
    // No saver named later exists yet, so staging fails and the value must stay marked as changed.
    // Once the saver is created, the same change goes through without another SetValue.
    EXPECT_FALSE(group->Stage());
    EXPECT_TRUE(TakeError("Could not write key 0.0"));
    EXPECT_TRUE(TakeError("Could not read key 0.0"));
    EXPECT_TRUE(value->IsChanged());

    DataSaverContainer::CreateSaver("later", nullptr, false);
    EXPECT_TRUE(group->Stage());
    EXPECT_EQ(DataSaverContainer::GetSaver("later")->GetCurrentData(), R"([{"k":"0.0","v":"3"}])");
}

TEST_F(ValueTreeTest, RepeatedIdsAreRefusedAndTheRefusedNodeLives) {
    DataGroup group(0);
    group.AddData(std::make_shared<IntegerData>(5, 1));
    // AddData hands back the node it was given even when it refuses it, so the caller holds
    // default 2 while the group keeps the first node with default 1.
    const auto refused = group.AddData(std::make_shared<IntegerData>(5, 2));
    EXPECT_TRUE(TakeError("ID 5 is aldready exited!"));
    EXPECT_EQ(refused->DefaultValue(), 2);
    EXPECT_EQ(group.ChildCount(), 1);
    EXPECT_EQ(group.GetData<IntegerData>(5)->DefaultValue(), 1);
    EXPECT_EQ(group.GetData<FloatData>(5), nullptr);
    EXPECT_EQ(group.GetDataByIndex<IntegerData>(3), nullptr);
    EXPECT_EQ(DataGroup(1).GetRandomData<IntegerData>(), nullptr);
}

TEST_F(ValueTreeTest, AStepWiseSaveStagesOneLeafAFrameAndASecondRunIsDropped) {
    Sample tree;
    EXPECT_EQ(tree.root->GetDescendant().size(), 6u);
    EXPECT_EQ(tree.root->GetDescendant().front(), tree.count);
    tree.count->SetValue(1);
    tree.big->SetValue(2);
    std::string notes;
    Object owner;
    tree.root->SaveAsync({&owner, [&] { notes += "saved "; }});
    // A stage asked for while the save is running is dropped together with its callback, so second
    // must not show up in notes.
    tree.root->StageAsync({&owner, [&] { notes += "second "; }});
    // One leaf is staged per frame in tree order: after three frames count, the first, is done and
    // big, the sixth, is waiting. The store is written after the last leaf, so it is still empty
    // here.
    Step(3);
    EXPECT_FALSE(tree.count->IsChanged());
    EXPECT_TRUE(tree.big->IsChanged());
    EXPECT_EQ(Stored("example"), "<none>");
    Step(6);
    EXPECT_EQ(notes, "saved ");
    EXPECT_EQ(Stored("example"), R"([{"k":"1.3.0","v":"1"},{"k":"1.6","v":"2"}])");
}

TEST_F(ValueTreeTest, DatesMoveByCalendarAndOnlyWhenThereIsOne) {
    Sample tree;
    tree.when->AddDays(2);
    EXPECT_FALSE(tree.when->Stage());
    tree.when->SetValue(DateTime::From(2024, 1, 31, 8));
    tree.when->Stage();
    // A day that the target month lacks is cut to its last one: 31 January 2024 gives 29 February,
    // and a year later 28 February 2025. Two more days give 2 March.
    tree.when->AddMonths(1);
    EXPECT_EQ(tree.when->Value(), DateTime::From(2024, 2, 29, 8));
    tree.when->AddYears(1);
    EXPECT_EQ(tree.when->Value(), DateTime::From(2025, 2, 28, 8));
    tree.when->AddDays(2);
    EXPECT_TRUE(tree.when->Stage());
    EXPECT_EQ(saver->Get("1.5", *std::make_unique<int>()), "03/02/2025 08:00:00");
}

TEST_F(ValueTreeTest, ABigNumberIsStoredAsMantissaAndPowerOnlyOnceSet) {
    auto number = std::make_shared<BigNumberData>(2, Utilities::Common::BigNumberAlpha(1.5f, 3));
    number->Load("", "example");
    number->Save(false);
    EXPECT_EQ(Stored("example"), "<none>");
    const auto fresh = Utilities::Common::BigNumberAlpha(1.5f, 3);
    EXPECT_EQ(number->Value().readableValue, fresh.readableValue);
    EXPECT_EQ(number->Value().pow, fresh.pow);
    const auto big = Utilities::Common::BigNumberAlpha(2.25f, 7);
    number->SetValue(big);
    number->Save(false);
    EXPECT_TRUE(Stored("example").starts_with(R"([{"k":"2.0","v":")" + ValueText::Write(big.readableValue)));
    // Without a default, the values read here can come from the store alone.
    auto reread = std::make_shared<BigNumberData>(2, std::nullopt);
    reread->Load("", "example");
    EXPECT_EQ(reread->Value().readableValue, big.readableValue);
    EXPECT_EQ(reread->Value().pow, big.pow);
}

}  // namespace
}  // namespace cog
