/*
 * Checks the leader board, its two season tabs and the tournament history by the rows they show.
 * openBoard() fills the current season with made-up players, and rows() turns each list cell on
 * screen into one string to compare. The last season is fetched when its tab is pressed, and the
 * tests answer with that tab open, after a return to the other tab, or after closing. Two tables
 * then try the wording of times at its limits.
 */
#include <limits>

#include "profile/LeaderBoardCell.h"
#include "profile/LeaderBoardPopup.h"
#include "profile/TournamentHistoryCell.h"
#include "profile/TournamentHistoryPopup.h"
#include "tests/support/GameTest.h"

namespace baccarat::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// One player with 9 trophies. A rank of 0 means that the player has none, which the board shows as
// a dash.
constexpr char kLastSeason[] = R"({"result":"ok","type":"1","remaintime":0,"myrank":0,"users":[
    {"userid":"#1","nickname":"Old","thumbid":"thumb002","trophy":9,"balance":0}]})";

class Rankings : public GameTest {
protected:
    /// Each row's texts, joined by bars.
    template <class Cell>
    std::vector<std::string> rows() {
        std::vector<std::string> joined;
        for (const Node* node : shownNodes()) {
            // A cell starts a string and the texts of its direct children are added to it, so
            // shownNodes() has to give a parent before its children; otherwise back() would be
            // called on an empty vector. Deeper texts are left out.
            if (dynamic_cast<const Cell*>(node)) joined.emplace_back();
            const std::string shown = node->content().text;
            if (dynamic_cast<const Cell*>(node->parent()) && !shown.empty()) joined.back() += shown + "|";
        }
        return joined;
    }

    LeaderBoardPopup* openBoard(int players) {
        // Trophies fall by one per rank from 1,002, so the fourth player has 999 and a board of
        // four shows numbers with and without a comma. The player's own rank of 42 does not depend
        // on the rows.
        GameManager::LeaderBoard board{.myRank = 42};
        for (int rank = 1; rank <= players; ++rank) {
            board.users.push_back({.nickname = fmt::format("P{}", rank), .trophy = 1003 - rank});
        }
        game().setLeaderBoard(LeaderBoardType::CurrentSeason, board);
        return LeaderBoardPopup::show();
    }

    void pressCurrentTab() { tap(Vec2{174, tabHeight()}); }
    void pressLastTab() { tap(Vec2{466, tabHeight()}); }

private:
    // Both tabs are tapped at the height of this one image and differ in x alone. The board has to
    // be open, since the place is read from the screen.
    float tabHeight() {
        const Node* tab = shownImage("leaders_tab_season_on");
        return tab->toScene().apply(tab->centre()).y;
    }
};

TEST_F(Rankings, TheBoardListsMedalsThenNumbersFromItsTop) {
    const auto* list = openBoard(4)->childOfType<ScrollView>();
    // The first three rows have a medal image in place of a rank, so their text starts with the
    // name. The fourth starts with its number.
    EXPECT_THAT(rows<LeaderBoardCell>(), ElementsAre("P1|1,002|", "P2|1,001|", "P3|1,000|", "4|P4|999|"));
    EXPECT_TRUE(shownImage("leaders_icon_rank_3"));
    // Upward is positive, so even a short list starts near the top of the view, with its first row
    // at 564.5.
    EXPECT_EQ(list->inner()->children().front()->position(), Vec2(10, 600 - 35.5f));
    EXPECT_THAT(shownTexts(), Contains("42"));
}

TEST_F(Rankings, TheLastSeasonIsFetchedAndTheCurrentOneKept) {
    openBoard(1);
    pressLastTab();
    // The old rows stay until the answer arrives.
    EXPECT_THAT(rows<LeaderBoardCell>(), ElementsAre("P1|1,002|"));
    transport_->answer("type=1", kLastSeason);
    EXPECT_THAT(rows<LeaderBoardCell>(), ElementsAre("Old|9|"));
    EXPECT_EQ(std::ranges::count(shownTexts(), "-"), 2) << "No rank, so no trophies either";

    pressCurrentTab();
    EXPECT_THAT(rows<LeaderBoardCell>(), ElementsAre("P1|1,002|"));
    EXPECT_THAT(shownTexts(), Contains("42"));
    // Going back uses the board already held and sends no new request.
    EXPECT_THAT(transport_->pending(), IsEmpty());
}

