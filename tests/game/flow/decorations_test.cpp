/*
 * Raises wave events in a small scene and checks what a SpawnRandomObjDecord strews in answer. The
 * fixture writes the template and loads the scene, the tests fire UPDATE_WAVE_NUMBER, and Strewn
 * gathers the resulting sprites from the whole scene. Where a copy may land depends on the wave:
 * over the view on the first, past its right edge on the second.
 */
#include "game/flow/battle/decorations.h"

#include "core/manager_event.h"
#include "engine/render/world/sprite_renderer.h"
#include "game/flow/game_controller.h"
#include "support/engine_test.h"

namespace cog {
namespace {

class DecorationsTest : public EngineTest {
protected:
    DecorationsTest() {
        WriteAsset("templates/test/pebble.json", R"({"name": "Pebble", "SpriteRenderer": {}})");
        // The template asset is written before this scene is loaded, because the strewer in it
        // names that template.
        LoadSceneText(R"([{"name": "Camera", "Camera": {}}, {"name": "Strewer", "SpawnRandomObjDecord": {
            "minY": 3, "maxY": 4, "isRandomY": true, "listSpr": ["battle/decor_tuft"],
            "objTemplate": "@test/pebble", "minAmount": 2, "maxAmount": 5}}])");
    }

    static std::vector<Ref<SpriteRenderer>> Strewn() { return Scenes::FindAll<SpriteRenderer>(); }
};

TEST_F(DecorationsTest, EachWaveStrewsSomeCopiesOverTheViewFirstAndPastItsRightEdgeLater) {
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_WAVE_NUMBER, 1);
    const std::vector<Ref<SpriteRenderer>> first = Strewn();
    ASSERT_GE(first.size(), 2u);
    ASSERT_LE(first.size(), 4u) << "the most is left out";
    const float left = GameController::leftScreenPoint(), right = GameController::rightScreenPoint();
    for (const Ref<SpriteRenderer>& copy : first) {
        const Vec3 at = copy->node().Position();
        EXPECT_GE(at.x, left);
        EXPECT_LE(at.x, right + 1);
        EXPECT_GE(at.y, 3);
        EXPECT_LE(at.y, 4);
        EXPECT_EQ(copy->sprite.Name(), "battle/decor_tuft");
    }
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_WAVE_NUMBER, 2);
    const std::vector<Ref<SpriteRenderer>> all = Strewn();
    ASSERT_GT(all.size(), first.size()) << "earlier copies stay";
    for (const Ref<SpriteRenderer>& copy : all) {
        // Copies from wave 1 may lie left of the right edge, so they would fail a bound meant for
        // the new ones.
        if (std::ranges::find(first, copy) != first.end()) continue;
        EXPECT_GE(copy->node().Position().x, right);
    }
}

TEST_F(DecorationsTest, ARangeWithNoRoomStrewsNothing) {
    const Ref<SpawnRandomObjDecord> strewer = Scenes::FindFirst<SpawnRandomObjDecord>();
    ASSERT_TRUE(strewer);
    // The upper bound is exclusive: 2 to 5 gives 2, 3 or 4 copies, while 2 to 2 leaves no count to
    // draw.
    strewer->maxAmount = strewer->minAmount;
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_WAVE_NUMBER, 1);
    EXPECT_TRUE(Strewn().empty());
}

}  // namespace
}  // namespace cog
