#include <map>

#include <fmt/ranges.h>

#include "tests/stress/Monkey.h"
#include "tests/stress/Stress.h"

namespace baccarat::test {
namespace {

constexpr int kEventsPerFrameDrawn = 100;
constexpr int kEventsPerWayOut = 1000;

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
        ++launches_;
    }

    /// The world outside the phone: a network that lags or breaks, and a benefactor.
    void disturb() {
        stalled_ = dice_.chance(stalled_ ? 75 : 2);
        driver_->network().setStalled(stalled_);
        if (dice_.between(1, 1500) == 1) driver_->network().cut();
        if (dice_.between(1, 500) == 1)
            driver_->server().grant(userId(), {.chips = 200'000, .gold = 100, .missionPoints = 10});
    }

    void noteScreens() {
        for (const ShownNode& node : driver_->tree()) {
            if (std::ranges::count(kScreens, node.className)) ++seen_[node.className];
        }
    }

    server::Dice dice_{seed()};
    std::map<std::string, int> seen_;
    std::uint32_t launches_ = 0;
    bool stalled_ = false;
};

TEST_F(MonkeyRun, BreaksNothingAndIsNeverTrapped) {
    Monkey monkey(seed());
    restart();
    const int events = length(4000);
    for (int event = 1; event <= events; ++event) {
        monkey.act(*driver_);
        driver_->takeEffects();
        if (driver_->hasQuit()) restart();
        noteScreens();
        disturb();
        if (event % kEventsPerFrameDrawn == 0) draw();
        if (event % kEventsPerWayOut == 0) {
            driver_->network().setStalled(false);
            ASSERT_TRUE(findWayToLobby()) << "Trapped after " << event << " events in " << describeScreen();
        }
    }
    fmt::print("{} events, {} launches; sightings: {}\n", events, launches_, seen_);
    for (const char* screen : kScreens) EXPECT_TRUE(seen_.contains(screen)) << "Never saw " << screen;
}

}  // namespace
}  // namespace baccarat::test
