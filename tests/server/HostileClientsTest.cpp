#include <boost/asio/read.hpp>
#include <fmt/core.h>

#include "tests/server/WireClients.h"

namespace baccarat::server {
namespace {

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

TEST_F(Sockets, BlankNamesRecasedReceiptsAndLongHeadersAreRefused) {
    const std::uint16_t port = host_->port();
    const auto request = [this, port](const std::string& target) {
        // Renames are paced; these are judged by what they are.
        seconds_ += 10;
        return Json(httpGet(port, target));
    };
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
        // Sent at once, the rest of the head is still unread when the answer goes, and must not reset it.
        const Reply reply = exchange(port, head);
        EXPECT_TRUE(reply.bytes.starts_with("HTTP/1.1 431 ")) << head.substr(0, 30);
        EXPECT_EQ(reply.closed, asio::error::eof) << reply.closed.message();
    }
}

}  // namespace
}  // namespace baccarat::server
