/*
 * Exercises the developer log, image sizing and list reuse helpers inside a test engine. The log
 * test flips the shared DevSetting switch and then counts lines. The sizing test puts one 200 by
 * 100 picture through two size methods, and the list test takes, frees and retakes an entry.
 */
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "utilities/common/component_extension.h"
#include "utilities/common/debug.h"
#include "utilities/common/dev_setting.h"

namespace cog {
namespace {

using ExtensionTest = EngineTest;

TEST_F(ExtensionTest, TheDeveloperLogSpeaksOnlyWhenSwitchedOn) {
    for (const bool on : {true, false}) {
        DevSetting::Instance().SetEnableLog(on);
        Debug::Log("x", colors::kClear);
        Debug::LogList(std::vector{1, 2}, "L");
        Debug::LogArray(std::vector<std::optional<std::string>>{"a", std::nullopt}, "A");
        Debug::LogNull({this, nullptr});
        ComponentExtension::SetActive(Ref<Component>{}, true);
        EXPECT_EQ(TakeError("SetActive"), on);
    }
    for (const char* line :
         {"<color=\"#FFEB04FF\">x</color>", "L{1| 2| }", "A[a, null]", "0 is NOT NULL, 1 is NULL"}) {
        // One line after two passes means the pass with logging off added nothing.
        EXPECT_EQ(LogCount(line), 1) << line;
    }
}

TEST_F(ExtensionTest, ImagesKeepTheirProportions) {
    WriteAsset("art/wide.svg", R"(<svg width="200" height="100" viewBox="0 0 200 100"></svg>)");
    Image& image = *Add<Image>();
    image.sprite = Sprite::Named("wide");
    EXPECT_EQ(ComponentExtension::SetNativeSize(image, {100, 100}), Vec2(100, 50));
    // A box larger than the picture does not enlarge it.
    EXPECT_EQ(ComponentExtension::SetNativeSize(image, {400, 400}), Vec2(200, 100));
    EXPECT_EQ(ComponentExtension::SetNativeSize(image, {0, 100}), Vec2(0, 100));
    EXPECT_EQ(ComponentExtension::SketchByWidth(image, 300, false), Vec2(300, 150));
    // The last flag caps the width at the native 200, so 300 is not reached.
    EXPECT_EQ(ComponentExtension::SketchByWidth(image, 300, true), Vec2(200, 100));
}

TEST_F(ExtensionTest, ObtainGrowsTheListOnlyWhenNothingIsFree) {
    std::vector<Ref<Component>> list{Add<Component>()};
    EXPECT_EQ(ComponentExtension::Obtain(list, nullptr)->node().Name(), "Test_2");
    ComponentExtension::Free(list);
    EXPECT_EQ(ComponentExtension::Obtain(list, nullptr), list[0]);
    // Obtain hands the entry back still inactive; showing it is left to the caller.
    EXPECT_FALSE(list[0]->node().IsActive());
}

}  // namespace
}  // namespace cog
