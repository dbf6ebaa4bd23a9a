/*
 * Turns touch input into character movement along two routes. PlayerController stores the drag
 * direction and the jump press and applies them to a rigid body in FixedUpdate.
 * PlayerControllerOld passes both on to a BodyController, which checks the ground, works out
 * vertical speed and moves a capsule in its own Update. Both find the pads through the
 * LogicControl in the scene, and the first camera rig's yaw is added to the heading the character
 * faces. Animation values travel by hashed name through CharacterAnimator.
 */
#include "core/third_person.h"

#include <algorithm>
#include <cctype>

#include "core/extras/easy_transform.h"
#include "core/ez.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/world/world_text.h"
#include "engine/scene/scenes.h"

namespace cog {

COG_COMPONENT(CharacterAnimator);
COG_COMPONENT(OrbitCameraRig);
COG_COMPONENT(LogicControl);
COG_COMPONENT(PlayerController);
COG_COMPONENT(PlayerControllerOld);
COG_COMPONENT(BodyController);
COG_COMPONENT(BodyContact);
COG_COMPONENT(CharacterListener);
COG_COMPONENT(PlayerUI);

namespace {

// Compared with squared lengths, so it stands for a length of 0.00001.
constexpr float kStill = 1e-10f;
constexpr float kPadGroundRadius = 0.02f;
constexpr float kHalfway = 0.5f;
constexpr float kAnimationStill = 0.1f;
constexpr float kBlendStill = 0.01f;
constexpr float kSpeedSlack = 0.1f;
constexpr float kGroundedFall = -2;
constexpr float kAirborneAcross = 0.1f;
/// A contact pushes only when the move did not come down onto it more steeply than this.
constexpr float kSteepestPush = -0.3f;
constexpr float kShortestTurn = 0.0001f;

// An empty list selects all layers: a character with no ground layers set counts any of them as
// ground.
LayerMask MaskOf(const std::vector<std::string>& layers) {
    if (layers.empty()) return kAllLayers;
    LayerMask mask = 0;
    for (const std::string& layer : layers) mask |= Physics::Layer(layer);
    return mask;
}

/// Degrees of yaw about y; 0 looks along +z.
Vec3 ForwardOf(float yaw) { return {std::sin(yaw * kDegToRad), 0, std::cos(yaw * kDegToRad)}; }

// The shorter way round, signed: from 350 to 10 gives 20, from 10 to 350 wraps to 340 and gives
// -20. An exact half turn comes out as +180.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

/// A critically damped approach that arrives in about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float step) {
    // With no time passed, value and velocity both stay, so a turn picks up again after a pause.
    if (step <= 0) return current;
    // The lower bound keeps the division finite when smoothTime is 0.
    const float omega = 2 / std::max(kShortestTurn, smoothTime);
    const float x = omega * step;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    // Going from 0 to 90 at rest with those numbers: change is -90, temp -30, the new velocity
    // about 358 and the output 90 - 120 * 0.717, about 4.
    const float temp = (velocity + omega * change) * step;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the output has passed the target from either side. Landing on it and dropping the
    // velocity keeps the next call from swinging beyond.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

// The target is restated next to the current angle: from 350 to 10 it becomes 370, so the value
// climbs by 20 and does not run back through 340 degrees. The result may therefore leave 0 to 360.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float step) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, step);
}

float RoundTo3(float value) { return std::nearbyint(value * 1000) / 1000; }

Ref<LogicControl> FindHub() { return Scenes::FindFirst<LogicControl>(); }

}  // namespace

std::uint32_t CharacterAnimator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds, so ids may be stored.
    std::uint32_t hash = 2166136261u;
    // The cast gives bytes above 127 the same hash whether char is signed or not. Overflow wraps,
    // as the hash needs.
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

// An id that was never set reads as 0, or as false in GetBool, and reading adds no entry to the
// map.
float CharacterAnimator::GetFloat(std::uint32_t id) const {
    const auto found = floats_.find(id);
    return found == floats_.end() ? 0 : found->second;
}

bool CharacterAnimator::GetBool(std::uint32_t id) const {
    const auto found = bools_.find(id);
    return found != bools_.end() && found->second;
}

// A state the animator lacks is ignored, and the current clip carries on.
void CharacterAnimator::Play(std::string_view state) {
    const Ref<cog::Animator> clips = GetComponent<cog::Animator>();
    if (clips && clips->HasState(state)) clips->Play(state);
}

void OrbitCameraRig::Describe(Fields& fields) {
    fields("target", target)("offset", offset)("horizontalAxis", horizontalAxis_)("verticalAxis",
                                                                                  verticalAxis_);
}

