/*
 * Scrolls by moving one inner node, whose position along the axis is the whole scroll state. A
 * drag sets that position directly; on release the content springs back, coasts or stays.
 * Springing and coasting both run through scrollTo() as an action on the inner node, and a new
 * touch or drag stops it. Touch samples and the scroll bar's fading share the scheduler's clock.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// A finger that has moved less than this is still tapping.
constexpr float kDragThreshold = 12;

/// Past its ends the content follows the finger only this much.
constexpr float kEdgeGive = 0.5f;

/// The finger's speed is taken over this last stretch of the drag.
constexpr double kSpeedSeconds = 0.1;
constexpr float kSlowestCoast = 60;
constexpr float kCoastSeconds = 1.25f;
constexpr float kLongestOvershoot = 50;
constexpr float kBounceSeconds = 0.5f;

/// A quintic ease-out sets off at five times its mean speed.
constexpr float kSlowingStartSpeed = 5;

constexpr float kBarThickness = 6;
constexpr float kShortestBar = 24;
constexpr float kBarOpacity = 110;
constexpr double kBarFadeSeconds = 0.6;

double now() {
    return Engine::get().scheduler().time();
}

}  // namespace

ScrollView::ScrollView(ScrollDirection direction, Size size) : direction_(direction) {
    Node::setSize(size);
    setTouchMode(TouchMode::Swallow);
}

void ScrollView::init() {
    inner_ = make<Node>();
    // Qualified, because the view's own addChild() would put the inner node into itself.
    Node::addChild(inner_);
    setInnerSize(size());
}

void ScrollView::addChild(Node* child, int z) {
    inner_->addChild(child, z);
}

void ScrollView::setInnerSize(Size size) {
    stopAutoScroll();
    // The lower bound keeps lowestOffset() at 0 or less, which the clamp in restingOffset() needs.
    inner_->setSize({std::max(size.width, width()), std::max(size.height, height())});
    // Uses the size set just above. A view 300 high with 1000 of content goes to y = -700, which
    // shows the top since y points up. A horizontal view keeps its offset as far as the new range
    // allows.
    inner_->setPosition({isHorizontal() ? restingOffset(offset()) : 0, height() - inner_->height()});
}

Vec2 ScrollView::positionAt(float offset) const {
    return isHorizontal() ? Vec2{offset, inner_->position().y} : Vec2{inner_->position().x, offset};
}

float ScrollView::lowestOffset() const {
    return along({width() - inner_->width(), height() - inner_->height()});
}

float ScrollView::restingOffset(float offset) const {
    return std::clamp(offset, lowestOffset(), 0.f);
}

void ScrollView::scrollTo(Vec2 position, float seconds, Ease ease) {
    stopAutoScroll();
    // The closing call runs when the move is complete. If the target lay out of range it starts a
    // second scroll, back into range, so a coast with a bounce reports one end, after the bounce.
    inner_->run(sequence(moveTo(seconds, position, ease), call([this] {
                             if (!bounceBack()) report(ScrollEvent::AutoScrollEnded);
                         })));
}

bool ScrollView::bounceBack() {
    const float rest = restingOffset(offset());
    // Exact comparison works here: the clamp returns an offset in range unchanged.
    if (rest == offset()) return false;
    scrollTo(positionAt(rest), kBounceSeconds);
    return true;
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isShown() || !covers(touch.location)) return false;
    onChildTouchBegan(touch);
    report(ScrollEvent::TouchBegan);
    return true;
}

// Also run by onTouchBegan(), so a touch on the view or on a child halts a coast. It leaves one
// sample behind, and fingerSpeed() relies on the samples not being empty.
bool ScrollView::onChildTouchBegan(const Touch& touch) {
    stopAutoScroll();
    dragging_ = false;
    samples_ = {{now(), along(touch.location)}};
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // Recorded below the drag threshold too. Old samples are dropped, but the last two stay.
    samples_.push_back({now(), along(touch.location)});
    while (samples_.size() > 2 && samples_.front().time < now() - kSpeedSeconds) samples_.pop_front();

    // The move that crosses the threshold counts from the start of the touch, so no distance is
    // lost. A finger at 5 and then at 14 moves the content by 0 and then by 14; later moves count
    // from the previous point.
    const Vec2 from = dragging_ ? touch.previous : touch.start;
    if (!dragging_) {
        if ((touch.location - touch.start).length() < kDragThreshold) return;
        dragging_ = true;
        Engine::get().stage().cancelTouch(this);
    }
    // Converting both points before subtracting them takes the view's scale and rotation into
    // account.
    const Transform toLocal = toScene().inverse();
    drag(along(toLocal.apply(touch.location) - toLocal.apply(from)));
}

void ScrollView::drag(float distance) {
    if (distance == 0) return;
    stopAutoScroll();
    // The offset before the move decides. With bounce, a drag of 20 from -5 goes in full to 15,
    // and the next 20 only to 25. Without bounce the first already stops at 0.
    const float wanted = offset() + (restingOffset(offset()) == offset() ? distance : distance * kEdgeGive);
    inner_->setPosition(positionAt(bounce_ ? wanted : restingOffset(wanted)));
}

void ScrollView::onTouchEnded(const Touch&) {
    // Content past its end springs back and does not coast; its AutoScrollEnded then stands in for
    // Released. Otherwise Released is reported even while a coast is starting.
    if (bounceBack()) return;
    if (dragging_) coast(fingerSpeed());
    report(ScrollEvent::Released);
}

float ScrollView::fingerSpeed() const {
    // Up to now, not to the last move: a finger that rested before it lifted has no speed.
    const double seconds = now() - samples_.front().time;
    // The first test avoids dividing by zero, the second stops a finger that rested over 0.1 s
    // from throwing the content.
    if (seconds <= 0 || now() - samples_.back().time > kSpeedSeconds) return 0;
    return (samples_.back().place - samples_.front().place) / static_cast<float>(seconds);
}

void ScrollView::coast(float speed) {
    if (std::abs(speed) < kSlowestCoast) return;
    const float overshoot = bounce_ ? kLongestOvershoot : 0;
    // At 800 units a second the content would run 800 * 1.25 / 5 = 200 units.
    const float free = offset() + speed * kCoastSeconds / kSlowingStartSpeed;
    const float target = std::clamp(free, lowestOffset() - overshoot, overshoot);
    // The time shrinks with the distance, so the coast sets off at the finger's speed even when
    // the target was clamped: 100 units at 800 take 0.625 s. It cannot be negative, because the
    // coast starts within the range and so runs the way the finger went.
    scrollTo(positionAt(target), (target - offset()) * kSlowingStartSpeed / speed);
}

void ScrollView::visit(DrawList& list, const Transform& parentToScene) {
    if (!isVisible()) return;
    const Transform toScene = parentToScene * toParent();
    list.pushClip(toScene.bounds({{}, size()}));
    Node::visit(list, parentToScene);
    // Drawn after the children, to lie over them, and inside the clip. Content that fits has a
    // lowest offset of 0, by which drawBar() would divide.
    if (bar_ && lowestOffset() < 0) drawBar(*bar_, list, toScene);
    list.popClip();
}

void ScrollView::drawBar(const Bar& bar, DrawList& list, const Transform& toScene) {
    if (std::exchange(barOffset_, offset()) != offset()) barMovedAt_ = now();
    // Full strength for 0.6 s after the last movement, then fading over the next 0.6 s: at 0.9 s
    // it is 0.5.
    const auto strength = static_cast<float>(std::min(1.0, 2 - (now() - barMovedAt_) / kBarFadeSeconds));
    if (strength <= 0) return;

    const float view = along({width(), height()});
    // The bar is to the view as the view is to the content: 300 of 1000 gives a bar of 90. At
    // offset -350 of -700 it starts at 210 / 2 = 105.
    const float length = std::max(kShortestBar, view * view / (view - lowestOffset()));
    const float start = (view - length) * offset() / lowestOffset();
    // The inset reaches to the bar's middle line: an inset of 10 puts the bar between 7 and 13.
    const float edge = bar.inset - kBarThickness / 2;
    const Rect area = isHorizontal() ? Rect{{start, edge}, {length, kBarThickness}}
                                     : Rect{{width() - edge - kBarThickness, start}, {kBarThickness, length}};
    Color color = bar.color;
    color.a = static_cast<std::uint8_t>(kBarOpacity * strength);
    list.fill(area, toScene, color);
}

void ScrollView::report(ScrollEvent event) const {
    // The copy lets a listener replace itself while it runs.
    if (const auto listener = listener_) listener(event);
}

}  // namespace engine
