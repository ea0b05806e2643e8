// The six channels and what is fixed for each: buy-in, chips, prizes and the trophies for its mark.
#pragma once

#include <array>

#include "model/Amount.h"
#include "model/Enums.h"

namespace baccarat {

inline constexpr int kChannelCount = 6;
inline constexpr int kClassicChannel = 0;

/// The seats that a table can show, the player's own among them.
inline constexpr int kTableSeats = 9;

constexpr bool isChannel(int channel) {
    return channel >= 0 && channel < kChannelCount;
}

inline constexpr std::array<Amount, kChannelCount> kChannelBuyIns{0, 1000, 5000, 20000, 100000, 500000};

/// Trophies needed for the marks of channels 1 to 5.
inline constexpr std::array<Amount, kChannelCount - 1> kTrophyMarks{0, 500, 1000, 2000, 3000};

/// The values of a table's four chip slots; 0 marks a slot without a chip.
using ChipValues = std::array<Amount, 4>;

inline constexpr std::array<ChipValues, 7> kChipValues{{
    {10, 50, 100, 0},
    {50, 100, 500, 0},
    {100, 500, 1000, 0},
    {1000, 5000, 10000, 0},
    {5000, 10000, 50000, 0},
    {1000, 10000, 50000, 100000},
    {10000, 100000, 500000, 1000000},
}};

constexpr const ChipValues& chipValuesOf(ChannelId id) {
    return kChipValues[static_cast<std::size_t>(id)];
}

using Prizes = std::array<Amount, 6>;

inline constexpr std::array<Prizes, kChannelCount> kTournamentPrizes{{
    {},
    {2888, 3888, 5888, 11888, 18888, 28888},
    {13888, 18888, 28888, 58888, 88888, 138888},
    {58888, 78888, 118888, 188888, 278888, 388888},
    {288888, 388888, 588888, 788888, 1188888, 1888888},
    {1388888, 1888888, 2888888, 3888888, 5888888, 8888888},
}};

}  // namespace baccarat
