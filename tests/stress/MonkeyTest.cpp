/*
 * Plays the game with random input over a random network, and fails when the lobby cannot be
 * reached again or a listed screen never shows. Each event is one act of the monkey, a relaunch if
 * the game has quit, a count of the screens on show and then a disturbance. The monkey and the
 * network each roll their own dice, both started from seed().
 */
#include <map>

#include <fmt/ranges.h>

#include "engine/Engine.h"
#include "engine/scene/Stage.h"
#include "tests/stress/Monkey.h"
#include "tests/stress/Stress.h"

namespace baccarat::test {
namespace {

constexpr int kEventsPerFrameDrawn = 100;
constexpr int kEventsPerWayOut = 1000;
constexpr std::uint32_t kLaunchesPerTutorial = 5;

/// An unlucky monkey gets this many more events to find the last screens.
constexpr int kOvertime = 20'000;

constexpr std::array kLanguages{"en_US", "ja_JP", "zh_CN", "zh_TW"};

constexpr std::array kScreens{"LoginScene",
                              "LobbyScene",
                              "TutorialLayer",
                              "OptionPopup",
                              "LanguageSelectPopup",
                              "MessagePopup",
                              "ShopPopup",
                              "LeaderBoardPopup",
                              "UserInfoPopup",
                              "ThumbnailEditPopup",
                              "TournamentHistoryPopup",
                              "CommonPopup",
                              "GameScene",
                              "EmoticonLayer",
                              "CommonTournamentStatWait",
                              "CommonTournamentStatReady",
                              "SlotPrizeLayer",
                              "TournamentResultPopup",
                              "Chip",
                              "Card"};

class MonkeyRun : public Stress {
protected:
    void restart() {
        launch({.language = kLanguages[launches_ % kLanguages.size()], .seed = seed() + launches_});
        // Launches 0, 5, 10 and 15 skip reachLobby(). Five and the four languages share no factor,
        // so these start in en_US, ja_JP, zh_CN and zh_TW in turn.
        if (launches_++ % kLaunchesPerTutorial != 0) reachLobby();
    }

    /// The world outside the phone: a network that lags or breaks, and a benefactor.
    void disturb() {
        // A stall goes on with a chance of 75 in 100 at each event, so it lasts about four events.
        stalled_ = dice_.chance(stalled_ ? 75 : 2);
        driver_->network().setStalled(stalled_);
        if (dice_.between(1, 1500) == 1) driver_->network().cut();
        if (dice_.between(1, 500) == 1) {
            driver_->server().grant(userId(), {.chips = 200'000, .gold = 100, .missionPoints = 10});
        }
    }

    void noteScreens() {
        engine::forEachNode(*engine::Engine::get().stage().runningScene(), [this](engine::Node& node, int) {
            // A screen counts once for each shown node at each event, not once a visit.
            const auto screen = sightings_.find(classNameOf(node));
            if (screen != sightings_.end() && node.isShown()) ++screen->second;
        });
    }

    bool hasSeenAll() const {
        return std::ranges::none_of(sightings_, [](const auto& screen) { return screen.second == 0; });
    }

    server::Dice dice_{seed()};
    std::map<std::string, int> sightings_;
    std::uint32_t launches_ = 0;
    bool stalled_ = false;
};

TEST_F(MonkeyRun, BreaksNothingAndIsNeverTrapped) {
    Monkey monkey(seed());
    restart();
    // The zeros must come first: noteScreens() counts only names already in the map, and
    // hasSeenAll() is true of an empty one.
    for (const char* screen : kScreens) sightings_[screen] = 0;
    const int events = length(2000);
    int event = 0;
    // Worked out anew each time: 2000 events stretch to at most 22,000, and the overtime ends once
    // the last screen is seen.
    while (event < events + (hasSeenAll() ? 0 : kOvertime)) {
        ++event;
        monkey.act(*driver_);
        driver_->takeEffects();
        if (driver_->hasQuit()) restart();
        noteScreens();
        disturb();
        if (event % kEventsPerFrameDrawn == 0) draw();
        if (event % kEventsPerWayOut == 0) {
            // A stall left on could pass for a trap.
            driver_->network().setStalled(false);
            ASSERT_TRUE(findWayToLobby()) << "Trapped after " << event << " events in " << describeScreen();
        }
    }
    fmt::print("{} events, {} launches; sightings: {}\n", event, launches_, sightings_);
    EXPECT_TRUE(hasSeenAll());
}

}  // namespace
}  // namespace baccarat::test
