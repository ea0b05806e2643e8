/*
 * Walks the login from its first request to a live socket, with the test playing the server: it
 * answers open requests by a part of their URL, opens and closes sockets by hand and delivers raw
 * frames. The chain runs from /login to /messages and the /socket.io handshake side by side, then
 * to the opened socket and the frame "40". Outcomes are read from the settings, the game's
 * records, toasts, the spinner and strict scene mocks, on which an unexpected call fails the test.
 */
#include "core/SettingKeys.h"
#include "tests/net/LinkTest.h"

namespace baccarat::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoginTest : public LinkTest {
protected:
    // Old requests are cleared first, so that pending() afterwards shows only what this login
    // opened. The sequence must run before the answer, since it is what opens the /login request.
    void logIn(const std::string& answer, int status = 200) {
        transport_->requests.clear();
        network().runLogInSequence();
        transport_->answer("/login", answer, status);
    }
};

TEST_F(LoginTest, TheInboxLoadsBesideTheSocketsHandshakeWhichNeverWaitsForIt) {
    strict<MockLogin>();
    EXPECT_CALL(*runningScene<MockLogin>(), setupLoginProcessByLogInStstus(LogInStatus::LoggedIn));
    logIn(kLogIn);
    // A request that was not made also gives false, so the end() check has to come before the
    // dereference.
    const auto inBackground = [this](const std::string& part) {
        const auto request = std::ranges::find_if(
            transport_->requests, [&](const auto& open) { return open.url.find(part) != std::string::npos; });
        return request != transport_->requests.end() && request->inBackground;
    };
    EXPECT_TRUE(inBackground("/messages"));
    EXPECT_FALSE(inBackground("/socket.io"));

    // The connection opens, and the balance comes, while the inbox has not answered.
    transport_->answer("/socket.io", R"(12:0{"sid":"s"})");
    // An open socket is not yet a connection: that takes "40", an Engine.IO message (4) holding a
    // Socket.IO connect (0). The 12 in the handshake's answer is the length of the packet
    // 0{"sid":"s"} after the colon.
    transport_->sockets.back()->events.opened();
    transport_->sockets.back()->deliver("40");
    EXPECT_FALSE(spinnerShows());
    EXPECT_TRUE(game().getIsSocketConnectComplete());
    EXPECT_THAT(transport_->pending(), ElementsAre("http://server.test:3001/messages?userid=me"));
}