Ref<OrbitCameraRig> OrbitCameraRig::Main() { return Scenes::FindFirst<OrbitCameraRig>(); }

float OrbitCameraRig::MainYaw() {
    const Ref<OrbitCameraRig> rig = Main();
    return rig ? rig->horizontalAxis_ : 0;
}

// The offset is added unrotated, so changing the axes does not swing the node round its target.
// There is no smoothing.
void OrbitCameraRig::LateUpdate() {
    if (target) node().SetPosition(target->Position() + offset);
}

void LogicControl::Describe(Fields& fields) {
    fields("ControllerCam", ControllerCam)("ControllerMove", ControllerMove)("Btn", Btn);
    fields("OrbitCamera", OrbitCamera);
}

// Only a hit is remembered. While the component is missing each call searches again, so one added
// later is still found. Body and Animator work the same way.
Ref<RigidBody3D> BaseControl::Rigidbody() {
    if (!rigidbody_) rigidbody_ = GetComponent<RigidBody3D>();
    return rigidbody_;
}

Ref<BodyController> BaseControl::Body() {
    if (!body_) body_ = GetComponent<BodyController>();
    return body_;
}

// The ids are 0 until the first call, so call this before using any of them, as FixedUpdate does.
// They are set even when no animator is found.
Ref<CharacterAnimator> BaseControl::Animator() {
    if (!animator_) animator_ = node().GetComponentInChildren<CharacterAnimator>();
    idSpeed_ = CharacterAnimator::StringToHash("Speed");
    idGrounded_ = CharacterAnimator::StringToHash("Grounded");
    idJump_ = CharacterAnimator::StringToHash("Jump");
    idFreeFall_ = CharacterAnimator::StringToHash("FreeFall");
    return animator_;
}

// This turns the hub's rig, while headings read the first rig in the scenes, so drags steer the
// character only when the two are the same. With TimeMod at 0.02, a drag of 10 across at speed 15
// turns 3 degrees. A positive drag.y lowers the tilt, and the setter holds it within 0 to 1.
void BaseControl::TurnCamera(const LogicControl& hub, Vec3 drag, float speedX, float speedY) {
    if (!hub.OrbitCamera) return;
    OrbitCameraRig& rig = *hub.OrbitCamera;
    rig.SetHorizontalAxis(rig.HorizontalAxis() + drag.x * speedX * Ez::TimeMod());
    rig.SetVerticalAxis(rig.VerticalAxis() - drag.y * speedY * Ez::TimeMod());
}

void PlayerController::Describe(Fields& fields) {
    fields("SpeedCamX", SpeedCamX)("SpeedCamY", SpeedCamY)("layerGround", layerGround)("jumpPower",
                                                                                       jumpPower);
    fields("moveSpeed", moveSpeed).State("isGrounded", isGrounded).State("vMoveAnimation", vMoveAnimation);
}

void PlayerController::OnStart() {
    logicControl = FindHub();
    // The search runs once, at start, so pads of a hub that arrives later stay unconnected.
    if (!logicControl) return;
    if (const Ref<TouchArea> pad = logicControl->ControllerMove) {
        pad->OnEventDragV = {this, [this](Vec3 v) { OnMove(v); }};
        // Release is passed on as a zero drag, which ends the steering.
        pad->OnEventRelease = {this, [this](float) { OnMove({}); }};
    }
    if (const Ref<TouchArea> pad = logicControl->ControllerCam)
        pad->OnEventDragD = {this, [this](Vec3 d) { OnMoveCam(d); }};
    // Only a request: the next FixedUpdate decides whether it becomes a jump.
    if (const Ref<TouchArea> button = logicControl->Btn)
        button->OnEventTouch = {this, [this] { goJumping = true; }};
}

void PlayerController::OnMove(Vec3 v) {
    // Catches a drag too short to have a direction before it can reach Normalized.
    if (Dot(v, v) < kStill) {
        vMove = v;
        if (const Ref<RigidBody3D> body = Rigidbody()) body->AddForce({}, ForceMode::VelocityChange);
        return;
    }
    // The pad's y becomes the world's z. The length is dropped, so short and long drags push
    // alike: (3, 4) gives (0.6, 0, 0.8).
    vMove = Normalized(Vec3{v.x, 0, v.y});
}

void PlayerController::OnMoveCam(Vec3 d) {
    if (logicControl) TurnCamera(*logicControl, d, SpeedCamX, SpeedCamY);
}

