/*
 * Plays a unit's body and root animations and decides which tint its drawing wears. A hit starts a
 * short flash as a routine, a slow holds a steady tint until a timer ends, and isFreeze makes the
 * flash give way to the slow. Init must run before reuse, since it drops the tint, timer and flags
 * of the earlier life.
 */
#include "game/combat/unit/anim_enemy.h"

#include "engine/animation/animator.h"
#include "engine/render/drawable.h"
#include "game/combat/unit/i_enemy.h"

namespace cog {

COG_COMPONENT(AnimEnemy);

namespace {
constexpr float kFlashStep = 0.05f;
constexpr Color kWhite{1, 1, 1, 1};

// Compares the squared distance, so channels within about 0.00001 of each other count as equal.
bool SameColor(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
}  // namespace

void AnimEnemy::Describe(Fields& fields) {
    fields.Required("animator", animator)
        .Required("m_spriterender", m_spriterender)("m_colorDamage", m_colorDamage)(
            "m_colorBack", m_colorBack)("scaleLeft", scaleLeft)
        .State("animCurrent", animCurrent)
        .State("animMainCurrent", animMainCurrent)
        .State("isFreeze", isFreeze);
}

void AnimEnemy::OnCreate() {
    ienEnemy = GetComponent<IEnemy>();
    _animatorMain = GetComponent<Animator>();
}

void AnimEnemy::Init() {
    m_colorBlackOnDamage = m_colorDamage;
    isFlashing_ = false;
    isFreeze = false;
    // Without this, a slow left from before would still fire its callback after the reset.
    managerTimer.RemoveTimer("daylayFreeze");
    Tint(kWhite);
    model = animator->node().Parent();
    // Forgetting the last state lets the idle request below through even if idle was the last one
    // asked.
    animCurrent.clear();
    PlayerAnimCross("idle", 0.25f, 0);
}

void AnimEnemy::PlayerAnimCross(std::string_view state, float fade, int /*layer*/) {
    if (state == animCurrent) return;
    animCurrent = state;
    if (animator->HasState(state)) animator->CrossFade(state, fade);
}

void AnimEnemy::PlayerAnimMainCross(std::string_view state, float fade) {
    animMainCurrent = state;
    if (_animatorMain && _animatorMain->HasState(state)) _animatorMain->CrossFade(state, fade);
}

void AnimEnemy::RotateModel(bool mirrored) {
    if (model) model->SetLocalScale(mirrored ? scaleLeft : Vec3(1));
}

void AnimEnemy::SetSpeed(float speed) { animator->speed = speed; }

void AnimEnemy::Tint(Color color) { m_spriterender->color = color; }

void AnimEnemy::ChangeColorHit() {
    // A hit during a flash does not restart it, so two routines never compete for the tint.
    if (!node().IsActiveInScene() || isFreeze || isFlashing_) return;
    isFlashing_ = true;
    StartRoutine(FlashRun());
}

// Each colour is held for a frame and then a short wait; under the slow tint the flash waits its turn.
Routine AnimEnemy::FlashRun() {
    // Starting from white makes the first step differ from the colour held, so the loop below does
    // not skip it.
    m_colorBlackOnDamage = kWhite;
    for (const Color step : {m_colorDamage, m_colorBack, kWhite}) {
        // m_colorBlackOnDamage holds the last step really shown. While slowed it stays behind the
        // step and the loop waits frame by frame; once the slow ends the step is drawn, and the
        // loop leaves after one more frame.
        while (!SameColor(m_colorBlackOnDamage, step)) {
            if (!isFreeze) {
                m_colorBlackOnDamage = step;
                Tint(step);
            }
            co_await NextFrame{};
        }
        if (step != kWhite) co_await Seconds{kFlashStep};
    }
    isFlashing_ = false;
}

void AnimEnemy::ChangeColorFreeze(float seconds) {
    isFreeze = true;
    Tint(m_colorBlackOnFrezze);
    managerTimer.Set("daylayFreeze", seconds, [this] {
        Tint(kWhite);
        isFreeze = false;
    });
}

}  // namespace cog
