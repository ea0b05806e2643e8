/*
 * Opens a font for two libraries: HarfBuzz chooses and places glyphs, FreeType draws them. `shape`
 * cuts text into lines and caches the result by text, in ems and so for any size; `glyph` turns a
 * glyph at one pixel size into a patch and caches that by look. The shaping buffer and FreeType's
 * current size and glyph are shared state that even const methods change, so calls on one font
 * must not overlap.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/base/Utf8.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// How much text stays shaped for labels to come.
constexpr std::size_t kShapedBytesKept = 32 * 1024;

/// Leans by twelve degrees.
constexpr FT_Matrix kItalic{0x10000, 0x366A, 0, 0x10000};

/// White, with a clear pixel all round so that the edge stays smooth when it is turned or scaled.
Patch shareCoverage(const FT_BitmapGlyphRec& glyph, TextureCache& textures) {
    const auto columns = static_cast<int>(glyph.bitmap.width);
    const auto rows = static_cast<int>(glyph.bitmap.rows);
    if (columns == 0 || rows == 0) return {};
    Bitmap bitmap(columns + 2, rows + 2);
    for (int y = 0; y < rows; ++y) {
        // Rows can be padded, so they lie `pitch` bytes apart, not `width`.
        const std::uint8_t* coverage = glyph.bitmap.buffer + std::ptrdiff_t{y} * glyph.bitmap.pitch;
        std::transform(coverage, coverage + columns, bitmap.row(y + 1) + 1, [](std::uint8_t value) {
            return Color{value, value, value, value};
        });
    }
    // `top` is measured up from the baseline to the upper edge: a top of 10 with 12 rows puts the
    // lower edge at -2, and the clear border takes it to -3.
    return textures.share(bitmap, {{glyph.left - 1, glyph.top - rows - 1}, {bitmap.width, bitmap.height}});
}

}  // namespace

/// HarfBuzz and FreeType read the same mapping of the file.
struct Font::Face {
    hb_blob_t* file = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    FT_Stroker stroker = nullptr;

    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // The stroker uses the library's memory and goes first; ending the library frees its face as
    // well. The blob goes last, since FreeType reads its bytes in place. These calls accept null
    // handles, so a face whose `open` failed part way can be destroyed.
    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        hb_blob_destroy(file);
    }

    bool open(const std::filesystem::path& path) {
        // HarfBuzz answers failure with empty objects, not null, so an unreadable file is caught
        // by the FreeType checks below.
        file = hb_blob_create_from_file(path.c_str());
        hb_face_t* tables = hb_face_create(file, 0);
        shaper = hb_font_create(tables);
        hb_face_destroy(tables);
        unsigned length = 0;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(file, &length));
        return FT_Init_FreeType(&library) == 0 && FT_Stroker_New(library, &stroker) == 0 &&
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

    Patch rasterise(const GlyphLook& look, TextureCache& textures) const {
        // Light hinting fits heights to the pixels and leaves widths as they were shaped.
        if (FT_Set_Char_Size(outlines, look.emWidth, look.emHeight, 0, 0) != 0 ||
            FT_Load_Glyph(outlines, look.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
            return {};
        }
        if (look.italic) FT_Outline_Transform(&outlines->glyph->outline, &kItalic);
        FT_Outline_Translate(&outlines->glyph->outline, look.shift, 0);
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(outlines->glyph, &glyph) != 0) return {};
        if (look.outline > 0) {
            FT_Stroker_Set(stroker, look.outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // The outer border alone is a filled, grown shape, not a ring, so it can lie beneath
            // the letter.
            FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
        }
        Patch patch;
        // On success `glyph` is replaced by a bitmap glyph, which makes the cast valid; on failure
        // it is still the outline. Either one is freed below.
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
            patch = shareCoverage(*reinterpret_cast<FT_BitmapGlyph>(glyph), textures);
        }
        FT_Done_Glyph(glyph);
        return patch;
    }
};

std::unique_ptr<Font> Font::load(Files& files, const std::string& path) {
    const auto file = files.locate(path);
    auto face = std::make_unique<Face>();
    if (!file || !face->open(*file)) return nullptr;
    return std::unique_ptr<Font>(new Font(std::move(face)));
}

// The descender is normally negative, so subtracting it adds its depth: 0.9 and -0.3 give a line
// of 1.2 ems, and capitals of 0.7 then stand (1.2 - 0.7) / 2 = 0.25 above its bottom.
Font::Font(std::unique_ptr<Face> face)
    : face_(std::move(face)),
      lineHeight_(face_->toEms(face_->outlines->ascender - face_->outlines->descender)),
      baseline_((lineHeight_ - face_->capitalHeight()) / 2) {}

Font::~Font() = default;

std::shared_ptr<const ShapedText> Font::shape(std::string_view text) {
    text = utf8::prefix(text, kLongestText);
    // Labels share ownership of their shaped text, so emptying the cache leaves them intact. It
    // has to happen before `cached` refers into the map.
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
        // Control characters other than these two are dropped. A closing newline still yields a
        // last, empty line, and empty text yields one line.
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
        // After shaping, `codepoint` holds a glyph index. An offset moves only its own glyph,
        // while an advance moves the pen: after one of 0.5 the next glyph starts at 0.5.
        line.glyphs.push_back({glyphs[i].codepoint, offset + Vec2{line.width, 0}});
        line.width += face_->toEms(places[i].x_advance);
    }
    return line;
}

const Patch& Font::glyph(const GlyphLook& look, TextureCache& textures) {
    // Patches count only for the texture generation they were made in. The exchange records the
    // current one while comparing.
    if (std::exchange(glyphGeneration_, textures.generation()) != textures.generation()) glyphs_.clear();
    const auto [entry, isNew] = glyphs_.try_emplace(look);
    // A failure is kept as an empty patch, so it is not tried again until the cache is emptied.
    if (isNew) entry->second = face_->rasterise(look, textures);
    return entry->second;
}

// `italic` is left out: looks that differ only there share a hash, and equality tells them apart.
std::size_t Font::LookHash::operator()(const GlyphLook& look) const {
    constexpr std::size_t kPrime = 1000003;
    std::size_t hash = look.index;
    for (const int part : {look.emWidth, look.emHeight, look.outline, look.shift}) {
        hash = hash * kPrime + static_cast<std::size_t>(part);
    }
    return hash;
}

}  // namespace engine
