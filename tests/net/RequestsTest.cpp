/*
 * Checks what the game sends to the server, letter by letter, and what it does with the answers.
 * HTTP requests gather in the fake transport, where answer() serves them oldest first, and socket
 * events are collected with takeEmitted(). Listeners made by note() write into heard_, which shows
 * who was called and in which order. Most tests pair an accepted answer with a refused one, so
 * that an effect can be tied to success alone.
 */
#include "tests/net/LinkTest.h"

namespace baccarat::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr char kOk[] = R"({"result":"ok"})";
constexpr char kRefusal[] = R"({"result":"error"})";

class RequestsTest : public LinkTest {
protected:
    /// Answers the oldest open request.
    void answer(const std::string& body) { transport_->answer("", body); }

    // The name is captured by value, because the listener runs long after note() has returned. It
    // also holds the fixture's address and so must not be called once the test is over.
    Listener<> note(const std::string& name) {
        return [this, name] { heard_.push_back(name); };
    }

    // Names of the listeners called, in order of their calls.
    std::vector<std::string> heard_;
};

TEST_F(RequestsTest, UrlsAreExactAndTheirSecretsStayOutOfTheLog) {
    // The id uses the four marks that URLs leave unescaped, and they must come through as they
    // are.
    game().setDataUserSelf({.userId = "SECRET-1_a.b~"});
    network().requestAcceptPresent({.amount = 30, .presentId = 5, .type = PropertyType::Gold});
    network().requestDataUser("SECRET&x=#");
    // The data is escaped here, but the signature arrives escaped already and must not be escaped
    // twice: its %2B stays %2B and does not become %252B.
    network().requestBuyProduct("gold_099", "order", R"({"SECRET":"a+b %"})", "SECRET%2B%3D");
    network().requestBuyChip("chip_10k");
    network().requestBuyItem("item_times2");
    network().requestRewardBoxOpen(RequestRewardType::MissionBox);
    network().requestSendAdvertisingId("SECRET-ad");
    // A nickname is escaped more strictly than an id: its dot becomes %2E, and é becomes its two
    // UTF-8 bytes, %C3%A9.
    network().requestModifyNickname("A.b é%");
    network().requestModifyThumbnail("thumb002");
    network().requestLeaderBoard(LeaderBoardType::LastSeason);
    network().requestTournamentHistory("SECRET2");

    // Builds the URLs that open with the player's own id. Those of /userInfo and /userhistory are
    // written out, since they carry the id passed to the call, /userInfo even twice.
    const auto own = [](const char* tag, const char* rest) {
        return fmt::format("http://server.test:3001/{}?userid=SECRET-1_a.b~&{}", tag, rest);
    };
    EXPECT_THAT(
        transport_->pending(),
        ElementsAre(
            own("acceptpresent", "presentid=5&type=1&amount=30"),
            "http://server.test:3001/userInfo?userid=SECRET%26x%3D%23&myid=SECRET%26x%3D%23",
            own("buyproduct",
                "productid=gold_099&os=google&data=%7B%22SECRET%22%3A%22a%2Bb%20%25%22%7D&sig=SECRET%2B%3D"),
            own("buychip", "productid=chip_10k"), own("buyitem", "itemid=item_times2"),
            own("reqreward", "type=3"), own("pushtoken", "token=SECRET-ad&os=google"),
            own("modifynickname", "nickname=A%2Eb%20%C3%A9%25"), own("modifythumb", "thumbid=thumb002"),
            own("leaderboard", "type=1"), "http://server.test:3001/userhistory?userid=SECRET2"));
    // The log masks the user id but keeps the product id. Every private value above contains
    // SECRET, so one search covers them all.
    EXPECT_TRUE(logged("/buychip?userid=***&productid=chip_10k"));
    EXPECT_FALSE(logged("SECRET"));
}

