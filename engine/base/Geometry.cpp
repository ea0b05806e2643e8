/*
 * Inverts transforms and finds the bounds of transformed rectangles.
 */
#include "engine/base/Geometry.h"

#include <limits>

namespace engine {

Transform Transform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, std::numeric_limits<float>::lowest(), 0};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 middle = apply(rect.centre());
    // The corners lie evenly around the middle, so absolute values give the extent: a quarter turn
    // makes 4 by 2 into 2 by 4.
    const Size size{std::abs(a) * rect.size.width + std::abs(c) * rect.size.height,
                    std::abs(b) * rect.size.width + std::abs(d) * rect.size.height};
    return {middle - size.centre(), size};
}

}  // namespace engine
