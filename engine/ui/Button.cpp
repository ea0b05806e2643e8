/*
 * Turns touches into a pressed look and into calls to one handler. The touch methods set
 * `pressed_` and report a phase; `update` moves `pressDepth_` towards it over time, and `visit`
 * draws the button grown by that depth. The face and the title take their place and tint from the
 * button anew at each draw.
 */
#include "engine/ui/Button.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kZoomSeconds = 0.05f;

std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

/// Draws a part of the button in its middle, tinted by the button.
void drawPart(Node& part, const Node& button, DrawList& list, const Transform& toScene) {
    const Color own = part.color();
    const Color tint = button.tint();
    part.setPosition(button.centre());
    part.setColor({multiply(own.r, tint.r), multiply(own.g, tint.g), multiply(own.b, tint.b)});
    part.setOpacity(tint.a);
    part.visit(list, toScene);
    // Put back, since the next draw would otherwise tint an already tinted colour. Position and
    // opacity are set afresh each time.
    part.setColor(own);
}

}  // namespace

Button::Button(const std::string& image) : face_(std::make_shared<Sprite>(image)) {
    setAnchor(kAnchorCentre);
    Node::setSize(face_->size());
    setTouchMode(TouchMode::Swallow);
}

void Button::setImage(const std::string& image) {
    face_->setImage(image);
    setSize(face_->size());
}

void Button::stretchTo(Size size) {
    face_->setScale9(true);
    face_->setSize(size);
    setSize(size);
}

void Button::setTitle(const std::string& text, const LabelStyle& style) {
    title_ = std::make_shared<Label>(text, style);
}

void Button::onPress(std::function<void()> action) {
    onPhase(TouchPhase::Began, std::move(action));
}

void Button::onRelease(std::function<void()> action) {
    onPhase(TouchPhase::Ended, std::move(action));
}

// There is one handler, so calling `onRelease` after `onPress` drops the press action.
void Button::onPhase(TouchPhase wanted, std::function<void()> action) {
    handler_ = [wanted, action = std::move(action)](TouchPhase phase) {
        if (phase == wanted) action();
    };
}

NodeContent Button::content() const {
    return {.image = image(), .text = title_ ? title_->text() : ""};
}

void Button::visit(DrawList& list, const Transform& parentToScene) {
    if (pressDepth_ == 0) return Node::visit(list, parentToScene);
    // The zoom is only drawn, so that the touch area holds still under the finger.
    const float grown = 1 + zoom_ * pressDepth_;
    // Keeps the centre in place: with the centre at 50 and a growth of 1.1 the shift is -5, and
    // 1.1 * 50 - 5 is 50 again.
    const Vec2 shift = boundingBox().centre() * (1 - grown);
    Node::visit(list, parentToScene * Transform{grown, 0, 0, grown, shift.x, shift.y});
}

void Button::draw(DrawList& list, const Transform& toScene) {
    drawPart(*face_, *this, list, toScene);
    if (title_) drawPart(*title_, *this, list, toScene);
}

void Button::update(float seconds) {
    // A full press takes `kZoomSeconds`, so 0.02 seconds add 0.4.
    pressDepth_ = std::clamp(pressDepth_ + (pressed_ ? seconds : -seconds) / kZoomSeconds, 0.f, 1.f);
    // The clamp yields exactly 0 or 1 at the ends, so an exact comparison can stop the updates.
    if (pressDepth_ == (pressed_ ? 1.f : 0.f)) setUpdating(false);
}

void Button::setPressed(bool pressed) {
    pressed_ = pressed;
    setUpdating(true);
}

bool Button::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !isShown() || !covers(touch.location)) return false;
    setPressed(true);
    report(TouchPhase::Began);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    // A finger that slides off lifts the button, and one that returns presses it again.
    setPressed(covers(touch.location));
    report(TouchPhase::Moved);
}

void Button::onTouchEnded(const Touch& touch) {
    // Comes before the report, so that the handler finds the button already released. A button
    // disabled or hidden while held reports a cancelled touch.
    setPressed(false);
    report(enabled_ && isShown() && covers(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Button::onTouchCancelled(const Touch&) {
    setPressed(false);
    report(TouchPhase::Cancelled);
}

void Button::report(TouchPhase phase) const {
    // A copy, since the handler may replace itself.
    if (const auto handler = handler_) handler(phase);
}

}  // namespace engine
