/*
 * Checks the Socket.IO client against a real Node server in both dialects, against scripted
 * servers that misbehave, and checks the parsing of handshakes and frames by itself. The fixture
 * is the client's delegate and turns whatever it hears into strings in one queue. Tests take these
 * in order with next(), which runs engine frames until something arrives. Scripted servers see two
 * connections for each client: first the HTTP handshake, then the WebSocket.
 */
#include <atomic>
#include <deque>

#include "engine/net/SocketIoClient.h"
#include "engine/net/SocketIoDialect.h"
#include "tests/engine/net/NetTest.h"
#include "tests/engine/net/RawServer.h"
#include "tests/support/process/Process.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;
using Peer = RawServer::Peer;

const std::string kPortLine = "Listening on port ";

class SocketIoClientTest : public NetTest, public SocketIoClient::Delegate {
protected:
    // Replaces any earlier client and forgets what it reported. The handlers are in place before
    // next() runs a frame.
    void connect(const std::string& authority) {
        heard_.clear();
        client_ = std::make_unique<SocketIoClient>(*transport_, authority, *this);
        client_->on("connect", [this](const std::string&) { heard_.emplace_back("connect"); });
        client_->on("answer",
                    [this](const std::string& argument) { heard_.push_back("answer " + argument); });
    }

    /// The next thing that the client reports.
    std::string next() {
        // A report that already waits is returned without running a frame. "nothing" means that
        // the patience of runUntil ran out.
        if (!runUntil([&] { return !heard_.empty(); })) return "nothing";
        std::string first = std::move(heard_.front());
        heard_.pop_front();
        return first;
    }

    /// Answers the handshake as a 1.x server, and leaves the WebSocket's connection to `script`.
    static RawServer serverThat(std::function<void(const Peer&)> script) {
        // The server calls the same function object for each connection, so `greeted` is
        // remembered from the handshake to the WebSocket.
        return RawServer([script = std::move(script), greeted = false](const Peer& peer) mutable {
            if (std::exchange(greeted, true)) return script(peer);
            peer.readRequest();
            peer.answer(R"(12:0{"sid":"s"})");
        });
    }

    void onClose(SocketIoClient*) override {
        heard_.emplace_back("close");
        // This destroys the client from within its own callback, so the client must not touch its
        // members after reporting a close. An error leaves it alive.
        client_.reset();
    }

    void onError(SocketIoClient*, const std::string& text) override { heard_.push_back("error " + text); }

    std::deque<std::string> heard_;
    std::unique_ptr<SocketIoClient> client_;
};

class RealServerTest : public SocketIoClientTest, public testing::WithParamInterface<const char*> {};

TEST_P(RealServerTest, ExchangesEventsKeepsTheHeartbeatAndHearsTheGoodbye) {
    baccarat::test::Process server({"node", ECHO_SERVER, GetParam()});
    // Cuts the port off the end of the line. If the line never came, the fallback leaves an empty
    // port, and the test fails at its first expectation instead of reading an empty optional.
    connect("127.0.0.1:" + server.waitFor(kPortLine).value_or(kPortLine).substr(kPortLine.size()));
    client_->emit("text", "too early");
    EXPECT_EQ(next(), "error Client not yet connected");
    ASSERT_EQ(next(), "connect");

    // Brackets, escaped quotes and a character outside the basic plane must come back byte for
    // byte. In the raw literal the backslashes belong to the JSON.
    const std::string argument = R"({"n":"[百家]: \"😀\"\\\n","ba":-300})";
    for (const char* event : {"text", "object"}) {
        client_->emit(event, argument);
        EXPECT_EQ(next(), "answer " + argument) << event;
    }
    client_->emit("nothing", "{}");
    EXPECT_EQ(next(), "answer ");

    client_->emit("later", "still here");
    ASSERT_EQ(next(), "answer still here");

    // A pause loses events, but neither stops our own nor hides the end.
    client_->setPaused(true);
    client_->emit("text", "lost");
    client_->emit("leave", "{}");
    EXPECT_EQ(next(), "close");
}

