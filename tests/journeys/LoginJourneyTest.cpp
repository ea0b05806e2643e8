/*
 * Follows the login when something stands in its way: an outdated app, a refused service, a lost
 * connection, a socket that does not open, and a room id of absurd length. Each test first
 * launches the game, then changes the simulated server or network, and steps time to see which
 * scene the player ends in.
 */
#include "core/Ui.h"
#include "tests/journeys/Journey.h"

namespace baccarat::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// A corner of the screen that popups leave free.
constexpr Vec2 kOutsideAnyPopup{20, 20};

using LoginJourney = Journey;

TEST_F(LoginJourney, AnOutdatedAppIsSentToTheStoreAndNeverToTheLobby) {
    launch();
    driver_->server().setLatestVersion("99.0");
    driver_->step(5);
    tapText(desc("desc_popup_update_button"));
    EXPECT_THAT(driver_->takeEffects().urls, ElementsAre(EndsWith(".html")));
    // A minute without input must not let the player slip past the popup.
    driver_->step(60);
    EXPECT_EQ(driver_->sceneName(), "LoginScene");

    // Back from the store without the update, the player is asked again.
    driver_->away(30);
    ASSERT_TRUE(stepUntil([&] { return findText(desc("desc_popup_update_title")).has_value(); }));
    // A tap beside the popup opens the store too, so it is no way round the update.
    driver_->tap(kOutsideAnyPopup);
    EXPECT_THAT(driver_->takeEffects().urls, ElementsAre(EndsWith(".html")));
}

TEST_F(LoginJourney, ARefusedServiceEndsTheApp) {
    launch();
    driver_->server().setInService(false);
    driver_->step(5);
    EXPECT_TRUE(findText(desc("desc_popup_service_title")));
    // The app waits for the player to confirm before it quits.
    EXPECT_FALSE(driver_->hasQuit());
    tapText(desc("desc_ok"));
    EXPECT_TRUE(driver_->hasQuit());
    EXPECT_THAT(driver_->takeEffects().urls, IsEmpty());
}

TEST_F(LoginJourney, ALostConnectionLeadsToTheSplashWhichTriesUntilTheServerIsBack) {
    launch();
    reachLobby();
    const std::string player = userId();
    // The network goes down before the cut, so that no reconnection can succeed in between.
    driver_->network().setDown(true);
    driver_->network().cut();
    driver_->step(1);
    EXPECT_TRUE(findText(desc("desc_toast_network_unstable")));
    EXPECT_EQ(driver_->sceneName(), "LobbyScene");
    // The warning stays for a moment: at 1 second the lobby still shows, at 2.5 the splash has
    // replaced it.
    driver_->step(1.5f);
    EXPECT_EQ(driver_->sceneName(), "LoginScene");
    driver_->step(20);
    EXPECT_EQ(driver_->sceneName(), "LoginScene");

    driver_->network().setDown(false);
    EXPECT_TRUE(stepUntil([&] { return findClass("RoomCell") && !isBusy(); }));
    // The same account is logged in again, not a new one.
    EXPECT_EQ(userId(), player);
}

TEST_F(LoginJourney, ASocketThatNeverConnectsIsTriedAgainThoughAnAnswerStoppedTheSpinner) {
    launch();
    driver_->network().setTamperer([](const std::string& url, std::string& text) {
        // Spoils just the Socket.IO handshake; other answers pass unchanged.
        if (url.find("/socket.io/") != std::string::npos) text = "Not found";
    });
    // A first visit to the lobby sends the advertising id.
    driver_->step(3);
    ASSERT_EQ(driver_->sceneName(), "LobbyScene");
    driver_->network().setTamperer({});
    driver_->step(45);
    // The rooms appear without a tap, so the client must have tried the socket again by itself.
    EXPECT_TRUE(findClass("RoomCell"));
}

TEST_F(LoginJourney, ARoomIdTooLongToSendBackStartsNoEndlessLogins) {
    launch();
    reachLobby();
    driver_->network().inject(R"(42["joinroom",{"isPlaying":0,"users":[],"roomid":")" +
                              std::string(5000, 'r') + "\"}]");
    // Gives the client time to read the packet before the connection goes.
    driver_->step(0.1f);
    driver_->network().cut();
    driver_->step(5);
    EXPECT_TRUE(stepUntil([&] { return findClass("RoomCell").has_value(); }));
}

}  // namespace
}  // namespace baccarat::test
