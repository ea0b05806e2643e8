/*
 * Finds how far an eased value has come by halving the range of the curve parameter until its x
 * meets the given time, then taking y there.
 */
#include "engine/skeleton/Timeline.h"

namespace engine {
namespace {

constexpr int kBisections = 14;

/// One coordinate of a cubic Bézier curve from 0 to 1.
float bezier(float first, float second, float t) {
    const float rest = 1 - t;
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

}  // namespace

float Curve::progress(float time) const {
    if (kind == Kind::Linear) return time;
    if (kind == Kind::Stepped) return 0;
    const auto [x1, y1, x2, y2] = controls;
    float low = 0;
    float high = 1;
    // Relies on x not falling as the parameter grows, which holds for x1 and x2 from 0 to 1.
    for (int i = 0; i < kBisections; ++i) {
        const float middle = (low + high) / 2;
        (bezier(x1, x2, middle) < time ? low : high) = middle;
    }
    return bezier(y1, y2, low);
}

}  // namespace engine