INSTANTIATE_TEST_SUITE_P(BothDialects, RealServerTest, testing::Values("socket.io-0.9", "socket.io-1"));

TEST_F(SocketIoClientTest, AConnectionThatNeverOpensIsOnlyAnError) {
    // This server has no script and therefore does not listen, so the connection is refused.
    connect(RawServer().authority());
    EXPECT_THAT(next(), StartsWith("error Couldn't connect"));

    const RawServer webSite([](const Peer& peer) {
        peer.readRequest();
        peer.answer("<html>");
    });
    connect(webSite.authority());
    EXPECT_THAT(next(), HasSubstr("not Socket.IO"));

    transport_ = makeSocketTransport({.timeout = 1s});
    // The handshake succeeds, but the request for the WebSocket gets no reply, so the timeout of
    // one second ends it.
    const RawServer silent = serverThat(&Peer::waitForClose);
    connect(silent.authority());
    EXPECT_EQ(next(), "error Timeout was reached");
    // No close may follow the error, because the connection was never open.
    EXPECT_FALSE(runUntil([&] { return !heard_.empty(); }, 50ms));
}

TEST_F(SocketIoClientTest, AFrameCutShortOrWithoutEndClosesTheConnection) {
    // The header promises 0x20, or 32, bytes, but 18 follow before the script returns and the
    // server hangs up. The literal is split so that the hex escape cannot swallow the 42.
    const std::string cutShort =
        "\x81\x20"
        R"(42["answer","cut"])";
    // A 127 announces a length of eight bytes, here 2 to the power of 40. The explicit size of 10
    // is needed because the literal contains zero bytes.
    const std::string terabyte("\x81\x7f\0\0\x01\0\0\0\0\0", 10);
    for (const std::string& bytes : {cutShort, terabyte}) {
        const RawServer server = serverThat([&](const Peer& peer) {
            peer.upgrade();
            peer.writeFrame("40");
            peer.write(bytes);
            // The server keeps this connection open, so the close has to come from the client.
            if (bytes == terabyte) peer.waitForClose();
        });
        connect(server.authority());
        EXPECT_EQ(next(), "connect");
        EXPECT_EQ(next(), "close");
    }
}

TEST_F(SocketIoClientTest, AFloodWaitsInTheNetworkWhileNoFramesRunAndIsNotLost) {
    constexpr int kFrames = 4000;  // Far more bytes than the kernel's buffers hold.
    std::atomic<int> written = 0;
    std::atomic<bool> framesStopped = false;
    const RawServer server = serverThat([&](const Peer& peer) {
        peer.upgrade();
        peer.writeFrame("40");
        // The flood starts after the test has stopped running frames, so no step can drain it
        // meanwhile.
        framesStopped.wait(false);
        const std::string frame = R"(42["flood",")" + std::string(30'000, 'x') + "\"]";
        while (written < kFrames && peer.writeFrame(frame)) ++written;
        peer.waitForClose();
    });
    connect(server.authority());
    int received = 0;
    client_->on("flood", [&](const std::string&) { ++received; });
    EXPECT_EQ(next(), "connect");

    framesStopped = true;
    framesStopped.notify_one();
    // Waits until 200 ms pass without another frame written, which means that the server's send is
    // blocked.
    for (int before = -1; before != written; std::this_thread::sleep_for(200ms)) before = written;
    EXPECT_LT(written, kFrames);
    // About 120 MB have to arrive now that frames run again, hence the long patience.
    EXPECT_TRUE(runUntil([&] { return received == kFrames; }, 200s));
    // The server is destroyed before the fixture's client, and its destructor joins a thread that
    // sits in waitForClose. Without this reset the two would wait for each other.
    client_.reset();
}

