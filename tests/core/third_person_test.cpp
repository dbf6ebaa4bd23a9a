/*
 * Plays the Walker scene with simulated touches and checks how bodies walk, turn, jump, fall and
 * push a crate. Touches land on two fixed screen points, one for the stick and one for the button,
 * and after some frames the tests read node positions, body speed and animator flags. Two further
 * tests cover the name plate that follows a node and the clamping of angles. A held stick stays
 * held until the test lifts the finger, so each walk is ended by an explicit Up().
 */
#include "core/third_person.h"
#include "core/extras/easy_transform.h"
#include "core/manager_game.h"
#include "engine/render/world/world_text.h"
#include "support/engine_test.h"

namespace cog {
namespace {

/// tests/assets/scenes/Walker.json: a soldier on a floor with a crate before a step, a stick to walk and a
/// button to jump.
class WalkerTest : public EngineTest {
protected:
    WalkerTest() {
        LoadScene("Walker");
        hero = Scenes::FindNode("Hero");
        body = hero->GetComponent<BodyController>();
        crate = Scenes::FindNode("Crate");
        // Gives the soldier time to settle on the floor, since the tests take his starting height
        // and grounded state as given.
        Wait(0.5f);
    }

    // Drags in two moves, so 160 goes to x 380 and then to 460, and leaves the finger down. The
    // caller decides how long the walk lasts and lifts it with Up().
    void HoldStick(float dx) {
        driver->Down(kStick);
        driver->Move(kStick + Vec2{dx / 2, 0});
        driver->Move(kStick + Vec2{dx, 0});
    }

    bool Flag(std::string_view name) const {
        const Ref<CharacterAnimator> clips = hero->GetComponent<CharacterAnimator>();
        return clips->GetBool(CharacterAnimator::StringToHash(name));
    }

    static constexpr Vec2 kStick{300, 1600};
    static constexpr Vec2 kJump{900, 1600};

    Ref<Node> hero;
    Ref<BodyController> body;
    Ref<Node> crate;
};

TEST_F(WalkerTest, TheStickWalksTheSoldierWhichTurnsToItsWayAndPushesTheCrateToTheStep) {
    EXPECT_TRUE(body->Grounded);
    EXPECT_NEAR(hero->Position().y, -2, 1e-3f) << "standing on the floor";
    const float start = hero->Position().x;

    HoldStick(160);
    Wait(0.5f);
    EXPECT_EQ(body->Speed(), 3) << "up to walking speed";
    EXPECT_NEAR(hero->LocalEuler().y, 90, 1) << "turned to face along +x";
    Wait(1.5f);
    EXPECT_GT(hero->Position().x, start + 3);
    EXPECT_NEAR(crate->Position().x, 2.5f, 1e-3f) << "pushed up against the step";
    // The crate is 1 wide, so its near face is at 2.5 - 0.5 = 2, and the soldier reaches 0.35 from
    // his middle: he can get no further than 1.65.
    EXPECT_LT(hero->Position().x, 2 - 0.35f + 1e-3f) << "and the soldier stops at the crate";
    EXPECT_NEAR(hero->Position().y, -2, 1e-3f);
    EXPECT_NEAR(Scenes::FindNode("HeroCard")->Position().x, hero->Position().x, 1e-4f)
        << "the card keeps to it";

    driver->Up();
    Wait(0.5f);
    EXPECT_EQ(body->Speed(), 0);
    const float stopped = hero->Position().x;
    Wait(0.5f);
    // Compared exactly: once stopped, the body must not creep at all.
    EXPECT_EQ(hero->Position().x, stopped);

    HoldStick(-160);
    Wait(0.6f);
    // Facing -x may read as 270 or as -90. Adding 270 and wrapping brings both to 180, and taking
    // 180 away gives 0, so the tolerance also works across the wrap.
    EXPECT_NEAR(Repeat(hero->LocalEuler().y + 270, 360) - 180, 0, 1) << "turned to face along -x";
    EXPECT_LT(hero->Position().x, stopped - 0.5f);
}

TEST_F(WalkerTest, TheButtonJumpsTheSoldierWhoFallsBackToTheFloor) {
    const float floor = hero->Position().y;
    driver->Down(kJump);
    driver->Up();
    float highest = floor;
    bool fell = false;
    // Watches each frame because the peak and the free fall flag are gone after landing. A rise of
    // 1.4 needs a launch speed of sqrt(2 * 15 * 1.4), about 6.5, and some 0.86 s in the air, so 90
    // frames (1.5 s) include the landing.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        highest = std::max(highest, hero->Position().y);
        fell = fell || Flag("FreeFall");
    }
    // A jump of 1.4 under a gravity of 15.
    EXPECT_NEAR(highest - floor, 1.4f, 0.1f);
    EXPECT_TRUE(fell) << "falling for longer than the fall timeout";
    EXPECT_NEAR(hero->Position().y, floor, 1e-3f);
    EXPECT_TRUE(body->Grounded);
    EXPECT_TRUE(Flag("Grounded"));
    EXPECT_FALSE(Flag("FreeFall"));
    EXPECT_FALSE(body->IsJumping);

