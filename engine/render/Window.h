// An SDL window with its OpenGL ES 2 context, which is current for as long as it lives. One exists at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/base/Geometry.h"

struct SDL_Window;

namespace engine {

class Window {
public:
    /// Null on failure, with the reason in `error`. An offscreen window needs no display; any other is
    /// resizable, and hidden until its owner has placed it.
    static std::unique_ptr<Window> open(const std::string& title, Size size, SurfaceFormat format,
                                        bool offscreen, std::string& error);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// A number that no other context has had; 0 while there is no window.
    static int currentContext();

    SDL_Window* handle() const { return window_; }
    Size pixelSize() const;

    /// Shows the frame that has been drawn.
    void present();

    /// Waits until the frame is drawn. Without this or `present`, the GL driver lets frames pile up.
    void finish();

    /// The frame that has been drawn and not yet presented, row by row from the top.
    std::vector<Color> readPixels() const;

    /// Saves that frame. False on failure.
    bool savePng(const std::filesystem::path& file) const;

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
