#include <algorithm>
#include <atomic>
#include <future>
#include <optional>
#include <thread>

#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <poll.h>

#include "server/accounts/Database.h"
#include "tests/server/WireClients.h"
#include "tests/support/TempDir.h"

namespace baccarat::server {
namespace {

/// Keeps the server's thread busy while it lives, so that whatever clients send meanwhile waits to be taken
/// in.
class BusyServer {
public:
    explicit BusyServer(SocketHost& host)
        : holder_([&host, this] {
              host.withServer([this](GameServer&) {
                  busy_.set_value();
                  done_.get_future().wait();
              });
          }) {
        busy_.get_future().wait();
    }

    BusyServer(const BusyServer&) = delete;
    BusyServer& operator=(const BusyServer&) = delete;

    ~BusyServer() {
        done_.set_value();
        holder_.join();
    }

private:
    std::promise<void> busy_;
    std::promise<void> done_;
    std::thread holder_;
};

void expectAnswered(tcp::socket& socket) {
    std::string reply;
    beast::error_code end;
    asio::read(socket, asio::dynamic_buffer(reply), end);
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply;
}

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

TEST_F(Sockets, APortInUseIsOneLineThatSaysWhatToDo) {
    EXPECT_EQ(SocketHost::start({.address = ownAddress(), .port = host_->port()}, error_), nullptr);
    EXPECT_NE(error_.find(fmt::format("Port {} on {} is in use", host_->port(), ownAddress())),
              std::string::npos);
    EXPECT_EQ(error_.find('\n'), std::string::npos);
    EXPECT_EQ(SocketHost::start({.address = "no address"}, error_), nullptr);
}

TEST_F(Sockets, AnAddressWithAPileOfRequestsDoesNotStandInFrontOfAnotherAddresssOne) {
    constexpr int kAddresses = 8;
    constexpr int kConnections = 31;
    const test::TempDir folder;
    const auto database = folder.path() / "accounts.sqlite";
    startHost(database);
    // While the server is busy, every request is in before any is taken in, the other player's last.
    auto busy = std::make_optional<BusyServer>(*host_);
    const auto ask = [&](const std::string& userId, const std::string& from) {
        tcp::socket socket = connectTo(host_->port(), from);
        asio::write(socket, asio::buffer("GET /login?userid=" + userId + " HTTP/1.1\r\nHost: x\r\n\r\n"));
        return socket;
    };
    std::vector<tcp::socket> pile;
    for (int address = 0; address < kAddresses; ++address) {
        for (int connection = 0; connection < kConnections; ++connection) {
            pile.push_back(ask(fmt::format("f{}x{}", address, connection), otherAddress(address)));
        }
    }
    tcp::socket ann = ask("ann", otherAddress(kAddresses));
    busy.reset();
    expectAnswered(ann);
    std::ranges::for_each(pile, expectAnswered);
    host_.reset();

    // The accounts are numbered as they are made: ann's came after one or two from each other address.
    auto accounts = Database::open(database, "", error_);
    ASSERT_NE(accounts, nullptr) << error_;
    const auto before = accounts->query(
        "SELECT count(*) FROM accounts WHERE id < (SELECT id FROM accounts WHERE user_id = 'ann')", {});
    ASSERT_EQ(before.size(), 1U);
    EXPECT_LE(before[0][0].number, 2 * kAddresses);
    EXPECT_EQ(accounts->query("SELECT id FROM accounts", {}).size(), kAddresses * kConnections + 1);
}

TEST_F(Sockets, RequestsBeyondAnAddresssShareWaitForItsAnswersAsInTheListeningQueue) {
    // More than an address may have open, all in before any is taken in, as from a household's games.
    constexpr int kRequests = 40;
    auto busy = std::make_optional<BusyServer>(*host_);
    std::vector<tcp::socket> requests;
    for (int request = 0; request < kRequests; ++request) {
        requests.push_back(connectTo(host_->port(), otherAddress(0)));
        asio::write(requests.back(),
                    asio::buffer(fmt::format("GET /login?userid=h{} HTTP/1.1\r\nHost: x\r\n\r\n", request)));
    }
    busy.reset();
    std::ranges::for_each(requests, expectAnswered);
}

TEST_F(Sockets, AHeldConnectionIsHeardWhileAFullQueueIsTakenIn) {
    // From one address, beyond its share and its place at the door, so that nearly all are closed as they are
    // taken in, which the server's clock, read as it hears a frame or ticks, sees from this side.
    constexpr int kPile = 400;
    struct Watch {
        std::vector<pollfd> pile;
        std::atomic<bool> armed = false;
        std::vector<int> closedWhenHeard;
        std::atomic<std::int64_t> seconds = 1'800'000'000;
    };
    const auto watch = std::make_shared<Watch>();
    host_ = SocketHost::start(
        {.address = ownAddress(),
         .port = 0,
         .game = {.seed = 1,
                  .clock =
                      [watch] {
                          if (watch->armed) {
                              ::poll(watch->pile.data(), watch->pile.size(), 0);
                              watch->closedWhenHeard.push_back(
                                  static_cast<int>(std::ranges::count_if(watch->pile, [](const pollfd& fd) {
                                      return (fd.revents & POLLRDHUP) != 0;
                                  })));
                          }
                          return std::chrono::seconds(watch->seconds);
                      }}},
        error_);
    ASSERT_NE(host_, nullptr) << error_;
    WireClient held(host_->port(), "held");
    std::vector<tcp::socket> pile;
    {
        const BusyServer busy(*host_);
        for (int socket = 0; socket < kPile; ++socket) {
            pile.push_back(connectTo(host_->port(), otherAddress(0)));
            watch->pile.push_back({.fd = pile.back().native_handle(), .events = POLLRDHUP, .revents = 0});
        }
        watch->armed = true;
        held.write(R"(42["isalive",{}])");
    }
    held.waitFor("isalive");
    host_.reset();
    // Before the queue is taken in, nothing of it is closed, and after it nearly all; while it is, a part.
    const auto& counts = watch->closedWhenHeard;
    EXPECT_TRUE(std::ranges::any_of(counts, [](int closed) { return closed > 0 && closed < kPile / 2; }))
        << fmt::format("closed when the server's clock was read: {}", fmt::join(counts, " "));
}

}  // namespace
}  // namespace baccarat::server