void PlayerController::FixedUpdate() {
    const Ref<CharacterAnimator> animator = Animator();
    // The sphere sits at the node's position with a very small radius, so the node's origin has to
    // be at the feet.
    isGrounded = Physics3D::CheckSphere(node().Position(), kPadGroundRadius, MaskOf(layerGround));
    if (animator) animator->SetBool(idGrounded_, isGrounded);

    const Ref<RigidBody3D> body = Rigidbody();
    // True only for the step in which the jump starts.
    isJumping = false;
    if (isGrounded && goJumping) {
        isJumping = true;
        if (animator) animator->Play("JumpStart");
        if (body) body->AddForce({0, jumpPower, 0}, ForceMode::Impulse);
    }
    // Cleared whether or not a jump followed: a press in the air is dropped, not saved for the
    // landing.
    goJumping = false;

    float targetSpeed = 0;
    if (Dot(vMove, vMove) >= kStill) {
        // VelocityChange ignores mass. With FixedTimeMod at 0.02 and moveSpeed 50, each step adds
        // 1 to the speed, and nothing here caps the sum.
        if (body) body->AddForce(vMove * moveSpeed * Ez::FixedTimeMod(), ForceMode::VelocityChange);
        const Vec3 euler = node().LocalEuler();
        // z goes in first because a yaw of 0 looks along +z: a move along +x is 90 degrees, and
        // with the rig at 30 the character faces 120.
        node().SetLocalEuler({euler.x, AngleOf({vMove.z, vMove.x}) + OrbitCameraRig::MainYaw(), euler.z});
        targetSpeed = moveSpeed;
    }
    // Halves the gap to the wanted speed, not the body's real one: 0, 25, 37.5 towards 50. After
    // release 50 falls below 0.1 on the ninth step and snaps to 0.
    vMoveAnimation = Mix(vMoveAnimation, targetSpeed, kHalfway);
    if (vMoveAnimation < kAnimationStill) vMoveAnimation = 0;
    if (animator) animator->SetFloat(idSpeed_, vMoveAnimation);
}

void PlayerControllerOld::Describe(Fields& fields) {
    fields("Is2D", Is2D)("SpeedCamX", SpeedCamX)("SpeedCamY", SpeedCamY)("value", value);
    fields.State("isJumping", isJumping);
}

void PlayerControllerOld::OnStart() {
    logicControl = FindHub();
    if (!logicControl) return;
    if (const Ref<TouchArea> pad = logicControl->ControllerMove) {
        pad->OnEventDragV = {this, [this](Vec3 v) { OnMove(v); }};
        pad->OnEventRelease = {this, [this](float) {
                                   if (const Ref<BodyController> body = Body()) body->vMove = {};
                               }};
    }
    if (const Ref<TouchArea> pad = logicControl->ControllerCam)
        pad->OnEventDragD = {this, [this](Vec3 d) { OnMoveCam(d); }};
    if (const Ref<TouchArea> button = logicControl->Btn) {
        // Held for as long as the button is down, unlike the one-shot request in PlayerController.
        button->OnEventTouch = {this, [this] { isJumping = true; }};
        button->OnEventRelease = {this, [this](float) { isJumping = false; }};
    }
}

void PlayerControllerOld::OnMove(Vec3 v) {
    if (const Ref<BodyController> body = Body()) body->vMove = {v.x, Is2D ? 0 : v.y};
}

void PlayerControllerOld::OnMoveCam(Vec3 d) {
    if (logicControl) TurnCamera(*logicControl, d, SpeedCamX, SpeedCamY);
}

void PlayerControllerOld::Update() {
    // Without a movement pad neither the jump nor the lock to the plane is applied.
    if (!logicControl || !logicControl->ControllerMove) return;
    const Ref<BodyController> body = Body();
    // Only ever raises the flag; the body controller lowers it once airborne. A press during the
    // jump timeout is thus kept until it can jump, and a held button jumps again after each
    // landing.
    if (isJumping && body) body->IsJumping = true;
    if (!Is2D) return;
    const Vec3 local = node().LocalPosition();
    // Repeated every frame, because the capsule's moves can carry the character off the plane.
    node().SetLocalPosition(Vec3{local.x, local.y, 0});
}

void PlayerControllerOld::KeyboardControl() {
    static constexpr std::array<const char*, 4> kKeys{"w", "s", "a", "d"};
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        // An entry stays set until a call sees the key released, so this has to run every frame
        // while keys are in use.
        if (Input::KeyPressed(kKeys[i])) arrMove[i] = true;
        if (Input::KeyReleased(kKeys[i])) arrMove[i] = false;
    }
    // Opposite keys held together cancel out to 0.
    const auto held = [this](std::size_t key) { return arrMove[key] ? value : 0.f; };
    const float y = Is2D ? 0 : held(0) - held(1);
    const float x = held(3) - held(2);
    vKeyboard = {x, y, 0};
    if (const Ref<BodyController> body = Body()) body->vMove = {x, y};
}

