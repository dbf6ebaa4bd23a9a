/*
 * Maps progress from 0 to 1 onto eased progress, by a formula for each named ease or by
 * interpolation between keyframes.
 */
#include "engine/tween/ease.h"

namespace cog {
namespace {

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Dips below 0 before it rises: 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three ever lower hops.
float OutBounce(float t) {
    const auto arc = [t](float middle, float lowest) {
        return (2.75f * t - middle) * (2.75f * t - middle) + lowest;
    };
    // The lowest of the four parabolas is the one in force: at 0.5 the second gives 0.015625 +
    // 0.75 = 0.765625, below the others.
    return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are exact, free of rounding in the formulas.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(left);
        case Ease::InBounce: return 1 - OutBounce(left);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return next->y;
    const Vec2 last = *(next - 1);
    // The last key is at or before the time and the next one after it, so the divisor is above 0.
    // Keys [0, 0] and [2, 10] give 2.5 at 0.5.
    return next == keys.end() ? last.y : Mix(last.y, next->y, (time - last.x) / (next->x - last.x));
}

}  // namespace cog
