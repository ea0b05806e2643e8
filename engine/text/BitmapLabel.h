// One line of text in a bitmap font, as large as its text and anchored at its centre.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class BitmapLabel : public Node {
public:
    BitmapLabel(const std::string& text, const std::string& fontFile);

    void setText(const std::string& text);
    const std::string& text() const;

    void setLetterSpacing(float spacing);
};

}  // namespace engine
