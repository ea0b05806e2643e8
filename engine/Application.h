// What the engine calls in the game that it hosts, and in the platform that hosts it.
#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

/// Bits for each channel of the drawing surface.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
};

class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceFormat surfaceFormat() const = 0;
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

/// The window system. As it stands it is a platform without a screen, which is all that most tests need.
class Platform {
public:
    virtual ~Platform() = default;

    virtual bool hasView() const { return true; }
    virtual void createView(const std::string& /*title*/, const SurfaceFormat& /*format*/) {}
    virtual void openUrl(const std::string& /*url*/) {}

    /// `box` is where the text shows, in design coordinates, so that an input method can stand beside it.
    virtual void startTextInput(const Rect& /*box*/) {}
    virtual void stopTextInput() {}
};

}  // namespace engine
