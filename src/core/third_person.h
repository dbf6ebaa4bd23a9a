/// A template for a character seen from behind or from the side: touch pads steer it, an orbiting camera rig
/// sets what "forward" means, and it runs on simple 3D bodies. Two controllers: one pushes a rigid body, the
/// other feeds a capsule-based body controller.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "core/touch_area.h"
#include "engine/physics/bodies.h"

namespace cog {

class Animator;
class EasyTransform;
class WorldText;

enum class MoveType { GROUND, AIR };
constexpr auto EnumNames(MoveType) { return std::array{"GROUND", "AIR"}; }

/// Named values that the character's clips would blend on, and the clips themselves.
class CharacterAnimator final : public Component {
public:
    static std::uint32_t StringToHash(std::string_view name);

    void SetFloat(std::uint32_t id, float value) { floats_[id] = value; }
    float GetFloat(std::uint32_t id) const;
    void SetBool(std::uint32_t id, bool value) { bools_[id] = value; }
    bool GetBool(std::uint32_t id) const;
    /// Plays the state on the animator beside it, when it has one.
    void Play(std::string_view state);

private:
    std::map<std::uint32_t, float> floats_;
    std::map<std::uint32_t, bool> bools_;
};

/// Turns with a horizontal axis (the heading of "forward", in degrees) and tilts with a vertical one (0 to
/// 1), and keeps its node on its target.
class OrbitCameraRig final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The first rig in the scenes; none without one.
    static Ref<OrbitCameraRig> Main();
    /// The heading of the first rig; 0 without one.
    static float MainYaw();

    float HorizontalAxis() const { return horizontalAxis_; }
    void SetHorizontalAxis(float degrees) { horizontalAxis_ = degrees; }
    float VerticalAxis() const { return verticalAxis_; }
    void SetVerticalAxis(float share) { verticalAxis_ = Clamp01(share); }

    Ref<Node> target;
    /// From the target to the rig.
    Vec3 offset{};

private:
    void LateUpdate() override;

    float horizontalAxis_ = 0;
    float verticalAxis_ = 0.5f;
};

/// The input hub: the pads that steer, the button that jumps, and the camera rig.
class LogicControl final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Nothing sets one: controllers look the hub up in the scene.
    static Ref<LogicControl> Instance() { return nullptr; }

    Ref<TouchArea> ControllerCam;
    Ref<TouchArea> ControllerMove;
    Ref<TouchArea> Btn;
    Ref<OrbitCameraRig> OrbitCamera;
};

class BodyController;

/// What both player controllers look up on their character.
class BaseControl : public Component {
public:
    Ref<RigidBody3D> Rigidbody();
    Ref<BodyController> Body();
    /// Among the children; each read also names the parameters again.
    Ref<CharacterAnimator> Animator();

protected:
    /// Camera drags turn the rig: across by `speedX`, up and down by `speedY`, per pixel and second.
    static void TurnCamera(const LogicControl& hub, Vec3 drag, float speedX, float speedY);

    std::uint32_t idSpeed_ = 0;
    std::uint32_t idGrounded_ = 0;
    std::uint32_t idJump_ = 0;
    std::uint32_t idFreeFall_ = 0;

private:
    Ref<RigidBody3D> rigidbody_;
    Ref<BodyController> body_;
    Ref<CharacterAnimator> animator_;
};

/// Steers a rigid body by pushes, and jumps it from the ground.
class PlayerController final : public BaseControl {
public:
    void Describe(Fields& fields) override;

    void OnMove(Vec3 v);
    void OnMoveCam(Vec3 d);

    Ref<LogicControl> logicControl;
    Vec3 vMove{};
    float SpeedCamX = 15;
    float SpeedCamY = 0.2f;
    bool isGrounded = false;
    std::vector<std::string> layerGround;
    bool goJumping = false;
    bool isJumping = false;
    float jumpPower = 5;
    float moveSpeed = 50;
    float vMoveAnimation = 0;

private:
    void OnStart() override;
    void FixedUpdate() override;
};

/// Hands the pads' input to a body controller; in 2D the character keeps to the plane z = 0.
class PlayerControllerOld : public BaseControl {
public:
    void Describe(Fields& fields) override;

    void OnMove(Vec3 v);
    void OnMoveCam(Vec3 d);
    /// W, S, A and D steer while held.
    virtual void KeyboardControl();

    bool Is2D = false;
    Ref<LogicControl> logicControl;
    float SpeedCamX = 15;
    float SpeedCamY = 0.2f;
    bool isJumping = false;
    float value = 1;
    /// Up, down, left, right.
    std::array<bool, 4> arrMove{};
    Vec3 vKeyboard{};

private:
    void OnStart() override;
    void Update() override;
};

/// Walks, runs, turns, jumps and falls a character through its capsule.
class BodyController final : public Component {
public:
    void Describe(Fields& fields) override;

    static float ClampAngle(float angle, float min, float max);

    bool IsRunning = false;
    float MoveSpeed = 3;
    float RunSpeed = 6;
    float Acceleration = 10;
    /// Seconds to turn most of the way to a new heading.
    float TurnRate = 0.12f;
    float JumpHeight = 1.2f;
    float Gravity = -15;
    float JumpTimeout = 0.5f;
    float FallTimeout = 0.15f;
    bool Grounded = true;
    float GroundedOffset = 0.1f;
    float GroundedRadius = 0.2f;
    std::vector<std::string> GroundLayers;

    bool IsJumping = false;
    /// Across and forward; only its direction counts.
    Vec2 vMove{};

    float Speed() const { return speed_; }
    float VerticalVelocity() const { return verticalVelocity_; }

private:
    void OnStart() override;
    void Update() override;
    void GroundedCheck();
    void JumpAndGravity();
    void Move();

    float speed_ = 0;
    float animationBlend_ = 0;
    float targetRotation_ = 0;
    float rotationVelocity_ = 0;
    float verticalVelocity_ = 0;
    float terminalVelocity_ = 53;
    float jumpTimeoutDelta_ = 0;
    float fallTimeoutDelta_ = 0;
    std::uint32_t idSpeed_ = 0;
    std::uint32_t idGrounded_ = 0;
    std::uint32_t idJump_ = 0;
    std::uint32_t idFreeFall_ = 0;
    std::uint32_t idMotionSpeed_ = 0;
    Ref<CharacterAnimator> animator_;
    bool hasAnimator_ = false;
    Ref<CharacterController3D> controller_;
    Vec3 targetDirection_{};
    Vec3 lastMotion_{};
};

/// Pushes loose rigid bodies that the capsule walks into.
class BodyContact final : public Component {
public:
    void Describe(Fields& fields) override;

    bool CanContact = true;
    std::vector<std::string> ContactLayer;
    float Strength = 1.1f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHit(const ControllerHit& hit);
};

/// Where the character's clips would report footsteps and landings.
class CharacterListener final : public Component {
public:
    void OnFootstep() {}
    void OnLand() {}

    Ref<CharacterController3D> Controller();

private:
    Ref<CharacterController3D> controller_;
};

/// A name plate that rides over a player; the node's `EasyTransform` does the riding.
class PlayerUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes the node's `EasyTransform` follow the player and shows the name in capitals.
    void Init(const Ref<Node>& player, std::string_view name);

    Ref<WorldText> txtName;

private:
    Ref<EasyTransform> Follower();

    Ref<EasyTransform> follower_;
};

}  // namespace cog
