// An outline font, mapped from its file. It shapes text and turns glyphs into pixels. Lengths are in ems.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class TextureCache;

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

/// One way to turn a glyph into pixels. Lengths are in 64ths of a pixel.
struct GlyphLook {
    static constexpr int kPixel = 64;

    std::uint32_t index = 0;
    int emWidth = 0;
    int emHeight = 0;
    int outline = 0;  ///< How far the shape is grown all round.
    int shift = 0;    ///< To the right.
    bool italic = false;

    bool operator==(const GlyphLook&) const = default;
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

    /// In white, in pixels from the glyph's origin.
    const Patch& glyph(const GlyphLook& look, TextureCache& textures);

private:
    struct Face;

    struct LookHash {
        std::size_t operator()(const GlyphLook& look) const;
    };

    explicit Font(std::unique_ptr<Face> face);
    ShapedLine shapeLine(const std::vector<std::uint32_t>& characters) const;

    std::unique_ptr<Face> face_;
    float lineHeight_;
    float baseline_;
    std::unordered_map<std::string, std::shared_ptr<const ShapedText>> shaped_;
    std::size_t shapedBytes_ = 0;
    std::unordered_map<GlyphLook, Patch, LookHash> glyphs_;
    std::uint64_t glyphGeneration_ = 0;
};

}  // namespace engine
