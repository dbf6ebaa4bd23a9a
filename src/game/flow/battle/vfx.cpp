/*
 * Runs the life of a timed effect. `Show` places and activates it, which rewinds its timer in
 * `OnEnable`; `Update` then counts game time, moves it along with its target and at last hides it
 * for reuse.
 */
#include "game/flow/battle/vfx.h"

#include "core/ez.h"
#include "engine/animation/animator.h"
#include "engine/render/world/particle_emitter.h"

namespace cog {

COG_COMPONENT(Vfx);

void Vfx::Describe(Fields& fields) {
    fields("Time", Time)("isFollow", isFollow)("targetFollow", targetFollow)
        .State("timeCurrent", timeCurrent);
}

Ref<Vfx> Vfx::Show(const Ref<Node>& effect, Vec3 at) {
    if (!effect) return nullptr;
    // Placed before it is shown, so that it does not appear where it was last used.
    effect->SetPosition(at);
    effect->SetActive(true);
    return effect->GetComponent<Vfx>();
}

// `target` must be set, even when the effect is not: its position is read first.
Ref<Vfx> Vfx::ShowOn(const Ref<Node>& effect, const Ref<Node>& target) {
    const Ref<Vfx> vfx = Show(effect, target->Position());
    if (vfx) {
        vfx->isFollow = true;
        vfx->targetFollow = target;
    }
    return vfx;
}

void Vfx::FollowGameSpeed(const std::vector<Ref<ParticleEmitter>>& emitters) {
    for (const Ref<ParticleEmitter>& emitter : emitters) {
        if (emitter) emitter->timeScale = ManagerGame::TIME_SCALE();
    }
}

void Vfx::OnCreate() {
    animators_ = node().GetComponentsInChildren<Animator>();
    emitters_ = node().GetComponentsInChildren<ParticleEmitter>();
}

// Also on showing, as an effect shown during a pause may otherwise throw its first particles on the clock
// that it had when it last hid.
void Vfx::OnEnable() {
    timeCurrent = 0;
    FollowGameSpeed();
}

void Vfx::FollowGameSpeed() {
    for (const Ref<Animator>& animator : animators_) {
        if (animator) animator->speed = ManagerGame::TIME_SCALE();
    }
    FollowGameSpeed(emitters_);
}

void Vfx::Update() {
    FollowGameSpeed();
    if (timeCurrent <= Time) {
        timeCurrent += Ez::TimeMod();
        // If the target goes away, the effect stays at its last place and runs out its time.
        if (isFollow && targetFollow) node().SetPosition(targetFollow->Position());
    }
    // With a `Time` of 1 and steps of 0.4, the count reaches 1.2 on the third update and the
    // effect hides.
    if (timeCurrent < Time) return;
    timeCurrent = 0;
    // Cleared so that the next user of this copy does not ride on the old target.
    targetFollow = nullptr;
    isFollow = false;
    SetActive(false);
}

}  // namespace cog
