// A PNG file in the resources, or a part of one. Its pixels are not read until it is first drawn.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class Files;
class Texture;

/// Whole pixels, counted from the top left corner of a file or texture.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr Size size() const { return {width, height}; }
};

/// Where a picture lies in a texture.
struct Patch {
    Texture* texture = nullptr;  ///< Null when there is nothing to draw.
    PixelRect texels;
    Rect bounds;  ///< What those texels cover, in the picture's own coordinates.
    bool opaque = false;
};

class Image {
public:
    /// Full size, a half, a quarter and an eighth.
    static constexpr int kLevels = 4;

    /// A larger file counts as damaged.
    static constexpr std::uint32_t kLongestSide = 4000;

    /// Reads only the file's header. Null when that is missing or damaged.
    static std::unique_ptr<Image> load(Files& files, const std::string& path);

    Image(std::string file, PixelRect area) : file_(std::move(file)), area_(area) {}

    Size size() const { return area_.size(); }

private:
    friend class TextureCache;

    struct Level {
        Patch patch;
        std::uint64_t generation = 0;  ///< Of the texture cache when it made the patch.
        std::uint64_t usedInFrame = 0;
    };

    std::string file_;
    PixelRect area_;
    mutable std::array<Level, kLevels> levels_;
};

/// The path of the resource called `name` in the same folder as `path`.
std::string pathBeside(const std::string& path, std::string_view name);

}  // namespace engine
