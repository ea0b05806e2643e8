/*
 * Keeps the committed text and the input method's unfinished composition apart and shows them
 * joined in one label. Typing and deleting go through change(), which hands the result to
 * setText() and raises an event only if the kept text differs. A tap takes the stage's focus, and
 * that focus alone decides whether the box is editing and draws its caret.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

constexpr float kMargin = 12;
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;

/// The text without control characters, and with a replacement mark for each stray byte.
std::string printable(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        const char32_t character = utf8::takeFirst(text);
        // Line breaks and tabs go too: "a\nb" becomes "ab".
        if (character >= U' ' && character != U'\x7F') utf8::append(kept, character);
    }
    return kept;
}

}  // namespace

EditBox::EditBox(Size size, std::string background, LabelStyle style, std::size_t maxLength)
    : background_(std::move(background)), style_(std::move(style)), maxLength_(maxLength) {
    Node::setSize(size);
    setAnchor(kAnchorCentre);
    setTouchMode(TouchMode::Swallow);
}

// label_ is null until this has run, and refresh() uses it unchecked, so text can be set only
// afterwards.
void EditBox::init() {
    auto* frame = add(make<Sprite>(background_), centre(), -1);
    frame->setScale9(true);
    frame->setSize(size());
    label_ = add(make<Label>("", style_), centre());
}

void EditBox::setText(const std::string& text) {
    // Filtering comes before cutting, so dropped characters do not use up the limit: with a limit
    // of 3, "a\nbcd" becomes "abc".
    text_ = utf8::prefix(printable(text), maxLength_);
    composition_.clear();
    refresh();
}

void EditBox::insertText(std::string_view text) {
    change(text_ + std::string(text));
}

void EditBox::setComposition(std::string_view text) {
    composition_ = text;
    refresh();
}

void EditBox::deleteBackward() {
    // Takes off a whole character, however many bytes it has.
    if (!text_.empty()) change(std::string(utf8::prefix(text_, utf8::length(text_) - 1)));
}

void EditBox::finishEditing() {
    setComposition({});
    // The copy keeps the handler alive if it replaces the events while it runs.
    if (const auto ended = events_.ended) ended();
}

void EditBox::change(const std::string& text) {
    const std::string before = text_;
    setText(text);
    // Compared after filtering and cutting, so typing into a full box raises no event.
    if (text_ != before && events_.changed) events_.changed(text_);
}

void EditBox::refresh() {
    label_->setText(text_ + composition_);
    // A box 224 wide has room for 200: a label of 400 is scaled to 0.5, one of 100 stays at 1. The
    // lower bound of 1 avoids dividing by zero for an empty label.
    label_->setScale(std::min(1.f, (width() - 2 * kMargin) / std::max(label_->width(), 1.f)));
}

bool EditBox::isEditing() const {
    return Engine::get().stage().focus() == this;
}

void EditBox::onExit() {
    // Otherwise the stage's focus would stay on a box that has left the scene.
    if (isEditing()) Engine::get().stage().setFocus(nullptr);
}

void EditBox::draw(DrawList& list, const Transform& toScene) {
    // The caret shows in the first half of each second: at 7.3 s, but not at 7.8 s.
    if (!isEditing() || std::fmod(Engine::get().scheduler().time(), kBlinkSeconds) > kBlinkSeconds / 2) {
        return;
    }
    const Vec2 foot =
        centre() + Vec2{label_->boundingBox().size.width / 2 + kCaretWidth, -style_.size * 0.6f};
    list.fill({foot, {kCaretWidth, style_.size * 1.2f}}, toScene, style_.color);
}

bool EditBox::onTouchBegan(const Touch& touch) {
    return enabled_ && isShown() && covers(touch.location);
}

void EditBox::onTouchEnded(const Touch& touch) {
    // A finger that slid off the box does not open it, and a tap while editing raises no second
    // began event.
    if (isEditing() || !covers(touch.location)) return;
    Engine::get().stage().setFocus(this);
    if (events_.began) events_.began();
}

}  // namespace engine
