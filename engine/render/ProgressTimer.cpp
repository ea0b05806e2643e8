/*
 * Draws the part of an image that a clock hand has swept over. The percentage becomes an angle,
 * and the image's rectangle is cut by one or two half planes through its centre for each half turn
 * of the sweep. The resulting convex polygons go to the draw list with the image's patch. A tween
 * can drive the percentage over time.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

constexpr float kFull = 100;
constexpr float kHalfTurn = 180;

/// What lies within half a turn clockwise of a clock hand that stands at `degrees` about `centre`.
std::vector<Vec2> clockwiseOf(std::span<const Vec2> polygon, Vec2 centre, float degrees) {
    // Points at right angles to the hand, on its clockwise side. At 0 degrees the hand points up
    // and this is (1, 0), so the right half is kept.
    const Vec2 inward{std::cos(degrees * kRadiansPerDegree), -std::sin(degrees * kRadiansPerDegree)};
    const auto depth = [&](Vec2 p) { return (p.x - centre.x) * inward.x + (p.y - centre.y) * inward.y; };
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        if (depth(from) >= 0) kept.push_back(from);
        if ((depth(from) >= 0) != (depth(to) >= 0)) {
            // The edge crosses the hand's line, so the depths differ and the divisor is not zero.
            // Depths of 3 and -1 put the new corner three quarters of the way along.
            kept.push_back(from + (to - from) * (depth(from) / (depth(from) - depth(to))));
        }
    }
    return kept;
}

}  // namespace

ProgressTimer::ProgressTimer(const std::string& image)
    : path_(image), image_(Engine::get().graphics().image(image)) {
    setAnchor(kAnchorCentre);
    if (image_) Node::setSize(image_->size());
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that NaN fails the comparison and becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressTimer::draw(DrawList& list, const Transform& toScene) {
    if (!image_ || percentage_ == 0) return;
    const Transform placed = list.snapped(toScene);
    if (percentage_ == kFull) return list.addImage(*image_, placed, tint());
    const Patch& patch = list.patchFor(*image_, placed);
    const Vec2 hub = image_->size().centre();
    const float sweep = 2 * kHalfTurn * percentage_ / kFull;
    // Half a turn at a time, since a wider sector is not convex.
    for (const float done : {0.f, kHalfTurn}) {
        const float span = std::min(sweep - done, kHalfTurn);
        if (span <= 0) break;
        const float start = reversed_ ? -done - span : done;
        std::vector<Vec2> sector = clockwiseOf(cornersOf(patch.bounds), hub, start);
        // A second cut trims the half turn to the span. At 75 percent the second pass has start
        // 180 and span 90: the first cut keeps 180 to 360, this one 90 to 270, which leaves 180 to
        // 270.
        if (span < kHalfTurn) sector = clockwiseOf(sector, hub, start + span - kHalfTurn);
        list.addPolygon(patch, sector, placed, tint());
    }
}

Action progressFromTo(float seconds, float from, float to) {
    return tween(seconds, Ease::Linear, [from, to](Node& node) {
        // The cast is done once, when the tween starts on a node; on a node of another type the
        // action runs without effect.
        return [timer = dynamic_cast<ProgressTimer*>(&node), from, to](float t) {
            if (timer) timer->setPercentage(std::lerp(from, to, t));
        };
    });
}

}  // namespace engine
