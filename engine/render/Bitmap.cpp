/*
 * Decodes PNG files into premultiplied pixels, and cuts, shrinks and pads them. Decoding tries
 * `decodePlainPng` first and falls back on libpng, then multiplies the colours by their alpha,
 * which the block means rely on. The methods that take an area to cut or shrink do not check that
 * it lies inside the bitmap, which is what `holds` tells.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include <png.h>

#include "engine/render/PlainPng.h"

namespace engine {
namespace {

Color meanOf(const Bitmap& bitmap, const PixelRect& block) {
    const int count = block.width * block.height;
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    for (int y = block.y; y < block.y + block.height; ++y) {
        for (int x = block.x; x < block.x + block.width; ++x) {
            const Color pixel = bitmap.row(y)[x];
            red += pixel.r;
            green += pixel.g;
            blue += pixel.b;
            alpha += pixel.a;
        }
    }
    // Adding half the count rounds to the nearest: a sum of 10 over 4 pixels gives (10 + 2) / 4 =
    // 3. As the colours are premultiplied, clear pixels lend the mean no colour.
    const auto mean = [count](int sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
    return {mean(red), mean(green), mean(blue), mean(alpha)};
}

/// libpng reads every kind of PNG file.
Bitmap decodeAnyPng(const std::string& bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    // Checked before the pixels are allocated, so that a header with a huge size costs no memory.
    // Leaving here needs `png_image_free`, which a finishing read does itself.
    if (std::max(png.width, png.height) > Image::kLongestSide) {
        png_image_free(&png);
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) return {};
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, Color{0, 0, 0, 0}) {}

Bitmap Bitmap::decode(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    std::optional<Bitmap> bitmap = decodePlainPng(bytes);
    if (!bitmap) bitmap = decodeAnyPng(bytes);
    for (Color& pixel : bitmap->pixels) {
        if (pixel.a != 255) pixel = premultiplied(pixel);
    }
    return std::move(*bitmap);
}

bool Bitmap::save(const std::filesystem::path& file) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA};
    return png_image_write_to_file(&png, file.c_str(), /*convert_to_8bit=*/0, pixels.data(), 0, nullptr) != 0;
}

bool Bitmap::holds(const PixelRect& area) const {
    // `x + width` could overflow, but `width - x` cannot once `x` is known not to be negative.
    return area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 &&
           area.width <= width - area.x && area.height <= height - area.y;
}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
}

PixelRect Bitmap::trim(const PixelRect& area, int margin) const {
    // The edges start out crossed, so an area where nothing shows ends with `left >= right`.
    int left = area.width;
    int right = 0;
    int top = area.height;
    int bottom = 0;
    for (int y = 0; y < area.height; ++y) {
        const Color* line = row(area.y + y) + area.x;
        int first = 0;
        int last = area.width;
        while (first < last && line[first].a == 0) ++first;
        while (first < last && line[last - 1].a == 0) --last;
        if (first == last) continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (left >= right) return {};
    // The margin stops at the area's edge. In an area 10 wide with columns 3 to 5 visible and a
    // margin of 1, `left` becomes 2 and the width min(6 + 1, 10) - 2 = 5.
    left = std::max(left - margin, 0);
    top = std::max(top - margin, 0);
    return {area.x + left, area.y + top, std::min(right + margin, area.width) - left,
            std::min(bottom + margin, area.height) - top};
}

void Bitmap::crop(const PixelRect& area) {
    for (int y = 0; y < area.height; ++y) {
        // Rows move from the top down, so a target never covers a row still to be moved, but it
        // may overlap its own source. `row` counts with the old `width`, which may change only
        // after the loop.
        std::memmove(pixels.data() + std::ptrdiff_t{y} * area.width, row(area.y + y) + area.x,
                     sizeof(Color) * area.width);
    }
    width = area.width;
    height = area.height;
    pixels.resize(static_cast<std::size_t>(width) * height);
}

Bitmap Bitmap::reduce(const PixelRect& area, int factor) const {
    // Rounds up, so a remainder gets a smaller block: 10 pixels by a factor of 4 give 3, the last
    // being the mean of 2.
    Bitmap result((area.width + factor - 1) / factor, (area.height + factor - 1) / factor);
    for (int y = 0; y < result.height; ++y) {
        if (factor == 1) {
            std::copy_n(row(area.y + y) + area.x, area.width, result.row(y));
            continue;
        }
        for (int x = 0; x < result.width; ++x) {
            result.row(y)[x] = meanOf(
                *this, {area.x + x * factor, area.y + y * factor, std::min(factor, area.width - x * factor),
                        std::min(factor, area.height - y * factor)});
        }
    }
    return result;
}

Bitmap Bitmap::extrude() const {
    Bitmap result(width + 2, height + 2);
    for (int y = 0; y < result.height; ++y) {
        // The clamp needs at least one row. Result rows 0 and 1 both come from source row 0, and
        // pixel (x, y) lands on (x + 1, y + 1).
        const Color* source = row(std::clamp(y - 1, 0, height - 1));
        Color* target = result.row(y);
        target[0] = source[0];
        std::copy_n(source, width, target + 1);
        target[width + 1] = source[width - 1];
    }
    return result;
}

}  // namespace engine
