// baccarat-server: the game server on its own, for several games to join.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/base/DataFolder.h"
#include "server/transport/SocketHost.h"

namespace {

using namespace baccarat::server;

/// Blocks the signals that end the program, also for the threads that start after this.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    SocketHost::Options options;
    // Apart from the game's own folder, whose accounts belong to the server within the game.
    std::string dataDir = engine::userDataFolder("baccarat-server");

    CLI::App app("The Baccarat game server, for play money among people who trust each other.");
    app.add_option("--listen", options.address, "The IP address to listen on")
        ->type_name("ADDRESS")
        ->capture_default_str();
    app.add_option("--port", options.port, "The port; the game looks for the default one, and 0 takes any")
        ->type_name("N")
        ->capture_default_str();
    app.add_option("--data-dir", dataDir, "Where the accounts are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--seed", options.game.seed, "Makes the shuffles repeatable")->type_name("N");
    CLI11_PARSE(app, argc, argv);
    options.game.database = std::filesystem::path(dataDir) / kDatabaseFileName;

    const sigset_t stopSignals = blockStopSignals();
    std::string error;
    const auto host = SocketHost::start(options, error);
    if (!host) {
        fmt::print(stderr, "{}\n", error);
        return EXIT_FAILURE;
    }
    fmt::print("Listening on {} port {}\n", options.address, host->port());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
}
