// Plays the real game without a window, acting only as a player and a phone would. One exists at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/scene/Node.h"
#include "sdk/SdkCalls.h"
#include "server/GameServer.h"
#include "tools/drive/LocalNetwork.h"

namespace engine {
class Window;
}

namespace baccarat {

/// Unqualified.
const std::string& classNameOf(const engine::Node& node);

/// A node that shows, as the driver reports it.
struct ShownNode {
    std::string className;
    int depth = 0;
    engine::Vec2 centre;  ///< In design coordinates, like the size.
    engine::Size size;
    std::string name;
    engine::NodeContent content;
    engine::Node* node = nullptr;  ///< Good until the next frame.
};

/// What the game has done to the world outside it.
struct Effects {
    std::vector<std::string> sounds;
    std::vector<float> volumes;  ///< Of each sound, as it started.
    std::vector<std::string> urls;
    std::vector<sdk::Call> sdk;
};

struct Stats {
    int nodes = 0;
    int drawCalls = 0;
    std::size_t textureBytes = 0;
    std::vector<std::string> missing;
};

class Driver : private engine::Platform {
public:
    struct Options {
        std::string server;             ///< A host. Empty: a server in this process, on the game's clock.
        std::filesystem::path dataDir;  ///< Empty: a fresh installation that leaves nothing behind.
        std::string language = "en_US";
        std::optional<std::uint32_t> seed;
        bool sound = false;  ///< Whether to open a sound device.
        /// A WAV file of all that the mixer puts out. An empty path is refused.
        std::optional<std::filesystem::path> soundRecording;
    };

    /// Launches the game. Null, with the reason in `error`, when the local server cannot start or the
    /// recording cannot be made.
    static std::unique_ptr<Driver> launch(Options options, std::string& error);
    ~Driver() override;

    /// Runs frames of 1/60 s as fast as it can, without drawing.
    void step(float seconds);

    /// The same in real time.
    void wait(float seconds);

    /// Moves the wall clock on, and the local server with it, without a frame of the game.
    void advanceClock(double seconds);

    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    void back();

    /// Types into the open edit box and presses return. False when none is open.
    bool type(const std::string& text);

    /// Goes to the background, for a tenth of a second of real time while the sound is recorded, and
    /// returns with the wall clock that much later.
    void away(float seconds);

    /// Makes the GL context unless there is one. False, with the reason in `error`, when none is to be had.
    bool openWindow(std::string& error);

    /// Draws the current frame, opening the window first.
    bool draw(std::string& error);
    bool shot(const std::filesystem::path& file, std::string& error);

    /// Gives up the GL context, and with it the GL driver's memory. The next `draw` makes another.
    void dropContext();

    std::string sceneName() const;

    /// Every node that shows, in drawing order.
    std::vector<ShownNode> tree() const;

    /// Those since it was last asked.
    Effects takeEffects();
    Stats stats() const;
    bool hasQuit() const;

    /// Why the sound's recording is not whole, as soon as a write fails; empty while it is.
    std::string soundRecordingError() const;

    /// Ends the sound's recording. False, with the reason in `error`, when it is not whole.
    bool stopRecordingSound(std::string& error);

    // Only with the server in this process.
    server::GameServer& server() { return *server_; }
    LocalNetwork& network() { return *network_; }

private:
    struct Game;

    explicit Driver(Options options);

    void openUrl(const std::string& url) override { effects_.urls.push_back(url); }
    bool startServer(std::string& error);
    bool startGame(std::string& error);
    void frame();

    Options options_;
    double startTime_;  ///< Seconds since the Unix epoch at launch.

    /// What the wall clock has gained since; with an outside server, only by going away.
    double elapsed_ = 0;

    Effects effects_;
    std::unique_ptr<server::GameServer> server_;
    std::shared_ptr<LocalNetwork> network_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<Game> game_;
};

}  // namespace baccarat
