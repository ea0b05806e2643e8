/*
 * Checks the dealing rules and payouts without a server, from exact counts down to single hands.
 * One test walks all value sequences of six cards through `playHand` and compares exact totals;
 * another plays seeded shoes and compares frequencies within a tolerance. The rest pin one fixed
 * hand and a table of stakes with the amounts paid.
 */
#include <map>

#include <gtest/gtest.h>

#include "server/rules/Shoe.h"
#include "server/rules/Stakes.h"

namespace baccarat::server {
namespace {

/// Counts the outcomes over every order in which six cards can leave a full shoe.
struct Enumeration {
    // Fills `cards` from `place` on, where `ways` is the number of physical card orders behind the
    // values chosen so far. All six places are filled even when the hand needs four, so each
    // outcome is weighted alike and the three totals add up to 312 * 311 * 310 * 309 * 308 * 307.
    void dealFrom(std::size_t place, std::int64_t ways) {
        if (place == cards.size()) {
            const DataResult result = playHand(cards).result;
            banker += result.bankerWin * ways;
            player += result.playerWin * ways;
            tie += result.tie * ways;
            return;
        }
        for (int value = 0; value < 10; ++value) {
            cards[place] = value == 0 ? 10 : value;
            // Takes the count before the card leaves: a second 5 has 23 choices after the first
            // had 24. The increment below puts the card back for the next value.
            const std::int64_t choices = left[value]--;
            dealFrom(place + 1, ways * choices);
            ++left[value];
        }
    }

    std::array<int, 10> left{96, 24, 24, 24, 24, 24, 24, 24, 24, 24};
    std::array<CardId, kMaxHandCards> cards{};
    std::int64_t banker = 0;
    std::int64_t player = 0;
    std::int64_t tie = 0;
};

TEST(Rules, GiveThePublishedSixDeckCounts) {
    Enumeration all;
    all.dealFrom(0, 1);
    EXPECT_EQ(all.banker, 403'095'751'234'560);
    EXPECT_EQ(all.player, 392'220'492'728'832);
    EXPECT_EQ(all.tie, 83'552'962'932'288);
}

TEST(Rules, APairIsTwoFirstCardsOfOneRank) {
    // Cards go to player and banker in turn. 4 and 304 share a rank, while 13 and 10 are both
    // worth nothing but differ in rank, so the banker has no pair.
    const Hand hand = playHand(std::array{4, 13, 304, 10, 10, 13});
    EXPECT_EQ(hand.cards, (HandCards{{4, 304, kNoCard}, {13, 10, kNoCard}}));
    EXPECT_EQ(hand.result, (DataResult{.playerWin = true, .playerPair = true}));
}

TEST(Rules, ShoesHoldSixDecksAndDealTheOdds) {
    Dice dice(7);
    double hands = 0;
    int banker = 0;
    int ties = 0;
    int pairs = 0;
    while (hands < 200'000) {
        std::map<CardId, int> seen;
        for (Shoe shoe(dice); shoe.lastsFor(1); ++hands) {
            const Hand hand = shoe.deal();
            for (const CardId card : hand.cards.player) ++seen[card];
            for (const CardId card : hand.cards.banker) ++seen[card];
            banker += hand.result.bankerWin;
            ties += hand.result.tie;
            pairs += hand.result.bankerPair;
        }
        // Hands without a third card counted this filler, which would fail the rank check.
        seen.erase(kNoCard);
        for (const auto& [card, count] : seen) {
            ASSERT_TRUE(count <= 6 && card / 100 <= 3 && cardRank(card) >= 1 && cardRank(card) <= 13) << card;
        }
    }
    EXPECT_NEAR(banker / hands, 0.4587, 0.004);
    EXPECT_NEAR(ties / hands, 0.0951, 0.003);
    // After the first card, 23 of the remaining 311 share its rank.
    EXPECT_NEAR(pairs / hands, 23.0 / 311, 0.003);
}

// Payouts include the returned stake. A banker win pays 0.95 to one, rounded down: 10 gives 19.
// Double doubles winnings only: 1000 + 2 * 950 = 2900. Insurance returns three quarters of lost
// stakes: 1200 lost gives 900.
TEST(Rules, Payouts) {
    constexpr DataResult kPlayer{.playerWin = true};
    constexpr DataResult kBanker{.bankerWin = true};
    constexpr DataResult kTie{.tie = true};
    const struct {
        std::array<Amount, 5> stakes;  // Player, Banker, Tie, Player pair, Banker pair
        DataResult result;
        Item item;
        Amount paid;
    } cases[] = {
        {{1000}, kPlayer, Item::None, 2000},
        {{0, 1000}, kBanker, Item::None, 1950},
        {{0, 10}, kBanker, Item::None, 19},
        {{1000, 0, 100, 100, 100}, kBanker, Item::None, 0},
        {{0, 1000, 100, 50}, kTie, Item::None, 1900},
        {{0, 0, 0, 100, 10}, {.bankerWin = true, .playerPair = true, .bankerPair = true}, Item::None, 1320},
        {{0, 1000, 100}, kBanker, Item::Double, 2900},
        {{1000}, kTie, Item::Double, 1000},
        {{1000, 0, 200}, kBanker, Item::Insurance, 900},
        {{1000, 0, 200}, kPlayer, Item::Insurance, 2150},
        {{1000}, kTie, Item::Insurance, 1000},
        {{0, 0, kMaxAmount}, kTie, Item::Double, kMaxAmount},
    };
    for (const auto& c : cases) {
        Stakes stakes;
        for (const BetType type : kBetTypes) stakes.on(type) = c.stakes[betIndex(type)];
        EXPECT_EQ(stakes.payout(c.result, c.item), c.paid) << "case " << &c - cases;
    }
}

}  // namespace
}  // namespace baccarat::server
