#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <future>
#include <iterator>
#include <sstream>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include "model/Channels.h"
#include "model/RoomId.h"
#include "server/accounts/Database.h"
#include "server/transport/SocketHost.h"
#include "tests/server/Harness.h"
#include "tests/support/TempDir.h"
#include "tests/support/process/Process.h"

namespace baccarat::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

constexpr char kHome[] = "127.0.0.1";

/// Each test process listens on a loopback address of its own.
std::string ownAddress() {
    const int id = ::getpid();
    return fmt::format("127.{}.{}.{}", 1 + (id >> 16), (id >> 8) & 0xff, id & 0xff);
}

/// The server counts sockets by where they come from; any address of 127/8 is this machine's.
std::string otherAddress(int serial) {
    return fmt::format("127.0.{}.{}", 1 + serial / 250, 1 + serial % 250);
}

tcp::socket connectTo(std::uint16_t port, const std::string& from = kHome) {
    static asio::io_context context;
    tcp::socket socket(context);
    socket.open(tcp::v4());
    socket.bind({asio::ip::make_address(from), 0});
    socket.connect({asio::ip::make_address(ownAddress()), port});
    return socket;
}

/// All that the server sends before it closes the connection.
std::string replyTo(std::uint16_t port, const std::string& bytes, const std::string& from = kHome) {
    tcp::socket socket = connectTo(port, from);
    std::string reply;
    beast::error_code closed;
    asio::write(socket, asio::buffer(bytes), closed);
    asio::read(socket, asio::dynamic_buffer(reply), closed);
    return reply;
}

std::string httpGet(std::uint16_t port, const std::string& target, const std::string& from = kHome) {
    const std::string reply = replyTo(port, "GET " + target + " HTTP/1.1\r\nHost: localhost\r\n\r\n", from);
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply;
    return reply.substr(reply.find("\r\n\r\n") + 4);
}

/// A connection as far as Socket.IO's "connect", which names nobody yet.
class Stranger {
public:
    Stranger(std::uint16_t port, const std::string& from) : stream_(connectTo(port, from)) {
        const std::string handshake = httpGet(port, "/socket.io/1/?EIO=2&transport=polling&b64=true", from);
        const std::string sid = Json(handshake.substr(handshake.find('{')))["sid"].text();
        stream_.handshake("localhost", "/socket.io/1/websocket/?EIO=2&transport=websocket&sid=" + sid);
        write("2probe");
        EXPECT_EQ(read(), "3probe");
        write("5");
        EXPECT_EQ(read(), "40");
    }

    void write(const std::string& frame) { stream_.write(asio::buffer(frame)); }

    /// Throws when the connection closes.
    std::string read() {
        beast::flat_buffer buffer;
        stream_.read(buffer);
        return beast::buffers_to_string(buffer.data());
    }

    /// Whether the server closes the connection by then, without a word.
    bool closesWithin(std::chrono::milliseconds patience) {
        pollfd watch{.fd = stream_.next_layer().native_handle(), .events = POLLIN, .revents = 0};
        if (::poll(&watch, 1, static_cast<int>(patience.count())) != 1) return false;
        try {
            read();
            return false;
        } catch (const beast::system_error&) {
            return true;
        }
    }

private:
    beast::websocket::stream<tcp::socket, false> stream_;
};

/// Logs in, connects and sits down, in a classic room unless told, frame by frame as the game does.
class WireClient : public Stranger {
public:
    WireClient(std::uint16_t httpPort, std::string userId, const std::string& from = kHome,
               std::string roomId = kLowRoller)
        : Stranger(logIn(httpPort, userId), from), userId_(std::move(userId)), roomId_(std::move(roomId)) {
        emit("joinroom", fmt::format(R"("channel":"{}")", roomChannel(roomId_)));
        waitFor("joinroom");
    }

    void emit(std::string_view event, std::string_view members) {
        write(
            fmt::format(R"(42["{}",{{"roomid":"{}","userid":"{}",{}}}])", event, roomId_, userId_, members));
    }

