/*
 * Follows the game's return to a table after time in the background or a lost round. A short
 * absence pauses the socket, drops stale events and then asks for currentgameinfo. That answer
 * rebuilds the seats and normally leads to the question for currentgamebettinginfo, whose answer
 * places the player in the betting or dealing phase. The second message relies on what the first
 * has left behind, so the tests deliver them in this order.
 */
#include "core/CommonProgress.h"
#include "core/SettingKeys.h"
#include "tests/net/LinkTest.h"

namespace baccarat::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::Field;
using testing::InSequence;
using testing::IsEmpty;
using testing::Return;
using testing::StartsWith;

class ResyncTest : public LinkTest {
protected:
    // Only the difference between the two stored times counts, so the 1000 is an arbitrary start.
    void returnAfter(int seconds) {
        settings().set(setting::kTimeBackground, 1000);
        settings().set(setting::kTimeForeground, 1000 + seconds);
        game().runForegroundSequence();
    }

    void resync(const std::string& current) {
        receive("currentgameinfo", current);
        receive("currentgamebettinginfo", kCurrentBets);
    }

    // The nice mock lets other calls pass but forbids both ways into a round. Expectations set
    // later on the same table take precedence, so a test can allow one of them again.
    MockTable& tableOutsideTheRound() {
        auto& table = nice<MockTable>();
        EXPECT_CALL(table, reStartGameInBettingTime).Times(0);
        EXPECT_CALL(table, endBetting).Times(0);
        return table;
    }
};

// The pause ends between 0.4 and 0.6 seconds after the return. The startgame event falls inside it
// and must not reach the strict table.
TEST_F(ResyncTest, AShortAbsenceDropsStaleEventsAndThenAsksForTheGame) {
    strict<MockLobby>();
    returnAfter(5);
    EXPECT_FALSE(spinnerShows() || network().getIsPauseSocket());

    EXPECT_CALL(strict<MockTable>(), resetCardsAction);
    returnAfter(59);
    step(0.4f);
    receive("startgame", kStartGame);
    EXPECT_THAT(takeEmitted(), IsEmpty());
    step(0.2f);
    EXPECT_THAT(takeEmitted(), ElementsAre(StartsWith("currentgameinfo ")));
    EXPECT_TRUE(spinnerShows());
    EXPECT_FALSE(network().getIsPauseSocket());
}

TEST_F(ResyncTest, AMinuteAwayCountsAsDisconnected) {
    nice<MockTable>();
    // One second more than the 59 above turns the return into a disconnection.
    returnAfter(60);
    // This outlasts the pause of a short absence, so a question for the game would have gone out
    // by now.
    step(1);
    EXPECT_THAT(takeEmitted(), IsEmpty());
    EXPECT_THAT(shownTexts(), testing::Contains(desc("desc_popup_disconnected_title")));
    EXPECT_TRUE(goesTo<StandInLogin>(31.1f));
}

