/*
 * Turns SDL's window and events into the engine's view, touches, keys and text. createView() has
 * to succeed before run(), which sizes and shows the window and then repeats one cycle: handle the
 * waiting events, step the engine, draw, sleep. While minimised it only waits for events. Design
 * coordinates have y pointing up and SDL's window points have it down, so positions are scaled and
 * flipped on the way in and out.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Stage.h"

namespace baccarat {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// Holds only until run() calls fitToScreen().
constexpr Size kSizeUntilFitted{360, 639};
/// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.94f;

/// A stall longer than this, such as a suspended machine, is not played out.
constexpr float kLongestFrame = 2;

Stage& stage() {
    return Engine::get().stage();
}

// Back acts on release, so holding Escape counts once. Return and Backspace act on the press,
// which SDL repeats while a key is held, so a held Backspace goes on deleting.
void handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (event.type == SDL_KEYUP) {
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) stage().keyReleased(Key::Back);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        stage().keyPressed(Key::Return);
    } else if (key == SDLK_BACKSPACE) {
        stage().keyPressed(Key::Backspace);
    }
}

}  // namespace

void DesktopPlatform::createView(const std::string& title, const SurfaceFormat& format) {
    // Probing for a Wayland that is not there prints noise. SDL_VIDEODRIVER in the environment still wins.
    if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The hints come before the window opens, so that they apply to it. This one lets the system
    // show the input method's own candidate list.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Asks the window manager to leave its compositor running.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    window_ = Window::open(title, kSizeUntilFitted, format, false, error_);
    // SDL turns text input on by itself on a desktop; here it should run only while a box is being
    // edited.
    if (window_) stopTextInput();
}

void DesktopPlatform::fitToScreen(Size design) {
    SDL_Window* window = window_->handle();
    SDL_Rect screen{};
    const bool known = SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &screen) == 0;
    // Only the height counts. For a design 800 high, a usable height of 1000 gives 1.175, which is
    // then held at 1; 1300 gives about 1.53 and enlarges; 600 gives 0.705 and shrinks. If the
    // screen's size is unknown the scale is 1.
    const float scale = known ? kShareOfScreen * static_cast<float>(screen.h) / design.height : 1;
    // Near its own size the art looks best at exactly that size.
    constexpr float kWorthEnlarging = 1.4f;
    const float fitted = scale > 1 && scale < kWorthEnlarging ? 1 : scale;
    SDL_SetWindowSize(window, static_cast<int>(std::lround(design.width * fitted)),
                      static_cast<int>(std::lround(design.height * fitted)));
    // Centred after the resize, so that the final size counts, and shown last, so that neither
    // step is seen.
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window);
}

void DesktopPlatform::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log::warning("Cannot open {}: {}", url, SDL_GetError());
}

void DesktopPlatform::startTextInput(const Rect& box) {
    const Vec2 by = stretch();
    // SDL wants the distance from the top edge: a box 40 high at y = 100 in a design 800 high has
    // its top at 660.
    const float top = stage().designSize().height - box.origin.y - box.size.height;
    const SDL_Rect area{static_cast<int>(box.origin.x * by.x), static_cast<int>(top * by.y),
                        static_cast<int>(box.size.width * by.x), static_cast<int>(box.size.height * by.y)};
    // Tells the input method where the text is, so that its candidate list can open beside it.
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void DesktopPlatform::stopTextInput() {
    SDL_StopTextInput();
}

Vec2 DesktopPlatform::stretch() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_->handle(), &width, &height);
    const Size design = stage().designSize();
    // The two axes are scaled independently. The lower bound of 1 keeps toDesign() from dividing
    // by zero.
    return {static_cast<float>(std::max(width, 1)) / design.width,
            static_cast<float>(std::max(height, 1)) / design.height};
}

Vec2 DesktopPlatform::toDesign(int x, int y) const {
    const Vec2 by = stretch();
    // In a window at half the design's size, with a design 800 high, a click at y = 100 lands at
    // 800 - 200 = 600.
    return {static_cast<float>(x) / by.x, stage().designSize().height - static_cast<float>(y) / by.y};
}

void DesktopPlatform::run(Application& application) {
    Engine& engine = Engine::get();
    fitToScreen(stage().designSize());
    auto last = Clock::now();
    while (!engine.isQuitting()) {
        SDL_Event event;
        if (minimised_) {
            // Blocks until something happens, so a minimised game runs no frames and uses hardly
            // any processor time.
            if (SDL_WaitEvent(&event)) handle(event, application);
            // Without this the first frame after restoring would count the time spent minimised.
            last = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) handle(event, application);

        const auto now = Clock::now();
        // The exchange makes this frame's start the base for the next. After a stall of 10 s the
        // engine advances by 2.
        engine.step(std::min(Seconds(now - std::exchange(last, now)).count(), kLongestFrame));
        draw();
        // Counted from the frame's start, so the work is part of the interval: at 60 frames a
        // second, 5 ms of work leave about 11.7 ms of sleep. A frame that overran does not sleep.
        std::this_thread::sleep_until(
            now + std::chrono::duration_cast<Clock::duration>(Seconds(engine.frameInterval())));
    }
}

void DesktopPlatform::draw() {
    Engine::get().graphics().render(*stage().runningScene(), stage().designSize(), window_->pixelSize());
    window_->present();
}

void DesktopPlatform::handle(const SDL_Event& event, Application& application) {
    switch (event.type) {
        case SDL_QUIT: return Engine::get().quit();
        case SDL_WINDOWEVENT: return handleWindow(event, application);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return handleMouse(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        case SDL_TEXTINPUT:
            // Typed text is dropped when nothing has the focus.
            if (TextTarget* target = stage().focus()) target->insertText(event.text.text);
            return;
        case SDL_TEXTEDITING:
            // Each event replaces the composition shown so far; the final text arrives as
            // SDL_TEXTINPUT.
            if (TextTarget* target = stage().focus()) target->setComposition(event.edit.text);
            return;
        default: return;
    }
}

void DesktopPlatform::handleWindow(const SDL_Event& event, Application& application) {
    const int change = event.window.event;
    // The flag pairs the two application calls: repeated events are ignored, and the foreground
    // follows only a background.
    if (change == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
        minimised_ = true;
        // The button's release may not reach a minimised window, which would leave the touch
        // hanging.
        stage().cancelTouch();
        application.didEnterBackground();
    } else if ((change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) && minimised_) {
        minimised_ = false;
        application.willEnterForeground();
    }
}

void DesktopPlatform::handleMouse(const SDL_Event& event) const {
    if (event.type == SDL_MOUSEMOTION) {
        // A finger cannot hover, so motion counts only while the left button is held.
        if (event.motion.state & SDL_BUTTON_LMASK) {
            stage().touchMoved(toDesign(event.motion.x, event.motion.y));
        }
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 location = toDesign(event.button.x, event.button.y);
        event.type == SDL_MOUSEBUTTONDOWN ? stage().touchBegan(location) : stage().touchEnded(location);
    }
}

}  // namespace baccarat
