// Which chips show an amount on the table.
#pragma once

#include <vector>

#include "model/Channels.h"

namespace baccarat {

/// A column of the chip-value table, or the tournaments' chip that stands for all that a player has.
enum class ChipType { Smallest, Small, Large, Largest, AllIn = 5 };

struct ChipShare {
    ChipType type;
    Amount amount;  ///< What the chip stands for, which can be more than it shows.

    bool operator==(const ChipShare&) const = default;
};

inline constexpr std::size_t kMostChipsPerBet = 200;

/// 0 for a chip that has no column, such as the all-in chip.
constexpr Amount chipPrice(const ChipValues& values, ChipType type) {
    const auto column = static_cast<std::size_t>(type);
    return column < values.size() ? values[column] : 0;
}

/// The largest chips first, and no more than `kMostChipsPerBet`. The last one also stands for whatever is
/// left, so that the shares add up to the amount. None for less than the smallest chip.
std::vector<ChipShare> splitIntoChips(Amount amount, const ChipValues& values);

/// As `splitIntoChips`, but a bet of a player's whole `stack` is one all-in chip unless a plain chip fits.
std::vector<ChipShare> chipsForBet(Amount amount, Amount stack, const ChipValues& values);

}  // namespace baccarat
