#include "tests/engine/EngineTest.h"

#include <fstream>

#include <SDL_image.h>

namespace engine::test {

EngineTest::EngineTest() {
    stage().setDesignSize(kDesignSize);
    stage().replaceScene(make<Scene>());
    step();
}

void EngineTest::step(float seconds) {
    for (long frames = std::max(1L, std::lround(seconds / kFrame)); frames > 0; --frames)
        engine_.step(kFrame);
}

std::string EngineTest::write(const std::string& path, std::string_view content) {
    std::filesystem::create_directories((resources_.path() / path).parent_path());
    std::ofstream(resources_.path() / path, std::ios::binary) << content;
    return path;
}

std::string EngineTest::image(const std::string& path, Size size,
                              const std::function<Color(int, int)>& paint) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.width), static_cast<int>(size.height), 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixel = static_cast<Color*>(surface->pixels);
    for (int y = surface->h - 1; y >= 0; --y) {
        for (int x = 0; x < surface->w; ++x) *pixel++ = paint(x, y);
    }
    EXPECT_EQ(IMG_SavePNG(surface, (resources_.path() / write(path, "")).c_str()), 0);
    SDL_FreeSurface(surface);
    return path;
}

std::string EngineTest::image(const std::string& path, Size size, Color color) {
    return image(path, size, [color](int, int) { return color; });
}

std::string EngineTest::font() {
    const std::string path = "font.ttc";
    if (!engine_.files().exists(path))
        std::filesystem::create_symlink("/usr/share/fonts/opentype/noto/NotoSansCJK-Black.ttc",
                                        resources_.path() / path);
    return path;
}

}  // namespace engine::test
