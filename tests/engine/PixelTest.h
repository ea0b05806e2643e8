// A fixture that draws the running scene into an offscreen window and looks at the pixels.
#pragma once

#include <algorithm>
#include <ostream>

#include "engine/render/Window.h"
#include "tests/engine/EngineTest.h"

namespace engine {

inline void PrintTo(Color color, std::ostream* out) {
    *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ')';
}

}  // namespace engine

namespace engine::test {

MATCHER_P(Shows, color, "") {
    constexpr int kRounding = 3;
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) <=
           kRounding;
}

class PixelTest : public EngineTest {
protected:
    /// Opens a window of the design size unless there is one.
    void draw() {
        if (!window_) openWindow(kDesignSize);
        graphics().render(*scene(), kDesignSize, window_->pixelSize());
        pixels_ = window_->readPixels();
    }

    void openWindow(Size size) {
        window_.reset();
        std::string error;
        window_ = Window::open("Test", size, {}, true, error);
        if (!window_) throw std::runtime_error(error);
    }

    /// A pixel of the frame last drawn, counted from the bottom left.
    Color at(int x, int y) const {
        const Size size = window_->pixelSize();
        return pixels_.at(static_cast<int>(size.width) * (static_cast<int>(size.height) - 1 - y) + x);
    }

    auto count(Color color) const { return std::ranges::count_if(pixels_, testing::Matches(Shows(color))); }

    std::unique_ptr<Window> window_;
    std::vector<Color> pixels_;
};

}  // namespace engine::test
