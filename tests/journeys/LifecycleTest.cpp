/*
 * Checks what leaving the app and coming back does to SDK sessions, stored times and the login.
 * Time away is simulated with driver_->away(), and the recorded effects show which SDK calls it
 * caused.
 */
#include "core/SettingKeys.h"
#include "tests/journeys/Journey.h"

namespace baccarat::test {
namespace {

using testing::ElementsAre;

class Lifecycle : public Journey {
protected:
    std::vector<std::string> sdkCalls() {
        std::vector<std::string> names;
        // Taking the effects empties the record, so each list starts where the previous one ended.
        for (const sdk::Call& call : driver_->takeEffects().sdk) names.push_back(call.name);
        return names;
    }
};

TEST_F(Lifecycle, TheOfferWallSessionFollowsTheApp) {
    launch();
    EXPECT_THAT(sdkCalls(), ElementsAre("Facebook::init", "Tapjoy::connect", "Tapjoy::startSession",
                                        "Tapjoy::setDebugEnabled"));
    reachLobby();
    driver_->away(20);
    // The exact list also shows that the way to the lobby made no SDK calls.
    EXPECT_THAT(sdkCalls(), ElementsAre("Tapjoy::endSession", "Tapjoy::startSession"));
    EXPECT_EQ(settings().get(setting::kTimeForeground) - settings().get(setting::kTimeBackground), 20);
    driver_->step(1);
    EXPECT_EQ(driver_->sceneName(), "LobbyScene");
    EXPECT_FALSE(isBusy());
}

TEST_F(Lifecycle, AReturnFromTheStorePageLogsInAgain) {
    launch();
    driver_->server().setLatestVersion("99.0");
    driver_->step(5);
    ASSERT_TRUE(findClass("CommonPopup"));

    // Nothing is tapped from here on: the return alone has to start the login that now succeeds.
    driver_->server().setLatestVersion("1.0");
    driver_->away(30);
    reachLobby();
}

}  // namespace
}  // namespace baccarat::test
