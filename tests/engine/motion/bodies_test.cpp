/*
 * Tests 3D boxes, falling bodies, the character capsule and sphere checks against one floor and
 * one wall. Solid places boxes by the middle of their underside and Capsule does the same for a
 * character, so a height of 0 means standing on the floor. Rigid bodies are moved by letting time
 * pass, while the capsule moves only by the calls to Move, whose flags and hits are checked.
 */
#include "engine/physics/bodies.h"
#include "support/engine_test.h"

namespace cog {
namespace {

/// A floor whose top is at y 0, and a wall whose face is at x 3.
class BodiesTest : public EngineTest {
protected:
    BodiesTest() {
        Solid("Floor", {0, -1, 0}, {20, 1, 20}, "Ground");
        Solid("Wall", {3.5f, 0, 0}, {1, 4, 20}, "Ground");
    }

    Ref<BoxCollider3D> Solid(std::string name, Vec3 feet, Vec3 size, std::string layer) {
        const Ref<Node> node = Node::Create(std::move(name));
        node->SetPosition(feet);
        const Ref<BoxCollider3D> box = node->AddComponent<BoxCollider3D>();
        box->size = size;
        // Lifts the box by half its height, so the node lies at its underside. The floor, at -1
        // and 1 high, has its top at 0; the wall, at 3.5 and 1 wide, has its face at 3.
        box->center = {0, size.y / 2, 0};
        box->SetLayer(std::move(layer));
        return box;
    }

    Ref<CharacterController3D> Capsule(Vec3 feet) {
        const Ref<CharacterController3D> capsule = Add<CharacterController3D>();
        capsule->node().SetPosition(feet);
        return capsule;
    }
};

TEST_F(BodiesTest, ABoxFallsOntoTheFloorComesToRestOnItAndSlidesToAStop) {
    const Ref<BoxCollider3D> crate = Solid("Crate", {0, 3, 0}, {1, 1, 1}, "Props");
    const Ref<RigidBody3D> body = crate->node().AddComponent<RigidBody3D>();
    Wait(0.3f);
    EXPECT_GT(crate->node().Position().y, 0) << "still falling";
    EXPECT_LT(body->velocity.y, -2);
    Wait(1.5f);
    EXPECT_NEAR(crate->node().Position().y, 0, 1e-4f);
    EXPECT_EQ(body->velocity.y, 0);
    EXPECT_TRUE(body->IsResting());

    // Adds 4 to the speed whatever the mass. A tenth of a second then covers nearly 0.4, which
    // leaves room for friction above the 0.2 checked.
    body->AddForce({4, 0, 0}, ForceMode::VelocityChange);
    Wait(0.1f);
    EXPECT_GT(crate->node().Position().x, 0.2f);
    Wait(3);
    EXPECT_LT(std::abs(body->velocity.x), 0.01f) << "the floor slows it";
    // The crate is 1 wide, so its middle can get no nearer than 0.5 to the face at 3.
    EXPECT_LE(crate->node().Position().x, 2.5f + 1e-4f) << "the wall stops it";
    EXPECT_NEAR(crate->node().Position().y, 0, 1e-4f);
}

TEST_F(BodiesTest, ACapsuleStandsOnTheFloorStopsAtTheWallAndSlidesAlongIt) {
    const Ref<CharacterController3D> capsule = Capsule({0, 0.5f, 0});
    // Only half of the move down is free. The rest is stopped by the floor, which the flag
    // reports.
    EXPECT_EQ(capsule->Move({0, -1, 0}), kCollidedBelow);
    EXPECT_TRUE(capsule->IsGrounded());
    EXPECT_NEAR(capsule->node().Position().y, 0, 1e-3f);

    std::vector<std::string> hits;
    capsule->onHit.Add(capsule, [&](const ControllerHit& hit) {
        hits.push_back(hit.collider->node().Name());
        const bool wall = hit.collider->node().Name() == "Wall";
        EXPECT_EQ(hit.normal, wall ? Vec3(-1, 0, 0) : Vec3(0, 1, 0));
        // The sideways part of the move below is (6, 0, 8), 10 long, so its direction is (0.6, 0,
        // 0.8). The drop is a part of its own and points straight down.
        EXPECT_EQ(hit.moveDirection, wall ? Vec3(0.6f, 0, 0.8f) : Vec3(0, -1, 0)) << "the part that touched";
    });
    // The slight drop is what makes the capsule touch the floor, so that both boxes are reported.
    const unsigned flags = capsule->Move({6, -0.01f, 8});
    EXPECT_TRUE(flags & kCollidedSides);
    EXPECT_NEAR(capsule->node().Position().x, 2.5f, 1e-3f) << "a radius short of the wall";
    EXPECT_NEAR(capsule->node().Position().z, 8, 1e-2f) << "along the wall it goes on";
    EXPECT_EQ(hits, (std::vector<std::string>{"Wall", "Floor"})) << "each box once, after the move";

    capsule->Move({0, 5, 0});
    EXPECT_FALSE(capsule->IsGrounded());
}

TEST_F(BodiesTest, ACapsuleWalksOntoALowBoxFromAboveAndIsStoppedByATallOne) {
    Solid("Step", {-3, 0, 0}, {2, 0.5f, 2}, "Ground");
    const Ref<CharacterController3D> capsule = Capsule({-3, 2, 0});
    // Falling 3 from a height of 2 would end at -1, but the step's top at 0.5 is in the way.
    capsule->Move({0, -3, 0});
    EXPECT_NEAR(capsule->node().Position().y, 0.5f, 1e-3f) << "on top of the step";
    EXPECT_TRUE(capsule->IsGrounded());

    capsule->layers = {"Props"};
    // The node is hidden and shown so that the new layers take hold. The same move then passes
    // both step and floor, from 0.5 to -2.5.
    capsule->node().SetActive(false);
    capsule->node().SetActive(true);
    capsule->Move({0, -3, 0});
    EXPECT_NEAR(capsule->node().Position().y, -2.5f, 1e-3f) << "boxes of other layers are passed";
}

TEST_F(BodiesTest, SphereChecksSeeOnlyTheirLayersAndTriggersWhenAsked) {
    const Ref<BoxCollider3D> zone = Solid("Zone", {-8, 0, 0}, {1, 1, 1}, "Props");
    zone->isTrigger = true;
    const LayerMask ground = Physics::Layer("Ground");
    const LayerMask props = Physics::Layer("Props");
    struct Case {
        Vec3 center;
        float radius;
        LayerMask layers;
        bool triggers, touches;
    };
    // At height 0.1 a radius of 0.2 reaches into the floor, while at 0.3 it ends 0.1 above it. The
    // third case has the wrong layer. The last two lie inside the zone, which is found only when
    // triggers are asked for.
    for (const Case& c :
         {Case{{0, 0.1f, 0}, 0.2f, ground, false, true}, Case{{0, 0.3f, 0}, 0.2f, ground, false, false},
          Case{{0, 0.1f, 0}, 0.2f, props, false, false}, Case{{-8, 0.5f, 0}, 0.1f, props, false, false},
          Case{{-8, 0.5f, 0}, 0.1f, props, true, true}}) {
        EXPECT_EQ(Physics3D::CheckSphere(c.center, c.radius, c.layers, c.triggers), c.touches)
            << c.center.x << " " << c.center.y;
    }
}

}  // namespace
}  // namespace cog