TEST_F(ResyncTest, ANewTournamentIsRebuiltStepByStep) {
    // The server will list cy, bo and me: "gone" has to leave, "cy" has to come, and the other two
    // are updated in place.
    for (const char* id : {"me", "gone", "bo"}) game().addUser({.userId = id});
    game().payWinAmount("me", 1);
    auto& table = strict<MockTable>();
    CommonProgress::start();
    // As long as this object lives, each new expectation must be met after the one before it, also
    // those for the second message.
    const InSequence order;
    EXPECT_CALL(table, clearGameBoard);
    EXPECT_CALL(table, requestScoreBoardHistory);
    EXPECT_CALL(table, updateUserForForeground("bo", "thumb004", 0, "Bo"));
    EXPECT_CALL(table, updateUserForForeground("me", "thumb001", 0, "Ann"));
    EXPECT_CALL(table, removeUser("gone"));
    EXPECT_CALL(table, addUser(Field(&DataUser::nickname, "Cy")));
    EXPECT_CALL(table, showTournamentResult(true));
    EXPECT_CALL(table, resetTournamentUsersByServer);
    EXPECT_CALL(table, updateCountCard(302));
    EXPECT_CALL(table, updateUserBuyIn("cy", 0, false));
    EXPECT_CALL(table, updateUserBuyIn("bo", 0, false));
    EXPECT_CALL(table, updateUserBuyIn("me", 700, true));
    // The new seats go in right after the opening bracket, so they come before the player's own.
    receive("currentgameinfo", with(kCurrentGame, "[", R"([{"id":"cy","t":"thumb005","n":"Cy"},
        {"id":"bo","t":"thumb004","n":"Bo","b":5,"s":1},)"));
    EXPECT_THAT(takeEmitted(), ElementsAre(StartsWith("currentgamebettinginfo ")));
    EXPECT_THAT(game().getDataPayAmounts(), IsEmpty());
    EXPECT_EQ(settings().get(setting::kTournamentId), "T1");
    EXPECT_TRUE(spinnerShows());

    EXPECT_CALL(table, clearUsersBetting);
    EXPECT_CALL(table, getUserBuyIn("me")).WillOnce(Return(700));
    // The bet is added back to the buy-in: 700 on the table and 300 bet make 1000.
    EXPECT_CALL(table, updateUserBuyIn("me", 1000, true));
    EXPECT_CALL(table, updateUserBetInfo("me", BetType::Banker, 300, true));
    EXPECT_CALL(table, resetForStartTournament);
    EXPECT_CALL(table, updateTournamentStat(2888, 0));
    EXPECT_CALL(table, updateChipAllInBalanceForForeground);
    EXPECT_CALL(table, setPrizeMoney(2888, 0));
    EXPECT_CALL(table, setCountTournament(2));
    EXPECT_CALL(table, resetCards(kCards, true));
    EXPECT_CALL(table, updateCountCard(306));
    EXPECT_CALL(table, reStartGameInBettingTime(10, kResult, true));
    // A bet of type "none" is put before the real one and must be passed over, since the strict
    // table expects the banker bet alone.
    receive("currentgamebettinginfo", with(kCurrentBets, "[{\"btype", R"([{"btype":"none"},{"btype)"));
    EXPECT_FALSE(spinnerShows());
}

// The classic cases fit 16 minus the elapsed seconds, but not below 0: -2 gives 18, 5 gives 11 and
// 18 gives 0. From 20 on the hand is being dealt, for elapsed minus 20 seconds, so 25 gives 5. The
// tournament cases run 14 seconds later, 52 giving 18, and start over after 38, so 53 gives 15
// just as 15 does. At 10 and 14 neither phase is expected.
TEST_F(ResyncTest, TheServersClockDecidesBetweenBettingAndDealing) {
    struct Case {
        GameType type;
        std::int64_t elapsed;
        std::optional<int> secondsToBet;
        std::optional<int> secondsDealt;
    };
    using enum GameType;
    const Case cases[]{{Classic, -2, 18},    {Classic, 5, 11},         {Classic, 18, 0},    {Classic, 19, 0},
                       {Classic, 20, {}, 0}, {Classic, 25, {}, 5},     {Tournament, 10},    {Tournament, 14},
                       {Tournament, 15, 15}, {Tournament, 52, {}, 18}, {Tournament, 53, 15}};
    // The stored id equals the one in the message, so no case counts as a new tournament.
    settings().set(setting::kTournamentId, "T1");
    for (const auto& [type, elapsed, secondsToBet, secondsDealt] : cases) {
        SCOPED_TRACE(elapsed);
        game().setGameTypeCurrent(type);
        game().setGameStatus(GameStatus::Opened);
        game().setIsForegroundProcessing(false);
        auto& table = tableOutsideTheRound();
        EXPECT_CALL(table, showTournamentResult).Times(0);
        EXPECT_CALL(table, resetForStartTournament).Times(0);
        if (secondsToBet) EXPECT_CALL(table, reStartGameInBettingTime(*secondsToBet, kResult, true));
        if (secondsDealt) {
            EXPECT_CALL(table, updateCountCard(302));
            EXPECT_CALL(table, endBetting(kResult, *secondsDealt, true));
        }
        resync(with(kCurrentGame, "1020", std::to_string(1000 + elapsed)));
        EXPECT_EQ(game().getGameStatus(), GameStatus::Playing);
        // The flag stays set only when the player comes back into a hand that is being dealt.
        EXPECT_EQ(game().getIsForegroundProcessing(), secondsDealt.has_value());
        // Checks the table at once, while the trace still names the case. Otherwise this would
        // wait until the mock is destroyed.
        testing::Mock::VerifyAndClearExpectations(&table);
    }
}

TEST_F(ResyncTest, WhoWatchesAndWhoIsSentToTheLobby) {
    struct Case {
        const char* isPlaying;
        bool boughtIn;
        Amount balance;
        bool plays;
        bool leaves;
    };
    // Someone without a seat needs a balance of 1000: 1000 stays and 999 leaves. A buy-in together
    // with "6" plays on even with a balance of 0. With "2" nobody plays, and 1000 is enough to
    // stay and watch.
    const Case cases[]{{"6", true, 0, true, false},
                       {"0", false, 1000, true, false},
                       {"0", false, 999, false, true},
                       {"2", false, 1000, false, false},
                       {"2", true, 999, false, true}};
    for (const auto& [isPlaying, boughtIn, balance, plays, leaves] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", isPlaying, boughtIn, balance));
        game().setDataUserSelf({.userId = "me", .balance = balance});
        auto& table = nice<MockTable>();
        // The bool serves as the number of calls, 0 or 1.
        EXPECT_CALL(table, updateUserBetInfo).Times(boughtIn);
        EXPECT_CALL(table, reStartGameInBettingTime).Times(plays);
        resync(with(with(kCurrentGame, "\"isPlaying\":1", std::string("\"isPlaying\":") + isPlaying),
                    "\"s\":0", boughtIn ? "\"s\":0" : "\"s\":1"));
        EXPECT_EQ(goesTo<StandInLobby>(), leaves);
    }
}

TEST_F(ResyncTest, EarlyStopsNeedOnlyTheMembersThatTheyRead) {
    CommonProgress::start();
    // This message has neither seats nor cards nor times. The id is stored and the spinner ends
    // all the same.
    receive("currentgameinfo", R"({"gamestat":0,"isPlaying":0,"tmentid":"T0"})");
    EXPECT_EQ(settings().get(setting::kTournamentId), "T0");
    EXPECT_FALSE(spinnerShows());

    auto& table = tableOutsideTheRound();
    CommonProgress::start();
    EXPECT_CALL(table, runAllAnimationSandClock);
    EXPECT_CALL(table, showTournamentStatWait);
    receive(
        "currentgameinfo",
        R"({"gamestat":0,"isPlaying":0,"tmentid":"T2","tt":0,"ct":9,"users":[],"cards":[{"cardindex":0}]})");
    // A table waiting for its tournament asks for no bets, as there is no round to join.
    EXPECT_THAT(takeEmitted(), IsEmpty());
    EXPECT_FALSE(spinnerShows());

    // The renamed "results" makes the hand unreadable, and with an empty tournament id the game
    // does not start playing.
    resync(with(with(kCurrentGame, "T1", ""), "results", "unread"));
    EXPECT_THAT(takeEmitted(), ElementsAre(StartsWith("currentgamebettinginfo ")));
    EXPECT_EQ(game().getGameStatus(), GameStatus::Opened);

    receive("currentgameinfo", R"({"gamestat":3})");
    EXPECT_THAT(takeEmitted(), ElementsAre(StartsWith("joinstat ")));
    EXPECT_TRUE(goesTo<StandInLogin>());
}

// The balance is one short of the 1000 needed and the seat has no buy-in, so the way to the lobby
// must not depend on the spoilt hand or on bets that are absent.
TEST_F(ResyncTest, APlayerWhoCannotBuyInNeedsNeitherHandNorBets) {
    game().setDataUserSelf({.userId = "me", .balance = 999});
    tableOutsideTheRound();
    receive("currentgameinfo", with(with(kCurrentGame, "\"s\":0", "\"s\":1"), "results", "unread"));
    receive("currentgamebettinginfo", R"({"users":[{"userid":"me"}]})");
    EXPECT_TRUE(goesTo<StandInLobby>());
}

TEST_F(ResyncTest, APlacementWhoseTableHasGoneDoesNothing) {
    tableOutsideTheRound();
    receive("currentgameinfo", kCurrentGame);
    // Replaces the table for which the first message was meant. Neither the bets that follow nor
    // their repetition a step later may act on the new one.
    tableOutsideTheRound();
    receive("currentgamebettinginfo", kCurrentBets);
    step();
    receive("currentgamebettinginfo", kCurrentBets);
    EXPECT_EQ(game().getGameStatus(), GameStatus::Opened);
}

TEST_F(ResyncTest, ExtremeTimesAndAmountsStopAtTheLimits) {
    game().setGameTypeCurrent(GameType::Classic);
    auto& table = nice<MockTable>();
    ON_CALL(table, getUserBuyIn).WillByDefault(Return(700));
    EXPECT_CALL(table, updateUserBuyIn("me", 700, true));
    EXPECT_CALL(table, updateUserBuyIn("me", kMaxAmount, true));
    EXPECT_CALL(table, endBetting(_, testing::Gt(0), true));
    // The round's start becomes the lowest 64-bit number, so subtracting it from the current time
    // would overflow. The time dealt has to stay positive.
    receive("currentgameinfo", with(kCurrentGame, "1000", "-9223372036854775808"));
    // The bet is the highest unsigned 64-bit number. Added to the buy-in of 700 it must stop at
    // kMaxAmount and not wrap around.
    receive("currentgamebettinginfo", with(kCurrentBets, "300", "18446744073709551615"));
}

}  // namespace
}  // namespace baccarat::test
