/*
 * Puts an empty scene on the stage, runs frames of a fixed length, and writes files and pictures
 * into the test's resource folder. A replaced scene takes over only in a frame, so the constructor
 * steps once.
 */
#include "tests/engine/EngineTest.h"

#include <fstream>

#include "engine/render/Bitmap.h"

namespace engine::test {

EngineTest::EngineTest() {
    stage().setDesignSize(kDesignSize);
    stage().replaceScene(make<Scene>());
    step();
}

void EngineTest::step(float seconds) {
    // Rounds to whole frames: 1 second gives 60, and 0 is raised to 1.
    for (long frames = std::max(1L, std::lround(seconds / kFrame)); frames > 0; --frames) {
        engine_.step(kFrame);
    }
}

std::string EngineTest::write(const std::string& path, std::string_view content) {
    std::filesystem::create_directories((resources_.path() / path).parent_path());
    std::ofstream(resources_.path() / path, std::ios::binary) << content;
    return path;
}

std::string EngineTest::image(const std::string& path, Size size,
                              const std::function<Color(int, int)>& paint) {
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    for (int y = 0; y < bitmap.height; ++y) {
        // With a height of 10, y = 0 lands in row 9, the bottom one.
        for (int x = 0; x < bitmap.width; ++x) bitmap.row(bitmap.height - 1 - y)[x] = paint(x, y);
    }
    // Writing an empty file first creates the folders that save needs.
    EXPECT_TRUE(bitmap.save(resources_.path() / write(path, "")));
    return path;
}

std::string EngineTest::image(const std::string& path, Size size, Color color) {
    return image(path, size, [color](int, int) { return color; });
}

std::string EngineTest::font() {
    std::string path = "font.ttc";
    // A test may ask more than once, and linking over an existing path throws.
    if (!engine_.files().exists(path)) {
        std::filesystem::create_symlink("/usr/share/fonts/opentype/noto/NotoSansCJK-Black.ttc",
                                        resources_.path() / path);
    }
    return path;
}

}  // namespace engine::test
