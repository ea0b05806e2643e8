/*
 * Decodes a PNG file held in memory into a bitmap. The chunks are walked first: their checksums
 * are verified, the header is read and the compressed data is gathered. That data is then inflated
 * in one call into a buffer of exactly the expected size, the row filters are undone in place from
 * top to bottom, and the pixels are copied out. Whatever is damaged or of an unsupported kind ends
 * the decoding with no result.
 */
#include "engine/render/PlainPng.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <libdeflate.h>

namespace engine {
namespace {

using Byte = std::uint8_t;

constexpr std::size_t kFieldBytes = 4;                  // a chunk's length, type or checksum
constexpr std::size_t kChunkFraming = 3 * kFieldBytes;  // all three
constexpr char kAncillaryBit = 0x20;                    // in the first letter of a chunk that may be skipped

// These numbers, and the order of the filters below, are the ones stored in the file, since bytes
// are cast straight to both types.
enum class ColourType : Byte { Rgb = 2, Rgba = 6 };
enum class Filter : Byte { None, Sub, Up, Average, Paeth };

struct Header {
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;

    std::size_t rowBytes() const { return static_cast<std::size_t>(width) * bytesPerPixel; }
};

// Accepts only 8-bit RGB or RGBA without interlacing. The size limits are checked on the unsigned
// values, before they become ints and determine how much memory is allocated.
std::optional<Header> readHeader(std::string_view data) {
    constexpr std::size_t kHeaderBytes = 13;
    if (data.size() != kHeaderBytes) return std::nullopt;
    const std::uint32_t width = readBigEndian(data.data());
    const std::uint32_t height = readBigEndian(data.data() + kFieldBytes);
    const auto depth = static_cast<Byte>(data[8]);
    const auto colour = static_cast<ColourType>(data[9]);
    // Compression and filtering have one method each; the last byte is the interlacing.
    const bool plain = data[10] == 0 && data[11] == 0 && data[12] == 0;
    const bool sized =
        width > 0 && height > 0 && width <= Image::kLongestSide && height <= Image::kLongestSide;
    if (depth != 8 || !plain || !sized || (colour != ColourType::Rgb && colour != ColourType::Rgba)) {
        return std::nullopt;
    }
    return Header{static_cast<int>(width), static_cast<int>(height), colour == ColourType::Rgba ? 4 : 3};
}

// Predicts a byte from three neighbours by choosing the one nearest to left + above - aboveLeft.
// For 10, 20 and 15 the estimate is 15, so aboveLeft wins. Ties must go to left first and then to
// above, as the encoder did, or the rest of the row decodes wrongly.
Byte paeth(int left, int above, int aboveLeft) {
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft) return static_cast<Byte>(left);
    return static_cast<Byte>(toAbove <= toAboveLeft ? above : aboveLeft);
}

/// Undoes a row's filter in place. `above` is the row before, already unfiltered, or zeros.
bool unfilter(Filter filter, Byte* row, const Byte* above, std::size_t length, std::size_t step) {
    // The step is the size of a pixel, so a byte is predicted from the same channel of its
    // neighbour. Loops run forwards because row[i - step] must already be restored. Sums wrap at
    // 256 by design: 200 + 100 is stored as 44.
    switch (filter) {
        case Filter::None: return true;
        case Filter::Sub:
            for (std::size_t i = step; i < length; ++i) row[i] += row[i - step];
            return true;
        case Filter::Up:
            for (std::size_t i = 0; i < length; ++i) row[i] += above[i];
            return true;
        case Filter::Average:
            // The first pixel has no left neighbour, which counts as zero.
            for (std::size_t i = 0; i < step; ++i) row[i] += above[i] / 2;
            // The two bytes are added as ints, so 200 and 100 average to 150 without wrapping
            // first.
            for (std::size_t i = step; i < length; ++i) row[i] += (row[i - step] + above[i]) / 2;
            return true;
        case Filter::Paeth:
            // With zeros to the left and above left, the predictor always comes out as the byte
            // above.
            for (std::size_t i = 0; i < step; ++i) row[i] += above[i];
            for (std::size_t i = step; i < length; ++i) {
                row[i] += paeth(row[i - step], above[i], above[i - step]);
            }
            return true;
    }
    // Reached when the filter byte, cast without a check, is above 4.
    return false;
}

struct Decompressor {
    void operator()(libdeflate_decompressor* decompressor) const {
        libdeflate_free_decompressor(decompressor);
    }
};

bool inflate(std::string_view compressed, Byte* out, std::size_t size) {
    const std::unique_ptr<libdeflate_decompressor, Decompressor> decompressor(
        libdeflate_alloc_decompressor());
    // Without a place for the length, anything but exactly `size` bytes is an error.
    return decompressor &&
           libdeflate_zlib_decompress(decompressor.get(), compressed.data(), compressed.size(), out, size,
                                      nullptr) == LIBDEFLATE_SUCCESS;
}

}  // namespace

