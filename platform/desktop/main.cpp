// The baccarat program: hosts libbaccarat.so in a window, as a phone's activity would.

#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "Launch.h"
#include "engine/Engine.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "platform/desktop/DesktopBridge.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Folders.h"
#include "server/transport/SocketHost.h"

namespace baccarat {
namespace {

// The defaults hold for options that are not given, and --help prints those of --listen and
// --data-dir. An empty server means that none was named.
struct Arguments {
    std::string server;
    std::string dataDir = engine::userDataFolder("baccarat");
    std::string listen = build::kLocalHost;
    bool verbose = false;
};

int fail(const std::string& reason) {
    std::fprintf(stderr, "baccarat: %s\n", reason.c_str());
    return EXIT_FAILURE;
}

int play(const Arguments& arguments) {
    if (arguments.verbose) engine::log::setLevel(engine::log::Level::Debug);
    const std::filesystem::path dataDir = arguments.dataDir;
    // Comes first, because the server's database and the bridge's ids are kept in this folder.
    if (!engine::createPrivateDirectory(dataDir)) return EXIT_FAILURE;

    std::string host = arguments.server.empty() ? build::kServerHost : arguments.server;
    std::unique_ptr<server::SocketHost> localServer;
    // The game runs its own server only if --server is absent and the build's default is the local
    // host. Naming the local host with --server joins a server that already runs there.
    if (arguments.server.empty() && host == build::kLocalHost) {
        // The address listened on is also the one that the application gets below.
        host = arguments.listen;
        std::string error;
        localServer = server::SocketHost::start(
            {.address = host, .game = {.database = dataDir / server::kDatabaseFileName}}, error);
        if (!localServer) return fail(error);
    }

    // The order of these locals matters. They are destroyed in reverse, so the application goes
    // before the bridge it points to, the engine before its platform, and the local server last.
    DesktopPlatform platform;
    engine::Engine engine({.resourcesDir = resourcesFolder(), .dataDir = dataDir, .sound = true}, platform);
    DesktopBridge bridge({.dataDir = dataDir});
    const auto application = createApplication({.host = &bridge, .serverHost = host});
    application->didFinishLaunching();
    // run() uses the window without a check, so a missing view has to stop the program here.
    if (!platform.hasView()) return fail("cannot open a window: " + platform.error());
    platform.run(*application);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace baccarat

int main(int argc, char** argv) {
    baccarat::Arguments arguments;
    CLI::App command("Plays Baccarat. The mouse is the finger and Escape is the back key.", "baccarat");
    command.add_option("--server", arguments.server, "Join the game server on HOST instead of running one")
        ->type_name("HOST");
    // It concerns only the game's own server, so giving it together with --server is an error.
    command.add_option("--listen", arguments.listen, "The IP address that the game's own server listens on")
        ->type_name("ADDRESS")
        ->capture_default_str()
        ->excludes("--server");
    command.add_option("--data-dir", arguments.dataDir, "Keep settings and local accounts in DIR")
        ->type_name("DIR")
        ->capture_default_str();
    command.add_flag("--verbose", arguments.verbose, "Show the debug lines too");
    // For --help or a wrong argument this macro returns from main with CLI11's exit code, so
    // play() sees only arguments that parsed.
    CLI11_PARSE(command, argc, argv);
    return baccarat::play(arguments);
}
