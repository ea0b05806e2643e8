/*
 * Feeds server events by name into the link and checks what each leaves behind: stored game data,
 * calls on the running scene, messages sent back, toasts and log entries. The payloads are the
 * samples from the fixture, varied in one place by `with`. Most scenes are strict mocks, so an
 * event that reaches a scene without being expected fails the test, and showing a lobby proves
 * that table events stay away from it. Where the order of calls matters, `InSequence` fixes it.
 */
#include "core/SettingKeys.h"
#include "tests/net/LinkTest.h"

namespace baccarat::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::InSequence;
using testing::IsEmpty;
using testing::Pair;
using testing::Return;

using EventsTest = LinkTest;

TEST_F(EventsTest, JoiningStoresTheRoomUnlessItIsRefused) {
    std::vector<bool> outcomes;
    network().setJoinRoomCompleteListener([&](bool joined) { outcomes.push_back(joined); });
    // Joining replaces the list of users, so this one must be gone afterwards.
    game().addUser({.userId = "earlier"});
    receive("joinroom", with(kJoinRoom, "c3r_07", "c0r_01"));
    // A refusal reports false and leaves room, type and users of the previous join untouched.
    receive("joinroom", R"({"isPlaying":9})");
    EXPECT_EQ(game().getRoomIdCurrent(), "c0r_01");
    EXPECT_EQ(game().getGameTypeCurrent(), GameType::Classic);
    EXPECT_THAT(
        game().getDataUsers(),
        ElementsAre(isUser(
            {.userId = "bo", .nickname = "Bo", .balance = 80, .thumbnailId = "thumb004", .trophy = 70})));
    receive("joinroom", kJoinRoom);
    // The game type follows from the room id: c0 made it classic, c3 makes it a tournament.
    EXPECT_EQ(game().getGameTypeCurrent(), GameType::Tournament);
    EXPECT_THAT(outcomes, ElementsAre(true, false, true));
}

TEST_F(EventsTest, PlayersComeAndGo) {
    game().setGameTypeCurrent(GameType::Classic);
    auto& table = nice<MockTable>();
    EXPECT_CALL(
        table,
        addUser(isUser(
            {.userId = "cy", .nickname = "Cy", .balance = 9, .thumbnailId = "thumb005", .trophy = 3})));
    EXPECT_CALL(table, removeUser("cy"));
    // Once for the arrival and once for the departure. The repeated arrival and the one under the
    // player's own id must neither add a user nor touch the label.
    EXPECT_CALL(table, updateLabelCountUsersClassic).Times(2);
    receive("joinstat", kEnters);
    receive("joinstat", kEnters);
    receive("joinstat", with(kEnters, "\"cy\"", "\"me\""));
    // Whoever leaves is described by fewer fields: thumbnail and trophy are missing and must not
    // be required.
    receive("joinstat", R"({"userid":"cy","nickname":"Cy","stat":0,"balance":9})");
    EXPECT_THAT(game().getDataUsers(), IsEmpty());
}

TEST_F(EventsTest, ARoundReachesTheTableAndKeepsOnlyItsOwnPayouts) {
    auto& table = strict<MockTable>();
    const InSequence order;
    EXPECT_CALL(table, resetCards(kCards, true));
    EXPECT_CALL(table, reStartGameByNetwork(kResult, 3));
    EXPECT_CALL(table, updateCountCard(306));
    EXPECT_CALL(table, resetCards(kCards, false));
    EXPECT_CALL(table, endBetting(kResult, 0, false));

    // A payout left over from an earlier hand, which the start of the round has to clear.
    game().payWinAmount("me", 1);
    receive("startgame", kStartGame);
    EXPECT_THAT(game().getDataPayAmounts(), IsEmpty());
    receive("endbetting", kEndBetting);
    EXPECT_THAT(game().getDataPayAmounts(), ElementsAre(FieldsAre("bo", 195)));

    // With the lobby on screen no table is called, yet the payouts are still stored. They replace
    // the previous ones, and 1e30 is cut down to `kMaxAmount`.
    strict<MockLobby>();
    receive("endbetting", with(kEndBetting, "195", "1e30"));
    EXPECT_THAT(game().getDataPayAmounts(), ElementsAre(FieldsAre("bo", kMaxAmount)));
}

