/*
 * Adds up a player's bets and settles them against a result: each stake is either returned or
 * lost, winnings come on top, and an item alters one of these sums before the total is taken.
 */
#include "server/rules/Stakes.h"

#include <numeric>

namespace baccarat::server {
namespace {

constexpr std::int64_t kInsuredPercent = 75;

bool wins(BetType type, const DataResult& result) {
    // The order has to match `betIndex`.
    const std::array won{result.playerWin, result.bankerWin, result.tie, result.playerPair,
                         result.bankerPair};
    return won[betIndex(type)];
}

}  // namespace

Amount Stakes::total() const {
    return std::accumulate(amounts_.begin(), amounts_.end(), Amount{0}, addAmounts);
}

Amount Stakes::payout(const DataResult& result, Item item) const {
    std::int64_t returned = 0;
    std::int64_t winnings = 0;
    std::int64_t lost = 0;
    for (const BetType type : kBetTypes) {
        const bool won = wins(type, result);
        // On a tie, a bet on a side comes back without winnings.
        const bool pushed = result.tie && betSideOf(type) != BetSide::None;
        (won || pushed ? returned : lost) += on(type);
        // Multiplied in 64 bits, and rounded down for each bet separately.
        if (won) winnings += std::int64_t{on(type)} * winPercentOf(type) / 100;
    }
    if (item == Item::Double) winnings *= 2;
    // Of 101 lost chips, 75 come back.
    if (item == Item::Insurance) returned += lost * kInsuredPercent / 100;
    return toAmount(returned + winnings);
}

}  // namespace baccarat::server
