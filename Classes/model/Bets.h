// The five bets and their names on the wire.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/Enums.h"

namespace baccarat {

inline constexpr std::array kBetTypes{BetType::Player, BetType::Banker, BetType::Tie, BetType::PlayerPair,
                                      BetType::BankerPair};

/// Moves a player's bet to the other side.
inline constexpr std::string_view kSwitchBetName = "s";
inline constexpr std::string_view kNoBetName = "none";

/// The place of a bet in `kBetTypes`, and in any array with an entry for each bet.
constexpr std::size_t betIndex(BetType type) {
    return static_cast<std::size_t>(toInt(type) - toInt(BetType::Player));
}

/// The winnings on a stake of 100; 0 for a value that is no bet.
constexpr int winPercentOf(BetType type) {
    constexpr std::array<int, kBetTypes.size()> kPercents{100, 95, 800, 1100, 1100};
    return betIndex(type) < kPercents.size() ? kPercents[betIndex(type)] : 0;
}

constexpr BetSide betSideOf(BetType type) {
    if (type == BetType::Player) return BetSide::Player;
    return type == BetType::Banker ? BetSide::Banker : BetSide::None;
}

/// Banker for Player, and Player for Banker.
constexpr BetType opponentOf(BetType type) {
    return type == BetType::Player ? BetType::Banker : BetType::Player;
}

/// "p", "b", "t", "pp" or "bp"; empty, and reported, for a value that is no bet.
std::string_view betName(BetType type);
std::optional<BetType> betTypeNamed(std::string_view name);

}  // namespace baccarat
