// Pixels in memory, row by row from the top, with their colours multiplied by their alpha.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows);

    /// Empty when the file is missing or damaged.
    static Bitmap decode(const std::filesystem::path& file);

    /// As a PNG, with the pixels as they are. False on failure.
    bool save(const std::filesystem::path& file) const;

    Color* row(int y) { return pixels.data() + std::ptrdiff_t{y} * width; }
    const Color* row(int y) const { return pixels.data() + std::ptrdiff_t{y} * width; }

    std::size_t bytes() const { return pixels.size() * sizeof(Color); }
    bool holds(const PixelRect& area) const;
    bool isOpaque() const;

    /// `area` without its transparent borders but for `margin` pixels of each. Empty if nothing shows.
    PixelRect trim(const PixelRect& area, int margin) const;

    /// Keeps only `area`, in the memory that it has.
    void crop(const PixelRect& area);

    /// A copy of `area` in which each pixel is the mean of `factor` by `factor`.
    Bitmap reduce(const PixelRect& area, int factor) const;

    /// A copy with the outermost pixels repeated once all round.
    Bitmap extrude() const;
};

constexpr Color premultiplied(Color color) {
    const auto scale = [&](int channel) {
        return static_cast<std::uint8_t>((channel * color.a + 127) / 255);
    };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

}  // namespace engine
