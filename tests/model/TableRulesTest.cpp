/*
 * Covers the rules of the table that need no scene: how an amount becomes chips, which chip is
 * selected, who sits where, and how fast a deal that was joined late must run. Chip tests use the
 * value rows of two channels, and the selection tests change the balance step by step because the
 * selected chip depends on what came before. The seat test repeats its checks over several random
 * seeds, since the side of the first seat is drawn by chance.
 */
#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "model/ChipSelection.h"
#include "model/ChipSplit.h"
#include "model/DealPace.h"
#include "model/SeatPlan.h"

namespace baccarat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using enum ChipType;

const ChipValues& kBronze = chipValuesOf(ChannelId::Bronze);
const ChipValues& kLowRoller = chipValuesOf(ChannelId::LowRoller);

TEST(ChipSplit, TakesTheLargestChipsFirst) {
    using Shares = std::vector<ChipShare>;
    EXPECT_EQ(splitIntoChips(260, kBronze),
              (Shares{{Large, 100}, {Large, 100}, {Small, 50}, {Smallest, 10}}));
    EXPECT_EQ(splitIntoChips(111'000, kLowRoller),
              (Shares{{Largest, 100'000}, {Small, 10'000}, {Smallest, 1000}}));
    // The smallest chip takes the rest that no chip fits exactly: 65 is 50 and then 15 on a chip
    // of 10, so no part of the bet gets lost. An amount below the smallest chip yields no chips at
    // all.
    EXPECT_EQ(splitIntoChips(65, kBronze), (Shares{{Small, 50}, {Smallest, 15}}));
    for (const Amount tooLittle : {9, 0, -50}) EXPECT_THAT(splitIntoChips(tooLittle, kBronze), IsEmpty());
}

TEST(ChipSplit, AHugeBetStopsAtTheLimitAndStillAddsUp) {
    const auto chips = splitIntoChips(kMaxAmount, kBronze);
    EXPECT_EQ(chips.size(), 200u);
    // The start value sets the type of the sum; a plain 0 would add up in `int`.
    EXPECT_EQ(std::transform_reduce(chips.begin(), chips.end(), std::int64_t{0}, std::plus(),
                                    std::mem_fn(&ChipShare::amount)),
              kMaxAmount);
}

TEST(ChipSplit, AWholeStackIsOneAllInChipUnlessAPlainChipFits) {
    // The first argument is the bet, the second the balance. 265 of 265 is a whole stack that no
    // single chip matches, so it becomes one all-in chip; 100 of 100 matches the large chip. With
    // 260 of 261 something is left over, and the bet is split as usual.
    EXPECT_THAT(chipsForBet(265, 265, kBronze), ElementsAre(ChipShare{AllIn, 265}));
    EXPECT_THAT(chipsForBet(100, 100, kBronze), ElementsAre(ChipShare{Large, 100}));
    EXPECT_EQ(chipsForBet(260, 261, kBronze).size(), 4u);
}

TEST(ChipSelection, AClassicRowStartsAtTheSmallestChipAndFollowsAFallingBalance) {
    // A classic row ignores the remembered position 3. Without a balance it bets 0 per tap.
    ChipSelection row(GameType::Classic, kLowRoller, 3);
    EXPECT_EQ(row.getBetAmountPerTap(), 0);
    row.setBalance(100'000);
    EXPECT_EQ(row.selected(), 0);
    EXPECT_TRUE(row.select(3));

    // The order of the balances matters. 49'999 pushes the selection down to 10'000, and 500'000
    // does not lift it again. 999 buys no chip, so nothing stays selected, and the next sufficient
    // balance starts over at the smallest, 1000.
    for (const auto& [balance, perTap] :
         {std::pair{100'000, 100'000}, {49'999, 10'000}, {500'000, 10'000}, {999, 0}, {500'000, 1000}}) {
        row.setBalance(balance);
        EXPECT_EQ(row.getBetAmountPerTap(), perTap) << balance;
    }
    row.setBalance(49'999);
    // A refused choice leaves the selection as it was.
    EXPECT_FALSE(row.select(2));
    EXPECT_EQ(row.selected(), 0);
}

TEST(ChipSelection, TheAllInChipBetsTheBalanceAndIsTheOnlyOneRemembered) {
    // Position 3 is the all-in chip in a tournament row. Any other remembered value here, in range
    // or not, leads to position 0.
    for (const auto& [remembered, position] : {std::pair{3, 3}, {2, 0}, {4, 0}, {-1, 0}}) {
        ChipSelection row(GameType::Tournament, kBronze, remembered);
        row.setBalance(1000);
        EXPECT_EQ(row.selected(), position) << remembered;
    }

    ChipSelection row(GameType::Tournament, kBronze, 3);
    // The all-in chip stays selected even at a balance of 0, so it bets the full 2000 when money
    // returns.
    for (const Amount balance : {1000, 7, 0, 2000}) {
        row.setBalance(balance);
        EXPECT_EQ(row.getBetAmountPerTap(), balance);
    }
}

TEST(ChipSelection, NeverFallsBackOnTheAllInChip) {
    ChipSelection row(GameType::Tournament, kBronze, 0);
    row.setBalance(1000);
    row.select(2);
    row.setBalance(60);
    // With 60 left, the chip of 100 gives way to the one of 50. With 7 left no plain chip fits,
    // and the row selects nothing rather than stake the whole balance unasked; choosing all-in by
    // hand still works.
    EXPECT_EQ(row.getBetAmountPerTap(), 50);
    row.setBalance(7);
    EXPECT_EQ(row.selected(), std::nullopt);
    EXPECT_TRUE(row.select(3));
    EXPECT_EQ(row.getBetAmountPerTap(), 7);
}

TEST(SeatPlan, FillsPairByPairFromTheTopOnEitherSide) {
    std::set<int> firstSeats;
    for (std::uint32_t seed = 0; seed < 16; ++seed) {
        engine::random::seed(seed);
        SeatPlan plan;
        for (const int left : {3, 2, 1, 0}) {
            // Braces evaluate from left to right, so `pair[0]` is the seat given first. The seats
            // of a pair add up to 7: 3 and 4, then 2 and 5, 1 and 6, 0 and 7.
            const std::array pair{plan.getSeatId(), plan.getSeatId()};
            EXPECT_THAT(pair, UnorderedElementsAre(left, 7 - left));
            if (left == 3) firstSeats.insert(pair[0].value_or(-1));
        }
        EXPECT_EQ(plan.getSeatId(), std::nullopt);

        // 8 and -1 are no seats and change nothing, which leaves 8 - 2 = 6 taken. Seat 2 is filled
        // again before 7 because its pair comes earlier.
        for (const int seat : {7, 2, 8, -1}) plan.clearSeatId(seat);
        EXPECT_EQ(plan.getSeatedNum(), 6);
        EXPECT_EQ(plan.getSeatId(), 2);
        EXPECT_EQ(plan.getSeatId(), 7);
    }
    // Both sides must have come first at least once over the 16 seeds.
    EXPECT_THAT(firstSeats, ElementsAre(3, 4));
}

TEST(DealPace, SkipsThePhasesThatAreOver) {
    // Counts the steps with a duration of exactly 0, which is how a phase that is already over
    // shows itself.
    const auto skipped = [](int elapsed, bool playerDraws) {
        const DealPace pace(elapsed);
        const std::array steps{pace.firstCards(),
                               pace.secondCardsOpening(),
                               pace.squeeze(BetSide::Player),
                               pace.squeeze(BetSide::Banker),
                               pace.thirdCard(BetSide::Player, playerDraws),
                               pace.thirdCard(BetSide::Banker, playerDraws)};
        return std::ranges::count(steps, 0.f);
    };
    constexpr std::array kSkippedBySecond{0, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6};
    for (int second = 0; second < std::ssize(kSkippedBySecond); ++second) {
        EXPECT_EQ(skipped(second, true), kSkippedBySecond[second]) << second;
    }
    // When the player draws no card, the banker's third card is over sooner: at second 8 six steps
    // are skipped instead of five.
    EXPECT_EQ(skipped(7, false), 4);
    EXPECT_EQ(skipped(8, false), 6);
}

}  // namespace
}  // namespace baccarat
