/*
 * Speeds the node up toward its destination each update; stopping or disabling drops the speed to
 * 0 at once.
 */
#include "engine/physics/walking_agent.h"

namespace cog {

COG_COMPONENT(WalkingAgent);

void WalkingAgent::Describe(Fields& fields) {
    fields("speed", speed)("acceleration", acceleration).State("isStopped", isStopped);
}

void WalkingAgent::OnDisable() {
    destination_.reset();
    currentSpeed_ = 0;
}

void WalkingAgent::Update() {
    // With the defaults, 0.1 s gives 0.8 from rest, and the next 0.1 s is capped at 1.
    currentSpeed_ =
        isStopped || !destination_ ? 0 : std::min(speed, currentSpeed_ + acceleration * Time::Delta());
    if (currentSpeed_ > 0)
        node().SetPosition(
            MoveTowards(Vec2(node().Position()), *destination_, currentSpeed_ * Time::Delta()));
}

}  // namespace cog
