/*
 * Plays tournaments through in-process clients on a simulated clock and checks timing, money,
 * items, seats, seasons and privacy. waitFor moves the clock on until the client hears the event,
 * so the order of calls is also the timetable. A tournament lasts 242 s from its start: 14 s, then
 * six rounds of 38 s. The buy-in leaves the purse at the start and becomes the stack that bets
 * draw on. The start of a round already tells the hand, so a test can pick the winning or losing
 * side at will.
 */
#include <algorithm>
#include <list>

#include "model/Channels.h"
#include "model/Products.h"
#include "model/RoundTiming.h"
#include "tests/server/Harness.h"

namespace baccarat::server {
namespace {

constexpr Amount kBuyIn = 1000;

class Tournaments : public ServerTest {
protected:
    /// Knowing the hand, and going all in on it, wins for certain.
    static Json winTournament(Client& client) {
        // Six rounds are the whole tournament, so the client must be seated before the first
        // begins. The stack is read anew in each round, which carries earlier winnings into the
        // next bet.
        for (int round = 0; round < 6; ++round) {
            const Json start = client.waitFor("startgame").json();
            client.bet(winnerOf(start), client.seatChips().value());
        }
        return client.waitFor("endtournament").json();
    }

    // Ties are passed over because the callers need one side to win and the other to lose. Each
    // one uses up a round of the six.
    static Json nextHandWithoutTie(Client& client) {
        Json start = client.waitFor("startgame").json();
        while (winnerOf(start) == "t") start = client.waitFor("startgame").json();
        return start;
    }
};

TEST_F(Tournaments, RunFromTheWaitToTheNextOne) {
    Client ann(*this, "ann");
    const auto joined = now_;
    ann.join(1);
    const Json waiting = ann.ask("currentgameinfo");
    EXPECT_EQ(waiting["tt"].number(), 0);
    EXPECT_EQ(waiting["tmentid"].text(), "");

    ann.waitFor("waittournament");
    ann.waitFor("readytournament");
    ann.ask("currentgameinfo");
    EXPECT_EQ(ann.heard.back().event, "readytournament");

    const Heard start = ann.waitFor("starttournament");
    const auto prize = start.json()["prize"].number();
    EXPECT_LE(start.at - joined, 10s);
    EXPECT_EQ(std::ranges::count(kTournamentPrizes[1], prize), 1);
    EXPECT_EQ(ann.purse().chips, kStartingChips - kBuyIn);
    EXPECT_EQ(ann.seatChips(), kBuyIn);
    // The first round is still 14 s away, so no bet is taken yet.
    EXPECT_FALSE(ann.bet("p", 10));

    const Json first = winTournament(ann)["users"].items().at(0);
    EXPECT_EQ(now_ - start.at, 14s + 6 * 38s);
    EXPECT_EQ(first["userid"].text(), "ann");
    EXPECT_EQ(first["rank"].number(), 1);
    EXPECT_EQ(first["pa"].number(), prize);
    // pa is the whole prize and dbal is net of the buy-in: a prize of 3000 would give 2000.
    EXPECT_EQ(first["dbal"].number(), prize - kBuyIn);
    const Json balance = ann.ask("userbalance");
    EXPECT_EQ(balance["balance"].number(), kStartingChips + prize - kBuyIn);
    EXPECT_EQ(balance["trophy"].number(), first["dtrop"].number());
    EXPECT_EQ(balance["mp"].number(), kMissionBoxPoints + first["mp"].number());

    ann.waitFor("resettournament");
    EXPECT_NE(ann.waitFor("starttournament").json()["tmentid"].text(), start.json()["tmentid"].text());
}

TEST_F(Tournaments, TheClientsArithmeticFindsTheRunningRoundAtAnyMoment) {
    Client ann(*this, "ann");
    ann.join(1);
    const Heard start = ann.waitFor("starttournament");
    for (auto time = 0ms; time < 14s + 6 * 38s; time += 500ms) {
        // Steps to an absolute time, so that time passed in between does not add up over the 484
        // steps.
        pass(start.at + time - now_);
        const Json game = ann.ask("currentgameinfo");
        const auto second =
            secondOfRound(GameType::Tournament, elapsedSeconds(game["tt"].number(), game["ct"].number()));
        ASSERT_EQ(game["tmentid"].text(), start.json()["tmentid"].text());
        ASSERT_EQ(second.has_value(), time >= 14s) << time.count();
        if (!second) continue;
        // At 60.5 s, 46.5 s have passed since the first round began, which is round 2 and, below,
        // second 8. The lower bound makes a round's first second 1 and not 0.
        ASSERT_EQ(game["round"].number(), (time - 14s) / 38s + 1) << time.count();
        ASSERT_EQ(*second, std::max<std::int64_t>(1, (time - 14s) % 38s / 1s)) << time.count();
    }
}

TEST_F(Tournaments, EachItemWorksOnceAndOnlyWithABet) {
    Client ann(*this, "ann");
    // A new account holds one of each, so this leaves two double items and no insurance.
    server_->grant("ann", {.doubleItems = 1, .insuranceItems = -1});
    ann.join(1);
    ann.waitFor("startgame");
    EXPECT_FALSE(ann.useItem(kInsuranceItemId)) << "none held";
    EXPECT_FALSE(ann.useItem("item_other"));
    // Chosen without a bet, so the item is not used up: the purse still holds two in the next
    // round.
    EXPECT_TRUE(ann.useItem(kDoubleItemId));

    Json start = nextHandWithoutTie(ann);
    EXPECT_EQ(ann.purse().doubleItems, 2);
    EXPECT_FALSE(ann.useItem(kDoubleItemId, false)) << "the choice lasts one round";
    EXPECT_TRUE(ann.useItem(kDoubleItemId));
    ann.bet(winnerOf(start), 100);
    ann.waitFor("endbetting");
    // A bet of 100 wins 100 on p or 95 on b, and the item doubles that to 200 or 190.
    const Amount stack = kBuyIn + (winnerOf(start) == "p" ? 200 : 190);
    EXPECT_EQ(ann.seatChips(), stack);

    ASSERT_TRUE(get("/buyitem?userid=ann&itemid=item_return75").isOk());
    EXPECT_FALSE(ann.useItem(kInsuranceItemId)) << "after closing";
    start = nextHandWithoutTie(ann);
    // One double item is still held, so the refusal comes from the limit of one use in a
    // tournament.
    EXPECT_FALSE(ann.useItem(kDoubleItemId)) << "a second time";
    EXPECT_TRUE(ann.useItem(kInsuranceItemId));
    EXPECT_TRUE(ann.useItem(kInsuranceItemId, false));
    EXPECT_TRUE(ann.useItem(kInsuranceItemId));
    EXPECT_FALSE(ann.bet(loserOf(start), stack + 1));
    ann.bet(loserOf(start), 400);
    ann.waitFor("endbetting");
    // Of the 400 lost, the item gives back 75 %, which is 300, so the stack falls by 100.
    EXPECT_EQ(ann.seatChips(), stack - 100);

    ann.waitFor("endtournament");
    EXPECT_EQ(ann.purse().doubleItems, 1);
    EXPECT_EQ(ann.purse().insuranceItems, 0);
    ann.waitFor("startgame");
    EXPECT_TRUE(ann.useItem(kDoubleItemId));
}

TEST_F(Tournaments, ALatecomerWatchesAndPlaysTheNext) {
    Client ann(*this, "ann");
    Client bob(*this, "bob");
    ann.join(1);
    ann.waitFor("startgame");
    bob.join(1);
    EXPECT_NE(bob.roomId, ann.roomId) << "asking for any room finds one that has not started";

    bob.join(1, ann.roomId);
    const Json game = bob.ask("currentgameinfo");
    EXPECT_EQ(game["isPlaying"].number(), 0);
    EXPECT_NE(game["users"].find("id", "bob").value()["s"].number(), 0);
    EXPECT_FALSE(bob.bet("p", 10));
    EXPECT_FALSE(bob.useItem(kDoubleItemId));
    EXPECT_FALSE(bob.waitFor("endtournament").json()["users"].find("userid", "bob"));
    EXPECT_EQ(bob.purse().chips, kStartingChips);
    // The watcher is entered in the next tournament just by staying.
    bob.waitFor("startgame");
    EXPECT_TRUE(bob.bet("p", 10));
}

TEST_F(Tournaments, LeavingForfeitsAndFreesTheRoom) {
    Client ann(*this, "ann");
    ann.join(1, kBronzeRoom);
    ann.waitFor("readytournament");
    ann.leave();
    // Well past the latest start, so a charge made after leaving would show.
    pass(1min);
    EXPECT_EQ(ann.purse().chips, kStartingChips) << "nothing is paid before the start";

    ann.join(1, kBronzeRoom);
    ann.waitFor("startgame");
    ann.leave();
    const Json row = get("/userhistory?userid=ann")["history"].items().at(0);
    EXPECT_EQ(row["rank"].number(), 6);
    EXPECT_EQ(row["pa"].number(), 0);
    EXPECT_EQ(ann.purse().chips, kStartingChips - kBuyIn);

    // The room must not play out its 242 s once it is empty, or this start would come too late.
    const auto joined = now_;
    ann.join(1, kBronzeRoom);
    EXPECT_LE(ann.waitFor("starttournament").at - joined, 10s);
}

TEST_F(Tournaments, ALostConnectionKeepsItsStack) {
    Client ann(*this, "ann");
    ann.join(1, "r10303");
    const Json start = ann.waitFor("startgame").json();
    ann.bet(winnerOf(start), 500);
    ann.waitFor("startgame");
    // Read before the bet on a tie, so the stack expected on return includes those 100 chips.
    const auto stack = ann.seatChips();
    ann.bet("t", 100);
    ann.disconnect();
    pass(1min);

    Client again(*this, "ann");
    // This connection has not joined, so its leave must not forfeit the seat, and a join that
    // names no room must find the old one.
    again.leave();
    again.join(1);
    EXPECT_EQ(again.roomId, "r10303");
    EXPECT_EQ(again.seatChips(), stack);
}

TEST_F(Tournaments, SeatsGoOnlyToNineWhoCanPay) {
    Client poor(*this, "poor");
    // Leaves exactly one buy-in of channel 1, which is too little for channel 2.
    server_->grant("poor", {.chips = kBuyIn - kStartingChips});
    EXPECT_EQ(poor.join(2)["isPlaying"].number(), 9);
    poor.join(1, kBronzeRoom);

    std::list<Client> others;
    for (int i = 0; i < 9; ++i) {
        Client& other = others.emplace_back(*this, "other" + std::to_string(i));
        // With poor seated, eight more fill the nine seats; the last, i == 8, is refused, which
        // the value 9 reports.
        EXPECT_EQ(other.join(1, kBronzeRoom)["isPlaying"].number() == 9, i == 8);
    }
    const Json start = nextHandWithoutTie(poor);
    EXPECT_EQ(poor.ask("currentgameinfo")["users"].items().size(), 9);
    others.pop_back();
    for (Client& other : others) other.bet(loserOf(start), kBuyIn);
    poor.bet(loserOf(start), kBuyIn);

    for (const Json& user : poor.waitFor("endtournament").json()["users"].items()) {
        EXPECT_EQ(user["rank"].number(), 9) << "with no chips left, nobody wins";
        EXPECT_EQ(user["pa"].number(), 0);
    }
    poor.waitFor("resettournament");
    EXPECT_NE(poor.ask("currentgameinfo")["gamestat"].number(), 0);
    EXPECT_EQ(poor.purse().chips, 0);
}

TEST_F(Tournaments, WhoCanNoLongerPayAtTheStartIsToldSo) {
    Client ann(*this, "ann");
    ann.join(1);
    ann.waitFor("readytournament");
    // The purse could pay on joining and no longer can, so it has to be checked again at the
    // start.
    server_->grant("ann", {.chips = -kStartingChips});
    ann.waitFor("resettournament");
    EXPECT_NE(ann.ask("currentgameinfo")["gamestat"].number(), 0);
}

TEST_F(Tournaments, ResultsFeedTheProfileTheHistoryAndBothSeasons) {
    Client ann(*this, "ann");
    EXPECT_EQ(get("/leaderboard?userid=ann&type=0")["myrank"].number(), 0);
    ann.join(2);
    const Json result = winTournament(ann)["users"].items().at(0);
    const auto trophies = result["dtrop"].number();
    ASSERT_GT(trophies, 0);
    ann.leave();

    const Json row = get("/userhistory?userid=ann")["history"].items().at(0);
    EXPECT_EQ(row["channel"].text(), "2");
    EXPECT_EQ(row["pa"].number(), result["pa"].number());
    EXPECT_EQ(row["trophy"].number(), trophies);
    EXPECT_EQ(row["date"].number(), now_ / 1s);

    const auto expectListed = [&](const std::string& type) {
        const Json board = get("/leaderboard?userid=ann&type=" + type);
        const auto users = board["users"].items();
        EXPECT_EQ(board["type"].text(), type);
        EXPECT_TRUE(
            std::ranges::is_sorted(users, {}, [](const Json& user) { return -user["trophy"].number(); }));
        // myrank counts from 1; 0 means not listed.
        EXPECT_EQ(users.at(board["myrank"].number() - 1)["userid"].text(), "ann");
        EXPECT_EQ(users.at(board["myrank"].number() - 1)["trophy"].number(), trophies);
        return board["remaintime"].number();
    };
    // Passing the time that the current season has left moves the result from type 0 to type 1,
    // the season before.
    pass(std::chrono::seconds(expectListed("0")));
    expectListed("1");
    EXPECT_EQ(get("/leaderboard?userid=ann&type=0")["myrank"].number(), 0);

    const Json profile = get("/userInfo?userid=ann&myid=ann");
    EXPECT_EQ(profile["trophy"].number(), 0);
    // The new season starts from 0 trophies, while these three keep the earlier result.
    for (const char* key : {"maxtrophy", "master", "lastmaster"}) EXPECT_EQ(profile[key].number(), trophies);
    EXPECT_EQ(profile["firstcount"].number(), 1);
    EXPECT_EQ(profile["secondcount"].number(), 0);
}

TEST_F(Tournaments, NobodyLearnsAnotherPlayersUserId) {
    Client eve(*this, "eve");
    Client ann(*this, "ann-secret");
    eve.join(1);
    const std::string publicId = ann.join(1)["users"].items().at(0)["u"].text();
    EXPECT_EQ(publicId.front(), '#');
    ann.waitFor("startgame");
    // ann now does things that others in a room may be told of, which gives her id many ways to
    // slip out.
    ann.bet("t", 10);
    ann.useItem(kDoubleItemId);
    ann.ask("sendemochat", R"("type":0,"emochatid":"emoticon_001")");
    eve.join(1, eve.roomId);
    eve.ask("currentgameinfo");
    eve.ask("currentgamebettinginfo");
    ann.waitFor("endtournament");
    winTournament(ann);
    ann.leave();

    for (const Heard& heard : eve.heard) {
        ASSERT_EQ(heard.argument.find("secret"), std::string::npos) << heard.event;
    }
    const std::string board = server_->get("/leaderboard?userid=eve&type=0", kWithinOneGame).body;
    // ann's row must be on the board, or the missing word below would prove nothing.
    EXPECT_NE(board.find("\"#2\""), std::string::npos);
    EXPECT_EQ(board.find("secret"), std::string::npos);
    // %232 is #2 in a URL: a public id must not serve as a user id.
    EXPECT_FALSE(get("/login?version=1.0&userid=%232").isOk());
    EXPECT_FALSE(get("/userInfo?userid=%232").isOk());
}

}  // namespace
}  // namespace baccarat::server