TEST_F(SocketIoClientTest, PacketsThatCameWithTheHandshakeCountOnceTheSessionMoves) {
    const RawServer server([greeted = false](const Peer& peer) mutable {
        if (!std::exchange(greeted, true)) {
            peer.readRequest();
            // Three packets in one answer: the opening, "40", and an event of 20 characters. The
            // WebSocket never repeats the "40", so "connect" must come from here.
            return peer.answer(R"(12:0{"sid":"s"}2:4020:42["answer","early"])");
        }
        peer.upgrade();
        peer.writeFrame("3probe");
        peer.writeFrame(R"(42["answer","late"])");
        peer.waitForClose();
    });
    connect(server.authority());
    EXPECT_EQ(next(), "connect");
    EXPECT_EQ(next(), "answer early");
    EXPECT_EQ(next(), "answer late");
    client_.reset();
}

TEST(SocketIoDialectTest, AHandshakeIsReadPacketByPacketAsJavaScriptCountsThem) {
    using Packets = std::vector<std::string>;
    // Lengths count UTF-16 units: the euro sign is one and the emoji two, so the third opening is
    // 14 long, though it has 18 bytes. A broken packet after the opening is dropped without
    // spoiling the handshake.
    const std::pair<const char*, Packets> sound[]{
        {R"(12:0{"sid":"s"})", {}},
        {R"(12:0{"sid":"s"}2:40)", {"40"}},
        {R"(14:0{"sid":"€😀"}2:407:42[1,2])", {"40", "42[1,2]"}},
        {R"(12:0{"sid":"s"}2:4)", {}},
        {R"(12:0{"sid":"s"}x:40)", {}},
    };
    for (const auto& [answer, packets] : sound) {
        const auto handshake = SocketIoHandshake::parse(answer);
        ASSERT_TRUE(handshake) << answer;
        EXPECT_EQ(handshake->packets, packets) << answer;
    }
    // One too short, one too long, and one that counts bytes.
    for (const char* unsound : {R"(11:0{"sid":"s"})", R"(13:0{"sid":"s"})", R"(18:0{"sid":"€😀"})"}) {
        EXPECT_FALSE(SocketIoHandshake::parse(unsound)) << unsound;
    }
}

TEST(SocketIoDialectTest, UnreadableFramesAreNeverEvents) {
    const auto old = SocketIoHandshake::parse("a/b:60:60:websocket");
    const auto current = SocketIoHandshake::parse(R"(31:0{"sid":"c&d","pingInterval":0}2:40)");
    ASSERT_TRUE(old && current);
    // The session id is escaped, so that its slash cannot split the path nor an ampersand the
    // query. The older dialect puts it in both places, the newer one in the query alone.
    EXPECT_EQ(old->dialect->socketTarget(old->sessionId),
              "/socket.io/1/websocket/a%2Fb?EIO=2&transport=websocket&sid=a%2Fb");
    EXPECT_EQ(current->dialect->socketTarget(current->sessionId),
              "/socket.io/1/websocket/?EIO=2&transport=websocket&sid=c%26d");
    // The handshake asked for a ping interval of 0, which must not become a heartbeat without
    // pause.
    EXPECT_GT(current->heartbeatSeconds, 1);

    // Nested 100,000 deep, this would exhaust the stack of a parser that recurses without a limit.
    const std::string endless = std::string(100'000, '[') + std::string(100'000, ']');
    const std::string frames[]{"",
                               "4",
                               "42",
                               "42[]",
                               "42[1]",
                               "42{}",
                               R"(42["a")",
                               R"(42/other,["a"])",
                               R"(42["a",)" + endless + "]",
                               R"(42["a",0.00000000000001e-2147483639])",
                               "5",
                               "5:::",
                               "5:::[]",
                               R"(5:::{"name":1})",
                               R"(5::/other:{"name":"a"})",
                               R"(5:::{"name":"a","args":)" + endless + "}"};
    for (const std::string& frame : frames) {
        // Both dialects read each frame, so each also meets the other's syntax.
        for (const auto* dialect : {old->dialect, current->dialect}) {
            EXPECT_NE(dialect->decode(frame).kind, SocketIoPacket::Kind::Event) << frame.substr(0, 40);
        }
    }
}

}  // namespace
}  // namespace engine
