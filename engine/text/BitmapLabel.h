// One line of text in a bitmap font, as large as its text and anchored at its centre.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class BitmapFont;
class Image;

class BitmapLabel : public Node {
public:
    BitmapLabel(const std::string& text, const std::string& fontFile);

    void setText(const std::string& text);
    const std::string& text() const { return text_; }

    NodeContent content() const override { return {.text = text_}; }

protected:
    void draw(DrawList& list, const Transform& toScene) override;

private:
    struct Letter {
        const Image* image;
        Vec2 corner;
    };

    void layOut();

    std::string text_;
    const BitmapFont* font_;
    std::vector<Letter> letters_;
};

}  // namespace engine