    /// The next event of that name whose argument holds `part`. Throws when the connection closes.
    Json waitFor(const std::string& event, std::string_view part = "") {
        std::string frame;
        while (!frame.starts_with("42[\"" + event + '"') || frame.find(part) == std::string::npos) {
            frame = read();
        }
        return Json(frame.substr(2)).items().at(1);
    }

    /// Asks whether the server is there, and gives the names of the events that come before its answer.
    std::vector<std::string> eventsUntilAlive() {
        write(R"(42["isalive",{}])");
        std::vector<std::string> events;
        for (std::string frame = read(); !frame.starts_with(R"(42["isalive")"); frame = read()) {
            if (frame.starts_with(R"(42[")")) events.push_back(frame.substr(4, frame.find('"', 4) - 4));
        }
        return events;
    }

    int countUntilAlive(std::string_view event) {
        return static_cast<int>(std::ranges::count(eventsUntilAlive(), event));
    }

private:
    static std::uint16_t logIn(std::uint16_t httpPort, const std::string& userId) {
        return static_cast<std::uint16_t>(
            Json(httpGet(httpPort, "/login?userid=" + userId))["port"].number());
    }

    std::string userId_;
    std::string roomId_;
};

class Sockets : public testing::Test {
protected:
    /// The server's clock stands still but for this. Gives the current game, with the hand.
    Json runToOpenBetting(WireClient& client) {
        for (;; seconds_ += 5) {
            client.emit("currentgameinfo", R"("x":0)");
            Json game = client.waitFor("currentgameinfo");
            if (game["ct"].number() - game["tt"].number() < 20) return game;
        }
    }

    /// Replaces the host. An empty path keeps the accounts in memory.
    void startHost(const std::filesystem::path& database = {}) {
        host_.reset();
        host_ = SocketHost::start({.address = ownAddress(),
                                   .port = 0,
                                   .game = {.database = database,
                                            .seed = 1,
                                            .clock = [this] { return std::chrono::seconds(seconds_); }}},
                                  error_);
        ASSERT_NE(host_, nullptr) << error_;
    }

    void SetUp() override { startHost(); }

    /// A second connection to the accounts that makes one chosen write fail, with `trigger`, named
    /// `injected`.
    static std::unique_ptr<Database> injectFailure(const std::filesystem::path& database,
                                                   Database::Sql trigger) {
        std::string error;
        auto injector = Database::open(database, "", error);
        EXPECT_NE(injector, nullptr) << error;
        if (!injector) return nullptr;
        injector->query(trigger, {});
        EXPECT_EQ(injector->query("SELECT name FROM sqlite_master WHERE name = 'injected'", {}).size(), 1);
        return injector;
    }

