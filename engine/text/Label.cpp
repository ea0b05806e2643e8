/*
 * Shapes text in ems when it is set and turns it into glyph images when drawn. `reshape` takes the
 * node's size from the shaped lines; `draw` picks how many pixels a unit gets, then runs
 * `drawGlyphs` for the outline, if there is one, and for the letters. Positions are worked out in
 * the label's units with y upwards, then rounded to a pixel grid so that glyph images can be
 * reused.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr int kPixel = GlyphLook::kPixel;

/// Glyphs are rasterised no larger than this, in pixels to the em.
constexpr float kLargestEm = 256;

/// Below this size, in pixels to the em, whole pixels would space the letters unevenly.
constexpr int kFinelySpacedBelow = 24;
constexpr int kFineSteps = 3;

/// The node's scale in half octaves, so that a label that grows or pulses needs few sets of glyphs.
float steppedScale(const Transform& t) {
    constexpr float kSmallest = 0.5f;
    const float squared = std::max(t.a * t.a + t.b * t.b, t.c * t.c + t.d * t.d);
    // Halving the logarithm of the square gives half octaves: 1.3 squared is 1.69, its logarithm
    // 0.76 rounds to 1, and 2 to the power 1/2 is 1.41. A scale of 0 ends as `kSmallest`.
    return std::max(kSmallest, std::exp2(std::round(std::log2(squared)) / 2));
}

/// In 64ths, to the nearest quarter pixel.
int toGlyphUnits(float pixels) {
    // 10.3 pixels become 41 quarters and so 656 units, which is 10.25 pixels.
    return static_cast<int>(std::lround(pixels * 4)) * (kPixel / 4);
}

}  // namespace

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

void Label::reshape() {
    if (!font_) return;
    shaped_ = font_->shape(text_);
    float widest = 0;
    for (const ShapedLine& line : shaped_->lines) widest = std::max(widest, lineWidth(line));
    const float lines = static_cast<float>(shaped_->lines.size());
    const float border = 2 * style_.outline.width;
    // Empty text is 0 wide but still one line high.
    setSize({widest > 0 ? widest + border : 0, lines * font_->lineHeight() * style_.size + border});
}

float Label::lineWidth(const ShapedLine& line) const {
    if (line.glyphs.empty()) return 0;
    return line.width * style_.size + static_cast<float>(line.glyphs.size() - 1) * style_.letterSpacing;
}

void Label::draw(DrawList& list, const Transform& toScene) {
    const float em = style_.size;
    // Glyphs can stick out of the label's own size, so one em is allowed all round.
    const Rect reach{{-em, -em}, {width() + 2 * em, height() + 2 * em}};
    if (!font_ || opacity() == 0 || em <= 0 || !list.shows(reach, toScene)) return;
    const Vec2 view = list.viewScale();
    // The cap holds the em to `kLargestEm` pixels on the denser axis: size 100 at a view scale of
    // 2 and a stepped scale of 4 is cut to 1.28, which makes 256.
    const Vec2 density = view * std::min(steppedScale(toScene), kLargestEm / (em * std::max(view.x, view.y)));
    if (style_.outline.width > 0) {
        Color color = style_.outline.color;
        color.a = static_cast<std::uint8_t>(color.a * opacity() / 255);
        drawGlyphs(list, toScene, density, {color, style_.outline.width});
    }
    drawGlyphs(list, toScene, density, {tint(), 0});
}

void Label::drawGlyphs(DrawList& list, const Transform& toScene, Vec2 density, Outline layer) const {
    const float em = style_.size;
    const Transform pixelsToScene =
        list.snapped(toScene * Transform::scaling({1 / density.x, 1 / density.y}));
    GlyphLook look{.emWidth = toGlyphUnits(em * density.x),
                   .emHeight = toGlyphUnits(em * density.y),
                   .outline = toGlyphUnits(layer.width * density.y),
                   .italic = style_.italic};
    const float steps = look.emWidth < kFinelySpacedBelow * kPixel ? kFineSteps : 1;
    // Starts one line too high, since the loop steps down before it draws.
    float baseline = height() - style_.outline.width + font_->baseline() * em;
    for (const ShapedLine& line : shaped_->lines) {
        baseline -= font_->lineHeight() * em;
        float start = lineStart(line);
        for (const ShapedGlyph& glyph : line.glyphs) {
            const Vec2 pen = Vec2{start, baseline} + glyph.position * em;
            // Added before the check below, so that a skipped glyph still keeps its gap.
            start += style_.letterSpacing;
            // Checked before rasterising, so that a long text costs only what shows of it.
            if (!list.shows({pen - Vec2{em, em}, {3 * em, 3 * em}}, toScene)) continue;
            // With three steps to the pixel, 10.4 rounds to step 31, which is pixel 10 and a shift
            // of 21 units. Rounding down keeps the shift from going negative left of zero.
            const float step = std::round(pen.x * density.x * steps);
            const Vec2 pixel{std::floor(step / steps), std::round(pen.y * density.y)};
            look.index = glyph.index;
            look.shift = static_cast<int>((step - pixel.x * steps) * kPixel / steps);
            list.addPatch(font_->glyph(look, list.textures()), pixelsToScene * Transform::translation(pixel),
                          layer.color);
        }
    }
}

float Label::lineStart(const ShapedLine& line) const {
    if (style_.align == Align::Left) return style_.outline.width;
    // The spare width includes the outline on both sides: width 104, outline 2 and a line of 60
    // leave 44, so lines start at 2, 22 or 42.
    const float spare = width() - lineWidth(line);
    return style_.align == Align::Centre ? spare / 2 : spare - style_.outline.width;
}

}  // namespace engine
