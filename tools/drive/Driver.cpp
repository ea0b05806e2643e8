/*
 * Runs the game in this process by stepping its engine frame by frame and passing it touches, keys
 * and trips to the background. launch() first starts a local server, unless a host is given, and
 * then the game. With the local server, one clock made of the start time and `elapsed_` serves
 * both sides, and each frame moves it on before the engine steps. Sounds, URLs and SDK calls
 * gather in `effects_` until they are taken. Frames need no window; one is opened when a picture
 * is first asked for.
 */
#include "tools/drive/Driver.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <unordered_map>

#include <cxxabi.h>

#include "Launch.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "platform/desktop/DesktopBridge.h"
#include "platform/desktop/Folders.h"
#include "tools/drive/Playing.h"

namespace baccarat {
namespace {

using namespace engine;

/// When a run begins that must repeat exactly: noon on a day in the middle of a season.
constexpr double kRepeatableStart = 1'767'787'200;

/// How long a trip to the background lasts in real time while the sound is recorded, whatever the game's
/// clock gains: a few of the mixer's buffers, so that the recording holds a real return.
constexpr auto kRealStay = std::chrono::milliseconds(100);

Stage& stage() {
    return Engine::get().stage();
}

// A seed alone is not enough: an outside server or data kept from an earlier run could make the
// game go differently.
bool isRepeatable(const Driver::Options& options) {
    return options.seed && options.server.empty() && options.dataDir.empty();
}

}  // namespace

const std::string& classNameOf(const Node& node) {
    static std::unordered_map<const std::type_info*, std::string> names;
    // Each type is demangled once. The reference handed out stays good, since an unordered_map
    // does not move its elements when it grows.
    std::string& known = names[&typeid(node)];
    if (known.empty()) {
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        const std::string_view qualified = name.get();
        // "baccarat::Lobby" gives "Lobby". Without a colon, npos + 1 wraps round to 0 and the
        // whole name is kept.
        known = qualified.substr(qualified.rfind(':') + 1);
    }
    return known;
}

// Members are destroyed from the last to the first, so the application goes before the bridge it
// was given and the engine.
struct Driver::Game {
    Game(const Options& options, Platform& platform)
        : engine({.resourcesDir = resourcesFolder(), .dataDir = options.dataDir, .sound = options.sound},
                 platform),
          bridge({.dataDir = options.dataDir,
                  .locale = options.language,
                  .seed = isRepeatable(options) ? options.seed : std::nullopt}) {}

