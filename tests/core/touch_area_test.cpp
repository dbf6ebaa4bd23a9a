/*
 * Presses, drags and releases a finger on a single TouchArea, and checks its events, the movement
 * of the stick's base and knob, and the hold timer. The fixture builds the pad from scene text and
 * files each event's value in a list, which the tests compare after every touch.
 */
#include "core/touch_area.h"
#include "core/manager_game.h"
#include "support/engine_test.h"

namespace cog {
namespace {

/// A pad in the middle of the screen whose stick base rests at its bottom left.
class TouchAreaTest : public EngineTest {
protected:
    TouchAreaTest() {
        LoadSceneText(R"([{"name": "Camera", "Camera": {}}, {"name": "Canvas", "Canvas": {}, "children": [
            {"name": "Pad", "anchor": "center", "size": [800, 800], "Image": {"sprite": "ui/panel"},
             "TouchArea": {"IsController": true, "rectBG": "Base", "transControl": "Knob"}, "children": [
                {"name": "Base", "position": [-200, -200], "size": [200, 200], "children": [
                    {"name": "Knob", "size": [60, 60]}]}]}]}])");
        pad = Scenes::FindNode("Canvas/Pad")->GetComponent<TouchArea>();
        // The handlers are bound to a member of the fixture, so they stay valid for the whole
        // test.
        pad->OnEventTouch = {&owner, [this] { said.push_back("touch"); }};
        pad->OnEventDrag = {&owner, [this] { said.push_back("drag"); }};
        pad->OnEventDragV = {&owner, [this](Vec3 v) { drags.push_back(v); }};
        pad->OnEventDragD = {&owner, [this](Vec3 d) { steps.push_back(d); }};
        pad->OnEventRelease = {&owner, [this](float held) { releases.push_back(held); }};
    }

    Node& Base() const { return *pad->rectBG; }
    Node& Knob() const { return *pad->transControl; }

    Object owner;
    Ref<TouchArea> pad;
    std::vector<std::string> said;
    std::vector<Vec3> drags;
    std::vector<Vec3> steps;
    std::vector<float> releases;
};

TEST_F(TouchAreaTest, ReportsTheDragFromThePressAndEachStepThenTheTimeHeld) {
    const Vec3 rest = Base().LocalPosition();
    // The pad's middle is at 540, 960, so this press is 100 to its right and the base moves to
    // local 100, 0.
    driver->Down({640, 960});
    EXPECT_EQ(said, std::vector<std::string>{"touch"});
    EXPECT_NEAR(Base().LocalPosition().x, 100, 0.5f) << "the base jumps under the finger";
    EXPECT_NEAR(Base().LocalPosition().y, 0, 0.5f);

    driver->Move({640, 860});
    driver->Move({740, 860});
    ASSERT_EQ(drags.size(), 2u);
    // Screen pixels from the bottom left: a move up the screen is +y.
    EXPECT_EQ(drags[0], Vec3(0, 100, 0));
    EXPECT_EQ(drags[1], Vec3(100, 100, 0));
    // A step counts from the previous move and not from the press: 640 to 740 is 100 along x,
    // though the whole drag is 100, 100 by now.
    EXPECT_EQ(steps[1], Vec3(100, 0, 0));
    EXPECT_EQ(said.back(), "drag");
    // The drag is about 141 long, but the base is 200 wide, so the knob is held at its radius of
    // 100 and keeps only the direction, 45 degrees.
    EXPECT_NEAR(Length(Vec2(Knob().LocalPosition())), 100, 0.01f) << "the knob sits on the rim";
    EXPECT_NEAR(Knob().Angle(), 45, 0.01f);

    Wait(0.5f);
    driver->Up();
    ASSERT_EQ(releases.size(), 1u);
    // The touch calls take frames of their own, hence three on top of the half second. The
    // tolerance is just over one frame.
    EXPECT_NEAR(releases[0], 0.5f + 3 / 60.f, 0.02f);
    EXPECT_EQ(Base().LocalPosition(), rest);
    EXPECT_EQ(Vec2(Knob().LocalPosition()), Vec2{});
    EXPECT_FALSE(pad->IsTouch);
    // -1 marks that no hold is being timed.
    EXPECT_EQ(pad->timer, -1);
}

TEST_F(TouchAreaTest, APausedGameHoldsTheTimerAndLeavingEndsTheHoldButNotTheDrag) {
    driver->Down({540, 960});
    const float before = pad->timer;
    ManagerGame::SetTimeScale(0);
    Wait(1);
    EXPECT_EQ(pad->timer, before);
    ManagerGame::SetTimeScale(1);

    // The pad reaches 400 down from 960, to 1360, so 1500 is outside and ends the hold at once.
    driver->Move({540, 1500});
    ASSERT_EQ(releases.size(), 1u) << "the finger left the pad";
    EXPECT_GT(releases[0], 0);
    driver->Move({540, 1600});
    EXPECT_EQ(drags.size(), 2u) << "drags go on after leaving";
    driver->Up();
    // The hold was already reported on leaving, so lifting the finger reports -1 in place of a
    // second time.
    EXPECT_EQ(releases, (std::vector<float>{releases[0], -1}));
}

}  // namespace
}  // namespace cog
