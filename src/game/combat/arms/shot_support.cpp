/*
 * Geometry and steering for shots: finding the unit behind a collider, turning nodes along
 * headings, lifting points along an arc and flying homing shots. The free functions keep no state.
 * HomingFlight carries its own from frame to frame, so without a Reset a reused one would go on
 * with its old heading and turn rate.
 */
#include "game/combat/arms/shot_support.h"

#include <cmath>

#include "core/manager_audio.h"
#include "game/combat/unit/i_enemy.h"

namespace cog::Shots {

namespace {

constexpr float kNoLength = 1e-10f;

/// Into [0, 360).
float Wrap360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

/// The shorter way round from one heading to another, as a rotation blend takes it.
float BlendAngle(float from, float to, float share) {
    // Wrapping and then folding the upper half gives the shorter turn: from 350 to 10 the gap of
    // -340 becomes 20, and from 10 to 350 it becomes -20.
    float delta = Wrap360(to - from);
    if (delta > 180) delta -= 360;
    return Wrap360(from + delta * share);
}

}  // namespace

Ref<IEnemy> UnitOf(const Collider& collider) {
    if (const Ref<IEnemy> unit = collider.user.As<IEnemy>()) return unit;
    return collider.node().GetComponent<IEnemy>();
}

bool IsWall(const Collider& collider) { return collider.node().Tag() == kWallTag; }

Ref<Collider> Probe(const Node& node, float length) {
    return Physics::Raycast(node.Position(), node.Up(), length);
}

Vec2 Heading(Vec2 from, Vec2 to) {
    const Vec2 gap = to - from;
    const float length = Length(gap);
    return length < kNoDirection ? Vec2{} : gap / length;
}

void TurnUpTo(Node& node, Vec2 direction) {
    if (direction == Vec2{}) return;
    node.SetAngle(AngleOf(direction) - 90);
}

Vec3 ArcPoint(Vec3 start, Vec3 end, float progress, float height) {
    Vec3 point = Lerp(start, end, Clamp01(progress));
    // Progress is clamped for the lerp but not here: the lift is one full height at 0.5, 0 at 1
    // and -3 heights at 1.5.
    point.y += height * 4 * progress * (1 - progress);
    return point;
}

Ref<Node> Place(Ref<Node> object, Vec3 position) {
    if (!object) return nullptr;
    object->SetPosition(position);
    object->SetActive(true);
    return object;
}

void PlayAttackSound() { ManagerAudio::PlaySound(ManagerAudio::Data().GetAudioAttack()); }

void HomingFlight::Reset() {
    isNotCheck = false;
    directionMove = directionLookAt = {};
    directionAngle = directionLookAtAngle = 0;
    turn = lastTurn = 0;
    a = 1;
}

void HomingFlight::Step(Node& shot, Vec3 target, bool hasTarget, float dt, float moveSpeed) {
    if (dt <= 0) return;
    const Vec2 position = shot.Position();
    if (!isNotCheck && hasTarget) {
        if (Dot(directionMove, directionMove) < kNoLength) {
            directionMove = Vec3(Heading(target, position), 0);
            directionAngle = directionLookAtAngle = AngleOf(directionMove);
        }
        const float aim = AngleOf(Heading(position, target));
        float share = dt * turn;
        if (share > 1) {
            isNotCheck = true;
            share = 1;
        }
        const float heading = BlendAngle(directionLookAtAngle, aim, share);
        shot.SetAngle(heading);
        directionAngle = directionLookAtAngle = heading;
        directionMove = directionLookAt = Vec3(DirectionOf(heading), 0);
        if (turn < kTurnLimit) {
            // The step itself grows each frame, so turn rises with the square of time: at 0.02 s a
            // frame the steps are 0.06, 0.12, 0.18, and turn passes 40 after about 0.74 s.
            const float step = dt * dt * kTurnGrowth + lastTurn;
            turn += step;
            lastTurn = step;
        } else {
            isNotCheck = true;
        }
    }
    // Speeding up and moving go on after steering ends. A shot that has not yet had a target has a
    // zero directionMove and stays in place.
    a += dt;
    const Vec3 at = shot.Position();
    shot.SetPosition(Vec3(Vec2(at) + Vec2(directionMove) * a * dt * moveSpeed, at.z));
}

}  // namespace cog::Shots
