// Reads the kind of PNG file that the art build writes, 8-bit RGB or RGBA in rows, several times faster
// than libpng: most of libpng's time goes to zlib, whose inflation is slow on long runs of equal bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

inline constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1A\n", 8};

/// The four bytes from `bytes` on, most significant first, as PNG files write their numbers.
constexpr std::uint32_t readBigEndian(const char* bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

/// The pixels, not yet premultiplied. Nothing for a file of any other kind, or one that is damaged.
std::optional<Bitmap> decodePlainPng(std::string_view file);

}  // namespace engine
