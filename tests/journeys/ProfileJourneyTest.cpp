/*
 * Drives the running game by taps through the profile, the shop, the tournament history and the
 * leaderboard, and checks the texts and images that show. Each test begins in the lobby, because
 * SetUp runs start(); a later call of start() serves as the restart that tells what was stored
 * from what merely showed. Taps go through press(), which waits until the game is no longer busy,
 * so the next look meets the answer and not the request. A typed name is the exception:
 * enterName() returns with the request still open.
 */
#include "core/GameManager.h"
#include "core/Ui.h"
#include "tests/journeys/Journey.h"

namespace baccarat::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using Row = std::vector<std::string>;

// Six characters of three UTF-8 bytes each, so a limit or a cut that counts bytes sees 18 where
// the player sees 6.
constexpr char kNickname[] = "百家乐の達人";

class ProfileJourney : public Journey {
protected:
    void SetUp() override { start(); }

    void start() {
        launchKept();
        reachLobby();
    }

    /// Taps an image and lets the server answer.
    void press(const std::string& image) {
        tapImage(image);
        settle();
    }

    // The short step comes before the wait, so that the wait does not end on the state from before
    // the tap took effect. An ASSERT leaves this helper only: after a timeout the calling test is
    // marked failed but runs on.
    void settle() {
        driver_->step(0.2f);
        ASSERT_TRUE(stepUntil([&] { return !isBusy(); }));
    }

    void openProfile() {
        driver_->tap({73, 1071});
        ASSERT_TRUE(stepUntil([&] { return findClass("UserInfoPopup") && !isBusy(); }));
    }

    // Does not wait for the answer to the name. The caller settles, or acts while the request is
    // still open.
    void enterName(const std::string& name) {
        press("btn_edit_name");
        ASSERT_TRUE(driver_->type(name));
    }

    /// Sits out a bronze tournament without a bet, returns to the lobby and gives the player's result.
    DataTournamentResult sitOutTournament() {
        press("lobby_btn_start");
        // Runs in steps of a second, 900 at most, and stops as soon as the result shows. If the
        // player has no entry, the caller gets an empty result.
        for (int second = 0; second < 900 && !findClass("TournamentResultPopup"); ++second) driver_->step(1);
        const auto results = game().getDataTournamentResults();
        const auto own = std::ranges::find(results, userId(), &DataTournamentResult::userId);
        driver_->back();
        reachLobby();
        return own == results.end() ? DataTournamentResult{} : *own;
    }

    /// The texts of the rows of a class, row by row.
    std::vector<Row> rows(const std::string& className) const {
        std::vector<Row> found;
        for (const ShownNode& shown : driver_->tree()) {
            if (shown.className != className) continue;
            // A node of the class gives a row even if it holds no text, so the number of rows is
            // the number of such nodes. Only direct children are read, in their order.
            found.emplace_back();
            for (const auto& part : shown.node->children()) {
                if (!part->content().text.empty()) found.back().push_back(part->content().text);
            }
        }
        return found;
    }
};

TEST_F(ProfileJourney, ANewNameAndAvatarShowInTheLobbyAndAreKept) {
    openProfile();
    // This name is one that gets refused, and the typed text must vanish again with the refusal.
    enterName("TheDealer");
    settle();
    EXPECT_TRUE(findText(desc("desc_toast_bad_words")));
    EXPECT_FALSE(findText("TheDealer"));
    enterName(kNickname);
    settle();
    EXPECT_TRUE(findText(desc("desc_toast_success")));

    press("btn_edit_thumbnail");
    driver_->drag({520, 600}, {120, 600}, 0.3f);
    driver_->step(1.5f);
    press("thumb016");
    press("common_btn_apply");
    EXPECT_FALSE(findClass("ThumbnailEditPopup"));
    // The lobby has an avatar too. Asking for a greater depth than the popup's makes sure that the
    // image found is not one that lies higher in the tree.
    EXPECT_GT(findImage("thumb016")->depth, findClass("UserInfoPopup")->depth);
    press("popup_btn_close");
    EXPECT_TRUE(findImage("thumb016"));

    start();
    EXPECT_TRUE(findImage("thumb016"));
    openProfile();
    EXPECT_TRUE(findText(kNickname));
}

TEST_F(ProfileJourney, ANewNameBeyondThePaceSaysToWaitAndTheNameStays) {
    openProfile();
    // Six names in quick succession are accepted and the seventh is the first to be refused. Each
    // success is asserted, since an earlier refusal would leave the wrong name to compare with.
    for (int tries = 1; tries <= 6; ++tries) {
        enterName(fmt::format("Lucky{}", tries));
        settle();
        ASSERT_TRUE(findText(desc("desc_toast_success"))) << tries;
    }
    enterName("Lucky7");
    settle();
    EXPECT_TRUE(findText(desc("desc_toast_too_many_names")));
    EXPECT_FALSE(findText(desc("desc_toast_bad_words")));
    EXPECT_TRUE(findText("Lucky6"));
    EXPECT_FALSE(findText("Lucky7"));
}

