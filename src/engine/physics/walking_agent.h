/// Walks its node straight to a destination, in engine time. Others may move the node meanwhile.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class WalkingAgent final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetDestination(Vec2 point) { destination_ = point; }
    float CurrentSpeed() const { return currentSpeed_; }

    /// It gathers speed by `acceleration`, and loses it at once: at 0 it stands.
    float speed = 1;
    float acceleration = 8;
    bool isStopped = false;

private:
    void OnDisable() override;
    void Update() override;

    std::optional<Vec2> destination_;
    float currentSpeed_ = 0;
};

}  // namespace cog
