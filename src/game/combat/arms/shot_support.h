/// What every shot of either side shares: the contact probe, arcs, headings, and the homing flight.
#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace cog {

class IEnemy;

namespace Shots {

/// Colliders with this tag end shots.
inline constexpr std::string_view kWallTag = "wall";
/// Shots aim this far above a unit's feet.
inline constexpr Vec3 kAimLift{0, 0.3f, 0};
/// Closer than this, there is no direction.
inline constexpr float kNoDirection = 0.00001f;

/// The unit standing behind a collider, or none.
Ref<IEnemy> UnitOf(const Collider& collider);
bool IsWall(const Collider& collider);
/// One short ray from the node along its up axis. It sees only what the node is at or inside.
Ref<Collider> Probe(const Node& node, float length);
/// The unit vector from `from` to `to` in the plane; zero when they meet.
Vec2 Heading(Vec2 from, Vec2 to);
/// Turns the node's up axis to a direction in the plane; a zero direction leaves it.
void TurnUpTo(Node& node, Vec2 direction);
/// Along a parabola `height` high; past 1 it keeps falling below the end.
Vec3 ArcPoint(Vec3 start, Vec3 end, float progress, float height);
/// Places a pooled object and shows it; nothing for none.
Ref<Node> Place(Ref<Node> object, Vec3 position);
/// One of the attack sounds, at random.
void PlayAttackSound();

/// A shot that starts straight away from its target and curls onto it, speeding up. Steering ends once the
/// turn rate has built up, and the shot then flies straight on.
struct HomingFlight {
    static constexpr float kTurnGrowth = 150;
    static constexpr float kTurnLimit = 40;

    void Reset();
    /// One frame of `dt` seconds of battle time. Nothing happens at 0, so a pause leaves the steering as it
    /// was.
    void Step(Node& shot, Vec3 target, bool hasTarget, float dt, float moveSpeed);

    bool isNotCheck = false;
    Vec3 directionMove;
    Vec3 directionLookAt;
    float directionAngle = 0;
    float directionLookAtAngle = 0;
    float turn = 0;
    float lastTurn = 0;
    float a = 1;
};

}  // namespace Shots
}  // namespace cog
