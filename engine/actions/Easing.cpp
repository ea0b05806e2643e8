/*
 * Pins both ends, then bends progress by the formula of the chosen curve, the power curves all
 * built from one function.
 */
#include "engine/actions/Easing.h"

#include <cmath>

namespace engine {
namespace {

float in(float t, float power) {
    return std::pow(t, power);
}

float out(float t, float power) {
    return 1 - in(1 - t, power);
}

float inOut(float t, float power) {
    // At power 3, 0.25 gives 0.125 / 2 = 0.0625, and 0.75 gives (1 + 0.875) / 2 = 0.9375.
    return t < 0.5f ? in(2 * t, power) / 2 : (1 + out(2 * t - 1, power)) / 2;
}

float backOut(float t) {
    constexpr float kOvershoot = 1.70158f;  // Swings a tenth past the end.
    const float u = t - 1;
    return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
}

}  // namespace

float eased(Ease ease, float t) {
    // Needed for the exponential, which would otherwise begin at 2^-10, about 0.001, instead of 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::BackOut: return backOut(t);
        case Ease::CubicInOut: return inOut(t, 3);
        case Ease::ExponentialIn: return std::exp2(10 * (t - 1));
        case Ease::QuadraticOut: return out(t, 2);
        case Ease::QuarticInOut: return inOut(t, 4);
        case Ease::QuinticIn: return in(t, 5);
        case Ease::QuinticOut: return out(t, 5);
        case Ease::QuinticInOut: return inOut(t, 5);
    }
    return t;
}

}  // namespace engine
