/*
 * Checks the debug shapes by the lines they leave in the engine's shared list: how many there are,
 * where they point, their colour and how long they last. Some shapes obey the drawing switch of
 * DevSetting and others ignore it, so a test that expects lines from the former has to turn it on
 * first. The grid helpers at the end return plain values and need no engine.
 */
#include "utilities/common/debug_draw.h"

#include "engine/render/world/debug_lines.h"
#include "support/engine_test.h"
#include "utilities/common/dev_setting.h"

namespace cog {
namespace {

namespace DebugDraw = Utilities::Common::DebugDraw;

class DebugDrawTest : public EngineTest {
protected:
    // The line list and the switch are shared state, so the list is emptied before a test and the
    // switch is turned off after it.
    DebugDrawTest() { DebugLines::Clear(); }
    ~DebugDrawTest() override { DevSetting::Instance().SetEnableDraw(false); }

    static std::size_t Count() { return DebugLines::Lines().size(); }

    static DebugDraw::FOVInfo Fan(Ref<Node> root, float viewAngle) {
        DebugDraw::FOVInfo info;
        info.root = std::move(root);
        info.viewAngle = viewAngle;
        info.range = 2;
        info.druration = 1;
        return info;
    }
};

TEST_F(DebugDrawTest, TheSwitchGatesOnlyTheShapesThatFollowIt) {
    const Ref<Node> root = Node::Create("Eye");
    DebugDraw::DrawLine({}, {1, 0, 0});
    DebugDraw::DrawFOV(Fan(root, 90));
    EXPECT_EQ(Count(), 0u);
    // A box has 12 edges, and they are drawn although the switch is off.
    DebugDraw::DrawBounds({{0, 0, 0}, {1, 1, 1}}, colors::kRed, 1);
    EXPECT_EQ(Count(), 12u);
    DevSetting::Instance().SetEnableDraw(true);
    DebugDraw::DrawLine({}, {1, 0, 0}, colors::kGreen, 1);
    EXPECT_EQ(Count(), 13u);
}

TEST_F(DebugDrawTest, AFanCastsOneRayEveryFiveDegreesAndANarrowOneNone) {
    DevSetting::Instance().SetEnableDraw(true);
    const Ref<Node> root = Node::Create("Eye");
    root->SetLocalEuler({0, 30, 0});
    // 90 degrees in steps of 5 make 18 gaps and so 19 rays. The middle one, index 9, points along
    // the node's 30 degrees plus 15, which is 45, and the first lies half the fan before it, at 0.
    auto info = Fan(root, 90);
    info.directionAngle = 15;
    DebugDraw::DrawFOV(info);
    const auto& lines = DebugLines::Lines();
    ASSERT_EQ(lines.size(), 19u);
    const auto angleOf = [](const DebugLines::Line& line) {
        return std::atan2(line.end.x - line.start.x, line.end.z - line.start.z) * kRadToDeg;
    };
    EXPECT_NEAR(angleOf(lines.front()), 0, 1e-3);
    EXPECT_NEAR(angleOf(lines[9]), 45, 1e-3);
    EXPECT_NEAR(angleOf(lines[10]) - angleOf(lines[9]), 5, 1e-3);
    EXPECT_NEAR(Length(lines.back().end - lines.back().start), 2, 1e-4);
    // 4 degrees is less than one step, and a fan of zero or negative width has no step either.
    for (const float narrow : {4.f, 0.f, -10.f}) DebugDraw::DrawFOV(Fan(root, narrow));
    EXPECT_EQ(Count(), 19u);
}

TEST_F(DebugDrawTest, ShapesHaveTheirLineCountsAndLinesLastTheirTime) {
    struct Case {
        const char* name;
        std::function<void()> draw;
        std::size_t lines;
    };
    // The switch is off here, so the rectangle draws nothing while the other shapes ignore it.
    const Case cases[] = {
        {"point", [] { DebugDraw::DrawPoint({}, colors::kClear, 1, 1); }, 3},
        {"circle", [] { DebugDraw::DrawCircle({}, colors::kRed, 1, 1); }, 90},
        {"sphere", [] { DebugDraw::DrawWireSphere({}, colors::kRed, 1, 1); }, 108},
        {"grid", [] { DebugDraw::DrawGridLines(Vec3{}, 3, 2, 1, colors::kRed, 1); }, 5},
        {"rectangle gated", [] { DebugDraw::DrawColoredRectangle(Vec2{}, 2, 1, colors::kRed, 1); }, 0},
    };
    for (const Case& each : cases) {
        DebugLines::Clear();
        each.draw();
        EXPECT_EQ(Count(), each.lines) << each.name;
    }
    DebugLines::Clear();
    DebugDraw::DrawPoint({}, colors::kClear, 1, 1);
    // A clear colour would be invisible, so white takes its place.
    EXPECT_EQ(DebugLines::Lines().front().color, colors::kWhite);
    DebugDraw::DrawGizmosArrow({}, {0, 1, 0}, colors::kBlue);
    // The arrow is blue, but its colour must not stay set for later gizmos.
    EXPECT_EQ(Gizmos::GetColor(), colors::kWhite);
    Step();
    EXPECT_EQ(Count(), 3u);
    // The point was drawn for 1 second, so its three lines outlast a single frame but not this
    // wait.
    Wait(1.1f);
    EXPECT_EQ(Count(), 0u);
}

TEST(DebugGrid, NodesRunWithXSlowestAndCanBeCentred) {
    // Nodes sit at cell centres, and z moves first: index 1 is (0.5, 0, 1.5), and the last is x 1,
    // z 2. Centring shifts by half the grid, 1 and 1.5, which takes the first node to (-0.5, 0,
    // -1).
    const auto nodes = DebugDraw::BuildGridNodes({}, 2, 3, 1);
    ASSERT_EQ(nodes.size(), 6u);
    EXPECT_EQ(nodes.front(), Vec3(0.5f, 0, 0.5f));
    EXPECT_EQ(nodes[1], Vec3(0.5f, 0, 1.5f));
    EXPECT_EQ(nodes.back(), Vec3(1.5f, 0, 2.5f));
    const auto centred = Utilities::Common::DebugDrawHandles::BuildGridNodes({}, 2, 3, 1, true);
    EXPECT_EQ(centred.front(), Vec3(-0.5f, 0, -1));
    // Halves go to the even neighbour, so both 1.5 and 2.5 become 2.
    EXPECT_EQ(DebugDraw::RoundVector({0.125f, 1.5f, 2.5f}, 0), Vec3(0, 2, 2));
}

}  // namespace
}  // namespace cog
