/*
 * Drives an in-process game server through simulated clients to check how its rooms deal, take
 * bets, seat players and survive bad input. Time stands still except in `pass` and `waitFor`, so
 * questions and bets made between them fall in one instant and their effects can be compared
 * exactly. The startgame message already carries the result of its hand, which lets a test pick a
 * winning or losing bet beforehand. `waitFor` drops what it passes over, so the waits have to
 * follow the order of the events.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <fmt/core.h>

#include "model/Channels.h"
#include "model/Chat.h"
#include "model/Protocol.h"
#include "model/RoomId.h"
#include "tests/server/Harness.h"

namespace baccarat::server {
namespace {

using ClassicRooms = ServerTest;

TEST_F(ClassicRooms, TheFirstListShowsEveryRoomWithPlayersAndAHistory) {
    Client ann(*this, "ann");
    std::map<int, int> roomsByChannel;
    for (const Json& room : ann.ask("roomlist")["rooms"].items()) {
        ++roomsByChannel[roomChannel(room["roomid"].text())];
        // The scorecard has one digit for each hand, and a hand deals at least four cards: 30
        // hands need a card index of 120 or more.
        const auto hands = std::ssize(room["scorecard"].text());
        EXPECT_GE(room["count"].number(), 2);
        EXPECT_EQ(room["round"].number(), 0);
        EXPECT_GT(hands, 0);
        EXPECT_GE(room["cardindex"].number(), 4 * hands);
        EXPECT_EQ(room["scorecard"].text().find_first_not_of("012"), std::string::npos);
    }
    EXPECT_EQ(roomsByChannel, (std::map<int, int>{{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}));
}

TEST_F(ClassicRooms, ALonePlayerFindsALivelyTable) {
    Client ann(*this, "ann");
    EXPECT_GE(ann.join(0)["users"].items().size(), 5);
    EXPECT_EQ(roomNumber(ann.roomId), kLowRollerRoom);

    const auto start = ann.waitFor("startgame").at;
    // Ann places no bet here, so the one she hears comes from another player at the table.
    const Heard bet = ann.waitFor("betting");
    EXPECT_GT(bet.at - start, 2s);
    EXPECT_LT(bet.at - start, 16s);
    EXPECT_NE(ann.waitFor("sendemochat").json()["userid"].text(), "ann");
}

TEST_F(ClassicRooms, HousePlayersAtOneTableWearDifferentAvatars) {
    Client ann(*this, "ann");
    for (int visit = 0; visit < 20; ++visit) {
        std::set<std::string> worn;
        const Json table = ann.join(kClassicChannel);
        for (const Json& user : table["users"].items()) {
            const std::string avatar = user["t"].text();
            EXPECT_EQ(std::ranges::count(kThumbnailIds, avatar), 1) << avatar;
            // For ann the `||` stops before the insert, so her avatar may match another's; only
            // the others must differ among themselves.
            EXPECT_TRUE(user["u"].text() == "ann" || worn.insert(avatar).second) << avatar;
        }
        ann.waitFor("startgame");
    }
}

// Forty places of one address and ten of separate addresses fill the 50. Then 39 newcomers replace
// p1 to p39, which leaves fifty addresses with one place each. The bet keeps p0 seated throughout.
TEST_F(ClassicRooms, AFullTableGivesANewcomerAPlaceOfTheAddressThatHoldsMostOfThem) {
    constexpr int kPlaces = 50;
    constexpr int kCrowd = 40;
    std::vector<std::unique_ptr<Client>> people;
    const auto sits = [](Client& client) {
        return client.join(kClassicChannel, kLowRoller)["isPlaying"].number() != wire::kJoinRefused;
    };
    for (int place = 0; place < kPlaces; ++place) {
        const std::string from = place < kCrowd ? "10.0.0.1" : fmt::format("10.1.0.{}", place);
        // Held by pointer, because the callbacks given to the server keep the client's address,
        // which must not change as the vector grows.
        people.push_back(std::make_unique<Client>(*this, fmt::format("p{}", place), from));
        ASSERT_TRUE(sits(*people.back())) << place;
    }
    // The crowd's first plays; the others only sit.
    people.front()->waitFor("startgame");
    ASSERT_TRUE(people.front()->bet("p", 1000));
    Client home(*this, "home");
    EXPECT_FALSE(sits(home));

    // Each newcomer from elsewhere takes the place of the crowd's idlest, until the crowd has one place.
    std::vector<std::unique_ptr<Client>> newcomers;
    // The clock stood still while the crowd sat down, so its idle members give way in order of
    // arrival: n1 displaces p1, n2 displaces p2.
    for (int newcomer = 1; newcomer < kCrowd; ++newcomer) {
        newcomers.push_back(std::make_unique<Client>(*this, fmt::format("n{}", newcomer),
                                                     fmt::format("10.2.0.{}", newcomer)));
        ASSERT_TRUE(sits(*newcomers.back())) << newcomer;
        EXPECT_TRUE(people[newcomer]->closed) << newcomer;
        // Coming back, the crowd is refused: it holds more than its share already.
        Client again(*this, fmt::format("p{}", newcomer), "10.0.0.1");
        EXPECT_FALSE(sits(again)) << newcomer;
    }
    EXPECT_FALSE(people.front()->closed);
    // Where every address holds one place, nobody gives one up.
    Client last(*this, "last", "10.3.0.1");
    EXPECT_FALSE(sits(last));
    EXPECT_TRUE(std::ranges::none_of(newcomers, &Client::closed));
}

TEST_F(ClassicRooms, TheCurrentGameChangesAtTwentySeconds) {
    Client ann(*this, "ann");
    ann.join(0);
    // Games go by until one that "p" wins, so that the payout of the bet below is known in
    // advance.
    Heard start = ann.waitFor("startgame");
    while (winnerOf(start.json()) != "p") start = ann.waitFor("startgame");
    const auto hands = ann.ask("scorecardhistory")["results"].text().size();
    ASSERT_TRUE(ann.bet("p", 3000));

    const auto expectGame = [&](int second, Amount chips, std::size_t handsShown) {
        // Counts from the start of the game, not from the last call, so the seconds passed in must
        // never decrease.
        pass(start.at + std::chrono::seconds(second) - now_);
        const Json game = ann.ask("currentgameinfo");
        EXPECT_EQ(game["gamestat"].number(), 0);
        EXPECT_EQ(game["ct"].number() - game["tt"].number(), second);
        EXPECT_EQ(game["round"].number(), 0);
        EXPECT_EQ(game["cards"].items().at(0)["b2"].text(), start.json()["b2"].text());
        EXPECT_EQ(game["users"].find("id", "ann").value()["b"].number(), chips);
        for (const Json& user : game["users"].items()) EXPECT_EQ(user["s"].number(), 0);
        EXPECT_EQ(ann.ask("scorecardhistory")["results"].text().size(), handsShown);
        const Json bets = ann.ask("currentgamebettinginfo")["users"].find("userid", "ann").value()["bets"];
        EXPECT_EQ(bets.find("btype", "p").value()["ba"].number(), 3000);
    };
    // The stake is out of the seat's chips at 19 seconds, which leaves 47,000. A second later
    // 6,000 has come back, which makes 53,000, and the history is one hand longer.
    expectGame(19, kStartingChips - 3000, hands);
    expectGame(20, kStartingChips + 3000, hands + 1);
    EXPECT_EQ(ann.waitFor("endbetting").json()["users"].find("userid", "ann").value()["pa"].number(), 6000);
    expectGame(37, kStartingChips + 3000, hands + 1);
}

TEST_F(ClassicRooms, AClientWhoseAnswerIsOvertakenIsToldTheGameAgain) {
    Client ann(*this, "ann");
    ann.join(0);
    ann.waitFor("startgame");
    // The start is heard up to 100 ms late, so this lands between 19.8 and 19.9 seconds into the
    // game, and the next step lands just past 20.
    pass(19'800ms);
    ann.ask("currentgameinfo");
    pass(300ms);
    ann.heard.clear();
    // `ask` would insist on an answer of the same name. Here the game's state is to come instead,
    // so the event is sent without it.
    ann.emit("currentgamebettinginfo", R"({"roomid":")" + ann.roomId + "\"}");

    ASSERT_EQ(ann.heard.back().event, "currentgameinfo");
    EXPECT_EQ(ann.heard.back().json()["ct"].number() - ann.heard.back().json()["tt"].number(), 20);
    EXPECT_FALSE(ann.ask("currentgamebettinginfo")["users"].items().empty());
}

TEST_F(ClassicRooms, TheShoeChangesBetweenRoundsWithTimeForTheShuffle) {
    Client ann(*this, "ann");
    ann.join(0);
    const Heard reset = ann.waitFor("resetdeck");
    EXPECT_EQ(reset.json()["roomid"].text(), ann.roomId);
    EXPECT_EQ(reset.json()["results"].text(), "");
    EXPECT_EQ(reset.json()["cardindex"].number(), 0);

    const Json game = ann.ask("currentgameinfo");
    EXPECT_GE(game["ct"].number() - game["tt"].number(), 38);
    EXPECT_FALSE(ann.bet("p", 1000));

    const Heard first = ann.waitFor("startgame");
    EXPECT_GE(first.at - reset.at, 5s);
    // A hand deals at most six cards, so a higher index would mean that this is not the first hand
    // of the shoe.
    EXPECT_LE(first.json()["cardindex"].number(), 6);
    // The clock moves in steps of 100 ms, and 20 and 38 seconds are whole numbers of steps. Both
    // ends are heard equally late, so the differences are exact.
    EXPECT_EQ(ann.waitFor("endbetting").at - first.at, 20s);
    EXPECT_EQ(ann.waitFor("startgame").at - first.at, 38s);
}

TEST_F(ClassicRooms, RefusedBetsChangeNothing) {
    Client ann(*this, "ann");
    Client bob(*this, "bob");
    // With the 50,000 that she starts with, ann has 600,000. The bet of 450,000 leaves her
    // 150,000.
    server_->grant("ann", {.chips = 550'000});
    EXPECT_FALSE(ann.bet("p", 1000)) << "in no room";
    ann.join(0, kLowRoller);
    bob.join(0, kLowRoller);
    ann.waitFor("startgame");
    ASSERT_TRUE(ann.bet("p", 450'000));
    bob.heard.clear();

    // With 450,000 on "p", another 50,001 makes 500,001, one more than a side may hold, and
    // 150,001 is one more than the purse has. Taking back 450,001 exceeds the stake, and taking
    // back 449,500 would leave 500, below the least bet of 1,000. "b" is closed while "p" has a
    // stake. The last amount becomes a valid 1,000 if it is cut to 32 bits.
    const std::pair<const char*, std::int64_t> refusals[] = {
        {"p", 50'001},  {"t", 150'001},  {"t", 999},       {"b", 1000},      {"p", -450'001},
        {"t", -1000},   {"p", -449'500}, {"p", 0},         {"s", 1000},      {"s", -450'000},
        {"none", 1000}, {"", 1000},      {"p", INT32_MAX}, {"p", INT32_MIN}, {"t", (1LL << 32) + 1000},
    };
    for (const auto& [type, amount] : refusals) EXPECT_FALSE(ann.bet(type, amount)) << type << " " << amount;
    EXPECT_FALSE(ann.ask("betting", R"("btype":"t","ba":1000.5)").isOk());
    EXPECT_FALSE(ann.useItem("item_times2"));
    EXPECT_FALSE(ann.ask("sendemochat", R"("type":1,"emochatid":"../../etc")").isOk());

    // From here the messages name bob over ann's connection. The departure below names him too,
    // and must unseat neither of them.
    ann.userId = "bob";
    EXPECT_FALSE(ann.bet("t", 1000)) << "in another's name";
    EXPECT_FALSE(ann.ask("userbalance").isOk());
    ann.leave();
    ann.userId = "ann";
    // 10,000 is within this room's limits and ann's purse, so only her sitting elsewhere is left
    // as a reason to refuse it.
    ann.roomId = kHighRoller;
    EXPECT_FALSE(ann.bet("t", 10'000)) << "in another room";
    ann.roomId = kLowRoller;

    // No time has passed since bob's list was cleared, so anything in it would come from a refused
    // request.
    EXPECT_TRUE(bob.heard.empty());
    EXPECT_EQ(bob.seatChips(), kStartingChips);
    EXPECT_EQ(ann.purse().chips, 150'000);

    // Accepted only for the whole stake, and though the purse holds just 150,000. Afterwards "b",
    // refused above, takes 50,000 more.
    EXPECT_TRUE(ann.bet("s", 450'000));
    EXPECT_TRUE(ann.bet("b", 50'000));
    ann.waitFor("endbetting");
    EXPECT_FALSE(ann.bet("t", 1000));
    EXPECT_FALSE(ann.bet("b", -500'000));
    EXPECT_FALSE(ann.bet("s", 500'000));
}

TEST_F(ClassicRooms, TheHighRollerRoomHasItsOwnLimits) {
    Client ann(*this, "ann");
    server_->grant("ann", {.chips = 999'999'999});
    ann.join(0, kHighRoller);
    const Json start = ann.waitFor("startgame").json();
    EXPECT_FALSE(ann.bet("t", 9'999));
    EXPECT_FALSE(ann.bet("t", 5'000'001));

    // A full purse takes no more, and the payout says so.
    EXPECT_TRUE(ann.bet(winnerOf(start), 5'000'000));
    // The stake leaves 994,999,999 in the purse, so only 5,000,000 of what the hand pays fits
    // below the ceiling.
    EXPECT_EQ(ann.waitFor("endbetting").json()["users"].find("userid", "ann").value()["pa"].number(),
              5'000'000);
    EXPECT_EQ(ann.purse().chips, 999'999'999);
}

TEST_F(ClassicRooms, LeavingReturnsOpenBetsButNotLostOnes) {
    Client ann(*this, "ann");
    Client bob(*this, "bob");
    bob.join(0);
    ann.join(0);
    ASSERT_EQ(ann.roomId, bob.roomId);
    // A bet on "t" is sure to lose once ties are skipped.
    Json start = ann.waitFor("startgame").json();
    while (winnerOf(start) == "t") start = ann.waitFor("startgame").json();

    ann.bet("t", 2000);
    // Forgets ann's bet, so that the next betting event bob finds is its return.
    bob.heard.clear();
    ann.leave();
    EXPECT_EQ(ann.purse().chips, kStartingChips);
    EXPECT_EQ(bob.waitFor("betting").json()["ba"].number(), -2000);
    EXPECT_EQ(bob.waitFor("joinstat").json()["stat"].number(), 0);
    EXPECT_NE(ann.ask("currentgameinfo")["gamestat"].number(), 0);

    ann.join(0);
    // The clock has not moved since the first bet, so this is still the hand known not to be a
    // tie.
    ann.bet("t", 2000);
    ann.waitFor("endbetting");
    ann.disconnect();
    EXPECT_EQ(ann.purse().chips, kStartingChips - 2000);
}

TEST_F(ClassicRooms, ANewConnectionTakesOverTheSeatAndOutlivesTheOld) {
    Client old(*this, "ann");
    old.join(0);
    old.waitFor("startgame");
    old.bet("p", 1000);

    Client fresh(*this, "ann");
    fresh.join(0);
    EXPECT_FALSE(old.closed);
    EXPECT_FALSE(old.bet("p", 1000));
    old.disconnect();
    // "b" would be refused if the old connection's 1,000 still lay on "p". The 45,000 left shows
    // that it was given back.
    EXPECT_TRUE(fresh.bet("b", 5000));
    EXPECT_EQ(fresh.seatChips(), kStartingChips - 5000);
}

TEST_F(ClassicRooms, BadEventsCloseOnlyTheirOwnConnection) {
    Client bob(*this, "bob");
    bob.join(0);
    const std::string arguments[] = {"{", "[]", "7", std::string(2000, '['),
                                     R"({"a":")" + std::string(5000, 'x') + "\"}"};
    for (const std::string& argument : arguments) {
        Client eve(*this, "eve");
        eve.join(0);
        eve.emit("betting", argument);
        EXPECT_TRUE(eve.closed) << argument.substr(0, 20);
        EXPECT_FALSE(eve.seatChips());
    }
    Client eve(*this, "eve");
    // Channels run from 0 to 5, and the low roller room belongs to channel 0. Both joins are
    // refused, but the connection stays open.
    EXPECT_EQ(eve.join(6)["isPlaying"].number(), 9);
    EXPECT_EQ(eve.join(1, kLowRoller)["isPlaying"].number(), 9);
    eve.emit("pong", "{}");
    eve.emit("isalive", "");
    EXPECT_EQ(eve.heard.back().event, "isalive");
    // The clock stands still, so all of these fall in the same instant.
    for (int i = 0; i < 1000; ++i) eve.emit("isalive", "{}");
    EXPECT_TRUE(eve.closed) << "a flood";

    bob.waitFor("startgame");
    EXPECT_TRUE(bob.bet("p", 1000));
}

TEST_F(ClassicRooms, ASeedRepeatsTheGameHoweverTheClockSteps) {
    const auto play = [this](std::uint64_t seed, std::chrono::milliseconds step) {
        start(seed);
        Client ann(*this, "ann");
        ann.join(0);
        for (auto played = 0ms; played < 5min; played += step) pass(step);
        std::string transcript;
        // The times of hearing are left out: the clock runs on from one play to the next, and a
        // single long step stamps its events alike.
        for (const Heard& heard : ann.heard) transcript += heard.event + heard.argument;
        return transcript;
    };
    // This play advances the server 15,000 times, the next only once, so one call has to work
    // through five minutes of events in their due order.
    const std::string transcript = play(5, 20ms);
    EXPECT_EQ(play(5, 5min), transcript);
    EXPECT_NE(play(6, 5min), transcript);
}

TEST_F(ClassicRooms, PlayGoesOnAfterTheClockJumpsEitherWay) {
    Client ann(*this, "ann");
    ann.join(0);
    for (const auto jump : {std::chrono::days(3650), std::chrono::days(-1)}) {
        pass(jump);
        // Ten years hold over eight million games of 38 seconds, so the missed ones must be
        // skipped, not played out to the client.
        EXPECT_LT(ann.heard.size(), 1000);
        ann.heard.clear();
        const auto before = now_;
        EXPECT_LE(ann.waitFor("startgame").at - before, 44s);
    }
}

}  // namespace
}  // namespace baccarat::server
