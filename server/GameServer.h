// The whole game server, without sockets or threads: whoever owns it brings the requests and the time.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/Protocol.h"
#include "server/Purse.h"

namespace baccarat::server {

/// What the accounts' file is called within a data folder.
inline constexpr char kDatabaseFileName[] = "accounts.sqlite";

/// The address of a request that comes from within one game, where there is nobody else to pace.
inline constexpr std::string_view kWithinOneGame;

struct HttpAnswer {
    int status = 200;
    std::string body;
};

/// Use it from one thread at a time. Callbacks run inside its calls and must not call back into it: queue
/// what they bring.
class GameServer {
public:
    /// The time since the Unix epoch.
    using Clock = std::function<std::chrono::milliseconds()>;
    using ConnectionId = std::uint64_t;

    struct Options {
        std::filesystem::path database;              ///< Made if missing. Empty: the accounts live in memory.
        std::optional<std::uint64_t> seed;           ///< None: another game on every run.
        Clock clock;                                 ///< Empty: the system's.
        std::uint16_t socketPort = wire::kHttpPort;  ///< What the login answer names.
    };

    /// The other end of a connection.
    struct Peer {
        /// `argument` is the text of a JSON object.
        std::function<void(std::string_view event, std::string_view argument)> onEvent;
        /// The server has closed the connection. Not called for `disconnect`.
        std::function<void()> onClose;
        /// The address that the connection comes from, whose players share a full table's places with
        /// others; empty within one game.
        std::string from;
    };

    /// Null, with one line in `error`, when the database cannot be used.
    static std::unique_ptr<GameServer> create(Options options, std::string& error);
    ~GameServer();

    /// Plays the rooms on to the clock's now. Call it often; `get`, `connect` and `receive` call it too.
    void advance();

    /// Answers a GET of `target`, such as "/login?userid=a&version=1.0", or the Socket.IO handshake. `from`
    /// is the address that asks, whose renames and new accounts have a pace of their own; empty within one
    /// game.
    HttpAnswer get(std::string_view target, std::string_view from);

    /// A connection of plain events. `SocketIoSession` puts the wire's framing around one.
    ConnectionId connect(Peer peer);
    void disconnect(ConnectionId connection);

    /// `argument` is the text of a JSON object. Events of a closed connection are ignored.
    void receive(ConnectionId connection, std::string_view event, std::string_view argument);

    /// Whether the connection has named a known player, which it must do within 10 s of opening.
    bool namesPlayer(ConnectionId connection) const;

    /// Closes the connection after `silence`, unless this is called again by then.
    void expectWithin(ConnectionId connection, std::chrono::milliseconds silence);

    /// What a player can spend now: stakes on a table and a running tournament's buy-in are taken off.
    std::optional<Purse> purseOf(std::string_view userId) const;

    /// The chips that the player's seat holds: the stack in a running tournament, the balance in a classic
    /// room. None away from a table or while watching.
    std::optional<Amount> seatChipsOf(std::string_view userId) const;

    /// Gives to a player, or takes with negative amounts. False for an unknown or too poor player.
    bool grant(std::string_view userId, const Purse& change);

    /// Out of service, every login is refused as "service unavailable".
    void setInService(bool inService);

    /// Apps older than `version` must update. At first any version will do.
    void setLatestVersion(std::string version);

private:
    struct Parts;

    explicit GameServer(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

}  // namespace baccarat::server
