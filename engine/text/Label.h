// Text in an outline font, on one or more lines, as large as its text and anchored at its centre.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Font;
struct ShapedLine;
struct ShapedText;

enum class Align { Left, Centre, Right };

struct Outline {
    Color color = kBlack;  ///< Its alpha counts; the label's colour does not tint it.
    float width = 0;
};

struct LabelStyle {
    std::string font;
    float size = 24;
    Color color = kWhite;
    Align align = Align::Left;
    Outline outline;
    float letterSpacing = 0;
    bool italic = false;
};

class Label : public Node {
public:
    /// The style's colour becomes the node's, so `setColor` replaces it.
    Label(const std::string& text, LabelStyle style);

    void setText(const std::string& text);
    const std::string& text() const { return text_; }

    NodeContent content() const override { return {.text = text_}; }

protected:
    void draw(DrawList& list, const Transform& toScene) override;

private:
    void reshape();
    float lineWidth(const ShapedLine& line) const;
    float lineStart(const ShapedLine& line) const;

    /// Draws every glyph in the layer's colour, grown by its width, from `density` pixels to the unit.
    void drawGlyphs(DrawList& list, const Transform& toScene, Vec2 density, Outline layer) const;

    std::string text_;
    LabelStyle style_;
    Font* font_;
    std::shared_ptr<const ShapedText> shaped_;
};

}  // namespace engine
