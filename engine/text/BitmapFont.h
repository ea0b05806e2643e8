// A font whose letters are parts of an image, described by a file in the BMFont text format.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

class BitmapFont {
public:
    struct Letter {
        Image image;
        Vec2 corner;  ///< The image's lower left, from the pen at the bottom of the line.
        float advance;
    };

    /// Null when the file is missing or damaged.
    static std::unique_ptr<BitmapFont> load(Files& files, const std::string& path);

    float lineHeight() const { return static_cast<float>(lineHeight_); }

    /// Null when the font lacks it.
    const Letter* letter(char32_t character) const;
    float kerning(char32_t first, char32_t second) const;

private:
    int lineHeight_ = 0;
    std::map<char32_t, Letter> letters_;
    std::map<std::pair<char32_t, char32_t>, int> kernings_;
};

}  // namespace engine
