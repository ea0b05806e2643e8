// Every kind of PNG file gives the same premultiplied pixels, whichever of the two readers takes it,
// and a damaged one gives none.
#include <cstdio>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <png.h>
#include <zlib.h>

#include "engine/render/Bitmap.h"
#include "engine/render/PlainPng.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

using baccarat::test::TempDir;
using Bytes = std::string;

constexpr int kWidth = 37;  // odd, and no multiple of any vector width
constexpr int kHeight = 19;

/// Colours that change in both directions, so that every filter has something to predict, with clear,
/// opaque and half-covered pixels.
Color source(int x, int y, bool hasAlpha) {
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value & 0xFF); };
    // The first match wins: x = 35, a multiple of 5 and of 7, is opaque, x = 7 is clear, and x = 1
    // in row 0 gets 13.
    const std::uint8_t alpha = !hasAlpha || x % 5 == 0 ? 255 : x % 7 == 0 ? 0 : byte(x * 13 + y * 29);
    // Values wrap at 256, so x = 36 in row 18 has a green of 648 & 0xFF = 136.
    return {byte(x * 7 + y * 3), byte(x * y), byte(255 - x * 5 + y), alpha};
}

std::vector<Color> expected(bool hasAlpha) {
    std::vector<Color> pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) pixels.push_back(premultiplied(source(x, y, hasAlpha)));
    }
    return pixels;
}

// One way to lay out the source pattern in a file. The defaults stand for RGBA in plain rows, with
// libpng free to choose a filter for each.
struct Kind {
    std::string name;
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    int filters = PNG_ALL_FILTERS;
    int interlace = PNG_INTERLACE_NONE;

    bool hasAlpha() const { return colourType != PNG_COLOR_TYPE_RGB; }
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

/// Writes the source pattern as libpng does, with the filters and the layout of `kind`.
void writePng(const std::filesystem::path& file, const Kind& kind) {
    FILE* stream = std::fopen(file.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, stream);
    png_set_IHDR(png, info, kWidth, kHeight, 8, kind.colourType, kind.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kind.filters);
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(kWidth) * channels);
    // Adam7 takes seven passes and plain rows one. libpng wants the whole picture again in each
    // pass and picks out the pixels that belong to it.
    for (int pass = png_set_interlace_handling(png); pass > 0; --pass) {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Color pixel = source(x, y, kind.hasAlpha());
                const std::array<png_byte, 4> all{pixel.r, pixel.g, pixel.b, pixel.a};
                std::copy_n(all.begin(), channels, row.begin() + x * channels);
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes what stdio still buffers; the test reads the file straight afterwards.
    std::fclose(stream);
}

class PngKinds : public testing::TestWithParam<Kind> {};

// Writes one file per kind and gives it to both entry points. Bitmap::decode must return the
// pattern for every kind, while decodePlainPng must take plain rows and refuse the interlaced
// file.
TEST_P(PngKinds, DecodeToTheirPremultipliedPixels) {
    const TempDir folder;
    const std::filesystem::path file = folder.path() / "picture.png";
    writePng(file, GetParam());
    const Bitmap bitmap = Bitmap::decode(file);
    EXPECT_EQ(bitmap.width, kWidth);
    EXPECT_EQ(bitmap.height, kHeight);
    EXPECT_EQ(bitmap.pixels, expected(GetParam().hasAlpha()));

    std::ifstream stream(file, std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(stream), {}};
    EXPECT_EQ(decodePlainPng(bytes).has_value(), GetParam().interlace == PNG_INTERLACE_NONE)
        << "the quick reader takes every file of rows in 8-bit RGB or RGBA, and no other";
}

// GoogleTest builds the test names from these, so each must be unique and keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Png, PngKinds,
                         testing::Values(Kind{"RgbaUnfiltered", PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_NONE},
                                         Kind{"RgbaSub", PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_SUB},
                                         Kind{"RgbaUp", PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_UP},
                                         Kind{"RgbaAverage", PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_AVG},
                                         Kind{"RgbaPaeth", PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_PAETH},
                                         Kind{"RgbaMixed", PNG_COLOR_TYPE_RGB_ALPHA, PNG_ALL_FILTERS},
                                         Kind{"RgbAverage", PNG_COLOR_TYPE_RGB, PNG_FILTER_AVG},
                                         Kind{"RgbPaeth", PNG_COLOR_TYPE_RGB, PNG_FILTER_PAETH},
                                         Kind{"RgbMixed", PNG_COLOR_TYPE_RGB, PNG_ALL_FILTERS},
                                         Kind{"RgbaInterlaced", PNG_COLOR_TYPE_RGB_ALPHA, PNG_ALL_FILTERS,
                                              PNG_INTERLACE_ADAM7}),
                         [](const testing::TestParamInfo<Kind>& kind) { return kind.param.name; });

