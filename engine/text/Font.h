// An outline font, mapped from its file. It shapes text and turns glyphs into pixels. Lengths are in ems.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Files;

/// Text beyond this many characters is neither measured nor drawn.
inline constexpr std::size_t kLongestText = 2000;

struct ShapedGlyph {
    std::uint32_t index;
    Vec2 position;  ///< From the start of the line's baseline.
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
};

struct ShapedText {
    std::vector<ShapedLine> lines;
};

class Font {
public:
    /// Null when the file is missing or damaged.
    static std::unique_ptr<Font> load(Files& files, const std::string& path);
    ~Font();

    /// From ascender to descender.
    float lineHeight() const { return lineHeight_; }

    /// The height above a line's bottom at which its capitals stand in the middle.
    float baseline() const { return baseline_; }

    std::shared_ptr<const ShapedText> shape(std::string_view text);

private:
    struct Face;

    explicit Font(std::unique_ptr<Face> face);
    ShapedLine shapeLine(const std::vector<std::uint32_t>& characters) const;

    std::unique_ptr<Face> face_;
    float lineHeight_;
    float baseline_;
    std::unordered_map<std::string, std::shared_ptr<const ShapedText>> shaped_;
    std::size_t shapedBytes_ = 0;
};

}  // namespace engine
