/*
 * Feeds hand-written frames to a Socket.IO session and checks its answers and closes, then the
 * encoding and queueing of outgoing WebSocket frames. No network is needed: the session talks to
 * an in-process server, and its link's callbacks record into the fixture. Events are taken only
 * after the upgrade frame "5". The queue tests play the socket's writer: add() says when to call
 * write(), and written() ends that write and tells whether another is due.
 */
#include "server/transport/Frames.h"
#include "server/transport/SocketIoSession.h"
#include "tests/server/Harness.h"

namespace baccarat::server {
namespace {

class SocketIo : public ServerTest {
protected:
    using Frames = std::vector<std::string>;

    void open() {
        closes_ = 0;
        // Replaces the session of an earlier call, so one test can try many; sent_ keeps its
        // frames until answersTo clears it.
        session_.emplace(*server_,
                         SocketIoSession::Link{
                             .send = [this](std::string frame) { sent_.push_back(std::move(frame)); },
                             .close = [this] { ++closes_; },
                         });
    }

    Frames answersTo(std::string_view frame) {
        sent_.clear();
        session_->receive(frame);
        return sent_;
    }

    Frames sent_;
    // A count and not a flag, so that closing twice is seen.
    int closes_ = 0;
    std::optional<SocketIoSession> session_;
};

TEST_F(SocketIo, ShakesHandsUpgradesAndCarriesEvents) {
    const std::string handshake =
        server_->get("/socket.io/1/?EIO=2&transport=polling&b64=true", kWithinOneGame).body;
    // The polling body is the packet's length, a colon and the packet; stoul below stops at the
    // colon.
    const std::string packet = handshake.substr(handshake.find(':') + 1);
    EXPECT_EQ(std::stoul(handshake), packet.size());
    EXPECT_EQ(packet.front(), '0');
    EXPECT_NE(Json(packet.substr(1))["sid"].text(), "");

    open();
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(answersTo("2probe"), Frames{"3probe"});
    EXPECT_EQ(answersTo("5"), Frames{"40"});
    EXPECT_EQ(answersTo("2"), Frames{"3"});
    EXPECT_EQ(answersTo(R"(42["isalive"])"), Frames{R"(42["isalive",{}])"});

    get("/login?userid=ann");
    // The argument may come as a string that holds JSON or as an object, with the same result.
    for (const char* frame :
         {R"(42["userbalance","{\"userid\":\"ann\"}"])", R"(42["userbalance",{"userid":"ann"}])"}) {
        EXPECT_EQ(Json(answersTo(frame).at(0).substr(2)).items().at(1)["balance"].number(), kStartingChips);
    }
    EXPECT_EQ(closes_, 0);
}

TEST_F(SocketIo, ABadFrameOrAGoodbyeClosesOnce) {
    const std::string frames[] = {"",
                                  "1",
                                  "41",
                                  "5",
                                  "x",
                                  "42",
                                  "42[]",
                                  "42[1]",
                                  "42{}",
                                  "42[0.00000000001e-2147483647]",
                                  R"(42["isalive","{"])",
                                  R"(42["isalive",7])",
                                  "42" + std::string(4000, '['),
                                  "2" + std::string(5000, 'x')};
    for (const std::string& frame : frames) {
        open();
        // Upgrades first, so that the close comes from the frame under test. It also makes the
        // list's own "5" a second upgrade, which is refused.
        session_->receive("5");
        EXPECT_TRUE(answersTo(frame).empty());
        EXPECT_TRUE(answersTo("2").empty());
        pass(5min);
        EXPECT_EQ(closes_, 1) << frame.substr(0, 20);
    }
    open();
    EXPECT_TRUE(answersTo(R"(42["isalive"])").empty()) << "before the upgrade";
    EXPECT_EQ(closes_, 1);
}

TEST_F(SocketIo, ASilentClientOutlastsAMinuteAwayButPaysNoFurtherBuyIns) {
    get("/login?userid=ann");
    open();
    session_->receive("5");
    session_->receive(R"(42["joinroom",{"userid":"ann","roomid":"","channel":"1"}])");
    pass(25s + 60s);
    EXPECT_EQ(closes_, 0);
    pass(24h);
    EXPECT_EQ(closes_, 1);
    // Hundreds of tournaments fit into 24 hours; the single row shows that the absent player was
    // entered in just one.
    EXPECT_EQ(get("/userhistory?userid=ann")["history"].items().size(), 1);
}

TEST(Frames, EachLengthTakesTheHeaderThatHoldsIt) {
    // The second byte holds lengths up to 125; 126 announces a 16-bit length and 127 a 64-bit one,
    // so the cases lie on both sides of each limit. Headers with zero bytes are given their size,
    // since a string built from the literal alone would end at the first zero.
    const struct {
        std::size_t size;
        std::string header;
    } cases[] = {
        {0, std::string("\x81\x00", 2)},
        {125, "\x81\x7d"},
        {126, std::string("\x81\x7e\x00\x7e", 4)},
        {0xffff, "\x81\x7e\xff\xff"},
        {0x10000, std::string("\x81\x7f\x00\x00\x00\x00\x00\x01\x00\x00", 10)},
    };
    for (const auto& [size, header] : cases) {
        const std::string text(size, 'x');
        std::string out = "before";
        appendTextFrame(out, text);
        EXPECT_EQ(out, "before" + header + text) << size;
    }
}

std::string framed(std::string_view text) {
    std::string out;
    appendTextFrame(out, text);
    return out;
}

TEST(Outbox, WhatComesWhileAWriteIsUnderWayLeavesInTheNextOneInOrder) {
    Outbox outbox(std::size_t{1} << 20);
    EXPECT_EQ(outbox.add("first"), Outbox::Added::WriteNow);
    std::string wire(outbox.write());
    std::string expected = framed("first");
    for (int frame = 0; frame < 100; ++frame) {
        const std::string text = "frame " + std::to_string(frame);
        EXPECT_EQ(outbox.add(text), Outbox::Added::Waits);
        expected += framed(text);
    }
    int writes = 1;
    // The first write is already counted, so a total of 2 means that all 100 waiting frames left
    // together.
    for (; outbox.written(); ++writes) wire += outbox.write();
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(wire, expected);
    EXPECT_EQ(outbox.bytes(), 0U);
    EXPECT_EQ(outbox.add("later"), Outbox::Added::WriteNow);
}

TEST(Outbox, AViewerWhoseSocketTakesOneWriteWhileTheTableMakesTenFramesKeepsUp) {
    const std::string bet =
        R"(42["betting",{"roomid":"L1","userid":"#12","btype":"p","ba":1000,"tb":52000}])";
    // Ten thousand writes of a slow socket: at a busy table's pace, over a minute of its bets.
    constexpr int kWrites = 10'000;
    constexpr int kFramesPerWrite = 10;
    // A bet takes 79 bytes with its header, so the run sends about 7.9 million bytes against a
    // limit of 1048576. It passes only if bytes already written stop counting.
    Outbox outbox(std::size_t{1} << 20);
    ASSERT_EQ(outbox.add(bet), Outbox::Added::WriteNow);
    std::size_t sent = outbox.write().size();
    int writes = 1;
    for (; writes <= kWrites; ++writes) {
        for (int frame = 0; frame < kFramesPerWrite; ++frame) {
            ASSERT_NE(outbox.add(bet), Outbox::Added::TooMuch) << "dropped after " << writes << " writes";
        }
        ASSERT_TRUE(outbox.written());
        sent += outbox.write().size();
    }
    while (outbox.written()) sent += outbox.write().size();
    EXPECT_EQ(sent, (1 + kWrites * kFramesPerWrite) * framed(bet).size());
    EXPECT_EQ(outbox.bytes(), 0U);
}

TEST(Outbox, AClientThatLetsTooMuchWaitIsDropped) {
    Outbox outbox(std::size_t{64} << 10);
    ASSERT_EQ(outbox.add("first"), Outbox::Added::WriteNow);
    // This write is never reported as done, so the frames that follow have to wait.
    static_cast<void>(outbox.write());
    const std::string frame(1000, 'x');
    int added = 0;
    while (outbox.add(frame) == Outbox::Added::Waits) ++added;
    // From 51 to 63 frames may wait, which puts the refusal near 65536 bytes without fixing the
    // exact count.
    EXPECT_GT(added, 50);
    EXPECT_LT(added, 64);
}

}  // namespace
}  // namespace baccarat::server
