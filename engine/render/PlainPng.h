// Reads the kind of PNG file that the art build writes, 8-bit RGB or RGBA in rows, several times faster
// than libpng: most of libpng's time goes to zlib, whose inflation is slow on long runs of equal bytes.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

/// The pixels, not yet premultiplied. Nothing for a file of any other kind, or one that is damaged.
std::optional<Bitmap> decodePlainPng(std::string_view file);

}  // namespace engine
