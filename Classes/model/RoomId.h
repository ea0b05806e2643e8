// What a room id says: character 1 is the channel, characters 4 and 5 the room's number.
#pragma once

#include <string_view>

#include "model/Amount.h"
#include "model/Enums.h"

namespace baccarat {

/// As many as the lobby shows.
inline constexpr int kRoomsPerChannel = 3;

/// The number of a classic room tells its kind.
inline constexpr int kLowRollerRoom = 1;
inline constexpr int kHighRollerRoom = 2;

/// The channel digit; 0 when the id has none.
int roomChannel(std::string_view roomId);

/// 0 when the id is too short to hold one.
int roomNumber(std::string_view roomId);

GameType roomGameType(std::string_view roomId);

/// The chip-value row of a room in a channel. A bad channel or room is reported and gets the cheapest row
/// of its kind.
ChannelId channelIdOf(int channel, std::string_view roomId);

/// The least and the most that one player may have on one bet area.
struct BetLimits {
    Amount minimum = 0;
    Amount maximum = 0;
};

/// A room of neither kind is reported, and gets limits of 0.
BetLimits classicBetLimits(std::string_view roomId);

}  // namespace baccarat