std::optional<Bitmap> decodePlainPng(std::string_view file) {
    if (!file.starts_with(kPngSignature)) return std::nullopt;
    std::optional<Header> header;
    std::string compressed;
    bool ended = false;
    // Only the end chunk stops the loop normally; a file cut off before it runs out of bytes and
    // fails the next check.
    for (std::string_view rest = file.substr(kPngSignature.size()); !ended;) {
        if (rest.size() < kChunkFraming) return std::nullopt;
        const std::uint32_t length = readBigEndian(rest.data());
        // The check above keeps this subtraction from wrapping, and subtracting here avoids an
        // overflow that adding to a hostile-sized length could cause.
        if (length > rest.size() - kChunkFraming) return std::nullopt;
        // The type and the data, which the checksum covers.
        const std::string_view typed = rest.substr(kFieldBytes, kFieldBytes + length);
        const std::string_view type = typed.substr(0, kFieldBytes);
        const std::string_view data = typed.substr(kFieldBytes);
        // The stored checksum follows directly after the typed bytes, and the length check has
        // shown that it lies within the file.
        if (libdeflate_crc32(0, typed.data(), typed.size()) != readBigEndian(typed.data() + typed.size())) {
            return std::nullopt;
        }
        rest.remove_prefix(kChunkFraming + length);

        if (type == "IHDR") {
            // A second header is refused as well as a bad one.
            if (header || !(header = readHeader(data))) return std::nullopt;
        } else if (type == "IDAT") {
            if (!header) return std::nullopt;
            // The data chunks are pieces of a single zlib stream, cut at arbitrary places, so they
            // must be joined before inflation.
            compressed.append(data);
        } else if (type == "IEND") {
            ended = true;
        } else if (type != "PLTE" && (type[0] & kAncillaryBit) == 0) {
            return std::nullopt;  // a chunk that we would have to understand
        }
    }
    if (!header) return std::nullopt;

    // Each row starts with the byte that names its filter.
    const std::size_t rowBytes = header->rowBytes();
    // An RGB image 2 pixels wide has 6 bytes per row and a stride of 7.
    const std::size_t stride = rowBytes + 1;
    const auto rows = std::make_unique_for_overwrite<Byte[]>(stride * header->height);
    if (!inflate(compressed, rows.get(), stride * header->height)) return std::nullopt;

    // The first row has none above it, and the filters expect zeros there.
    const std::vector<Byte> zeros(rowBytes);
    const Byte* above = zeros.data();
    for (int y = 0; y < header->height; ++y) {
        Byte* row = rows.get() + stride * y;
        if (!unfilter(static_cast<Filter>(row[0]), row + 1, above, rowBytes, header->bytesPerPixel)) {
            return std::nullopt;
        }
        above = row + 1;
    }

    Bitmap bitmap(header->width, header->height);
    for (int y = 0; y < header->height; ++y) {
        const Byte* from = rows.get() + stride * y + 1;
        Color* to = bitmap.row(y);
        if (header->bytesPerPixel == 4) {
            // Colours have the same four bytes in the same order as the file, so a whole row can
            // be copied at once.
            std::memcpy(to, from, rowBytes);
            continue;
        }
        for (int x = 0; x < header->width; ++x, from += 3) to[x] = {from[0], from[1], from[2], 255};
    }
    return bitmap;
}

}  // namespace engine
