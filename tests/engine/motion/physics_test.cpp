/*
 * Tests the 2D collider queries and the walking agent. Circle adds colliders in a known order, and
 * the queries fill the fixture's hits, which are compared by name and by order. Two crowd tests
 * move many colliders about and hold each query against a plain scan of them all, so lost, stale
 * or misplaced entries show up. The agent test follows its speed, its stops and moves made from
 * outside.
 */
#include "engine/physics/physics.h"

#include "engine/base/random.h"
#include "engine/physics/walking_agent.h"
#include "support/engine_test.h"

namespace cog {
namespace {

class PhysicsTest : public EngineTest {
protected:
    Ref<Collider> Circle(const char* name, Vec2 at, float radius, const char* layer = "Default") {
        // The collider is enabled as it is added, so the order of these calls is the order queries
        // answer in within a layer.
        const Ref<Collider> collider = Node::Create(name)->AddComponent<Collider>();
        collider->node().SetPosition(at);
        collider->SetRadius(radius);
        collider->SetLayer(layer);
        return collider;
    }

    static std::string Names(const Physics::Hits& hits) {
        std::string names;
        for (const Collider* hit : hits) names += hit->node().Name() + " ";
        return names;
    }

    // One buffer for the queries of a test. A query replaces what the last one left.
    Physics::Hits hits;
};

TEST_F(PhysicsTest, QueriesAnswerByLayerThenInTheOrderEnabled) {
    Circle("Wolf", {1, 0}, 0.5f, "Enemy");
    Circle("Soldier", {0.5f, 0}, 0.5f, "Ally");
    const Ref<Collider> ram = Circle("Ram", {-1, 0}, 0.5f, "Enemy");
    Circle("Far", {9, 9}, 0.5f, "Enemy");
    const LayerMask enemies = Physics::Layer("Enemy");

    Physics::OverlapCircle({0, 0}, 1, hits);
    // The soldier was enabled before the ram but comes last, because the layers are answered one
    // after the other.
    EXPECT_EQ(Names(hits), "Wolf Ram Soldier ");
    Physics::OverlapCircle({0, 0}, 1, hits, enemies);
    EXPECT_EQ(Names(hits), "Wolf Ram ");

    // A move earlier in the frame counts, and a hidden collider is gone.
    ram->node().SetPosition(Vec2(9, -9));
    Scenes::FindNode("Wolf")->SetActive(false);
    Physics::OverlapCircle({0, 0}, 1, hits, enemies);
    EXPECT_EQ(Names(hits), "");
    // Showing the wolf again puts it behind the ram, as if it were newly enabled.
    Scenes::FindNode("Wolf")->SetActive(true);
    ram->node().SetPosition(Vec2(-1, 0));
    // The area ends at x 0.6 and the wolf stands at 1, but its radius of 0.5 brings it in: shapes
    // count, not centres.
    Physics::OverlapArea({{-10, -10}, {0.6f, 10}}, hits);
    EXPECT_EQ(Names(hits), "Ram Wolf Soldier ");
}

TEST_F(PhysicsTest, CastsAndRaysFindWhatLiesOnTheWay) {
    Circle("Near", {3, 0}, 0.5f);
    Circle("Beside", {6, 0.9f}, 0.5f);
    Circle("Behind", {-3, 0}, 0.5f);
    const Ref<Collider> box = Node::Create("Box")->AddComponent<Collider>();
    box->node().SetPosition(Vec2(9, 0));

    // The moving circle and the one beside the way have radii of 0.5 each, together more than the
    // 0.9 between them, so it is touched. The one behind the start is not.
    Physics::CircleCast({0, 0}, 0.5f, {1, 0}, 20, hits);
    EXPECT_EQ(Names(hits), "Near Beside Box ");
    // The near circle is first touched after 2, which is 3 less both radii, so 1.9 stops short.
    Physics::CircleCast({0, 0}, 0.5f, {1, 0}, 1.9f, hits);
    EXPECT_EQ(Names(hits), "");

    // The ray of length 2 ends before the near circle's edge at 2.5. The one from 3.2 starts
    // inside that circle and still finds it. With no direction and no distance, a ray tests just
    // its origin.
    const struct {
        Vec2 origin, direction;
        float distance;
        const char* first;
    } rays[] = {{{0, 0}, {1, 0}, 20, "Near"},    {{0, 0}, {-1, 0}, 20, "Behind"},   {{0, 0}, {1, 0}, 2, ""},
                {{3.2f, 0}, {1, 0}, 20, "Near"}, {{0, 0.9f}, {1, 0}, 20, "Beside"}, {{9, 0.4f}, {}, 0, "Box"},
                {{7, 0}, {1, 0}, 20, "Box"}};
    for (const auto& [origin, direction, distance, first] : rays) {
        const Ref<Collider> hit = Physics::Raycast(origin, direction, distance);
        EXPECT_EQ(hit ? hit->node().Name() : "", first) << origin.x << " " << origin.y;
    }
}

TEST_F(PhysicsTest, ACrowdAnswersAsAScanOfEveryShapeWould) {
    // A fixed seed, so a failure comes back the same on the next run.
    RandomStream random(5);
    const auto somewhere = [&] { return Vec2{random.Range(-6.f, 6.f), random.Range(-10.f, 10.f)}; };
    std::vector<Ref<Collider>> enabled;
    for (int i = 0; i < 300; ++i) enabled.push_back(Circle("Unit", somewhere(), random.Range(0.1f, 0.6f)));
    // A radius of 5 among units of at most 0.6: queries must find it even when its centre is far
    // outside their circle.
    enabled.push_back(Circle("Giant", {0, 0}, 5));

    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 60; ++i) {
            const Ref<Collider> unit = enabled[static_cast<std::size_t>(random.Range(0, 300))];
            const Vec2 at(unit->node().Position());
            // Ten of the sixty moves jump anywhere and the rest shift by at most 0.3, so both far
            // and near changes of place are covered.
            unit->node().SetPosition(i % 6 == 0 ? somewhere() : at + Vec2{random.Range(-0.3f, 0.3f), 0});
        }
        const Ref<Collider> leaving = enabled[static_cast<std::size_t>(random.Range(0, 300))];
        leaving->SetActive(false);
        // Mirrors what hiding and showing does to the order: the collider leaves its place and
        // goes to the end.
        std::erase(enabled, leaving);
        leaving->SetActive(true);
        enabled.push_back(leaving);

