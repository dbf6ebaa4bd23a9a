/*
 * Checks how attribute values are computed from a level, first on single rows and attributes, then
 * on collections that look them up by id. Expected numbers are written out by hand, so a change to
 * the growth formula, the rounding or the description text shows up here.
 */
#include <gtest/gtest.h>

#include "core/json_helper.h"
#include "utilities/data/attributes.h"

namespace cog {
namespace {

TEST(AttributesTest, ValuesGrowFromTheUnlockLevelUpToTheCap) {
    struct Case {
        float value, increase, max;
        int unlock, level;
        float expected;
    };
    // Growth is increase times the levels since unlock, and an unlock of 0 counts as level 1: 10 +
    // 2 * (5 - 1) = 18. Below the unlock level the value is 0. The cap limits the growth, not the
    // total: 5 * 9 = 45 is cut to 12, giving 22. A max of 0 means no cap.
    const Case cases[] = {
        {10, 2, 0, 0, 1, 10}, {10, 2, 0, 0, 5, 18}, {10, 2, 0, 0, 0, 0},    {10, 2, 0, 3, 2, 0},
        {10, 2, 0, 3, 3, 10}, {10, 2, 0, 3, 4, 12}, {10, 5, 12, 0, 10, 22}, {10, 5, 12, 0, 2, 15},
    };
    for (const Case& c : cases) {
        AttributeParse row;
        row.value = c.value;
        row.increase = c.increase;
        row.max = c.max;
        row.unlock = c.unlock;
        EXPECT_EQ(row.GetValue(c.level), c.expected) << c.level << " " << c.unlock;
        EXPECT_EQ(BaseAttribute(row).GetValue(c.level), c.expected) << c.level << " " << c.unlock;
    }
}

TEST(AttributesTest, RowArraysStandInOnlyForZeroFieldsAndDescriptionsUseThemAtBothLevels) {
    const auto rows = brask::JsonHelper::GetJsonList<AttributeParse>(
        R"([{"id":4,"value":10,"unlock":0,"increase":0,"max":0,"increases":[1,3],"unlocks":[5]},)"
        R"({"id":4,"value":1.5,"increase":0.25}])");
    ASSERT_TRUE(rows);
    const AttributeParse& row = rows->front();
    // Index 1 picks 3 from increases, so level 3 gives 10 + 3 * 2 = 16. With unlock index 0 as
    // well, the row unlocks at level 5 and yields 0. Index 7 is out of range, which leaves the
    // increase at 0 and the value at 10.
    EXPECT_EQ(row.GetValue(3, -1, 1), 16);
    EXPECT_EQ(row.GetValue(3, -1, 1, 0), 0);
    EXPECT_EQ(row.GetValue(3, -1, 7), 10);
    EXPECT_EQ(row.GetDescription(3, 4, -1, 1), "16 (<color=#299110>+3</color>)");
    EXPECT_EQ(row.GetDescription(3, 3, -1, 1), "16");
    EXPECT_EQ((*rows)[1].GetDescription(2, 1), "1.75 (<color=#299110>+-0.25</color>)");
    // Both rows have id 4, but the first match alone answers; adding the second would give 11.75.
    // An unknown id yields 0.
    EXPECT_EQ(AttributeParseExtenstion::GetValueOf(*rows, 4, 2), 10);
    EXPECT_EQ(AttributeParseExtenstion::GetValueOf(*rows, 9, 2), 0);
    EXPECT_EQ(AttributeParseExtenstion::LogValues(*rows),
              "Id:4, Value:10, Increase:0, Max:0\nId:4, Value:1.5, Increase:0.25, Max:0");
}

TEST(AttributesTest, IntegersRoundHalvesToEvenAndDescriptionsShowOnlyGains) {
    EXPECT_EQ(BaseAttribute(1, 2.5f).GetIntValue(1), 2);
    EXPECT_EQ(BaseAttribute(1, 3.5f).GetIntValue(1), 4);
    const BaseAttribute attack(1, 10, 0, 2);
    EXPECT_EQ(attack.GetDescription(1, 2), "10 (+2)");
    // No change and a drop both leave out the bracket.
    EXPECT_EQ(attack.GetDescription(2, 2), "12");
    EXPECT_EQ(attack.GetDescription(2, 1), "12");
    EXPECT_TRUE(attack.GetBoolValue(1));
}

TEST(AttributesTest, CollectionsFindByIdAndSumEveryAttributeOfAnId) {
    AttributesContainer<BaseAttribute> container;
    container.Add(BaseAttribute(7, 3));
    container.Add({BaseAttribute(7, 4), BaseAttribute(2, 1.5f, 0, 1)});
    // Attributes sharing an id are added up: 3 + 4 = 7 for id 7.
    EXPECT_EQ(container.AssembleAtts(1), (std::map<int, float>{{2, 1.5f}, {7, 7}}));
    EXPECT_EQ(container.GetAttByIndex(-1), nullptr);
    EXPECT_EQ(container.GetAttByIndex(3), nullptr);
    EXPECT_EQ(container.GetAttValue(2, 3, -1), 3.5f);
    EXPECT_EQ(container.GetAttValue(9, 3, -1), -1);
    EXPECT_EQ(container.GetAttIntValue(2, 0), 2);
    EXPECT_EQ(container.LogValues(), "Id:7, Value:3/Id:7, Value:4/Id:2, Value:1.5");

    AttributesCollection<AttributeParse> collection;
    EXPECT_EQ(collection.GetAttValue(1, 5.f), 5);
    FromJsonText(R"({"Attributes":[{"id":1,"value":2,"increase":1},{"id":1,"value":1}]})", collection);
    EXPECT_EQ(collection.AssembleAtts(3), (std::map<int, float>{{1, 5}}));
    // The lookup takes the first attribute of the id, 2 + 1 * 2 = 4, whereas the assembled sum
    // above also counts the second and reaches 5.
    EXPECT_EQ(collection.GetAttValue(1, 3, 0.f), 4);
    EXPECT_TRUE(collection.GetAttBoolValue(1, false));
}

}  // namespace
}  // namespace cog