    std::atomic<std::int64_t> seconds_ = 1'800'000'000;
    std::string error_;
    std::unique_ptr<SocketHost> host_;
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
    EXPECT_TRUE(replyTo(port, "GET /" + std::string(100'000, 'x')).starts_with("HTTP/1.1 431"));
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

TEST_F(Sockets, FloodsReachTheTableAtAHumanPace) {
    struct Flood {
        std::string_view event;
        std::vector<std::string_view> members;  ///< Sent in turn.
        std::string_view heard;                 ///< What the others hear of it.
        int flooders;
        int mostHeardOfEach;
    };
    const Flood floods[] = {
        {"sendemochat", {R"("type":0,"emochatid":"emoticon_001")"}, "sendemochat", 20, 3},
        {"betting", {R"("btype":"p","ba":1000)", R"("btype":"p","ba":-1000)"}, "betting", 20, 100},
        // Every join is a departure and an arrival.
        {"joinroom", {R"("channel":"0")"}, "joinstat", 40, 2 * 8},
    };
    // Under the 500 in a second that close a connection.
    constexpr int kEventsEach = 480;
    constexpr int kHouseAtMost = 10;

    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.event);
        startHost();
        WireClient listener(host_->port(), "listener");
        std::vector<std::unique_ptr<WireClient>> flooders;
        flooders.reserve(flood.flooders);
        for (int i = 0; i < flood.flooders; ++i) {
            flooders.push_back(
                std::make_unique<WireClient>(host_->port(), fmt::format("f{}", i), otherAddress(i)));
        }
        runToOpenBetting(listener);
        listener.countUntilAlive(flood.heard);

        for (int sent = 0; sent < kEventsEach; ++sent) {
            for (const auto& flooder : flooders) {
                flooder->emit(flood.event, flood.members[sent % flood.members.size()]);
            }
        }
        for (const auto& flooder : flooders) flooder->countUntilAlive(flood.heard);
        // The listener has read nothing meanwhile, and is still there.
        EXPECT_LE(listener.countUntilAlive(flood.heard),
                  flood.flooders * flood.mostHeardOfEach + kHouseAtMost);
    }
}

TEST_F(Sockets, SocketsThatNameNobodyMakeWayForPlayers) {
    const std::uint16_t port = host_->port();
    Stranger stranger(port, kHome);
    WireClient ann(port, "ann");
    seconds_ += 11;
    EXPECT_TRUE(stranger.closesWithin(std::chrono::seconds(5)));
    EXPECT_NO_THROW(ann.countUntilAlive("isalive"));

    // Beyond its share, an address is turned away at once; others still come in.
    constexpr int kShare = 32;
    std::vector<tcp::socket> crowd;
    crowd.reserve(kShare + 4);
    for (int i = 0; i < kShare + 4; ++i) crowd.push_back(connectTo(port, otherAddress(1)));
    for (int i = kShare; i < std::ssize(crowd); ++i) {
        std::string reply;
        beast::error_code closed;
        asio::read(crowd[i], asio::dynamic_buffer(reply), closed);
        EXPECT_TRUE(closed == asio::error::eof || closed == asio::error::connection_reset)
            << closed.message();
    }
    EXPECT_EQ(replyTo(port, "GET /login?userid=bob HTTP/1.1\r\n\r\n", otherAddress(1)), "");
    EXPECT_TRUE(Json(httpGet(port, "/login?userid=bob", otherAddress(2))).isOk());
}

TEST_F(Sockets, ARoundIsSettledWholeOrNotAtAll) {
    const test::TempDir folder;
    const auto database = folder.path() / kDatabaseFileName;
    ASSERT_NO_FATAL_FAILURE(startHost(database));
    std::vector<std::unique_ptr<WireClient>> players(6);
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i] = std::make_unique<WireClient>(host_->port(), fmt::format("p{}", i));
    }

    // The fourth player's purse cannot be written, half way through the table.
    const auto injector =
        injectFailure(database,
                      "CREATE TRIGGER injected BEFORE UPDATE ON accounts WHEN OLD.user_id = 'p3' "
                      "BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    ASSERT_NE(injector, nullptr);

    for (const bool failing : {true, false}) {
        SCOPED_TRACE(failing ? "failing" : "stored");
        // Each bets on the winner, which cannot be told from a stake given back.
        const std::string winner = winnerOf(runToOpenBetting(*players[0]));
        std::vector<Amount> before;
        for (std::size_t i = 0; i < players.size(); ++i) {
            players[i]->emit("userbalance", R"("x":0)");
            before.push_back(static_cast<Amount>(players[i]->waitFor("userbalance")["balance"].number()));
            players[i]->emit("betting", fmt::format(R"("btype":"{}","ba":1000)", winner));
            players[i]->waitFor("betting", fmt::format(R"("p{}")", i));
        }
        seconds_ += 20;
        for (std::size_t i = 0; i < players.size(); ++i) {
            const std::string userId = fmt::format("p{}", i);
            const Json end = players[i]->waitFor("endbetting");
            const auto paid = end["users"].find("userid", userId).value()["pa"].number();
            EXPECT_EQ(paid == 1000, failing) << userId << " was paid " << paid;
            host_->withServer([&](GameServer& server) {
                EXPECT_EQ(server.purseOf(userId).value().chips, before[i] - 1000 + paid) << userId;
            });
        }
        if (failing) injector->query("DROP TRIGGER injected", {});
    }
}

TEST_F(Sockets, ATournamentIsSettledWholeOrNotAtAll) {
    const test::TempDir folder;
    const auto database = folder.path() / kDatabaseFileName;
    ASSERT_NO_FATAL_FAILURE(startHost(database));
    constexpr char kFirstChannelsRoom[] = "r10101";
    std::vector<std::unique_ptr<WireClient>> players(3);
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i] =
            std::make_unique<WireClient>(host_->port(), fmt::format("p{}", i), kHome, kFirstChannelsRoom);
    }