void BodyController::Describe(Fields& fields) {
    fields("IsRunning", IsRunning)("MoveSpeed", MoveSpeed)("RunSpeed", RunSpeed)("Acceleration",
                                                                                 Acceleration);
    fields("TurnRate", TurnRate)("JumpHeight", JumpHeight)("Gravity", Gravity)("JumpTimeout", JumpTimeout);
    fields("FallTimeout", FallTimeout)("Grounded", Grounded)("GroundedOffset", GroundedOffset);
    fields("GroundedRadius", GroundedRadius)("GroundLayers", GroundLayers);
    fields.State("IsJumping", IsJumping).State("vMove", vMove).State("speed", speed_);
    fields.State("verticalVelocity", verticalVelocity_);
}

// Takes off one turn at most before clamping: within -30 to 70, 370 becomes 10, while 800 becomes
// 440 and ends at 70.
float BodyController::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void BodyController::OnStart() {
    animator_ = node().GetComponentInChildren<CharacterAnimator>();
    hasAnimator_ = static_cast<bool>(animator_);
    idSpeed_ = CharacterAnimator::StringToHash("Speed");
    idGrounded_ = CharacterAnimator::StringToHash("Grounded");
    idJump_ = CharacterAnimator::StringToHash("Jump");
    idFreeFall_ = CharacterAnimator::StringToHash("FreeFall");
    idMotionSpeed_ = CharacterAnimator::StringToHash("MotionSpeed");
    controller_ = GetComponent<CharacterController3D>();
    // Starts full, so the first jump also has to wait out the timeout.
    jumpTimeoutDelta_ = JumpTimeout;
    fallTimeoutDelta_ = FallTimeout;
}

// The order matters: the vertical speed depends on this frame's ground check, and Move spends that
// speed at once, so a jump lifts off in the frame that grants it.
void BodyController::Update() {
    GroundedCheck();
    JumpAndGravity();
    Move();
}

void BodyController::GroundedCheck() {
    // With offset 0.1 and radius 0.2 the sphere reaches 0.1 below the node, enough to bridge small
    // gaps under the feet.
    const Vec3 sphere = node().Position() + Vec3{0, GroundedOffset, 0};
    Grounded = Physics3D::CheckSphere(sphere, GroundedRadius, MaskOf(GroundLayers));
    if (hasAnimator_ && animator_) animator_->SetBool(idGrounded_, Grounded);
}

void BodyController::JumpAndGravity() {
    const bool animated = hasAnimator_ && animator_;
    if (Grounded) {
        // Refilled on the ground, so losing contact for less than FallTimeout, as on a step, does
        // not start the falling animation.
        fallTimeoutDelta_ = FallTimeout;
        if (animated) {
            animator_->SetBool(idJump_, false);
            animator_->SetBool(idFreeFall_, false);
        }
        // A small steady fall holds the capsule down and keeps gravity from piling up while it
        // stands. Upward speed is left alone, or a jump would be wiped while the sphere still
        // touches the ground.
        if (verticalVelocity_ < 0) verticalVelocity_ = kGroundedFall;
        if (IsJumping && jumpTimeoutDelta_ <= 0) {
            // The take-off speed that just reaches JumpHeight: 1.2 * -2 * -15 is 36, so 6. Gravity
            // must be negative, or the root of a positive height is not a number.
            verticalVelocity_ = std::sqrt(JumpHeight * -2 * Gravity);
            if (animated) animator_->SetBool(idJump_, true);
        }
        if (jumpTimeoutDelta_ >= 0) jumpTimeoutDelta_ -= Ez::TimeMod();
    } else {
        // Refilled in the air and counted down only on the ground, so the wait between jumps
        // begins at landing.
        jumpTimeoutDelta_ = JumpTimeout;
        if (fallTimeoutDelta_ >= 0) {
            fallTimeoutDelta_ -= Ez::TimeMod();
        } else if (animated) {
            animator_->SetBool(idFreeFall_, true);
        }
        // Cleared only here, so frames that still touch the ground after take-off set the full
        // jump speed again.
        IsJumping = false;
    }
    if (verticalVelocity_ < terminalVelocity_) verticalVelocity_ += Gravity * Ez::TimeMod();
}

