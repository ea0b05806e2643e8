// Owns the engine's services and runs its frames. The host program makes one, and one exists at a time.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/Application.h"

namespace engine {

class Audio;
class Files;
class Graphics;
class Scheduler;
class Settings;
class Stage;

struct EngineOptions {
    std::filesystem::path resourcesDir;
    std::filesystem::path dataDir;  ///< Empty: settings last only as long as the engine.
    bool sound = false;             ///< Whether to open a sound device.
};

class Engine {
public:
    Engine(const EngineOptions& options, Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& get();

    Platform& platform() { return platform_; }
    Files& files() { return *files_; }
    Settings& settings() { return *settings_; }
    Audio& audio() { return *audio_; }
    Graphics& graphics() { return *graphics_; }
    Scheduler& scheduler() { return *scheduler_; }
    Stage& stage() { return *stage_; }

    /// One frame without its drawing: posted work, timers, actions, a pending change of scene, then the
    /// sounds that the frame asked for.
    void step(float seconds);

    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float frameInterval() const { return frameInterval_; }

    /// While frames are stopped `step` does nothing, so the game's clock stands still.
    void stopFrames() { framesRunning_ = false; }
    void startFrames() { framesRunning_ = true; }

    /// Opens a URL, or a page within the resources, in the browser.
    void openUrl(const std::string& address);

    /// Asks the host program to end with status 0. No further frame runs.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

private:
    Platform& platform_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Stage> stage_;
    float frameInterval_ = 1.f / 60;
    bool framesRunning_ = true;
    bool quitting_ = false;
};

}  // namespace engine
