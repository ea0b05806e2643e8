// A fixture with an engine, an empty running scene of 100 by 100, and resources that the test writes itself.
#pragma once

#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "tests/support/TempDir.h"

namespace engine::test {

using baccarat::test::TempDir;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr Size kDesignSize{100, 100};
inline constexpr float kFrame = 1.f / 60;

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kClear{0, 0, 0, 0};

class EngineTest : public testing::Test {
protected:
    EngineTest();

    Stage& stage() { return engine_.stage(); }
    Graphics& graphics() { return engine_.graphics(); }
    Scene* scene() { return stage().runningScene(); }
    const auto& missing() { return engine_.files().missing(); }

    /// Runs frames of 1/60 s: at least one.
    void step(float seconds = 0);

    // Each writes a resource and returns its path. `paint` counts y from the bottom, as the scene does.
    std::string write(const std::string& path, std::string_view content);
    std::string image(const std::string& path, Size size, const std::function<Color(int, int)>& paint);
    std::string image(const std::string& path, Size size, Color color);
    std::string font();

    TempDir resources_;
    Platform platform_;
    Engine engine_{{.resourcesDir = resources_.path()}, platform_};
};

}  // namespace engine::test
