// Long runs in which an observer follows every chip from the events alone, as a client's table does, and
// checks each payout, stack, rank and purse against its own books.
#include <algorithm>
#include <map>

#include "model/Channels.h"
#include "model/Products.h"
#include "server/rules/Dice.h"
#include "tests/server/Harness.h"

namespace baccarat::server {
namespace {

// Plays random moves at a classic table and through tournaments, and rebuilds the players' chips
// from the messages that one client hears. The fixture makes the moves; the books take the
// messages in order, hold the open stakes of a hand, and on endbetting work out the payouts and
// compare them with the server's. The tests then compare the books with purses, seats and ranks. A
// failed check inside a helper only returns from that helper, so the loops also ask HasFailure().
constexpr std::array kBets{"p", "b", "t", "pp", "bp"};

// Joins set the stacks, bets move chips from a stack into stakes_, and settle() pays out and
// empties stakes_ and items_ for the next hand. A message left out or taken out of order would
// falsify the totals from then on.
class Books {
public:
    void note(const Heard& heard) {
        const Json message = heard.json();
        if (heard.event == "betting" && message.isOk()) noteBet(message);
        if (heard.event == "useitem" && message.isOk()) noteItem(message);
        if (heard.event == "endbetting") settle(message);
        if (heard.event == "joinstat") noteSeat(message);
        if (heard.event == "joinroom") {
            for (const Json& user : message["users"].items()) chips[user["u"].text()] = user["b"].number();
        }
    }

    std::map<std::string, std::int64_t> chips;
    // Keyed by player and item id run together, such as "annitem_times2"; a hand staked without an
    // item counts under the bare player name.
    std::map<std::string, int> itemsUsed;
    int hands = 0;

private:
    void noteSeat(const Json& message) {
        const std::string player = message["userid"].text();
        // The server's figure replaces the books' own, which also brings in chips gained away from
        // the table.
        chips[player] = message["balance"].number();
        if (message["stat"].number() == 0) chips.erase(player);
    }

    void noteBet(const Json& message) {
        const std::string player = message["userid"].text();
        auto& stakes = stakes_[player];
        // A switch moves whole stakes and leaves the stack alone: p 3000 and b 0 become p 0 and b
        // 3000.
        if (message["btype"].text() == "s") return std::swap(stakes["p"], stakes["b"]);
        stakes[message["btype"].text()] += message["ba"].number();
        chips.at(player) -= message["ba"].number();
        ASSERT_GE(chips.at(player), 0);
        ASSERT_TRUE(stakes["p"] == 0 || stakes["b"] == 0);
    }

    void noteItem(const Json& message) {
        items_[message["userid"].text()] = message["stat"].text() == "0" ? message["itemid"].text() : "";
    }

    void settle(const Json& message) {
        // Winnings in percent, on top of the stake itself: 1000 on b wins 950, and 1000 on t wins
        // 8000.
        static const std::map<std::string, int> percents{
            {"p", 100}, {"b", 95}, {"t", 800}, {"pp", 1100}, {"bp", 1100}};
        const Json result = message["results"].items().at(0);
        std::map<std::string, std::int64_t> due;
        for (const auto& [player, stakes] : stakes_) {
            const std::string& item = items_[player];
            std::int64_t staked = 0;
            std::int64_t lost = 0;
            std::int64_t won = 0;
            for (const auto& [type, stake] : stakes) {
                staked += stake;
                if (result[type].number() == 1) {
                    won += stake * percents.at(type) / 100;
                } else if (result["t"].number() == 0 || type.size() == 2) {
                    // On a tie, p and b reach neither branch, so their stakes come back whole,
                    // while a pair that missed still loses.
                    lost += stake;
                }
            }
            // With 1000 on p, which wins, and 1000 on pp, which loses, 2000 - 1000 + 1000 = 2000
            // is paid; doubling makes it 3000 and insurance 2750.
            const auto paid = staked - lost + (item == kDoubleItemId ? 2 * won : won) +
                              (item == kInsuranceItemId ? lost * 3 / 4 : 0);
            if (staked > 0) ++itemsUsed[player + item];
            // Only payouts above zero enter due, which is why zeros are dropped from the server's
            // list before the two are compared.
            if (paid > 0) chips.at(player) += due[player] = paid;
        }
        std::map<std::string, std::int64_t> paid;
        for (const Json& user : message["users"].items()) paid[user["userid"].text()] = user["pa"].number();
        std::erase_if(paid, [](const auto& entry) { return entry.second == 0; });
        ASSERT_EQ(paid, due);
        stakes_.clear();
        items_.clear();
        ++hands;
    }