// A file put together chunk by chunk, so that each part of it can be damaged.

Bytes bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

Bytes chunk(const Bytes& type, const Bytes& data) {
    const Bytes typed = type + data;
    // The checksum covers the type and the data but not the length, and the length counts the data
    // alone.
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size());
    return bigEndian(data.size()) + typed + bigEndian(sum);
}

Bytes compressed(const Bytes& raw) {
    // compress takes the room available in size and leaves the number of bytes used there, so the
    // string is cut to it below.
    uLongf size = compressBound(raw.size());
    Bytes out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
             raw.size());
    out.resize(size);
    return out;
}

/// Opaque red rows of `width` pixels, each behind its filter byte.
Bytes redRows(int rows, char filter = 0, int width = 4) {
    Bytes raw;
    for (int y = 0; y < rows; ++y) {
        raw += filter;
        // The length is given because the pixel holds zero bytes, at which a plain literal would
        // end.
        for (int x = 0; x < width; ++x) raw += Bytes("\xFF\0\0\xFF", 4);
    }
    return raw;
}

// The pieces of a file that decodes, 4 by 3 pixels in RGBA. A test replaces one piece, and the
// chunk lengths and checksums are still worked out to match it; only damage touches the finished
// bytes.
struct Parts {
    Bytes header = bigEndian(4) + bigEndian(3) + Bytes("\x08\x06\0\0\0", 5);
    Bytes extra;  ///< between the header and the data
    Bytes data = compressed(redRows(3));
    std::function<void(Bytes&)> damage = [](Bytes&) {};

    // The data is split over two IDAT chunks, so a reader has to join them before inflating. The
    // signature takes 8 bytes and the IHDR chunk 25, which puts the first IDAT's length at offset
    // 33 and its data at 41.
    Bytes file() const {
        Bytes whole = Bytes("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header) + extra +
                      chunk("IDAT", data.substr(0, data.size() / 2)) +
                      chunk("IDAT", data.substr(data.size() / 2)) + chunk("IEND", "");
        damage(whole);
        return whole;
    }
};

Bitmap decoded(const Parts& parts) {
    const TempDir folder;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is decoded.
    std::ofstream(folder.path() / "picture.png", std::ios::binary) << parts.file();
    return Bitmap::decode(folder.path() / "picture.png");
}

TEST(Png, AFileOfOnlyItsNecessaryChunksOrWithAnAncillaryOneDecodes) {
    const std::vector<Color> red(12, Color{255, 0, 0});
    EXPECT_EQ(decoded({}).pixels, red);
    // A lower-case first letter marks a chunk that a reader may skip; ABCD below starts with a
    // capital and must not be skipped.
    EXPECT_EQ(decoded({.extra = chunk("tEXt", Bytes("Title\0Red", 9))}).pixels, red);
}

TEST(Png, ADamagedFileDecodesToNothing) {
    // The offsets rest on the layout in Parts: 42 falls in the first IDAT's data, changed after
    // its checksum was made, and 33 is the top byte of its length, which grows past two thousand
    // million. Three rows of three pixels give 39 bytes where the header calls for 51.
    const std::vector<std::pair<std::string, Parts>> damaged{
        {"an unknown filter", {.data = compressed(redRows(3, 5))}},
        {"a row too few", {.data = compressed(redRows(2))}},
        {"rows too narrow", {.data = compressed(redRows(3, 0, 3))}},
        {"no data", {.data = compressed("")}},
        {"data that is not deflated", {.data = redRows(3)}},
        {"a header too short", {.header = bigEndian(4) + bigEndian(3)}},
        {"no width", {.header = bigEndian(0) + bigEndian(3) + Bytes("\x08\x06\0\0\0", 5)}},
        {"an unknown colour type", {.header = bigEndian(4) + bigEndian(3) + Bytes("\x08\x05\0\0\0", 5)}},
        {"a chunk that must be understood", {.extra = chunk("ABCD", "")}},
        {"a wrong checksum", {.damage = [](Bytes& file) { file[42] ^= 1; }}},
        {"a cut in the data", {.damage = [](Bytes& file) { file.resize(60); }}},
        {"a length beyond the end", {.damage = [](Bytes& file) { file[33] = '\x7F'; }}},
        {"no signature", {.damage = [](Bytes& file) { file[1] = 'Q'; }}},
    };
    for (const auto& [damage, parts] : damaged) {
        const Bitmap bitmap = decoded(parts);
        EXPECT_TRUE(bitmap.pixels.empty() && bitmap.width == 0) << damage;
    }
    EXPECT_TRUE(Bitmap::decode("/nowhere/absent.png").pixels.empty());
}

}  // namespace
}  // namespace engine::test
