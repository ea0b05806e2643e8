/*
 * Talks to a socket host over real loopback TCP with blocking calls. A client logs in over HTTP to
 * learn the socket port, asks for a session id by polling, opens a websocket with that id,
 * upgrades it, and then joins a room. Event frames start with `42` and hold a JSON array of name
 * and argument, which the helpers build and cut by position. Reads wait without limit, so a test
 * that expects silence uses `closesWithin` or the `isalive` round trip.
 */
#include "tests/server/WireClients.h"

#include <algorithm>

#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include "model/RoomId.h"

namespace baccarat::server {
namespace {

std::uint16_t logIn(std::uint16_t httpPort, const std::string& userId) {
    // The login leaves from the default address, even when the client's own socket is to come from
    // another.
    return static_cast<std::uint16_t>(Json(httpGet(httpPort, "/login?userid=" + userId))["port"].number());
}

}  // namespace

std::string ownAddress() {
    const int id = ::getpid();
    // The process id is spread over three bytes: 70000 gives 127.2.17.112. Adding 1 keeps the
    // second byte from being 0, so this never meets `kHome` or an `otherAddress`.
    return fmt::format("127.{}.{}.{}", 1 + (id >> 16), (id >> 8) & 0xff, id & 0xff);
}

std::string otherAddress(int serial) {
    return fmt::format("127.0.{}.{}", 1 + serial / 250, 1 + serial % 250);
}

tcp::socket connectTo(std::uint16_t port, const std::string& from) {
    // Static because the returned socket keeps referring to it. Nothing has to run it, as the
    // calls here are synchronous.
    static asio::io_context context;
    tcp::socket socket(context);
    socket.open(tcp::v4());
    // Binding before connecting sets the address that the server sees; port 0 leaves the choice of
    // port to the system.
    socket.bind({asio::ip::make_address(from), 0});
    socket.connect({asio::ip::make_address(ownAddress()), port});
    return socket;
}

Reply exchange(std::uint16_t port, const std::string& bytes, const std::string& from) {
    tcp::socket socket = connectTo(port, from);
    Reply reply;
    asio::write(socket, asio::buffer(bytes), reply.closed);
    // Reads until the connection ends, so `closed` finishes as end-of-file after an orderly close
    // and as another error after a reset. It replaces the result of the write.
    asio::read(socket, asio::dynamic_buffer(reply.bytes), reply.closed);
    return reply;
}

std::string httpGet(std::uint16_t port, const std::string& target, const std::string& from) {
    const std::string reply = replyTo(port, "GET " + target + " HTTP/1.1\r\nHost: localhost\r\n\r\n", from);
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply;
    return reply.substr(reply.find("\r\n\r\n") + 4);
}

Stranger::Stranger(std::uint16_t port, const std::string& from) : stream_(connectTo(port, from)) {
    const std::string handshake = httpGet(port, "/socket.io/1/?EIO=2&transport=polling&b64=true", from);
    // The polling answer has framing before its JSON, hence the search for the first brace.
    const std::string sid = Json(handshake.substr(handshake.find('{')))["sid"].text();
    stream_.handshake("localhost", "/socket.io/1/websocket/?EIO=2&transport=websocket&sid=" + sid);
    write("2probe");
    EXPECT_EQ(read(), "3probe");
    write("5");
    EXPECT_EQ(read(), "40");
}

void Stranger::write(const std::string& frame) {
    stream_.write(asio::buffer(frame));
}

std::string Stranger::read() {
    beast::flat_buffer buffer;
    stream_.read(buffer);
    return beast::buffers_to_string(buffer.data());
}

bool Stranger::closesWithin(std::chrono::milliseconds patience) {
    pollfd watch{.fd = stream_.next_layer().native_handle(), .events = POLLIN, .revents = 0};
    // Running out of time and receiving a frame both give false; the frame is consumed.
    if (::poll(&watch, 1, static_cast<int>(patience.count())) != 1) return false;
    try {
        read();
        return false;
    } catch (const beast::system_error&) {
        return true;
    }
}

WireClient::WireClient(std::uint16_t httpPort, std::string userId, const std::string& from,
                       std::string roomId)
    : Stranger(logIn(httpPort, userId), from), userId_(std::move(userId)), roomId_(std::move(roomId)) {
    emit("joinroom", fmt::format(R"("channel":"{}")", roomChannel(roomId_)));
    waitFor("joinroom");
}

void WireClient::emit(std::string_view event, std::string_view members) {
    // A comma precedes `members`, so it must hold at least one member, such as `"x":0`. Nothing is
    // escaped.
    write(fmt::format(R"(42["{}",{{"roomid":"{}","userid":"{}",{}}}])", event, roomId_, userId_, members));
}

Json WireClient::waitFor(const std::string& event, std::string_view part) {
    std::string frame;
    // The closing quote keeps a longer event name from matching. Frames passed over on the way are
    // lost to later calls.
    while (!frame.starts_with("42[\"" + event + '"') || frame.find(part) == std::string::npos) {
        frame = read();
    }
    return Json(frame.substr(2)).items().at(1);
}

std::vector<std::string> WireClient::eventsUntilAlive() {
    write(R"(42["isalive",{}])");
    std::vector<std::string> events;
    for (std::string frame = read(); !frame.starts_with(R"(42["isalive")"); frame = read()) {
        // In `42["ping",{}]` the name starts at 4 and the next quote is at 8, which leaves four
        // characters.
        if (frame.starts_with(R"(42[")")) events.push_back(frame.substr(4, frame.find('"', 4) - 4));
    }
    return events;
}

int WireClient::countUntilAlive(std::string_view event) {
    return static_cast<int>(std::ranges::count(eventsUntilAlive(), event));
}

Json Sockets::runToOpenBetting(WireClient& client) {
    // The clock moves after a look that fails, so a game that already qualifies is returned with
    // the time unchanged.
    for (;; seconds_ += 5) {
        client.emit("currentgameinfo", R"("x":0)");
        Json game = client.waitFor("currentgameinfo");
        if (game["ct"].number() - game["tt"].number() < 20) return game;
    }
}

void Sockets::startHost(const std::filesystem::path& database) {
    // The old host must be gone before the new one starts; assignment alone would let both run at
    // once, perhaps on one database.
    host_.reset();
    host_ = SocketHost::start({.address = ownAddress(),
                               .port = 0,
                               .game = {.database = database,
                                        .seed = 1,
                                        .clock = [this] { return std::chrono::seconds(seconds_); }}},
                              error_);
    ASSERT_NE(host_, nullptr) << error_;
}

}  // namespace baccarat::server
