/*
 * Exercises small home-screen helpers on hand-built input: two tests load a scene from text, one
 * fills a plain struct and one builds nodes in code. The scene tests judge the outcome from the
 * service log or from a component's field. The page test needs no engine, so it runs without the
 * fixture.
 */
#include <gmock/gmock.h>

#include "core/extras/map_path.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/home/home_links.h"
#include "game/home/home_tools.h"
#include "sdk/service_log.h"
#include "support/engine_test.h"

namespace cog {
namespace {

using HomeToolsTest = EngineTest;

TEST_F(HomeToolsTest, OnlyATapOnALinkOpensItsPage) {
    LoadSceneText(R"([{"name": "Camera", "Camera": {}}, {"name": "Canvas", "Canvas": {}, "children": [
      {"name": "Rules", "size": [900, 120], "Text": {"text": "Read the <link=\"https://example.org/rules\">rules</link> first", "fontSize": 60},
       "LinkHandlerForRichText": {}}]}])");
    // Empties the log, so that whatever loading the scene recorded can't be mistaken for the
    // result of a tap.
    ServiceLog::Take();
    const Rect area = Driver::Texts().at(0).rect;
    // Ten units in from the left edge lies on the words before the link, while the later tap at
    // the centre lands on the link itself.
    driver->Tap({area.min.x + 10, area.min.y + area.Size().y / 2});
    EXPECT_TRUE(ServiceLog::Take().empty());
    driver->Tap({area.min.x + area.Size().x / 2, area.min.y + area.Size().y / 2});
    const auto calls = ServiceLog::Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].service, "url");
    EXPECT_EQ(ServiceLog::ValueText(calls[0].params.at(0).value), "https://example.org/rules");
}

TEST_F(HomeToolsTest, ASceneNamingThePlainResolutionFixerMatchesAWideScreensHeight) {
    // The size is set before Restart, so the engine starts with it and the scene is then loaded on
    // the wide screen.
    options.screenSize = {2400, 1080};
    Restart();
    LoadSceneText(R"([{"name": "Canvas", "Canvas": {}, "ResolutionFixer": {"canvasScaler": "."}}])");
    // A match of 1 scales the canvas by height alone; 0 would scale it by width.
    EXPECT_EQ(Scenes::FindFirst<Canvas>()->matchWidthOrHeight, 1);
}

TEST(HomeLinks, TheTermsAndPrivacyPagesAreFilesOfTheSiteAndNoneWithoutOne) {
    struct Case {
        const char* site;
        const char* file;
        const char* page;
    };
    // No site gives an empty page instead of a bare file name, and a site with or without a
    // closing slash is joined to the file by exactly one.
    for (const Case& c :
         {Case{"", HomeLinks::kTermsFile, ""},
          Case{"https://maker.test", HomeLinks::kTermsFile, "https://maker.test/termservice.txt"},
          Case{"https://maker.test/legal/", HomeLinks::kPrivacyFile,
               "https://maker.test/legal/privacy.txt"}}) {
        HomeLinks links;
        links.site = c.site;
        EXPECT_EQ(links.Page(c.file), c.page) << c.site;
    }
}

TEST_F(HomeToolsTest, PathPointsAreNamedAndNumberedInOrder) {
    const Ref<DoSomething> author = Add<DoSomething>();
    author->Name = "Stop";
    for (int i = 0; i < 3; ++i) Node::Create("Point", &author->node())->AddComponent<MapPath>();
    author->RenamePath();
    const auto points = author->node().GetComponentsInChildren<MapPath>();
    for (int i = 0; i < 3; ++i) {
        // IDs count from 1 while the list counts from 0, so points[0] has ID 1 and is named "Stop
        // 1".
        EXPECT_EQ(points[i]->ID, i + 1);
        EXPECT_EQ(points[i]->node().Name(), "Stop " + std::to_string(i + 1));
    }
}

}  // namespace
}  // namespace cog
