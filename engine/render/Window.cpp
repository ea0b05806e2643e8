/*
 * Opens an SDL window with its GL context and reads drawn frames back as pixels. `open` starts
 * video, checks the driver, sets the format and then makes window and context; once the Window
 * object exists, its destructor undoes whichever of these steps succeeded. The number of the live
 * context is shared through `currentContext`, by which a texture can tell whether the context that
 * it was made in is still there.
 */
#include "engine/render/Window.h"

#include <algorithm>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/render/Bitmap.h"

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

namespace engine {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";

// Never lowered, so a texture from context 1 cannot mistake context 2 for its own.
int contextsMade = 0;
int liveContext = 0;

bool startVideo(bool offscreen) {
    if (offscreen) {
        // Override priority wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
        // SDL would turn an interrupt into an event, which nobody reads from an offscreen window.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // SDL has read the hint by now; left set, it would also send a later ordinary window
    // offscreen.
    if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return started;
}

/// Without a display SDL may fall back on a driver that shows nothing.
bool lacksDisplay() {
    // Needs video to be started: before that SDL returns null, from which no string_view can be
    // made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == kOffscreenDriver || driver == "dummy";
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
void requestFormat(SurfaceFormat format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

/// The GL driver is unloaded with its context, and the leak checker would report all that its globals held.
void keepDriverForLeakChecker() {
#ifdef __SANITIZE_ADDRESS__
    // RTLD_NOLOAD loads nothing new; it finds each library already in the process, and
    // RTLD_NODELETE then pins it. This has to run after the context is made, when the driver is
    // loaded.
    for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
        dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
#endif
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, Size size, SurfaceFormat format,
                                     bool offscreen, std::string& error) {
    if (!startVideo(offscreen)) {
        error = SDL_GetError();
        return nullptr;
    }
    // From here on each early return destroys this object, which balances the start of video. The
    // failure above has nothing to balance.
    std::unique_ptr<Window> window(new Window);
    if (!offscreen && lacksDisplay()) {
        error = "no display is available";
        return nullptr;
    }
    requestFormat(format);
    const Uint32 flags =
        SDL_WINDOW_OPENGL |
        (offscreen ? 0 : SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (window->window_) window->context_ = SDL_GL_CreateContext(window->window_);
    // Covers both failures, since without a window no context was attempted.
    if (!window->context_) {
        error = SDL_GetError();
        return nullptr;
    }
    keepDriverForLeakChecker();
    liveContext = ++contextsMade;
    return window;
}

Window::~Window() {
    if (context_) {
        // Cleared so that textures destroyed after the window make no GL call. The context then
        // goes before its window, and video last.
        liveContext = 0;
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::currentContext() {
    return liveContext;
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    // In pixels, which on a high-density display can be more than the window size that was asked
    // for.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void Window::finish() {
    glFinish();
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

std::vector<Color> Window::readPixels() const {
    const auto width = static_cast<int>(pixelSize().width);
    const auto height = static_cast<int>(pixelSize().height);
    std::vector<Color> pixels(static_cast<std::size_t>(width * height));
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const auto row = [&](int y) { return pixels.begin() + y * width; };
    // GL delivers the bottom row first, so rows are swapped from the outside in: of 5 rows, 0 and
    // 4 change places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return pixels;
}

bool Window::savePng(const std::filesystem::path& file) const {
    Bitmap frame(static_cast<int>(pixelSize().width), static_cast<int>(pixelSize().height));
    frame.pixels = readPixels();
    return frame.save(file);
}

}  // namespace engine