        for (int i = 0; i < 20; ++i) {
            const Vec2 center = somewhere();
            const float radius = random.Range(0.f, i % 5 == 0 ? 6.f : 2.f);
            Physics::OverlapCircle(center, radius, hits);
            Physics::Hits expected;
            for (const Ref<Collider>& collider : enabled) {
                const Vec2 at(collider->node().Position());
                // Touching edges count as a hit. The scan runs in the order enabled, so the
                // comparison below covers order as well as content.
                if (Distance(at, center) <= radius + collider->Radius()) expected.push_back(collider.Get());
            }
            ASSERT_EQ(hits, expected) << round << " " << i;
        }
    }
}

TEST_F(PhysicsTest, ACrowdPackedIntoOneCellAndSpreadAgainIsFoundWhole) {
    RandomStream random(7);
    std::vector<Ref<Collider>> crowd;
    for (int i = 0; i < 200; ++i)
        crowd.push_back(Circle("Unit", {random.Range(-8.f, 8.f), random.Range(-8.f, 8.f)}, 0.2f));
    // Compares each query with a scan. In the packed crowd, the circle at (0.5, 0.5) of radius 0.3
    // must answer all 200: no unit is more than 0.4 away, and 0.3 plus its own 0.2 reaches 0.5.
    const auto expectEveryQueryAsAScan = [&](const char* phase) {
        for (const Vec2& center : {Vec2{0.5f, 0.5f}, Vec2{0, 0}, Vec2{3, -2}, Vec2{-6, 6}}) {
            for (const float radius : {0.3f, 1.f, 4.f}) {
                Physics::OverlapCircle(center, radius, hits);
                Physics::Hits expected;
                for (const Ref<Collider>& unit : crowd) {
                    if (Distance(Vec2(unit->node().Position()), center) <= radius + unit->Radius())
                        expected.push_back(unit.Get());
                }
                ASSERT_EQ(hits, expected) << phase << " " << center.x << "," << center.y << " r " << radius;
            }
        }
    };
    // Far more than a bucket holds, gathered into one cell by moves alone.
    for (const Ref<Collider>& unit : crowd) unit->node().SetPosition(Vec2(random.Range(0.1f, 0.9f), 0.5f));
    expectEveryQueryAsAScan("packed");
    for (const Ref<Collider>& unit : crowd)
        unit->node().SetPosition(Vec2(random.Range(-8.f, 8.f), random.Range(-8.f, 8.f)));
    // Asked again after spreading, since units left behind in the crowded cell would now answer
    // wrongly.
    expectEveryQueryAsAScan("spread");
}

TEST_F(PhysicsTest, AnAgentGathersSpeedStopsAtOnceAndTakesOutsideMoves) {
    const Ref<WalkingAgent> agent = Add<WalkingAgent>();
    agent->speed = 2;
    agent->acceleration = 4;
    agent->SetDestination({10, 0});
    // An acceleration of 4 for a quarter second gives a speed of 1. The full 2 is reached at 0.5
    // s, well within the next wait.
    Wait(0.25f);
    EXPECT_NEAR(agent->CurrentSpeed(), 1, 0.05f);
    Wait(1);
    EXPECT_EQ(agent->CurrentSpeed(), 2);
    const float walked = agent->node().Position().x;

    agent->isStopped = true;
    Step();
    // Exactly equal: a stopped agent does not slow down over further frames but stays where it is.
    EXPECT_EQ(agent->node().Position().x, walked);
    agent->isStopped = false;
    agent->node().SetPosition(Vec2(-5, 0));
    agent->speed = 0;
    Wait(1);
    EXPECT_EQ(agent->node().Position().x, -5);

    // Engine time drives it, so a stopped clock stops it.
    agent->speed = 100;
    agent->acceleration = 1000;
    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(agent->node().Position().x, -5);
    Time::SetScale(1);
    Wait(1);
    EXPECT_EQ(agent->node().Position(), Vec3(10, 0, 0));
}

}  // namespace
}  // namespace cog