TEST_F(RequestsTest, EventsAreExact) {
    // An empty room id goes out with gametype 1 and channel 0, the named room below with gametype
    // 0 and the current channel.
    network().requestJoinRoom("");
    EXPECT_EQ(toast(), desc("desc_toast_trying_join"));
    game().setChannelCurrent(3);
    // A quote, a backslash and a line break must be escaped, or they would break the JSON text.
    network().requestJoinRoom("a\"\\\n");
    // The last argument of emitBetting leaves no trace in the event, and a negative amount goes
    // out as it is.
    network().emitBetting(BetType::PlayerPair, -100, false);
    network().emitBetting(BetType::Banker, 100, true);
    network().emitExitRoom();
    network().emitEmoChat(EmoChatType::Text, "text_001");
    network().emitBalanceSelf();
    network().emitUseItem("item_return75", ItemStatus::Cancel);
    network().emitCurrentGameInfo();
    network().emitScoreboardHistory();
    network().emitRoomList(RoomListStat::Open);
    network().emitCurrentBettingInfo();
    network().emitIsAlive();
    // The server's ping is the one event here that the game sends without being told to: it
    // answers with pong.
    receive("ping");
    network().emitSendGift("g");
    network().emitSlot(1, 2);
    network().emitStartAnyway();
    network().emitAskTestUser();

    // Whether a number travels bare or as text is part of the format: "stat" is a number in
    // joinstat and roomlist, but the text "1" in useitem.
    const std::vector<std::string> expected{
        R"(joinroom {"gametype":"1","userid":"me","roomid":"","channel":"0"})",
        R"(joinroom {"gametype":"0","userid":"me","roomid":"a\"\\\n","channel":"3"})",
        R"(betting {"roomid":"c3r_07","userid":"me","btype":"pp","ba":-100})",
        R"(betting {"roomid":"c3r_07","userid":"me","btype":"s","ba":100})",
        R"(joinstat {"roomid":"c3r_07","userid":"me","stat":0})",
        R"(sendemochat {"roomid":"c3r_07","userid":"me","type":1,"emochatid":"text_001"})",
        R"(userbalance {"userid":"me"})",
        R"(useitem {"roomid":"c3r_07","userid":"me","itemid":"item_return75","stat":"1"})",
        R"(currentgameinfo {"roomid":"c3r_07","userid":"me"})",
        R"(scorecardhistory {"roomid":"c3r_07"})",
        R"(roomlist {"stat":1})",
        R"(currentgamebettinginfo {"roomid":"c3r_07"})",
        "isalive {}",
        "pong {}",
        R"(sendgift {"roomid":"c3r_07","userid":"me","giftid":"g","receiver":"all"})",
        R"(slot {"userid":"me","ba":"1","pa":"2"})",
        R"(startanyway {"roomid":"c3r_07"})",
        R"(asktestuser {"roomid":"c3r_07"})"};
    // Comparing whole lists also catches an event too many or out of order.
    EXPECT_EQ(takeEmitted(), expected);
}

TEST_F(RequestsTest, AFailureShowsItsTextAndLeadsToANewLoginExceptInTheLobby) {
    strict<MockLobby>();
    network().requestLeaderBoard(LeaderBoardType::CurrentSeason);
    EXPECT_TRUE(spinnerShows());
    // Status 0 stands for a request without any answer. In the lobby the player reads the error
    // text and stays.
    transport_->answer("/leaderboard", "", 0);
    EXPECT_FALSE(spinnerShows());
    EXPECT_EQ(toast(), "No answer");
    EXPECT_FALSE(logsInAgain());

    strict<MockTable>();
    network().requestLeaderBoard(LeaderBoardType::CurrentSeason);
    // An empty body with status 200 does not lead to a new login even at the table. The 404 below
    // does, although its body says ok.
    answer("");
    EXPECT_FALSE(logsInAgain());
    network().requestLeaderBoard(LeaderBoardType::CurrentSeason);
    transport_->answer("/leaderboard", kOk, 404);
    EXPECT_TRUE(logsInAgain());
}

TEST_F(RequestsTest, UserInfoReplacesOnlyTheOwnRecordAndKeepsBracketsInNames) {
    // The listener hears of every record, while only the one with the player's own id replaces the
    // stored one.
    network().setUserInfoListener([&](const DataUser& user) { heard_.push_back(user.userId); });
    network().requestDataUser("bo");
    answer(with(kUserInfo, "\"me\"", "\"bo\""));
    EXPECT_EQ(game().getDataUserSelf().nickname, "Ann");

    network().requestDataUser("me");
    // The record comes wrapped in brackets, which have to go without harm to those in the
    // nickname. The numbers run from 1 to 12 without repeating, so two swapped members would be
    // noticed.
    answer(fmt::format("[{}]", kUserInfo));
    EXPECT_THAT(game().getDataUserSelf(), isUser({.userId = "me",
                                                  .nickname = R"([VIP] "A]\)",
                                                  .balance = 1,
                                                  .thumbnailId = "thumb003",
                                                  .userCode = "C2",
                                                  .trophy = 2,
                                                  .gold = 3,
                                                  .doubleItems = 11,
                                                  .insuranceItems = 12,
                                                  .missionPoints = 4,
                                                  .maxTrophy = 5,
                                                  .master = 6,
                                                  .lastMaster = 7,
                                                  .firstCount = 8,
                                                  .secondCount = 9,
                                                  .thirdCount = 10}));
    EXPECT_THAT(heard_, ElementsAre("bo", "me"));
}

