// Runs a game server on a thread of its own, behind HTTP and Socket.IO on one TCP port.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "BuildSettings.h"
#include "server/GameServer.h"

namespace baccarat::server {

class SocketHost {
public:
    struct Options {
        std::string address = build::kLocalHost;
        std::uint16_t port = wire::kHttpPort;  ///< 0 takes any free port.
        GameServer::Options game;              ///< The host fills in `socketPort`.
    };

    /// Listens at once, so that the port is held, then opens the accounts and upgrades an older folder. Until
    /// then each request is answered at once with 503 and a Retry-After, and once it returns they are served.
    /// Null, with one line in `error` that says what to do, when the port or the database cannot be used.
    static std::unique_ptr<SocketHost> start(Options options, std::string& error);

    /// Drops every connection and stops at once.
    ~SocketHost();

    std::uint16_t port() const;

    /// Runs `work` on the host's thread and waits for it.
    void withServer(const std::function<void(GameServer&)>& work);

private:
    class Service;

    explicit SocketHost(std::unique_ptr<Service> service);

    std::unique_ptr<Service> service_;
};

}  // namespace baccarat::server
