/// Ways of getting from 0 to 1: the named eases, and curves through keyframes.
#pragma once

#include "engine/base/fields.h"

namespace cog {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InBack,
    OutBack,
    InBounce,
    OutBounce
};

constexpr auto EnumNames(Ease) {
    return std::array{"linear",   "in-sine",     "out-sine",  "in-out-sine", "in-quad",
                      "out-quad", "in-out-quad", "in-cubic",  "out-cubic",   "in-back",
                      "out-back", "in-bounce",   "out-bounce"};
}

float Eased(Ease ease, float t);

/// Straight between its [time, value] keys, and level outside them. Without keys it is the identity.
struct Curve {
    void Describe(Fields& fields) { fields("keys", keys); }
    float Evaluate(float time) const;

    std::vector<Vec2> keys;
};

}  // namespace cog