TEST_F(Rankings, ALateLastSeasonShowsNeitherUnderTheOtherTabNorAfterClosing) {
    openBoard(1);
    pressLastTab();
    removeFromScene("commonProgress");  // As the answer to any other request would.
    pressCurrentTab();
    transport_->answer("type=1", kLastSeason);
    EXPECT_THAT(rows<LeaderBoardCell>(), ElementsAre("P1|1,002|"));

    pressLastTab();
    game().removePopUpOne();
    step();
    transport_->answer("type=1", kLastSeason);
    EXPECT_THAT(shownTexts(), IsEmpty());
}

TEST_F(Rankings, TheSeasonsRemainingTime) {
    // A time that has run out reads like one under an hour. Hours stand alone up to 86,399 s,
    // which gives 23, and from 86,400 s days are counted with the hours left over. Parts are cut,
    // not rounded.
    for (const auto& [seconds, expected] : {std::pair{-90'000, "a few minutes left"},
                                            {3599, "a few minutes left"},
                                            {3600, "1 hours left"},
                                            {86'399, "23 hours left"},
                                            {86'400, "1 days 0 hours left"},
                                            {kMaxAmount, "24855 days 3 hours left"}}) {
        game().setLeaderBoard(LeaderBoardType::CurrentSeason, {.remainTime = seconds});
        LeaderBoardPopup::show();
        EXPECT_THAT(shownTexts(), Contains(expected)) << seconds;
        game().removePopUpOne();
    }
}

TEST_F(Rankings, TheHistoryShowsItsFirstEightEntries) {
    for (int entry = 1; entry <= 9; ++entry) {
        game().addDataTournamentHistorys({.channel = 2, .rank = entry, .trophy = 10 * entry, .prize = 5888});
    }
    TournamentHistoryPopup::show();
    const auto shown = rows<TournamentHistoryCell>();
    ASSERT_EQ(shown.size(), 8U);
    // The eighth of the nine entries added, with 8 * 10 trophies, so the ninth is the one left
    // out.
    EXPECT_EQ(shown.back(), "# 2|80|5888|a few min ago|");
    EXPECT_GT(shownImage("history_rank_1")->toScene().ty, shownImage("history_rank_8")->toScene().ty);
}

TEST_F(Rankings, AnEntrysAgeCountsFromTheLoginWhateverItsDate) {
    using Limits = std::numeric_limits<std::int64_t>;
    struct Case {
        std::int64_t login, date;
        const char* age;
    };
    constexpr std::int64_t kDay = 86'400;
    // The age is the login time less the date. Exactly 3600 s is still a few minutes and exactly a
    // day is still 24 hours; one second more moves to the next unit. At 31 days it turns the other
    // way, on the exact second. A date after the login counts as recent. In the last two rows a
    // plain 64-bit subtraction would overflow.
    for (const Case& entry : std::initializer_list<Case>{{3600, 0, "a few min ago"},
                                                         {3601, 0, "1 hours ago"},
                                                         {kDay, 0, "24 hours ago"},
                                                         {kDay + 1, 0, "1 days ago"},
                                                         {31 * kDay - 1, 0, "30 days ago"},
                                                         {31 * kDay, 0, "long time ago"},
                                                         {0, kDay, "a few min ago"},
                                                         {kDay, Limits::min(), "long time ago"},
                                                         {-kDay, Limits::max(), "a few min ago"}}) {
        game().setLastLogInTime(entry.login);
        show(make<Scene>())->addChild(TournamentHistoryCell::create({.date = entry.date}));
        EXPECT_EQ(shownTexts().back(), entry.age) << entry.login << " " << entry.date;
    }
}

}  // namespace
}  // namespace baccarat::test