TEST_F(RequestsTest, TheInboxIsReplacedByAnythingButARefusal) {
    // Each fetch needs a whole login, because the inbox is requested only after /login has been
    // answered.
    const auto fetch = [&](const std::string& inbox) {
        network().runLogInSequence();
        transport_->answer("/login", kLogIn);
        transport_->answer("/messages", inbox);
    };
    fetch(kInbox);
    fetch(kRefusal);
    EXPECT_THAT(game().getDataNotices(),
                ElementsAre(FieldsAre(4, "u", "e", "t", "d", "t1", "d1", "t2", "d2", "t3", "d3")));
    EXPECT_THAT(game().getDataPresents(),
                ElementsAre(FieldsAre(30, 5, "t", "d", "today", "s", PropertyType::Gold)));

    // "fail" is not the refusal "error", so this inbox replaces the old one, and the present's
    // type 4 is read as a trophy.
    fetch(with(with(kInbox, "\"ok\"", "\"fail\""), "\"type\":1", "\"type\":4"));
    EXPECT_EQ(game().getDataNotices().size(), 1u);
    EXPECT_THAT(game().getDataPresents(),
                ElementsAre(testing::Field(&DataPresent::type, PropertyType::Trophy)));
}

TEST_F(RequestsTest, AStorePurchaseCountsOnlyGoldPacks) {
    auto& lobby = strict<MockLobby>();
    // The lobby shows, so the gold floats as soon as the server has taken the pack.
    EXPECT_CALL(lobby, runEffectChangePropertyAmount(PropertyType::Gold, 419, false));
    // Each product is accepted, thanked for and followed by a question for the balance, but only
    // gold_499 may reach the strict lobby, with 419 gold.
    for (const char* product : {"gold_499", "chip_10k", "unknown"}) {
        network().requestBuyProduct(product, "", "", "");
        answer(fmt::format(R"({{"result":"ok","productid":"{}"}})", product));
        EXPECT_TRUE(askedForBalance());
        EXPECT_EQ(toast(), desc("desc_toast_purchase_success"));
    }
    network().requestBuyProduct("gold_499", "", "", "");
    answer(kRefusal);
    EXPECT_EQ(toast(), desc("desc_toast_purchase_failure"));
    // Releases whatever is still held back. Gold kept from the refused purchase would float now,
    // as a second call that the strict lobby does not accept.
    game().runEffectChangePropertyAmountAll();
}

TEST_F(RequestsTest, PurchasesWithGoldAndPresentsActOnlyOnSuccess) {
    network().setBuyChipListener(note("chips"));
    network().setBuyItemListener_3(note("3"));
    network().setBuyItemListener_2(note("2"));
    network().setBuyItemListener_1(note("1"));
    // The refused round comes first. An effect of it would put extra entries into the three lists
    // below, which hold those of a single round.
    for (const char* result : {"error", "ok"}) {
        network().requestBuyChip("chip_200k");
        network().requestBuyItem("item_return75");
        network().requestAcceptPresent({});
        // The body names both a product and an item, so the same text can answer the three
        // requests in turn.
        for (int i = 0; i < 3; ++i) {
            answer(
                fmt::format(R"({{"result":"{}","productid":"chip_200k","itemid":"item_return75"}})", result));
        }
    }
    EXPECT_EQ(takeEmitted().size(), 3u);
    // item_return75 calls the listeners 1 and 3, in this order, and leaves 2 alone.
    EXPECT_THAT(heard_, ElementsAre("chips", "1", "3"));
    // The SDK gets shortened names: chip_200k is reported as 200k and item_return75 as item_75.
    EXPECT_THAT(sdkCalls_, ElementsAre(FieldsAre(_, ElementsAre("Lobby", "buychips", "200k", "")),
                                       FieldsAre(_, ElementsAre("Lobby", "buyitem", "item_75", ""))));
}