TEST_F(LoginTest, TheRoadFromTheSplashToALiveSocket) {
    auto& splash = strict<MockLogin>();
    // With no stored id the sequence finds one itself and stores it before /login is answered.
    settings().set(setting::kUserId, "");
    game().setDataUserSelf({.gold = 9});
    network().runLogInSequence();
    EXPECT_EQ(settings().get(setting::kUserId), "me");
    EXPECT_THAT(transport_->pending(), ElementsAre("http://server.test:3001/login?userid=me&version=1.0.0"));
    EXPECT_EQ(toast(), desc("desc_toast_trying_login"));

    EXPECT_CALL(splash, setupLoginProcessByLogInStstus(LogInStatus::LoggedIn));
    transport_->answer("/login", kLogIn);
    EXPECT_THAT(game().getDataUserSelf(), isUser({.userId = "me",
                                                  .nickname = "[VIP]Ann",
                                                  .balance = 5000,
                                                  .thumbnailId = "thumb002",
                                                  .userCode = "C1",
                                                  .trophy = 7,
                                                  .doubleItems = 1,
                                                  .insuranceItems = 2}));
    EXPECT_EQ(game().getRemainTimeFreeBox(), 60);
    EXPECT_EQ(game().getRemainTimeMissionBox(), 120);
    // This time does not fit in 32 bits, so it fails if it is narrowed on the way.
    EXPECT_EQ(game().getLastLogInTime(), 5'000'000'000);
    EXPECT_THAT(transport_->pending(),
                ElementsAre("http://server.test:3001/messages?userid=me",
                            "http://server.test:3002/socket.io/1/?EIO=2&transport=polling&b64=true"));

    transport_->answer("/messages", kInbox);
    transport_->answer("/socket.io", R"(12:0{"sid":"s"})");
    transport_->sockets.back()->events.opened();
    // Sent between the opening of the socket and "40", the event is refused with a log line, and
    // the spinner stays.
    network().emitRoomList(RoomListStat::Open);
    EXPECT_TRUE(logged("SocketIO::onError received: Client not yet connected"));
    EXPECT_TRUE(spinnerShows());
    EXPECT_FALSE(game().getIsSocketConnectComplete());
    EXPECT_EQ(toast(), desc("desc_toast_try_connect"));

    transport_->sockets.back()->deliver("40");
    EXPECT_FALSE(spinnerShows());
    EXPECT_TRUE(game().getIsSocketConnectComplete());
    EXPECT_EQ(toast(), desc("desc_toast_connected"));
    EXPECT_TRUE(askedForBalance());
}

TEST_F(LoginTest, AStoredIdOutlivesTheDevicesOwn) {
    settings().set(setting::kUserId, "old-id");
    network().runLogInSequence();
    EXPECT_EQ(transport_->pending("userid=old-id&").size(), 1u);
}

TEST_F(LoginTest, ARefusalIsFirstToldAsAnAnswerAndThenEndsTheRoad) {
    auto& splash = strict<MockLogin>();
    EXPECT_CALL(splash, setupLoginProcessByLogInStstus(LogInStatus::ServiceUnavailable));
    // The strict scene expects a single call over both refusals, which differ only in their "why"
    // and in the toast they leave.
    logIn(R"({"result":"error","why":9})");
    EXPECT_EQ(toast(), desc("desc_toast_login_complete"));
    logIn(R"({"result":"error","why":1})");
    EXPECT_EQ(toast(), desc("desc_toast_login_failure"));
    EXPECT_THAT(transport_->pending(), IsEmpty());
    // Forty seconds is longer than the spinner's time-out of about 32, so a spinner left running
    // would show here.
    EXPECT_FALSE(goesTo<StandInLogin>(40));
}

TEST_F(LoginTest, OnlyANewerMajorOrMinorNumberForcesAnUpdate) {
    // Parts compare as numbers, major first: 1.10 is newer than 1.9, while 1.99 is older than 2.0.
    // A third part is ignored, so 1.3.9 does not outdate 1.3.7. Text without a number forces
    // nothing, and a number too large for 64 bits still counts as newer.
    const std::tuple<const char*, const char*, bool> cases[]{
        {"1.9.9", "2.0", true}, {"1.3.7", "1.3.9", false},
        {"1.9", "1.10", true},  {"2.0", "1.99", false},
        {"1.0", "1..2b", true}, {"1.0", "", false},
        {"1.0", "next", false}, {"1.0", "99999999999999999999", true}};
    for (const auto& [app, server, outdated] : cases) {
        SCOPED_TRACE(server);
        host_.version = app;
        // Each round puts up a new strict scene, so a call expected in one round cannot satisfy
        // another.
        EXPECT_CALL(strict<MockLogin>(), setupLoginProcessByLogInStstus(outdated ? LogInStatus::UpdateRequired
                                                                                 : LogInStatus::LoggedIn));
        logIn(with(kLogIn, "1.0", server));
        EXPECT_EQ(settings().get(setting::kHaveToUpdate), outdated);
        // An outdated app stops here: neither the inbox nor the handshake is requested.
        EXPECT_EQ(transport_->pending().empty(), outdated);
    }
}

TEST_F(LoginTest, AnOutdatedAppNeedsNoUsablePort) {
    EXPECT_CALL(strict<MockLogin>(), setupLoginProcessByLogInStstus(LogInStatus::UpdateRequired));
    // The port 3002 becomes 0, which must not matter once the version has ended the login.
    logIn(with(with(kLogIn, "1.0", "2.0"), "3002", "0"));
}

TEST_F(LoginTest, AFailedEmptyOrUnsoundAnswerStartsAnotherLogin) {
    const std::pair<std::string, int> cases[]{{"", 0},
                                              {kLogIn, 500},
                                              {"", 200},
                                              {"<html>", 200},
                                              {R"({"result":"error"})", 200},
                                              {with(kLogIn, "\"code\"", "\"x\""), 200}};
    for (const auto& [body, status] : cases) {
        strict<MockLogin>();
        logIn(body, status);
        // A login that succeeds stores the nickname "[VIP]Ann", so the plain "Ann" shows that
        // nothing of the answer was taken over.
        EXPECT_EQ(game().getDataUserSelf().nickname, "Ann") << body;
        EXPECT_TRUE(logsInAgain()) << body;
    }
}

TEST_F(LoginTest, AConnectionThatNeverComesEndsWithTheSpinnersTimeOut) {
    logIn(kLogIn);
    transport_->answer("/socket.io", "", 0);
    // The two waits add up to 32.1 seconds, which places the time-out between 31.9 and 32.1.
    EXPECT_FALSE(goesTo<StandInLogin>(31.9f));
    EXPECT_TRUE(goesTo<StandInLogin>(0.2f));
}

TEST_F(LoginTest, ANewLoginClosesTheOldConnectionAndOnlyTheCurrentOnesCloseCounts) {
    // The old socket is kept in hand because back() means the new one after connect().
    const auto old = transport_->sockets.back();
    network().setIsPauseSocket(true);
    network().runLogInSequence();
    EXPECT_TRUE(old->closedByGame);
    // "41" is the Socket.IO disconnect, so the game takes leave before it closes.
    EXPECT_THAT(old->sent, ElementsAre("41"));
    transport_->requests.clear();
    connect();
    EXPECT_FALSE(network().getIsPauseSocket());
    EXPECT_FALSE(logsInAgain());

    network().setIsPauseSocket(true);
    // The close of the current socket lifts the pause, lets no further event out and starts a new
    // login.
    transport_->sockets.back()->events.closed("Cut");
    network().emitIsAlive();
    EXPECT_THAT(takeEmitted(), IsEmpty());
    EXPECT_FALSE(network().getIsPauseSocket());
    EXPECT_TRUE(logsInAgain());
}

}  // namespace
}  // namespace baccarat::test
