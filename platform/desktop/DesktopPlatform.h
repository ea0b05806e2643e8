// The game's window: the mouse is the finger, Escape the back key, and minimising goes to the background.
#pragma once

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/render/Window.h"

union SDL_Event;

namespace baccarat {

class DesktopPlatform : public engine::Platform {
public:
    bool hasView() const override { return window_ != nullptr; }
    void createView(const std::string& title, const engine::SurfaceFormat& format) override;
    void openUrl(const std::string& url) override;
    void startTextInput(const engine::Rect& box) override;
    void stopTextInput() override;

    /// Why there is no view.
    const std::string& error() const { return error_; }

    /// Runs the frames of a launched application until the window is closed or the game quits.
    void run(engine::Application& application);

private:
    void handle(const SDL_Event& event, engine::Application& application);
    void handleWindow(const SDL_Event& event, engine::Application& application);
    void handleMouse(const SDL_Event& event) const;
    void fitToScreen(engine::Size design);
    void draw();

    /// Window points for each design point.
    engine::Vec2 stretch() const;
    engine::Vec2 toDesign(int x, int y) const;

    std::unique_ptr<engine::Window> window_;
    std::string error_;
    bool minimised_ = false;
};

}  // namespace baccarat
