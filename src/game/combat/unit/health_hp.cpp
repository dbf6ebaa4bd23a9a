/*
 * Eases health bars toward the last values they were given, with a slower second fill that trails
 * behind to show what was lost. HealthHp scales nodes and shows itself on a change, then hides
 * after a while unless isAlwayShow is set; HPPlayer fills images and adds a shield. In both, the
 * update calls only set targets, and Update moves the drawn values.
 */
#include "game/combat/unit/health_hp.h"

#include "core/ez.h"
#include "engine/ui/image.h"

namespace cog {

COG_COMPONENT(HealthHp);

namespace {
constexpr float kGoneBelow = 0.01f;
constexpr float kTrailSlowness = 3;
}  // namespace

void HealthHp::Describe(Fields& fields) {
    fields.Required("foregroundTransform", foregroundTransform)
        .Required("foregroundTransform2", foregroundTransform2)
        .Required("Main", Main)("left", left)("right", right)("smoothSpeed", smoothSpeed)("isAlwayShow",
                                                                                          isAlwayShow)
        .State("targetHealthPercentage", targetHealthPercentage)
        .State("currentHealthPercentage", currentHealthPercentage)
        .State("isShow", isShow);
}

// The authored width stands for a full bar. It must be read before the first SetFill, which
// overwrites the scale.
void HealthHp::OnCreate() { scaleX = foregroundTransform->LocalScale().x; }

void HealthHp::Init(int /*isPlayer*/) {
    currentHealthPercentage = currentHealthPercentage2 = targetHealthPercentage = 1;
    for (const Ref<Node>& part : {left, right, foregroundTransform, foregroundTransform2}) {
        if (part) part->SetActive(true);
    }
    Main->SetActive(false);
    isShow = false;
    timeCurrent = 0;
    SetFill(foregroundTransform, 1);
    SetFill(foregroundTransform2, 1);
}

void HealthHp::UpdateHealth(float health, float maxHealth) {
    if (!isShow) {
        Main->SetActive(true);
        isShow = true;
    }
    targetHealthPercentage = health / maxHealth;
    // The right end piece belongs to a full bar only and goes with the first loss.
    if (right) right->SetActive(targetHealthPercentage >= 1);
    if (targetHealthPercentage <= 0) Main->SetActive(false);
}

void HealthHp::SetFill(const Ref<Node>& fill, float fraction) const {
    // A maximum of 0 with health 0 gives 0 / 0, which is NaN; the fill then keeps its last width
    // instead of taking a broken scale.
    if (std::isnan(fraction)) return;
    const Vec3 scale = fill->LocalScale();
    fill->SetLocalScale(Vec3(scaleX * fraction, scale.y, scale.z));
}

void HealthHp::Update() {
    // The bar eases on unscaled time, so that it settles while the battle is paused.
    const float step = Time::UnscaledDelta();
    // With smoothSpeed 3 and a step of 0.1 s the front fill closes 30% of its gap and the trail
    // 10%. The clamp keeps a long frame from overshooting the target.
    currentHealthPercentage =
        Lerp(currentHealthPercentage, targetHealthPercentage, Clamp01(smoothSpeed * step));
    currentHealthPercentage2 =
        Lerp(currentHealthPercentage2, targetHealthPercentage, Clamp01(smoothSpeed / kTrailSlowness * step));
    SetFill(foregroundTransform, currentHealthPercentage);
    SetFill(foregroundTransform2, currentHealthPercentage2);
    // The trail is the last to arrive, so the pieces go only once it too is nearly empty. Testing
    // left makes this run once, until Init shows the pieces again.
    if (currentHealthPercentage2 < kGoneBelow && left && left->IsActive()) {
        for (const Ref<Node>& part : {left, foregroundTransform, foregroundTransform2, Main})
            part->SetActive(false);
    }
    if (isAlwayShow || !isShow) return;
    // Time adds up only while the bar is shown, and further hits do not restart it. Subtracting
    // below, instead of zeroing, carries the excess into the next showing.
    timeCurrent += Ez::TimeMod();
    if (timeCurrent < kShowSeconds) return;
    timeCurrent -= kShowSeconds;
    Main->SetActive(false);
    isShow = false;
}

COG_COMPONENT(HPPlayer);

namespace {
constexpr float kFastRate = 10;
constexpr float kTrailRate = 3;

void Ease(float& value, float target, float rate) {
    value = Lerp(value, target, Clamp01(Ez::TimeMod() * rate));
}

void Show(const Ref<Image>& image, float fraction) {
    if (image) image->fillAmount = fraction;
}
}  // namespace

void HPPlayer::Describe(Fields& fields) {
    fields("hp", hp)("hpWhite", hpWhite)("shield", shield)("shieldWhite", shieldWhite)
        .State("valHpTarget", valHpTarget)
        .State("valShieldTarget", valShieldTarget);
}

void HPPlayer::Init() {
    valHp = valHpWhite = valHpTarget = 1;
    valShield = valShieldWhite = valShieldTarget = 0;
}

// Both maximums must be above zero, because 0 / 0 gives NaN and the easing would carry it into the
// drawn values.
void HPPlayer::UpdateHp(float health, float maxHealth, float shieldValue, float maxShieldValue) {
    valHpTarget = health / maxHealth;
    valShieldTarget = shieldValue / maxShieldValue;
}

void HPPlayer::Update() {
    Ease(valHp, valHpTarget, kFastRate);
    // With TimeMod 0.02 the health closes 20% of its gap and the white trail 6%; both shield
    // values use the fast rate and move together.
    Ease(valHpWhite, valHpTarget, kTrailRate);
    Ease(valShield, valShieldTarget, kFastRate);
    Ease(valShieldWhite, valShieldTarget, kFastRate);
    Show(hp, valHp);
    Show(hpWhite, valHpWhite);
    Show(shield, valShield);
    Show(shieldWhite, valShieldWhite);
}

}  // namespace cog