TEST_F(EventsTest, RoundEventsArmTheWatchDogOnAnySceneAndTheServersAnswerDisarmsIt) {
    // Away from the table, what only the table would read may be missing.
    const std::pair<const char*, const char*> events[]{
        {"startgame", "{}"},
        {"endbetting", R"({"users":[]})"},
        {"starttournament", R"({"roomid":"c3r_07","tmentid":"T9"})"}};
    for (const auto& [name, payload] : events) {
        strict<MockLobby>();
        receive(name, payload);
        EXPECT_THAT(takeEmitted(), ElementsAre("isalive {}"));
        // Each event is sent twice: first with an answer, after which 3.1 s pass quietly, then
        // without one, which brings up the toast.
        receive("isalive");
        step(3.1f);
        EXPECT_EQ(toast(), "");
        receive(name, payload);
        step(3.1f);
        EXPECT_EQ(toast(), desc("desc_toast_network_unstable"));
        // Discards the second `isalive`; otherwise the next event would find two messages where it
        // expects one.
        takeEmitted();
    }
}

TEST_F(EventsTest, BetsAreEchoedSwitchedOrRefused) {
    receive("betting", R"({"result":"error"})");
    EXPECT_EQ(toast(), desc("desc_toast_invalid_bets"));

    auto& table = strict<MockTable>();
    const InSequence order;
    EXPECT_CALL(table, updateUserBetInfo("bo", BetType::PlayerPair, 500, false));
    // Type `s` moves a bet to the other side, so the link first asks the table where the bet lies.
    // With no side nothing happens. With the banker, 500 is taken off there and put on the player,
    // as two updates.
    EXPECT_CALL(table, getBetSide("bo")).WillOnce(Return(BetSide::None)).WillOnce(Return(BetSide::Banker));
    EXPECT_CALL(table, updateUserBetInfo("bo", BetType::Banker, -500, false));
    EXPECT_CALL(table, updateUserBetInfo("bo", BetType::Player, 500, false));
    // `none` is a known type without effect; unlike `x` it leaves no log entry.
    for (const char* type : {"pp", "s", "s", "none"}) receive("betting", with(kBet, "pp", type));
    EXPECT_FALSE(logged("Bad bet type!!!"));
    receive("betting", with(kBet, "pp", "x"));
    EXPECT_TRUE(logged("Bad bet type!!!"));
}

TEST_F(EventsTest, TableEventsAreForTheRunningTableAndItsRoom) {
    // The same batch runs twice, first over a lobby and then over a table, so the differences come
    // from the scene alone. Changing 07 to 08 names another room, whose score card and item use
    // must be ignored.
    const auto receiveAll = [&] {
        receive("resetdeck", kResetDeck);
        receive("scorecardhistory", kShoe);
        receive("scorecardhistory", with(kShoe, "07", "08"));
        receive("sendemochat", kChat);
        receive("sendemochat", with(kChat, "\"type\":1", "\"type\":2"));
        receive("useitem", kUseItem);
        receive("useitem", with(kUseItem, "07", "08"));
        receive("useitem", with(kUseItem, "\"1\"", "\"-1\""));
        receive("useitem", R"({"result":"error"})");
        receive("sendgift", kGift);
        // The two gifts differ only in their sender. `askedForBalance` wants exactly one request,
        // so not both may cause one.
        receive("sendgift", with(kGift, "\"me\"", "\"bo\""));
        for (const char* name : {"waittournament", "readytournament", "log", "reqexit"}) receive(name);
    };
    strict<MockLobby>();
    receiveAll();
    EXPECT_THAT(game().getDataResultsForReset(), IsEmpty());
    EXPECT_THAT(takeEmitted(), IsEmpty());
    EXPECT_EQ(toast(), "");

    const auto hands = ElementsAre(kResult, DataResult{.tie = true, .playerPair = true, .bankerPair = true});
    auto& table = strict<MockTable>();
    const InSequence order;
    // The deck reset is taken although it names c1r_01 while the current room is c3r_07.
    EXPECT_CALL(table, resetScoreBoard("c1r_01"));
    EXPECT_CALL(table, updateResultToScoreBoardSelf(hands));
    EXPECT_CALL(table, runEffectEmoticon(EmoChatType::Text, "bo", "text_002"));
    // Numbers outside the named values are passed on to the table as they came, here and for the
    // item status -1.
    EXPECT_CALL(table, runEffectEmoticon(EmoChatType{2}, "bo", "text_002"));
    EXPECT_CALL(table, changeItemUseStatus("bo", "item_times2", ItemStatus::Cancel));
    EXPECT_CALL(table, changeItemUseStatus("bo", "item_times2", ItemStatus{-1}));
    EXPECT_CALL(table, showTournamentStatWait);
    EXPECT_CALL(table, showTournamentStatReady);
    receiveAll();
    EXPECT_THAT(game().getDataResultsForReset(), hands);
    EXPECT_EQ(game().getCarcardIndexForReset(), 11);
    EXPECT_TRUE(askedForBalance());
    EXPECT_EQ(toast(), desc("desc_toast_Invalid_item"));
}

