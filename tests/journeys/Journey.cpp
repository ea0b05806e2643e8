/*
 * Implements the steps that the journeys share: starting and ending the game, passing the
 * tutorial, and tapping what is on the screen. A launch always ends the running game first, and
 * that ending also checks for missing assets.
 */
#include "tests/journeys/Journey.h"

#include "core/GameManager.h"

namespace baccarat::test {

void Journey::launch(Driver::Options options) {
    quit();
    // Read before the options are moved away.
    realTime_ = !options.server.empty();
    std::string error;
    driver_ = Driver::launch(std::move(options), error);
    ASSERT_TRUE(driver_) << error;
}

void Journey::launchKept() {
    launch({.dataDir = folder_.path(), .seed = 1});
}

void Journey::quit() {
    // TearDown comes here even if no game was started or the launch failed.
    if (!driver_) return;
    EXPECT_THAT(driver_->stats().missing, testing::IsEmpty());
    driver_.reset();
}

void Journey::reachLobby() {
    ASSERT_TRUE(stepUntil([&] { return driver_->sceneName() == "LobbyScene" && !isBusy(); }, 20));
    // The last page offers "play now" in place of "next". The limit of 10 turns keeps a tutorial
    // that does not end from hanging the test.
    for (int page = 0; page < 10 && findClass("TutorialLayer"); ++page) {
        tapImage(findImage("tutorial_btn_play_now") ? "tutorial_btn_play_now" : "tutorial_btn_next");
        driver_->step(1);
    }
    ASSERT_FALSE(findClass("TutorialLayer"));
}

void Journey::tapImage(const std::string& part) {
    const auto node = findImage(part);
    ASSERT_TRUE(node) << "No image holds " << part;
    driver_->tap(node->centre);
}

void Journey::tapText(const std::string& text) {
    const auto node = findText(text);
    ASSERT_TRUE(node) << "Nothing says " << text;
    driver_->tap(node->centre);
}

std::string Journey::userId() const {
    return game().getDataUserSelf().userId;
}

server::Purse Journey::purse() const {
    // A player whom the server does not know has an empty purse.
    return driver_->server().purseOf(userId()).value_or(server::Purse{});
}

}  // namespace baccarat::test