TEST_F(RequestsTest, ABoxOpensInTheLobbyAndRefreshesTheBalanceAnywhere) {
    const auto open = [&](const std::string& body) {
        network().requestRewardBoxOpen(RequestRewardType::MissionBox);
        answer(body);
        return askedForBalance();
    };
    // No lobby is up yet, so this reward is kept and becomes the first of the three floats
    // expected below.
    EXPECT_TRUE(open(kReward));
    auto& lobby = strict<MockLobby>();
    // This lobby gives no show to hold the rewards back, so they float at once: the first box's too.
    EXPECT_CALL(lobby, runEffectChangePropertyAmount(_, 6, false)).Times(3);
    EXPECT_CALL(lobby, runEffectReward(RequestRewardType::MissionBox,
                                       ElementsAre(FieldsAre(PropertyType::DoubleItem, 6))));
    EXPECT_TRUE(open(kReward));
    EXPECT_CALL(lobby,
                runEffectReward(RequestRewardType{7}, ElementsAre(FieldsAre(PropertyType::Trophy, 6))));
    // The request still says MissionBox, but the lobby is told 7: the kind of box comes from the
    // answer. The other change turns the reward's type 2, a double item, into 4, a trophy.
    EXPECT_TRUE(open(with(with(kReward, "\"3\"", "\"7\""), ":2", ":4")));
    EXPECT_FALSE(open(kRefusal));
}

TEST_F(RequestsTest, RankingsFillTheirOwnList) {
    network().setLeaderBoardCurrentListener(note("current"));
    network().setLeaderBoardLastListener(note("last"));
    network().setTournamentHistoryListener(note("history"));
    // The first element fixes the list's type as std::string. The inner braces keep the character
    // arrays out of that deduction, where they would conflict with it.
    for (const std::string& body : {with(kLeaderBoard, "\"1\"", "\"2\""), {kLeaderBoard}, {kRefusal}}) {
        // The current season is requested each time, yet the answer's own type picks the list: "1"
        // fills the last season, and "2" is logged and dropped.
        network().requestLeaderBoard(LeaderBoardType::CurrentSeason);
        answer(body);
    }
    EXPECT_TRUE(logged("Bad leader board type!!!"));
    EXPECT_THAT(game().getLeaderBoard(LeaderBoardType::CurrentSeason).users, IsEmpty());
    EXPECT_THAT(
        game().getLeaderBoard(LeaderBoardType::LastSeason),
        FieldsAre(
            ElementsAre(isUser(
                {.userId = "bo", .nickname = "Bo", .balance = 80, .thumbnailId = "thumb004", .trophy = 70})),
            900, 12));

    // The same history twice leaves one entry, so an answer replaces the list and does not add to
    // it. The refusal changes nothing and calls no listener.
    for (const char* body : {kHistory, kHistory, kRefusal}) {
        network().requestTournamentHistory("me");
        answer(body);
    }
    EXPECT_THAT(game().getDataTournamentHistorys(), ElementsAre(FieldsAre(3, 2, -4, 500, 5'000'000'001)));
    EXPECT_THAT(heard_, ElementsAre("last", "history", "history"));

    network().requestTournamentHistory("me");
    answer(with(kHistory, "\"3\"", "\"12\""));
    EXPECT_THAT(game().getDataTournamentHistorys(), ElementsAre(FieldsAre(12, _, _, _, _)));
}

TEST_F(RequestsTest, AnAcceptedProfileChangeFetchesTheRecordAgain) {
    for (const char* body : {kRefusal, kOk}) {
        // The body is part of the noted name, so heard_ tells which round took the nickname back.
        network().requestModifyNickname("Bo", {.takeBack = note(fmt::format("{} taken back", body))});
        network().requestModifyThumbnail("thumb002");
        answer(body);
        // After kOk the first answer opens a /userInfo request, but that one queues behind the
        // thumbnail's, which is therefore the oldest and gets this answer.
        answer(body);
    }
    EXPECT_THAT(heard_, ElementsAre(fmt::format("{} taken back", kRefusal)));
    EXPECT_EQ(toast(), desc("desc_toast_success"));
    // One fetch for each of the two accepted changes, and none for the refused ones.
    EXPECT_EQ(transport_->pending("/userInfo?userid=me&myid=me").size(), 2u);
}

}  // namespace
}  // namespace baccarat::test