TEST_F(EventsTest, BalancesReplaceTheirFieldsAlone) {
    receive("userbalance", kBalance);
    // The nickname, thumbnail and user code are not in the message and must survive it. The
    // negative balance is stored as received.
    EXPECT_THAT(game().getDataUserSelf(), isUser({.userId = "me",
                                                  .nickname = "Ann",
                                                  .balance = -1,
                                                  .thumbnailId = "thumb001",
                                                  .userCode = "A1",
                                                  .trophy = 6,
                                                  .gold = 2,
                                                  .doubleItems = 4,
                                                  .insuranceItems = 5,
                                                  .missionPoints = 3}));

    for (const char* result : {"error", "odd", "ok"}) {
        // Doubled braces stand for single ones in an `fmt` format string. The three results
        // together may ask for the balance just once.
        receive("slot", fmt::format(R"({{"result":"{}"}})", result));
    }
    EXPECT_TRUE(askedForBalance());
    EXPECT_TRUE(logged("Bad network response!!!"));
}

TEST_F(EventsTest, ATournamentRanksEvenThoseWhoLeft) {
    receive("joinroom", kJoinRoom);
    // The user leaves before the tournament ends. The result message carries only ids and numbers,
    // so name and thumbnail have to come from what was kept about the user.
    game().removeUser("bo");
    auto& table = strict<MockTable>();
    EXPECT_CALL(table, startTournament(58888, 0));
    receive("starttournament", kStartTournament);
    EXPECT_EQ(game().getGameStatus(), GameStatus::Playing);
    EXPECT_EQ(settings().get(setting::kTournamentId), "T9");
    // Drops what the start event sent, since `askedForBalance` below compares the complete list of
    // messages.
    takeEmitted();

    EXPECT_CALL(table, showTournamentResult(false)).Times(2);
    receive("endtournament", kEndTournament);
    EXPECT_EQ(game().getGameStatus(), GameStatus::TournamentEnded);
    EXPECT_THAT(game().getDataTournamentResults(),
                ElementsAre(FieldsAre("bo", "Bo", "thumb004", 1, 2, 3, 4, 5)));
    // Once the results are built, the kept data of departed users is cleared.
    EXPECT_EQ(game().getDataUserForResult("bo").nickname, "");
    EXPECT_TRUE(askedForBalance());

    // A second result list replaces the first, and an entry for the player also sets the own
    // trophies, to the 3 in `dtrop`.
    receive("endtournament", with(kEndTournament, "\"bo\"", "\"me\""));
    EXPECT_EQ(game().getDataTournamentResults().size(), 1u);
    EXPECT_EQ(game().getDataUserSelf().trophy, 3);
}

TEST_F(EventsTest, AResetSendsAwayWhoeverCannotPayTheBuyIn) {
    // The fixture sets the buy-in to 1000, so 1000 is just enough to stay and 999 leads back to
    // the lobby.
    for (const Amount balance : {1000, 999}) {
        game().setDataUserSelf({.balance = balance});
        EXPECT_CALL(strict<MockTable>(), resetTournamentUsersByServer);
        receive("resettournament");
        EXPECT_EQ(goesTo<StandInLobby>(), balance < 1000);
    }
}

TEST_F(EventsTest, RoomsAreSortedIntoTheSixChannels) {
    // Arrives before a lobby is shown and puts a room into channel 4. The later list no longer has
    // it, and the last line checks that it went.
    receive("roomlist", with(kRoomList, "c3", "c4"));
    const auto none = Pair(_, IsEmpty());
    EXPECT_CALL(
        strict<MockLobby>(),
        updateRoomCells(ElementsAre(Pair(0, ElementsAre(Field(&DataRoom::scoreCard, "012"))), none, none,
                                    Pair(3, ElementsAre(FieldsAre("c3r_07", 4, 5, 6, ""))), none, none)));
    // Puts two odd rooms in front of the sample: c7 names none of the six channels and is left
    // out, while a bare `c` lands in channel 0. A missing score card reads as an empty text.
    receive("roomlist", with(kRoomList, "[", R"([{"roomid":"c7r_01","count":0,"round":0,"cardindex":0},
        {"roomid":"c","count":0,"round":0,"cardindex":0,"scorecard":"012"},)"));
    EXPECT_THAT(game().getDataRoomsByChannel().at(4), IsEmpty());
}

TEST_F(EventsTest, ANoticeIsShownAsItWasWritten) {
    // The percent signs and braces must come through unchanged, which they would not if the
    // contents were used as a format string.
    receive("noticeall", R"({"contents":"100%s %n {}"})");
    EXPECT_THAT(shownTexts(), testing::Contains("Notice: 100%s %n {}"));
}

}  // namespace
}  // namespace baccarat::test
