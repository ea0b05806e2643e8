#include <atomic>
#include <csignal>
#include <cstdio>
#include <sstream>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/core.h>

#include "server/transport/SocketHost.h"
#include "tests/server/Harness.h"
#include "tests/support/TempDir.h"
#include "tests/support/process/Process.h"

namespace baccarat::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

tcp::socket connectTo(std::uint16_t port) {
    static asio::io_context context;
    tcp::socket socket(context);
    socket.connect({asio::ip::address_v4::loopback(), port});
    return socket;
}

/// All that the server sends before it closes the connection.
std::string replyTo(std::uint16_t port, const std::string& bytes) {
    tcp::socket socket = connectTo(port);
    std::string reply;
    beast::error_code closed;
    asio::write(socket, asio::buffer(bytes), closed);
    asio::read(socket, asio::dynamic_buffer(reply), closed);
    return reply;
}

std::string httpGet(std::uint16_t port, const std::string& target) {
    const std::string reply = replyTo(port, "GET " + target + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply;
    return reply.substr(reply.find("\r\n\r\n") + 4);
}

/// Logs in, connects and sits down in a classic room, frame by frame as the game does.
class WireClient {
public:
    WireClient(std::uint16_t httpPort, std::string userId)
        : userId_(std::move(userId)), stream_(connectTo(logIn(httpPort))) {
        const std::string handshake = httpGet(httpPort, "/socket.io/1/?EIO=2&transport=polling&b64=true");
        const std::string sid = Json(handshake.substr(handshake.find('{')))["sid"].text();
        stream_.handshake("localhost", "/socket.io/1/websocket/?EIO=2&transport=websocket&sid=" + sid);
        write("2probe");
        EXPECT_EQ(read(), "3probe");
        write("5");
        EXPECT_EQ(read(), "40");
        emit("joinroom", R"("channel":"0")");
        waitFor("joinroom");
    }

    void write(const std::string& frame) { stream_.write(asio::buffer(frame)); }

    void emit(std::string_view event, std::string_view members) {
        write(fmt::format(R"(42["{}",{{"roomid":"{}","userid":"{}",{}}}])", event, kLowRoller, userId_,
                          members));
    }

    /// The next event of that name whose argument holds `part`. Throws when the connection closes.
    Json waitFor(const std::string& event, std::string_view part = "") {
        std::string frame;
        while (!frame.starts_with("42[\"" + event + '"') || frame.find(part) == std::string::npos) {
            frame = read();
        }
        return Json(frame.substr(2)).items().at(1);
    }

private:
    std::uint16_t logIn(std::uint16_t httpPort) const {
        return static_cast<std::uint16_t>(
            Json(httpGet(httpPort, "/login?userid=" + userId_))["port"].number());
    }

    std::string read() {
        beast::flat_buffer buffer;
        stream_.read(buffer);
        return beast::buffers_to_string(buffer.data());
    }

    std::string userId_;
    beast::websocket::stream<tcp::socket, false> stream_;
};

class Sockets : public testing::Test {
protected:
    /// The server's clock stands still but for this.
    void runToOpenBetting(WireClient& client) {
        for (;; seconds_ += 5) {
            client.emit("currentgameinfo", R"("x":0)");
            const Json game = client.waitFor("currentgameinfo");
            if (game["ct"].number() - game["tt"].number() < 20) return;
        }
    }

    std::atomic<std::int64_t> seconds_ = 1'800'000'000;
    std::string error_;
    std::unique_ptr<SocketHost> host_ = SocketHost::start(
        {.port = 0, .game = {.seed = 1, .clock = [this] { return std::chrono::seconds(seconds_); }}}, error_);
};

TEST_F(Sockets, TwoClientsSeeEachOthersBets) {
    WireClient ann(host_->port(), "ann");
    WireClient bob(host_->port(), "bob");
    EXPECT_EQ(ann.waitFor("joinstat", "\"#2\"")["stat"].number(), 1);
    runToOpenBetting(ann);

    ann.emit("betting", R"("btype":"p","ba":3000)");
    EXPECT_EQ(bob.waitFor("betting", "\"#1\"")["ba"].number(), 3000);
    bob.emit("betting", R"("btype":"t","ba":1000)");
    EXPECT_EQ(ann.waitFor("betting", "\"#2\"")["btype"].text(), "t");
    host_->withServer(
        [](GameServer& server) { EXPECT_EQ(server.seatChipsOf("ann"), kStartingChips - 3000); });

    // The host's own timer finds the time passed.
    seconds_ += 20;
    bob.waitFor("endbetting");

    host_.reset();
    EXPECT_THROW(ann.waitFor("never"), beast::system_error);
}

TEST_F(Sockets, RudeClientsDisturbNobody) {
    const std::uint16_t port = host_->port();
    WireClient ann(port, "ann");
    const tcp::socket silent = connectTo(port);
    EXPECT_EQ(replyTo(port, "\x16\x03\x01 no HTTP at all\r\n\r\n"), "");
    EXPECT_EQ(replyTo(port, "GET /" + std::string(100'000, 'x')), "");
    EXPECT_TRUE(replyTo(port, "POST /login HTTP/1.1\r\n\r\n").starts_with("HTTP/1.1 405"));
    EXPECT_TRUE(replyTo(port, "GET /other HTTP/1.1\r\n\r\n").starts_with("HTTP/1.1 404"));

    for (const std::string& frame : {std::string("42["), std::string(5000, '4')}) {
        WireClient eve(port, "eve");
        eve.write(frame);
        EXPECT_THROW(eve.waitFor("never"), beast::system_error);
    }
    { const WireClient gone(port, "mallory"); }
    ann.waitFor("joinstat", "\"#3\"");
    EXPECT_EQ(ann.waitFor("joinstat", "\"#3\"")["stat"].number(), 0);
}

TEST_F(Sockets, APortInUseIsOneLineThatSaysWhatToDo) {
    EXPECT_EQ(SocketHost::start({.port = host_->port()}, error_), nullptr);
    EXPECT_NE(error_.find(fmt::format("Port {} on 127.0.0.1 is in use", host_->port())), std::string::npos);
    EXPECT_EQ(error_.find('\n'), std::string::npos);
    EXPECT_EQ(SocketHost::start({.address = "no address"}, error_), nullptr);
}

class ServerProgram : public test::Process {
public:
    explicit ServerProgram(const std::filesystem::path& dataDir)
        : Process({SERVER_PROGRAM, "--port", "0", "--seed", "2", "--data-dir", dataDir}) {
        const std::string line = waitFor("Listening on 127.0.0.1 port ").value_or("");
        std::istringstream(line.substr(line.rfind(' ') + 1)) >> port;
        EXPECT_NE(port, 0) << output();
    }

    std::uint16_t port = 0;
};

TEST(Program, KilledWithABetOnTheTableItLosesNothing) {
    const test::TempDir folder;
    ServerProgram first(folder.path());
    WireClient ann(first.port, "ann");
    ASSERT_TRUE(Json(httpGet(first.port, "/buychip?userid=ann&productid=chip_10k")).isOk());
    // With this seed a round begins as the server starts, so the test need not wait for one.
    ann.emit("betting", R"("btype":"p","ba":7000)");
    ann.emit("userbalance", R"("x":0)");
    EXPECT_EQ(ann.waitFor("userbalance")["balance"].number(), kStartingChips + 10'000 - 7000);
    first.stop(SIGKILL);

    ServerProgram second(folder.path());
    EXPECT_EQ(Json(httpGet(second.port, "/login?userid=ann"))["balance"].number(), kStartingChips + 10'000);
    EXPECT_EQ(second.stop(SIGTERM), 0);
}

}  // namespace
}  // namespace baccarat::server
