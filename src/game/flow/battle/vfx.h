/// A pooled effect that hides itself after `Time` seconds of game time, optionally riding on a target.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class Animator;
class ParticleEmitter;

class Vfx final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Places a pooled effect, shows it and answers its timer, which an effect without one lacks.
    static Ref<Vfx> Show(const Ref<Node>& effect, Vec3 at);
    /// The same, riding on `target` until it hides.
    static Ref<Vfx> ShowOn(const Ref<Node>& effect, const Ref<Node>& target);
    /// Puts these emitters on the game's clock, so that a paused battle holds their particles too.
    static void FollowGameSpeed(const std::vector<Ref<ParticleEmitter>>& emitters);

    float Time = 1;
    float timeCurrent = 0;
    bool isFollow = false;
    Ref<Node> targetFollow;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void FollowGameSpeed();

    /// They run at the game's speed, so that a paused battle holds its effects too.
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<ParticleEmitter>> emitters_;
};

}  // namespace cog
