// Launches the game and follows it into and out of the background. The one place that knows every scene.
#pragma once

#include "Launch.h"
#include "engine/Application.h"

namespace baccarat {

class GameApplication : public engine::Application {
public:
    explicit GameApplication(LaunchOptions options);
    ~GameApplication() override;

    engine::SurfaceFormat surfaceFormat() const override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

private:
    LaunchOptions options_;
    bool launched_ = false;
};

}  // namespace baccarat
