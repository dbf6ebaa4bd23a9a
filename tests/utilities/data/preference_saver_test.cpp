/*
 * Tests the typed preference store, which collects values in memory and writes them as one
 * enciphered JSON document under a single key. SaveAll moves them into the preferences, so the
 * stored text is checked only after it. The getters take a fallback that is returned when a value
 * is absent or cannot be read as the wanted type.
 */
#include <gtest/gtest.h>

#include "engine/storage/storage.h"
#include "support/engine_test.h"
#include "utilities/data/preference_saver.h"

namespace cog {
namespace {

using PreferenceSaverTest = EngineTest;

TEST_F(PreferenceSaverTest, TypedValuesAreStoredEncipheredAndReadBack) {
    EXPECT_EQ(PreferenceSaver::GetNumber("speed", 2.5f), 2.5f);
    PreferenceSaver::Set("speed", 0.75f);
    PreferenceSaver::Set("name", "Ada");
    PreferenceSaver::Set("on", true);
    PreferenceSaver::Set("spot", Vec3{1, -2, 3.5f});
    PreferenceSaver::Set("flat", Vec2{4, 5});
    PreferenceSaver::SaveAll();
    const std::string stored = Storage::Prefs().Get<std::string>(PreferenceSaver::KEY, "");
    EXPECT_TRUE(stored.starts_with(R"({"data":[{"k":")")) << stored;
    EXPECT_EQ(stored.find("Ada"), std::string::npos);
    // Names are enciphered as well as values. Searching for them works because a default-built
    // Encryption gives the same output for the same text.
    EXPECT_NE(stored.find(Encryption().Encrypt("speed")), std::string::npos);
    EXPECT_NE(stored.find(Encryption().Encrypt("0.75")), std::string::npos);

    EXPECT_EQ(PreferenceSaver::GetNumber("speed", 0), 0.75f);
    EXPECT_EQ(PreferenceSaver::GetString("name", ""), "Ada");
    EXPECT_TRUE(PreferenceSaver::GetBoolean("on", false));
    EXPECT_EQ(PreferenceSaver::GetVector3("spot", {}), (Vec3{1, -2, 3.5f}));
    EXPECT_EQ(PreferenceSaver::GetVector2("flat", {}), (Vec2{4, 5}));
    // "Ada" exists but does not parse as a vector, so the fallback is returned.
    EXPECT_EQ(PreferenceSaver::GetVector3("name", {9, 9, 9}), (Vec3{9, 9, 9}));
    // A two-part vector is widened with a z of 0.
    EXPECT_EQ(PreferenceSaver::Vector3Parse(Vec2{1, 2}).ToString(), "1:2:0");
}

TEST_F(PreferenceSaverTest, DeletedValuesStayDeletedAfterALaterSave) {
    PreferenceSaver::Set("a", 1);
    PreferenceSaver::Set("b", 2);
    PreferenceSaver::SaveAll();
    PreferenceSaver::DeleteAll();
    EXPECT_FALSE(Storage::Prefs().Has(PreferenceSaver::KEY));
    // This save must write c alone; if DeleteAll cleared the preferences but not the values in
    // memory, a and b would come back here.
    PreferenceSaver::Set("c", 3);
    PreferenceSaver::SaveAll();
    EXPECT_EQ(PreferenceSaver::GetNumber("a", -1), -1);
    EXPECT_EQ(PreferenceSaver::GetNumber("c", -1), 3);
    // Takes effect for the getters at once, without another SaveAll.
    PreferenceSaver::DeleteKey("c");
    EXPECT_EQ(PreferenceSaver::GetNumber("c", -1), -1);
}

}  // namespace
}  // namespace cog