    ManagerGame::SetTimeScale(0);
    driver->Down(kJump);
    driver->Up();
    Wait(0.5f);
    EXPECT_NEAR(hero->Position().y, floor, 1e-3f) << "a paused game holds the soldier";
    ManagerGame::SetTimeScale(1);
}

TEST_F(WalkerTest, AStickDrivenBodyIsPushedAlongAndJumpsOnlyFromTheGround) {
    // Takes the soldier out, so that the stick and the button move the cart alone.
    Scenes::FindNode("Hero")->SetActive(false);
    const Ref<Node> cart = Node::Create("Cart");
    cart->SetPosition(Vec3{-1, -2, 0});
    cart->AddComponent<BoxCollider3D>()->SetLayer("Props");
    const Ref<RigidBody3D> wheels = cart->AddComponent<RigidBody3D>();
    const Ref<PlayerController> driverSeat = cart->AddComponent<PlayerController>();
    driverSeat->layerGround = {"Ground"};
    driverSeat->moveSpeed = 5;
    driverSeat->jumpPower = 6;
    Step(2);

    HoldStick(160);
    Wait(0.5f);
    EXPECT_GT(wheels->velocity.x, 1);
    EXPECT_NEAR(cart->LocalEuler().y, 90, 1e-3f);
    EXPECT_TRUE(driverSeat->isGrounded);
    driver->Up();

    driver->Down(kJump);
    driver->Up();
    Wait(0.1f);
    EXPECT_GT(cart->Position().y, -2 + 0.3f);
    EXPECT_FALSE(driverSeat->isGrounded);
    // In the air the upward speed can only fall. A second jump would lift it back towards the jump
    // power, so two frames after the press it must be below this reading.
    const float climbing = wheels->velocity.y;
    driver->Down(kJump);
    driver->Up();
    Step(2);
    EXPECT_LT(wheels->velocity.y, climbing) << "no second jump in the air";
    // Long enough to come down again, which shows that the grounded flag returns after a jump.
    Wait(2);
    EXPECT_TRUE(driverSeat->isGrounded);
}

TEST_F(WalkerTest, OnlyLooseBodiesOfTheContactLayersArePushed) {
    struct Case {
        const char* what;
        bool kinematic, otherLayer, canContact;
    };
    // Each case switches off one condition for pushing and leaves the others as the scene has
    // them: a loose body, a contact layer, and a soldier allowed to push.
    for (const Case& c : {Case{"held still", true, false, true}, Case{"of another layer", false, true, true},
                          Case{"by a soldier who pushes nothing", false, false, false}}) {
        // Loading again puts the crate back at its start of 1.8, and both nodes have to be looked
        // up anew because the old ones belong to the previous scene.
        LoadScene("Walker");
        hero = Scenes::FindNode("Hero");
        crate = Scenes::FindNode("Crate");
        crate->GetComponent<RigidBody3D>()->isKinematic = c.kinematic;
        if (c.otherLayer) crate->GetComponent<BoxCollider3D>()->SetLayer("Ground");
        hero->GetComponent<BodyContact>()->CanContact = c.canContact;
        HoldStick(160);
        Wait(2);
        driver->Up();
        EXPECT_NEAR(crate->Position().x, 1.8f, 1e-3f) << "a crate " << c.what;
        // A crate that cannot be pushed is still solid: its near face is at 1.8 - 0.5 = 1.3, and
        // the soldier's 0.35 leaves him at 0.95 at most.
        EXPECT_LT(hero->Position().x, 1.8f - 0.5f - 0.35f + 1e-3f) << "the crate still stops the soldier";
    }
}

TEST_F(WalkerTest, ThePlateFollowsItsPlayerAndShowsTheNameInCapitals) {
    const Ref<PlayerUI> plate = Scenes::FindNode("Plate")->GetComponent<PlayerUI>();
    plate->Init(crate, "Crate of Gears");
    // The plate gets a frame to move to its target before its position is compared.
    Step();
    EXPECT_EQ(plate->txtName->text, "CRATE OF GEARS");
    EXPECT_EQ(plate->node().Position(),
              crate->Position() + plate->GetComponent<EasyTransform>()->FollowTargetOffset);
}

TEST_F(WalkerTest, AnglesWrapOnceThenClamp) {
    struct Case {
        float angle, min, max, clamped;
    };
    // One turn is added or taken away, then the range applies: -400 + 360 = -40 and 400 - 360 =
    // 40, while 120 is cut to 90. The -720 case proves the single wrap: it becomes -360, which is
    // inside its range, where a second turn would give 0.
    for (const Case& c : {Case{-400, -90, 90, -40}, Case{400, -90, 90, 40}, Case{120, -90, 90, 90},
                          Case{-720, -360, 360, -360}, Case{30, -90, 90, 30}}) {
        EXPECT_EQ(BodyController::ClampAngle(c.angle, c.min, c.max), c.clamped) << c.angle;
    }
}

}  // namespace
}  // namespace cog