    Engine engine;
    DesktopBridge bridge;
    std::unique_ptr<Application> application;
};

std::unique_ptr<Driver> Driver::launch(Options options, std::string& error) {
    // The constructor is private, so make_unique cannot call it. If a later step fails, the
    // destructor takes the clock and the observer away again.
    std::unique_ptr<Driver> driver(new Driver(std::move(options)));
    if (driver->options_.server.empty() && !driver->startServer(error)) return nullptr;
    if (!driver->startGame(error)) return nullptr;
    return driver;
}

// `startTime_` must be worked out from the member `options_`, which is declared before it; the
// parameter has been moved from by then.
Driver::Driver(Options options)
    : options_(std::move(options)),
      startTime_(isRepeatable(options_) ? kRepeatableStart : static_cast<double>(std::time(nullptr))) {
    if (options_.seed) random::seed(*options_.seed);
    sdk::setObserver([this](const sdk::Call& call) { effects_.sdk.push_back(call); });
    wallclock::setSource([this] {
        // With the local server, time stands still between frames: 90 frames after the start it
        // reads 1 second more, as the half is cut off. With an outside server real time runs on,
        // and `elapsed_` adds only what trips away have gained.
        return static_cast<std::int64_t>((server_ ? startTime_ : static_cast<double>(std::time(nullptr))) +
                                         elapsed_);
    });
}

Driver::~Driver() {
    // The game goes first, so that whatever it calls while closing still finds the clock and the
    // observer. Both hold `this` and must not outlive the driver.
    game_.reset();
    wallclock::setSource({});
    sdk::setObserver({});
}

bool Driver::startServer(std::string& error) {
    const auto& folder = options_.dataDir;
    if (!folder.empty()) createPrivateDirectory(folder);
    const auto clock = [this] {
        return std::chrono::milliseconds(std::llround((startTime_ + elapsed_) * 1000));
    };
    server_ =
        server::GameServer::create({.database = folder.empty() ? "" : folder / server::kDatabaseFileName,
                                    .seed = options_.seed,
                                    .clock = clock},
                                   error);
    // Refers to the server without owning it, and is declared after it so that the driver lets go
    // of it first. With an outside host it stays null.
    if (server_) network_ = std::make_shared<LocalNetwork>(*server_);
    return server_ != nullptr;
}

bool Driver::startGame(std::string& error) {
    game_ = std::make_unique<Game>(options_, static_cast<Platform&>(*this));
    Audio& audio = game_->engine.audio();
    // The recording and the observer are set up before the application exists, so that sounds
    // played during the launch are caught as well.
    if (options_.soundRecording && !audio.record(*options_.soundRecording, error)) return false;
    audio.setObserver([this](const std::string& path, float volume) {
        effects_.sounds.push_back(path);
        effects_.volumes.push_back(volume);
    });
    game_->application = createApplication({.host = &game_->bridge,
                                            .serverHost = server_ ? build::kLocalHost : options_.server,
                                            .transport = network_});
    game_->application->didFinishLaunching();
    return true;
}

void Driver::advanceClock(double seconds) {
    // The time must move first, because the server reads it through the clock it was given.
    elapsed_ += seconds;
    if (server_) server_->advance();
}

void Driver::frame() {
    // With an outside server the wall clock follows real time already, and adding the frame would
    // count it twice.
    if (server_) advanceClock(kFrameSeconds);
    game_->engine.step(kFrame);
}

void Driver::step(float seconds) {
    for (long frames = framesIn(seconds); frames > 0 && !hasQuit(); --frames) frame();
}

void Driver::wait(float seconds) {
    const auto start = std::chrono::steady_clock::now();
    for (long done = 0, frames = framesIn(seconds); done < frames && !hasQuit();) {
        frame();
        // Each deadline is counted from the start, not from the frame before, so small delays do
        // not add up: the 60th is one second after the start. After a slow frame the next ones
        // follow without a pause until they have caught up.
        std::this_thread::sleep_until(
            start + std::chrono::duration<double>(static_cast<double>(++done) * kFrameSeconds));
    }
}

void Driver::tap(Vec2 point) {
    drag(point, point, 0);
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    dragFinger(from, to, seconds, [this] { frame(); });
}

void Driver::back() {
    stage().keyPressed(Key::Back);
    stage().keyReleased(Key::Back);
    // Gives the game a frame to respond in before the next command looks at it.
    frame();
}

bool Driver::type(const std::string& text) {
    if (!stage().focus()) return false;
    stage().focus()->insertText(text);
    stage().keyPressed(Key::Return);
    frame();
    return true;
}

void Driver::away(float seconds) {
    game_->application->didEnterBackground();
    // A phone stays in the background for a while, and meanwhile the mixer goes on playing its buffers.
    // Unrecorded, nobody hears the difference, so the trip costs no real time.
    if (options_.soundRecording) std::this_thread::sleep_for(kRealStay);
    // The time passes between the two calls and without a frame. After away(600) the game finds
    // the clock ten minutes on when it returns, and a local server has already lived through them.
    advanceClock(seconds);
    game_->application->willEnterForeground();
}

bool Driver::openWindow(std::string& error) {
    if (!window_) {
        window_ = Window::open("baccarat-drive", stage().designSize(), game_->application->surfaceFormat(),
                               true, error);
    }
    return window_ != nullptr;
}

bool Driver::draw(std::string& error) {
    if (!openWindow(error)) return false;
    // No frame is run here, so drawing leaves the game's time alone, and two pictures in a row
    // show the same moment.
    game_->engine.graphics().render(*stage().runningScene(), stage().designSize(), window_->pixelSize());
    window_->finish();
    return true;
}

bool Driver::shot(const std::filesystem::path& file, std::string& error) {
    if (!draw(error)) return false;
    if (window_->savePng(file)) return true;
    error = "cannot write " + file.string();
    return false;
}

void Driver::dropContext() {
    window_.reset();
}

std::string Driver::sceneName() const {
    return classNameOf(*stage().runningScene());
}

std::vector<ShownNode> Driver::tree() const {
    std::vector<ShownNode> nodes;
    forEachNode(*stage().runningScene(), [&](Node& node, int depth) {
        if (!node.isShown()) return;
        // The node's own rectangle is carried over into the scene, so the centre reported can be
        // handed to tap() as it is.
        const Rect box = node.toScene().bounds({{}, node.size()});
        nodes.push_back(
            {classNameOf(node), depth, box.centre(), box.size, node.name(), node.content(), &node});
    });
    return nodes;
}

Effects Driver::takeEffects() {
    return std::exchange(effects_, {});
}

Stats Driver::stats() const {
    Engine& engine = game_->engine;
    const auto& missing = engine.files().missing();
    // The values must keep the order of the fields in Stats, as nothing else ties them together.
    return {Node::aliveCount(),
            engine.graphics().drawCalls(),
            engine.graphics().textureBytes(),
            {missing.begin(), missing.end()}};
}

bool Driver::hasQuit() const {
    return game_->engine.isQuitting();
}

std::string Driver::soundRecordingError() const {
    return game_->engine.audio().recordingError();
}

bool Driver::stopRecordingSound(std::string& error) {
    return game_->engine.audio().stopRecording(error);
}

}  // namespace baccarat
