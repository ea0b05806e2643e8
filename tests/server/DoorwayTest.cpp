#include <deque>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "server/transport/Doorway.h"

namespace baccarat::server {
namespace {

/// A socket that the doorway let in, until it closes it.
struct Socket {
    std::string address;
    Doorway::Pass pass;
    bool closed = false;
};

TEST(Doorway, AFullHouseClosesTheOldestIdleSocketOfTheBiggestCrowd) {
    struct Opening {
        std::string address;
        bool named = false;
    };
    struct Case {
        const char* what;
        std::vector<Opening> openings;
        std::size_t closed;  ///< Which of the openings makes room for a newcomer.
    };
    // Addresses sort in another order than their sockets' ages, so that neither can stand in for the other.
    const Case cases[] = {
        {"as many idle sockets: the oldest", {{"10.0.0.1"}, {"10.0.0.9"}, {"10.0.0.1"}, {"10.0.0.9"}}, 0},
        {"as many, the oldest sorting last", {{"10.0.0.9"}, {"10.0.0.1"}, {"10.0.0.9"}, {"10.0.0.1"}}, 0},
        {"more idle sockets, though newer", {{"10.0.0.9"}, {"10.0.0.1"}, {"10.0.0.1"}}, 1},
        {"a named socket is not idle", {{"10.0.0.9", true}, {"10.0.0.9"}, {"10.0.0.1"}, {"10.0.0.1"}}, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Doorway doorway({.sockets = test.openings.size(), .perAddress = test.openings.size()});
        std::vector<Doorway::Pass> passes;
        std::vector<std::size_t> closed;
        for (const Opening& opening : test.openings) {
            auto pass = doorway.admit(opening.address);
            ASSERT_TRUE(pass);
            pass->closedBy([&closed, place = passes.size()] { closed.push_back(place); });
            if (opening.named) pass->namesPlayer();
            passes.push_back(std::move(*pass));
        }
        const auto newcomer = doorway.admit("10.0.0.5");
        EXPECT_TRUE(newcomer);
        EXPECT_EQ(closed, std::vector{test.closed});
    }
}

TEST(Doorway, AnAnsweredSocketCountsInAllButNoLongerAgainstItsAddress) {
    Doorway doorway({.sockets = 3, .perAddress = 2});
    auto first = doorway.admit("10.0.0.1");
    auto second = doorway.admit("10.0.0.1");
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(doorway.admit("10.0.0.1"));
    // Its client may have closed it and opened the next before the server hears of it.
    first->answered();
    first->answered();
    auto third = doorway.admit("10.0.0.1");
    ASSERT_TRUE(third);
    EXPECT_FALSE(doorway.admit("10.0.0.1"));
    EXPECT_EQ(doorway.openCount(), 3U);
    // The house is full; the answered socket is the oldest idle one, and makes room.
    bool closed = false;
    first->closedBy([&closed] { closed = true; });
    EXPECT_TRUE(doorway.admit("10.0.0.9"));
    EXPECT_TRUE(closed);
    // Once it is gone, its address still has the two that it had.
    first.reset();
    EXPECT_FALSE(doorway.admit("10.0.0.1"));
}

TEST(Doorway, ANewcomerKeepsItsPlaceWhileACrowdReopensItsSockets) {
    // What a server with 1,024 descriptors has for sockets, and 100 addresses with their share each.
    constexpr std::size_t kRoom = 960;
    constexpr std::size_t kShare = 32;
    Doorway doorway({.sockets = kRoom, .perAddress = kShare});
    std::deque<Socket> sockets;
    std::deque<Socket*> reopening;
    const auto open = [&](Socket& socket) {
        auto pass = doorway.admit(socket.address);
        if (!pass) return false;
        socket.pass = std::move(*pass);
        socket.closed = false;
        socket.pass.closedBy([&socket, &reopening] {
            socket.closed = true;
            reopening.push_back(&socket);
        });
        return true;
    };

    // A household whose games have named their players keeps them.
    for (int game = 0; game < 3; ++game) {
        ASSERT_TRUE(open(sockets.emplace_back(Socket{.address = "household"})));
        sockets.back().pass.namesPlayer();
    }
    for (int address = 0; address < 100; ++address) {
        for (std::size_t share = 0; share < kShare; ++share) {
            open(sockets.emplace_back(Socket{.address = fmt::format("crowd {}", address)}));
        }
    }
    Socket& newcomer = sockets.emplace_back(Socket{.address = "newcomer"});
    ASSERT_TRUE(open(newcomer));

    // Each closed socket of the crowd opens again at once, many times over the doorway's room.
    for (int reopened = 0; reopened < 20 * static_cast<int>(kRoom) && !reopening.empty(); ++reopened) {
        Socket& socket = *reopening.front();
        reopening.pop_front();
        if (!open(socket)) reopening.push_back(&socket);
    }
    EXPECT_FALSE(newcomer.closed);
    for (int game = 0; game < 3; ++game) EXPECT_FALSE(sockets[game].closed);
    EXPECT_EQ(doorway.openCount(), kRoom);
}

}  // namespace
}  // namespace baccarat::server
