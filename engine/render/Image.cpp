/*
 * Makes an image from the first 24 bytes of a PNG file, which hold the signature, the opening of
 * the header chunk, and then the width and height; no pixels are decoded here.
 */
#include "engine/render/Image.h"

#include <fstream>

#include "engine/render/PlainPng.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// After the signature: the length and the type of the header, whose first fields are the width and height.
constexpr std::string_view kHeaderOpening{"\0\0\0\rIHDR", 8};
constexpr std::size_t kWidthAt = kPngSignature.size() + kHeaderOpening.size();
constexpr std::size_t kHeightAt = kWidthAt + 4;

}  // namespace

std::unique_ptr<Image> Image::load(Files& files, const std::string& path) {
    std::ifstream stream(files.locate(path).value_or(""), std::ios::binary);
    std::array<char, kHeightAt + 4> opening{};
    stream.read(opening.data(), opening.size());
    const std::string_view read(opening.data(), opening.size());
    // A file shorter than 24 bytes sets the stream's fail bit, so zeros left in the buffer are not
    // taken for a size.
    if (!stream || !read.starts_with(kPngSignature) ||
        read.substr(kPngSignature.size(), kHeaderOpening.size()) != kHeaderOpening) {
        return nullptr;
    }
    const std::uint32_t width = readBigEndian(&opening[kWidthAt]);
    const std::uint32_t height = readBigEndian(&opening[kHeightAt]);
    // Compared while still unsigned, so that a huge number cannot turn negative in the casts
    // below.
    if (width > kLongestSide || height > kLongestSide) return nullptr;
    return std::make_unique<Image>(path, PixelRect{0, 0, static_cast<int>(width), static_cast<int>(height)});
}

std::string pathBeside(const std::string& path, std::string_view name) {
    return std::filesystem::path(path).replace_filename(name).string();
}

}  // namespace engine
