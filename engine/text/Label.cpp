#include "engine/text/Label.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/text/Font.h"

namespace engine {

Label::Label(const std::string& text, LabelStyle style)
    : text_(text), style_(std::move(style)), font_(Engine::get().graphics().font(style_.font)) {
    setAnchor(kAnchorCentre);
    setColor(style_.color);
    reshape();
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    reshape();
}

void Label::setFontSize(float size) {
    style_.size = size;
    measure();
}

void Label::setOutline(Outline outline) {
    style_.outline = outline;
    measure();
}

void Label::reshape() {
    if (font_) shaped_ = font_->shape(text_);
    measure();
}

void Label::measure() {
    if (!font_) return;
    float widest = 0;
    for (const ShapedLine& line : shaped_->lines) widest = std::max(widest, lineWidth(line));
    const float lines = static_cast<float>(shaped_->lines.size());
    const float border = 2 * style_.outline.width;
    setSize({widest > 0 ? widest + border : 0, lines * font_->lineHeight() * style_.size + border});
}

float Label::lineWidth(const ShapedLine& line) const {
    if (line.glyphs.empty()) return 0;
    return line.width * style_.size + static_cast<float>(line.glyphs.size() - 1) * style_.letterSpacing;
}

void Label::draw(DrawList&, const Transform&) {}

}  // namespace engine
