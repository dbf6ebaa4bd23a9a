/// A pooled effect that hides itself after `Time` seconds of game time, optionally riding on a target.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class Vfx final : public Component {
public:
    void Describe(Fields& fields) override;

    float Time = 1;
    float timeCurrent = 0;
    bool isFollow = false;
    Ref<Node> targetFollow;

private:
    void OnEnable() override { timeCurrent = 0; }
    void Update() override;
};

}  // namespace cog
