// One player's bets on a hand, and what they pay.
#pragma once

#include <array>

#include "model/Bets.h"
#include "model/Records.h"

namespace baccarat::server {

enum class Item { None, Double, Insurance };

class Stakes {
public:
    Amount& on(BetType type) { return amounts_[betIndex(type)]; }
    Amount on(BetType type) const { return amounts_[betIndex(type)]; }
    Amount total() const;

    /// All that goes back to the player, stakes included, in whole chips rounded down.
    Amount payout(const DataResult& result, Item item = Item::None) const;

private:
    std::array<Amount, kBetTypes.size()> amounts_{};
};

}  // namespace baccarat::server
