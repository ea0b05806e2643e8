/*
 * Breaks a bet into chips to draw, taking as many of each value as fit, from the largest down.
 */
#include "model/ChipSplit.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace baccarat {

std::vector<ChipShare> splitIntoChips(Amount amount, const ChipValues& values) {
    std::vector<ChipShare> chips;
    for (const ChipType type : {ChipType::Largest, ChipType::Large, ChipType::Small, ChipType::Smallest}) {
        const Amount price = chipPrice(values, type);
        // An empty slot has price 0 and would otherwise fill the list with worthless chips.
        for (; price > 0 && amount >= price && chips.size() < kMostChipsPerBet; amount -= price) {
            chips.push_back({type, price});
        }
    }
    if (amount > 0) engine::log::debug("No chip is drawn for the last {} of a bet", amount);
    // With chips of 10, 50 and 100, 175 becomes 100, 50, 10 and a last 10 that stands for 15.
    if (!chips.empty()) chips.back().amount += amount;
    return chips;
}

std::vector<ChipShare> chipsForBet(Amount amount, Amount stack, const ChipValues& values) {
    const bool isOneChip = std::ranges::count(values, amount) > 0;
    if (amount > 0 && amount == stack && !isOneChip) return {{ChipType::AllIn, amount}};
    return splitIntoChips(amount, values);
}

}  // namespace baccarat
