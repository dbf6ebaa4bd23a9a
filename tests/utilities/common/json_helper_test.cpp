/*
 * Round-trips lists through bare JSON arrays and checks deep copying of shared objects. Entry
 * serves both: its Describe names the fields for the JSON side, and its defaulted equality lets
 * whole lists be compared. Reading failures come back as nullopt, with a log entry that depends on
 * the shared DevSetting switch.
 */
#include "utilities/common/json_helper.h"

#include "support/engine_test.h"
#include "utilities/common/dev_setting.h"

namespace cog {
namespace {

namespace JsonHelper = Utilities::Common::JsonHelper;
namespace ObjectCopier = Utilities::Common::ObjectCopier;

struct Entry {
    void Describe(Fields& fields) { fields("key", key)("values", values); }
    bool operator==(const Entry&) const = default;

    std::string key;
    std::vector<int> values;
};

class JsonListTest : public EngineTest {};

TEST_F(JsonListTest, WritesAndReadsBareArrays) {
    EXPECT_EQ(JsonHelper::ListToJson(std::vector<int>{1, 2, 3}), "[1,2,3]");
    EXPECT_EQ(JsonHelper::ArrayToJson(std::vector<int>{}), "[]");
    EXPECT_EQ(JsonHelper::GetJsonList<int>("[1,2,3]"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(JsonHelper::GetJsonArray<int>("[]"), std::vector<int>{});
    // The quote and line break in the second key have to be escaped on writing for the round trip
    // to match.
    const std::vector<Entry> entries = {{"a", {1}}, {"b\"\n", {}}};
    EXPECT_EQ(JsonHelper::GetJsonList<Entry>(JsonHelper::ListToJson(entries)), entries);
    EXPECT_EQ(JsonHelper::GetJsonArray<Entry>(JsonHelper::ArrayToJson(entries)), entries);
}

TEST_F(JsonListTest, UnreadableTextIsNoneAndLoggedOnlyWithLoggingOn) {
    // The fifth text becomes valid JSON only if pasted between the brackets of a wrapping object,
    // so it catches a reader that builds such a wrapper.
    for (const char* rubbish : {"not json", "[1,", "{\"list\":[1]}", "[\"a\"]", "1],\"x\":[2", ""}) {
        EXPECT_EQ(JsonHelper::GetJsonList<int>(rubbish), std::nullopt) << rubbish;
    }
    EXPECT_EQ(LogCount("int"), 0);
    DevSetting::Instance().SetEnableLog(true);
    EXPECT_EQ(JsonHelper::GetJsonArray<Entry>("[{\"key\":3}]"), std::nullopt);
    DevSetting::Instance().SetEnableLog(false);
    EXPECT_TRUE(TakeError("Entry"));
}

TEST(ObjectCopier, CopiesDeeplyAndNullStaysNull) {
    auto source = std::make_shared<Entry>(Entry{"k", {4, 5}});
    const auto copy = ObjectCopier::Clone(source);
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, *source);
    // Growing the source's vector after cloning shows that the copy has its own storage.
    source->values.push_back(6);
    EXPECT_EQ(copy->values.size(), 2u);
    EXPECT_EQ(ObjectCopier::Clone(std::shared_ptr<Entry>{}), nullptr);
}

}  // namespace
}  // namespace cog
