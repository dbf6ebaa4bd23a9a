/*
 * Checks the moving parts of the home background: a repeating strip, a snapping list and a
 * drifting cloud. The strip and the cloud change with engine steps, so those tests step or wait
 * and then read positions. The snapping rule is a plain function, checked with a table.
 */
#include <gmock/gmock.h>

#include "engine/render/world/sprite_renderer.h"
#include "game/home/home_fixture.h"
#include "game/home/scenery.h"

namespace cog {
namespace {

using SceneryTest = HomeTest;

TEST_F(SceneryTest, ARepeatingStripMovesOnByItsLengthOncePassed) {
    LoadSceneText(R"([{"name": "Player"}, {"name": "Strip", "SpriteRenderer": {"size": [10, 2]},
      "BackgroundPiece": {"Player": "Player", "parallaxEffect": 0.5}}])");
    const BackgroundPiece& strip = *Scenes::FindNode("Strip")->GetComponent<BackgroundPiece>();
    Step();
    EXPECT_EQ(strip.length, 10);
    EXPECT_EQ(strip.startpos, 0);
    // With a parallax of 0.5 the strip follows by 11, and the other 11 exceeds its length of 10,
    // so the start moves on to 10. The position of 11 is still measured from the old start, 0.
    Scenes::FindNode("Player")->SetPosition(Vec2{22, 0});
    Step();
    EXPECT_EQ(strip.startpos, 10);
    EXPECT_EQ(strip.node().Position().x, 11);
}

TEST_F(SceneryTest, AListSnapsToItsNearestItemHalvesToTheEven) {
    struct Case {
        float place;
        int items, item;
    };
    // The place is scaled by items - 1 and rounded: 0.375 of 5 items gives 1.5 and so item 2, but
    // 0.625 gives 2.5 and also item 2. Places past 1 stop at the last item, and a list of one or
    // none gives 0.
    for (const Case& c : {Case{0, 5, 0}, Case{1, 5, 4}, Case{0.375f, 5, 2}, Case{0.125f, 5, 0},
                          Case{0.625f, 5, 2}, Case{1.4f, 5, 4}, Case{0.5f, 1, 0}, Case{0.5f, 0, 0}}) {
        EXPECT_EQ(ScrollMap::ClosestItem(c.place, c.items), c.item) << c.place << " of " << c.items;
    }
}

TEST_F(SceneryTest, ACloudDriftsToOneBoundAndBack) {
    Enter(2);
    const PanelMakeup& main = *UIHome::ins->panelMakeup;
    const Ref<Node> cloud = Node::Create("Cloud", &UIHome::ins->node());
    const Ref<MoveCloud> drift = cloud->AddComponent<MoveCloud>();
    // One second per crossing sets the waits below: the cloud is under way at 0.5, heading back at
    // 1.5 and heading out again at 2.5.
    drift->moveDuration = 1;
    Step();
    Wait(0.5f);
    const float halfway = cloud->Position().x;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, main.Right->Position().x);
    Wait(1);
    // At the right bound it turns back.
    EXPECT_FALSE(drift->left);
    EXPECT_LT(cloud->Position().x, main.Right->Position().x);
    Wait(1);
    EXPECT_TRUE(drift->left);
    EXPECT_GT(cloud->Position().x, main.Left->Position().x);
}

}  // namespace
}  // namespace cog
