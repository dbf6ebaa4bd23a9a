/*
 * Holds a finger on two on-screen controls and checks where their parts go and what the stick
 * reports. The first is hidden until touched, comes up under the finger, reports its lean while
 * held and clears itself on release; the second moves its base to the finger and returns it
 * afterwards. The driver counts y from the top of the screen, so a smaller y is further up.
 */
#include "engine/platform/bitmap.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"
#include "utilities/ui/joystick.h"

namespace cog {
namespace {

/// tests/assets/scenes/Sticks.json: a stick that comes up under the finger, and a pad whose knob leans.
class SticksTest : public EngineTest {
protected:
    SticksTest() {
        LoadScene("Sticks");
        stick = Scenes::FindNode("Canvas/MoveArea/Stick")->GetComponent<Joystick>();
        // The callbacks write into the fixture, so tests can count reports and releases. Both are
        // registered with an owner that lives as long as the fixture does.
        stick->onDrag = {&owner, [this](Vec3 lean) { leans.push_back(lean); }};
        stick->onDragEnd = {&owner, [this] { ++ends; }};
    }

    Object owner;
    Ref<Joystick> stick;
    std::vector<Vec3> leans;
    int ends = 0;
};

TEST_F(SticksTest, TheStickComesUpUnderTheFingerLeansWithinItsRadiusAndGoesQuietAtRelease) {
    EXPECT_FALSE(stick->node().IsActive()) << "hidden until a finger comes down";
    driver->Down({270, 1300});
    ASSERT_TRUE(stick->node().IsActive());
    EXPECT_NEAR(Distance(Driver::ScreenPoint(stick->node()), {270, 1300}), 0, 1);

    driver->Move({370, 1300});
    driver->Move({470, 1300});
    // The finger is 200 pixels from where it came down, but the thumb stops at 100, its radius.
    // The reported position is scaled to that radius, so its length is 1 and not 200.
    EXPECT_NEAR(Distance(Driver::ScreenPoint(*stick->thumb), {370, 1300}), 0, 1)
        << "twice the radius away, the thumb stays on its circle";
    EXPECT_NEAR(Length(stick->position), 1, 1e-4f);
    Step(3);
    ASSERT_FALSE(leans.empty());
    EXPECT_NEAR(leans.back().x, 1, 1e-4f);
    EXPECT_EQ(leans.back().z, 0);
    // Left beside the test for a person to look at.
    WritePng(OffscreenRenderer().Capture(), "sticks-held.png");

    driver->Up();
    EXPECT_FALSE(stick->node().IsActive());
    EXPECT_EQ(stick->position, Vec2{});
    EXPECT_EQ(ends, 1);
    // The count is taken after release and compared five frames later, as a held stick goes on
    // reporting while the finger is still.
    const std::size_t reported = leans.size();
    Step(5);
    EXPECT_EQ(leans.size(), reported) << "a released stick reports nothing more";
}

TEST_F(SticksTest, SmallSticksLeanLessAndNoneLeansAtARadiusOfTwo) {
    struct Case {
        float radius, lean;
    };
    for (const Case& c : {Case{0.5f, 1 / 3.f}, Case{1.5f, 0}, Case{2, 0}, Case{3, 1}, Case{100, 1}}) {
        stick->radius = c.radius;
        // The drag is handed to the stick directly, with no finger to bring it up, so the node is
        // activated by hand.
        stick->node().SetActive(true);
        const Vec2 centre = Driver::ScreenPoint(stick->node());
        // Screen pixels from the bottom left, where the driver counts from the top.
        stick->OnDrag({0, {centre.x + 300, 1920 - centre.y}, {}, {}});
        EXPECT_NEAR(stick->position.x, c.lean, 1e-4f) << c.radius;
        EXPECT_NEAR(stick->position.y, 0, 1e-4f) << c.radius;
    }
}

TEST_F(SticksTest, TheAimPadsBaseComesUnderTheFingerAndItsKnobLeansTowardTheDrag) {
    const Ref<Node> base = Scenes::FindNode("Canvas/AimArea/Base");
    const Ref<Node> knob = Scenes::FindNode("Canvas/AimArea/Base/Knob");
    const Vec2 rest = Driver::ScreenPoint(*base);
    driver->Down({810, 900});
    EXPECT_NEAR(Distance(Driver::ScreenPoint(*base), {810, 900}), 0, 1);
    driver->Move({810, 800});
    driver->Move({810, 700});
    // The drag is 200 pixels upwards but the knob stops 140 from the base's centre, at 900 - 140 =
    // 760. Its angle of 90 degrees also stands for straight up.
    EXPECT_NEAR(Distance(Driver::ScreenPoint(*knob), {810, 760}), 0, 1) << "on the rim, up the screen";
    EXPECT_NEAR(knob->Angle(), 90, 0.01f);
    WritePng(OffscreenRenderer().Capture(), "sticks-aim.png");
    driver->Up();
    EXPECT_NEAR(Distance(Driver::ScreenPoint(*base), rest), 0, 1);
}

}  // namespace
}  // namespace cog
