#include "engine/text/Font.h"

#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/base/Utf8.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// How much text stays shaped for labels to come.
constexpr std::size_t kShapedBytesKept = 32 * 1024;

}  // namespace

/// HarfBuzz and FreeType read the same mapping of the file.
struct Font::Face {
    hb_blob_t* file = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;

    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    ~Face() {
        FT_Done_FreeType(library);
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        hb_blob_destroy(file);
    }

    bool open(const std::filesystem::path& path) {
        file = hb_blob_create_from_file(path.c_str());
        hb_face_t* tables = hb_face_create(file, 0);
        shaper = hb_font_create(tables);
        hb_face_destroy(tables);
        unsigned length = 0;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(file, &length));
        return FT_Init_FreeType(&library) == 0 &&
               FT_New_Memory_Face(library, bytes, length, 0, &outlines) == 0 && FT_IS_SCALABLE(outlines) &&
               outlines->units_per_EM > 0;
    }

    float toEms(int units) const { return static_cast<float>(units) / outlines->units_per_EM; }

    float capitalHeight() const {
        hb_codepoint_t glyph = 0;
        hb_glyph_extents_t extents{};
        hb_font_get_nominal_glyph(shaper, 'H', &glyph);
        hb_font_get_glyph_extents(shaper, glyph, &extents);
        return toEms(extents.y_bearing);
    }
};

std::unique_ptr<Font> Font::load(Files& files, const std::string& path) {
    const auto file = files.locate(path);
    auto face = std::make_unique<Face>();
    if (!file || !face->open(*file)) return nullptr;
    return std::unique_ptr<Font>(new Font(std::move(face)));
}

Font::Font(std::unique_ptr<Face> face)
    : face_(std::move(face)),
      lineHeight_(face_->toEms(face_->outlines->ascender - face_->outlines->descender)),
      baseline_((lineHeight_ - face_->capitalHeight()) / 2) {}

Font::~Font() = default;

std::shared_ptr<const ShapedText> Font::shape(std::string_view text) {
    text = utf8::prefix(text, kLongestText);
    if (shapedBytes_ > kShapedBytesKept) {
        shaped_.clear();
        shapedBytes_ = 0;
    }
    auto& cached = shaped_[std::string(text)];
    if (cached) return cached;
    shapedBytes_ += text.size();

    ShapedText shaped;
    std::vector<std::uint32_t> line;
    while (!text.empty()) {
        const char32_t character = utf8::takeFirst(text);
        if (character == '\n') shaped.lines.push_back(shapeLine(std::exchange(line, {})));
        if (character == '\t') line.push_back(' ');
        if (character >= ' ') line.push_back(character);
    }
    shaped.lines.push_back(shapeLine(line));
    return cached = std::make_shared<ShapedText>(std::move(shaped));
}

ShapedLine Font::shapeLine(const std::vector<std::uint32_t>& characters) const {
    // A ligature would not open up under letter spacing.
    constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
    if (characters.empty()) return {};
    hb_buffer_t* buffer = face_->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, characters.data(), static_cast<int>(characters.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face_->shaper, buffer, &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    ShapedLine line;
    line.glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        const Vec2 offset{face_->toEms(places[i].x_offset), face_->toEms(places[i].y_offset)};
        line.glyphs.push_back({glyphs[i].codepoint, offset + Vec2{line.width, 0}});
        line.width += face_->toEms(places[i].x_advance);
    }
    return line;
}

}  // namespace engine
