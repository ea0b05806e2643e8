// Clients that speak a socket host's wire frame by frame, as the game does, and a fixture that runs a host.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <gtest/gtest.h>

#include "server/transport/SocketHost.h"
#include "tests/server/Harness.h"

namespace baccarat::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

inline constexpr char kHome[] = "127.0.0.1";

/// Each test process listens on a loopback address of its own.
std::string ownAddress();

/// The server counts sockets by where they come from; any address of 127/8 is this machine's.
std::string otherAddress(int serial);

tcp::socket connectTo(std::uint16_t port, const std::string& from = kHome);

/// All that the server sends before it closes the connection, and how it closed it.
struct Reply {
    std::string bytes;
    beast::error_code closed;
};

/// Sends `bytes` in one write.
Reply exchange(std::uint16_t port, const std::string& bytes, const std::string& from = kHome);

inline std::string replyTo(std::uint16_t port, const std::string& bytes, const std::string& from = kHome) {
    return exchange(port, bytes, from).bytes;
}

std::string httpGet(std::uint16_t port, const std::string& target, const std::string& from = kHome);

/// A connection as far as Socket.IO's "connect", which names nobody yet.
class Stranger {
public:
    Stranger(std::uint16_t port, const std::string& from);

    void write(const std::string& frame);

    /// Throws when the connection closes.
    std::string read();

    /// Whether the server closes the connection by then, without a word.
    bool closesWithin(std::chrono::milliseconds patience);

private:
    beast::websocket::stream<tcp::socket, false> stream_;
};

/// Logs in, connects and sits down, in a classic room unless told, frame by frame as the game does.
class WireClient : public Stranger {
public:
    WireClient(std::uint16_t httpPort, std::string userId, const std::string& from = kHome,
               std::string roomId = kLowRoller);

    void emit(std::string_view event, std::string_view members);

    /// The next event of that name whose argument holds `part`. Throws when the connection closes.
    Json waitFor(const std::string& event, std::string_view part = "");

    /// Asks whether the server is there, and gives the names of the events that come before its answer.
    std::vector<std::string> eventsUntilAlive();

    int countUntilAlive(std::string_view event);

private:
    std::string userId_;
    std::string roomId_;
};

class Sockets : public testing::Test {
protected:
    /// The server's clock stands still but for this. Gives the current game, with the hand.
    Json runToOpenBetting(WireClient& client);

    /// Replaces the host. An empty path keeps the accounts in memory.
    void startHost(const std::filesystem::path& database = {});

    void SetUp() override { startHost(); }

    std::atomic<std::int64_t> seconds_ = 1'800'000'000;
    std::string error_;
    std::unique_ptr<SocketHost> host_;
};

}  // namespace baccarat::server