TEST_F(ProfileJourney, AProfileClosedBeforeItsNewNameIsConfirmedStaysClosed) {
    openProfile();
    enterName(kNickname);
    // Without an open request at this point, closing the profile would prove nothing about a late
    // answer.
    ASSERT_TRUE(isBusy());
    driver_->back();
    settle();
    EXPECT_TRUE(findText(desc("desc_toast_success")));
    EXPECT_FALSE(findClass("UserInfoPopup"));
    openProfile();
    EXPECT_TRUE(findText(kNickname));
}

TEST_F(ProfileJourney, GoldFromTheStoreBuysChipsAndItemsThatAreKept) {
    const server::Purse before = purse();
    press("lobby_btn_shop");
    press("small_chip_2");
    EXPECT_TRUE(findText(desc("desc_popup_gold_title")));
    press("popup_btn_ok");

    press("small_gold_2");
    EXPECT_TRUE(stepUntil([&] { return findText(desc("desc_toast_purchase_success")).has_value(); }));
    settle();
    // Each item is held once at the start: one purchase of the first makes 2, two of the second
    // make 3, beside their prices of 24 and 22.
    for (const char* product : {"small_chip_2", "icon_item1", "icon_item2", "icon_item2"}) press(product);
    EXPECT_THAT(rows("ShopButton"), IsSupersetOf(std::vector<Row>{{"24", "2"}, {"22", "3"}}));
    press("popup_btn_close");

    start();
    // The pack adds 419, the chips cost 228 and the items 24 and twice 22, which leaves 123 more
    // than before.
    const Amount gold = before.gold + 419 - 228 - 24 - 2 * 22;
    EXPECT_EQ(purse().gold, gold);
    EXPECT_EQ(purse().chips, before.chips + 50'000);
    openProfile();
    EXPECT_THAT(texts(), IsSupersetOf<std::string>({"100K", std::to_string(gold), "2", "3"}));
}

TEST_F(ProfileJourney, TrophiesFromATournamentShowInTheHistoryAndThisSeasonOnly) {
    DataTournamentResult result;
    std::size_t played = 0;
    // Sitting out does not always win trophies, so it is repeated up to 8 times. The last
    // tournament is counted too: trophies in the third leave `played` at 3, the length that the
    // history must have.
    for (; played < 8 && result.trophyChange == 0; ++played) result = sitOutTournament();
    ASSERT_GT(result.trophyChange, 0);
    const std::string trophies = std::to_string(result.trophyChange);

    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "After a restart" : "At once");
        if (restarted) start();
        openProfile();
        press("btn_history");
        const auto history = rows("TournamentHistoryCell");
        ASSERT_EQ(history.size(), played);
        EXPECT_THAT(history.front(),
                    ElementsAre("# 1", trophies, std::to_string(result.prize), "a few min ago"));
        EXPECT_TRUE(findImage(fmt::format("history_rank_{}", result.rank)));
        press("popup_btn_close");
        press("popup_btn_close");

        const auto ownRow = testing::Contains(IsSupersetOf({game().getDataUserSelf().nickname, trophies}));
        press("lobby_btn_leader");
        EXPECT_THAT(rows("LeaderBoardCell"), ownRow);
        EXPECT_FALSE(findText("-"));
        tapText(desc("desc_leaders_last_season"));
        settle();
        // More than three rows are required, because an empty list would also lack the player's
        // row.
        EXPECT_THAT(rows("LeaderBoardCell"),
                    testing::AllOf(testing::SizeIs(testing::Gt(3U)), testing::Not(ownRow)));
        EXPECT_TRUE(findText("-"));
    }
}

TEST_F(ProfileJourney, AHundredRowsScrollToTheLast) {
    driver_->network().setTamperer([](const std::string& url, std::string& answer) {
        if (url.find("/leaderboard") == std::string::npos) return;
        answer = R"({"result":"ok","type":"0","remaintime":0,"myrank":0,"users":[)";
        for (int rank = 1; rank <= 100; ++rank) {
            answer += fmt::format(
                R"({{"userid":"#{0}","nickname":"玩家{0}","thumbid":"","trophy":{1},"balance":0}},)", rank,
                5000 - 37 * rank);
        }
        // Every user ends with a comma, and the last comma becomes the closing bracket.
        answer.back() = ']';
        answer += '}';
    });
    press("lobby_btn_leader");
    // Read before the flicks, which move the first row away.
    const float top = findText("玩家1")->centre.y;
    for (int flick = 0; flick < 8; ++flick) {
        driver_->drag({320, 350}, {320, 750}, 0.1f);
        driver_->step(2);
    }
    // The last row must rest exactly 529 below where the first one stood, so a list that stops
    // short or scrolls too far fails.
    EXPECT_NEAR(findText("玩家100")->centre.y, top - (600 - 71), 0.01f);
}

}  // namespace
}  // namespace baccarat::test
