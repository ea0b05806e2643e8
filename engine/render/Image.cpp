#include "engine/render/Image.h"

#include <fstream>

#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr std::string_view kPngOpening{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};

std::uint32_t readBigEndian(std::istream& stream) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(stream.get());
    return value;
}

}  // namespace

std::unique_ptr<Image> Image::load(Files& files, const std::string& path) {
    std::ifstream stream(files.locate(path).value_or(""), std::ios::binary);
    std::string opening(kPngOpening.size(), '\0');
    stream.read(opening.data(), std::ssize(opening));
    const std::uint32_t width = readBigEndian(stream);
    const std::uint32_t height = readBigEndian(stream);
    if (!stream || opening != kPngOpening || width > kLongestSide || height > kLongestSide) return nullptr;
    return std::make_unique<Image>(path, PixelRect{0, 0, static_cast<int>(width), static_cast<int>(height)});
}

std::string pathBeside(const std::string& path, std::string_view name) {
    return std::filesystem::path(path).replace_filename(name).string();
}

}  // namespace engine