    // The last person's result cannot be written, after the others' purses and results.
    const auto injector = injectFailure(database,
                                        "CREATE TRIGGER injected BEFORE INSERT ON results "
                                        "WHEN (SELECT count(*) FROM results) = 2 "
                                        "BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    ASSERT_NE(injector, nullptr);
    const auto prizeOf = [&](const std::string& userId) {
        return injector->query(
            "SELECT prize FROM results JOIN accounts ON accounts.id = account WHERE user_id = ?", {userId});
    };

    for (const bool failing : {true, false}) {
        SCOPED_TRACE(failing ? "failing" : "stored");
        std::vector<Purse> before;
        host_->withServer([&](GameServer& server) {
            for (std::size_t i = 0; i < players.size(); ++i) {
                before.push_back(server.purseOf(fmt::format("p{}", i)).value());
            }
        });
        // From the wait to the reset that follows the end, some 260 s.
        std::vector<std::vector<std::string>> heard(players.size());
        for (int step = 0; step < 200 && std::ranges::count(heard.back(), "resettournament") == 0; ++step) {
            seconds_ += 2;
            host_->withServer([](GameServer& server) { server.advance(); });
            for (std::size_t i = 0; i < players.size(); ++i) {
                std::ranges::copy(players[i]->eventsUntilAlive(), std::back_inserter(heard[i]));
            }
        }
        for (std::size_t i = 0; i < players.size(); ++i) {
            const std::string userId = fmt::format("p{}", i);
            ASSERT_EQ(std::ranges::count(heard[i], "starttournament"), 1) << userId;
            EXPECT_EQ(std::ranges::count(heard[i], "endtournament"), failing ? 0 : 1) << userId;
            const auto prize = prizeOf(userId);
            ASSERT_EQ(prize.size(), failing ? 0 : 1) << userId;
            const Amount won = failing ? 0 : prize[0][0].number - kChannelBuyIns[1];
            host_->withServer([&](GameServer& server) {
                const Purse after = server.purseOf(userId).value();
                EXPECT_EQ(after.chips, before[i].chips + won) << userId;
                EXPECT_EQ(after.missionPoints > before[i].missionPoints, !failing) << userId;
            });
        }
        if (failing) injector->query("DROP TRIGGER injected", {});
    }
}

TEST_F(Sockets, BlankNamesRecasedReceiptsAndLongHeadersAreRefused) {
    const std::uint16_t port = host_->port();
    const auto request = [port](const std::string& target) { return Json(httpGet(port, target)); };
    ASSERT_TRUE(request("/login?userid=ann").isOk());

    // An ideographic space, an em space, a zero-width space, a line separator, a right-to-left override and
    // a byte-order mark.
    for (const std::string blank :
         {"%E3%80%80", "%E2%80%83", "%E2%80%8B", "%E2%80%A8", "%E2%80%AE", "%EF%BB%BF"}) {
        for (const std::string& name : {blank, "a" + blank + "b", blank + blank}) {
            EXPECT_FALSE(request("/modifynickname?userid=ann&nickname=" + name).isOk()) << name;
        }
    }
    // A variation selector shapes the heart before it, but alone it shows nothing. Dashes show.
    EXPECT_TRUE(request("/modifynickname?userid=ann&nickname=%E2%9D%A4%EF%B8%8F").isOk());
    EXPECT_TRUE(request("/modifynickname?userid=ann&nickname=a%E2%80%94b%E2%80%A6").isOk());
    EXPECT_FALSE(request("/modifynickname?userid=ann&nickname=%EF%B8%8Fa").isOk());

    const auto buy = [&](std::string_view orderId) {
        const std::string data =
            fmt::format(R"({{"orderId":"sandbox-{}","productId":"gold_499","sandbox":true}})", orderId);
        std::string encoded;
        for (const char letter : data) encoded += fmt::format("%{:02X}", letter);
        return request("/buyproduct?userid=ann&productid=gold_499&os=google&sig=sandbox&data=" + encoded)
            .isOk();
    };
    EXPECT_TRUE(buy("0123456789ABCDEF0123456789ABCDEF"));
    const auto gold = request("/login?userid=ann")["gold"].number();
    EXPECT_FALSE(buy("0123456789abcdef0123456789abcdef"));
    EXPECT_FALSE(buy("0123456789abcdef0123456789ABCDEF"));
    EXPECT_EQ(request("/login?userid=ann")["gold"].number(), gold);

    const std::string longer(9000, 'x');
    for (const std::string& head : {"GET /login?userid=" + longer + " HTTP/1.1\r\n\r\n",
                                    "GET /login?userid=ann HTTP/1.1\r\nCookie: " + longer + "\r\n\r\n"}) {
        EXPECT_TRUE(replyTo(port, head).starts_with("HTTP/1.1 431 ")) << head.substr(0, 30);
    }
}

TEST_F(Sockets, APortInUseIsOneLineThatSaysWhatToDo) {
    EXPECT_EQ(SocketHost::start({.address = ownAddress(), .port = host_->port()}, error_), nullptr);
    EXPECT_NE(error_.find(fmt::format("Port {} on {} is in use", host_->port(), ownAddress())),
              std::string::npos);
    EXPECT_EQ(error_.find('\n'), std::string::npos);
    EXPECT_EQ(SocketHost::start({.address = "no address"}, error_), nullptr);
}

std::vector<std::string> serverCommand(const std::filesystem::path& dataDir, int descriptors) {
    std::vector<std::string> command{SERVER_PROGRAM, "--listen", ownAddress(), "--port", "0",
                                     "--seed",       "2",        "--data-dir", dataDir};
    if (descriptors > 0) {
        command.insert(command.begin(),
                       {"sh", "-c", fmt::format(R"(ulimit -n {} && exec "$0" "$@")", descriptors)});
    }
    return command;
}

class ServerProgram : public test::Process {
public:
    /// `descriptors` lowers the number of files that the server may have open.
    explicit ServerProgram(const std::filesystem::path& dataDir, int descriptors = 0)
        : Process(serverCommand(dataDir, descriptors)) {
        const std::string line = waitFor("Listening on " + ownAddress() + " port ").value_or("");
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

TEST(Program, WithItsDescriptorsNearlyUsedUpANewPlayerStillLogsIn) {
    using namespace std::chrono_literals;
    const test::TempDir folder;
    ServerProgram server(folder.path(), 128);
    // More idle sockets than the server may have files open, each from an address within its share.
    auto arrival = std::async(std::launch::async, [port = server.port] {
        std::vector<std::unique_ptr<Stranger>> idle(150);
        for (std::size_t i = 0; i < idle.size(); ++i) {
            idle[i] = std::make_unique<Stranger>(port, otherAddress(static_cast<int>(i % 10)));
        }
        WireClient ann(port, "ann");
        ann.emit("userbalance", R"("x":0)");
        return ann.waitFor("userbalance")["balance"].number();
    });
    if (arrival.wait_for(30s) != std::future_status::ready) {
        server.stop(SIGKILL);
        FAIL() << "A new player could not log in";
    }
    EXPECT_EQ(arrival.get(), kStartingChips);
    EXPECT_EQ(server.stop(SIGTERM), 0);
}

TEST(Program, ASecondServerOnTheSameAccountsRefusesToStart) {
    const test::TempDir folder;
    ServerProgram first(folder.path());
    test::Process second(serverCommand(folder.path(), 0));
    const std::string said = second.waitFor("").value_or("");
    if (said.starts_with("Listening")) {
        second.stop(SIGTERM);
        FAIL() << "Both servers run";
    }
    EXPECT_THAT(said, testing::StartsWith("Another server uses the accounts in "));
    EXPECT_EQ(second.finish(), EXIT_FAILURE);
    EXPECT_TRUE(Json(httpGet(first.port, "/login?userid=ann")).isOk());

    // A killed server leaves no lock behind.
    first.stop(SIGKILL);
    ServerProgram third(folder.path());
    EXPECT_TRUE(Json(httpGet(third.port, "/login?userid=ann")).isOk());
    EXPECT_EQ(third.stop(SIGTERM), 0);
}

}  // namespace
}  // namespace baccarat::server