void BodyController::Move() {
    const bool hasInput = Dot(vMove, vMove) >= kStill;
    const float targetSpeed = hasInput ? (IsRunning ? RunSpeed : MoveSpeed) : 0;
    // The capsule's measured velocity, not the last wanted one: after being stopped by a wall, the
    // character speeds up from rest.
    const Vec3 moving = controller_ ? controller_->Velocity() : Vec3{};
    const float current = Length(Vec2{moving.x, moving.z});
    // Capped at 1 so a long frame arrives at the target and not past it. At 0.02 seconds and
    // Acceleration 10 the fraction is 0.2, taking 0 to 0.6 on the way to 3.
    const float fraction = Clamp01(Time::Delta() * Acceleration);
    // Within the slack the speed snaps to the target, which a pure blend would only creep towards.
    speed_ = std::abs(current - targetSpeed) > kSpeedSlack ? RoundTo3(Lerp(current, targetSpeed, fraction))
                                                           : targetSpeed;
    // Blends from its own last value, so the animation stays smooth when the measured speed jumps.
    animationBlend_ = Lerp(animationBlend_, targetSpeed, fraction);
    if (animationBlend_ < kBlendStill) animationBlend_ = 0;

    // Without input the last heading stays, and the character slows down along it.
    if (hasInput) {
        targetRotation_ = AngleOf({vMove.y, vMove.x}) + OrbitCameraRig::MainYaw();
        const Vec3 euler = node().LocalEuler();
        const float turned =
            SmoothDampAngle(euler.y, targetRotation_, rotationVelocity_, TurnRate, Time::Delta());
        node().SetLocalEuler({euler.x, turned, euler.z});
    }
    // Travel follows the target heading and not the smoothed one: the character moves the new way
    // at once while its body is still turning.
    targetDirection_ = ForwardOf(targetRotation_);
    if (!Grounded) targetDirection_.x *= kAirborneAcross;
    lastMotion_ =
        Normalized(targetDirection_) * speed_ * Ez::TimeMod() + Vec3{0, verticalVelocity_, 0} * Ez::TimeMod();
    if (controller_) controller_->Move(lastMotion_);
    if (hasAnimator_ && animator_) {
        animator_->SetFloat(idSpeed_, animationBlend_);
        animator_->SetFloat(idMotionSpeed_, hasInput ? 1.f : 0.f);
    }
}

void BodyContact::Describe(Fields& fields) {
    fields("CanContact", CanContact)("ContactLayer", ContactLayer)("Strength", Strength);
}

// Paired with OnDisable through the same key, this. Without that removal the capsule would keep
// calling a disabled component.
void BodyContact::OnEnable() {
    if (const Ref<CharacterController3D> capsule = GetComponent<CharacterController3D>())
        capsule->onHit.Add(this, [this](const ControllerHit& hit) { OnHit(hit); });
}

void BodyContact::OnDisable() {
    if (const Ref<CharacterController3D> capsule = GetComponent<CharacterController3D>())
        capsule->onHit.Remove(this);
}

void BodyContact::OnHit(const ControllerHit& hit) {
    if (!CanContact || !hit.collider) return;
    const Ref<RigidBody3D> body = hit.collider->Body();
    // Kinematic bodies do not respond to forces. One shared layer bit is enough to pass, and an
    // empty ContactLayer lets all layers through.
    if (!body || body->isKinematic || (hit.collider->Mask() & MaskOf(ContactLayer)) == 0) return;
    // Keeps the character from shoving a body it lands or stands on.
    if (hit.moveDirection.y < kSteepestPush) return;
    // The push is level, and as an impulse it moves heavy bodies less. A direction of (0.8, -0.2,
    // 0.6) at 1.1 gives (0.88, 0, 0.66).
    body->AddForce({hit.moveDirection.x * Strength, 0, hit.moveDirection.z * Strength}, ForceMode::Impulse);
}

// Searches upwards, so the listener can sit on a model below the node that has the capsule.
Ref<CharacterController3D> CharacterListener::Controller() {
    if (!controller_) controller_ = node().GetComponentInParent<CharacterController3D>();
    return controller_;
}

void PlayerUI::Describe(Fields& fields) { fields("txtName", txtName); }

Ref<EasyTransform> PlayerUI::Follower() {
    if (!follower_) follower_ = GetComponent<EasyTransform>();
    return follower_;
}

// The follower and the text are each optional: without one, the other still works.
void PlayerUI::Init(const Ref<Node>& player, std::string_view name) {
    if (const Ref<EasyTransform> follower = Follower()) follower->FollowTarget = player;
    std::string upper(name);
    // The parameter is unsigned because toupper is undefined for negative values. It works byte by
    // byte, so letters encoded in several bytes are not capitalised as letters.
    std::ranges::transform(upper, upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (txtName) txtName->SetText(upper);
}

}  // namespace cog