    std::map<std::string, std::map<std::string, std::int64_t>> stakes_;
    std::map<std::string, std::string> items_;
};

class Accounting : public ServerTest {
protected:
    /// Any move at all, many of them against the rules.
    void moveAtRandom(Client& client, Amount chip) {
        const Amount amount = dice_.between(-2, 5) * chip;
        const int move = dice_.between(0, 7);
        if (move == 0) {
            client.bet("s", amount);
        } else if (move == 1) {
            client.useItem(dice_.chance(50) ? kDoubleItemId : kInsuranceItemId, dice_.chance(80));
        } else {
            client.bet(dice_.pick(kBets), amount);
        }
    }

    /// Checks the ranks by the stacks in the books, and returns the player's own change of balance.
    std::int64_t checkResults(const Json& users, std::int64_t prize, Amount buyIn) {
        std::int64_t above = kMaxAmount;
        int place = 0;
        for (const Json& user : users.items()) {
            const auto stack = books_.chips.at(user["userid"].text());
            // Players without chips share the last rank: stacks of 300, 100, 0 and 0 rank 1, 2, 4
            // and 4. Equal stacks above zero still take successive places.
            const auto rank = stack > 0 ? ++place : std::ssize(users.items());
            const auto paid = rank == 1 ? prize : rank == 2 ? buyIn : 0;
            EXPECT_LE(stack, std::exchange(above, stack));
            EXPECT_EQ(user["rank"].number(), rank);
            EXPECT_EQ(user["pa"].number(), paid);
            EXPECT_EQ(user["dbal"].number(), paid - buyIn);
        }
        return users.find("userid", "ann").value()["dbal"].number();
    }

    Dice dice_{99};
    Books books_;
};

TEST_F(Accounting, ThousandsOfClassicRounds) {
    Client ann(*this, "ann");
    Client bob(*this, "bob");
    server_->grant("ann", {.chips = 5'000'000});
    // Between two hands, so that the books miss no bet.
    bob.join(0);
    bob.waitFor("endbetting");
    ann.join(0);

    while (books_.hands < 3000 && !HasFailure()) {
        pass(std::chrono::milliseconds(dice_.between(1, 9000)));
        moveAtRandom(ann, 1000);
        moveAtRandom(bob, 10'000);
        if (dice_.chance(2)) {
            // The reward is asked for while bob is away, so the joinstat of his return carries it
            // into the books.
            bob.leave();
            get("/reqreward?userid=bob&type=2");
            bob.join(0);
        }
        bob.heard.clear();
        for (const Heard& heard : std::exchange(ann.heard, {})) books_.note(heard);
        ASSERT_EQ(books_.chips.at("ann"), ann.purse().chips);
        // The books know bob by the name in ann's messages, not by his user id.
        ASSERT_EQ(books_.chips.at("#2"), bob.purse().chips);
    }
    for (const Json& user : ann.ask("currentgameinfo")["users"].items()) {
        EXPECT_EQ(books_.chips.at(user["id"].text()), user["b"].number());
    }
}

TEST_F(Accounting, AThousandTournaments) {
    Client ann(*this, "ann");
    server_->grant("ann", {.chips = 400'000'000, .doubleItems = 998, .insuranceItems = 998});
    std::int64_t balance = ann.purse().chips;

    for (int channel = 1; channel < kChannelCount; ++channel) {
        const Amount buyIn = kChannelBuyIns[channel];
        books_.chips.clear();
        ann.join(channel);
        // Holds a value just while a tournament runs, so it also tells whether the buy-in is
        // currently out of the purse.
        std::optional<std::int64_t> prize;
        for (int played = 0; played < 200 && !HasFailure();) {
            pass(7s);
            moveAtRandom(ann, buyIn / 10);
            for (const Heard& heard : std::exchange(ann.heard, {})) {
                books_.note(heard);
                ASSERT_FALSE(heard.event == "resetdeck" && prize) << "a shuffle within a tournament";
                if (heard.event == "starttournament") {
                    prize = heard.json()["prize"].number();
                    for (auto& [player, chips] : books_.chips) chips = buyIn;
                } else if (heard.event == "endtournament") {
                    balance += checkResults(heard.json()["users"], std::exchange(prize, {}).value(), buyIn);
                    ++played;
                }
            }
            ASSERT_EQ(ann.purse().chips, balance - (prize ? buyIn : 0));
            ASSERT_TRUE(!prize || ann.seatChips() == books_.chips.at("ann"));
        }
    }
    // 6000 hands at 200 tournaments a channel: one tournament from each of these channels adds up
    // to 30 hands.
    EXPECT_EQ(books_.hands, 6000);
    EXPECT_GT(books_.itemsUsed["annitem_times2"], 100);
    // 998 granted and one from the start make 999. An item laid without a stake must not be used
    // up, as the books count staked hands only.
    EXPECT_EQ(ann.purse().doubleItems, 999 - books_.itemsUsed["annitem_times2"]);
    EXPECT_EQ(ann.purse().insuranceItems, 999 - books_.itemsUsed["annitem_return75"]);
}

}  // namespace
}  // namespace baccarat::server
