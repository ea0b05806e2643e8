// The clock of a round and of a tournament, in whole seconds, as client and server both keep it.
#pragma once

#include <cstdint>
#include <optional>

#include "model/Enums.h"

namespace baccarat {

inline constexpr int kTournamentRounds = 6;
inline constexpr int kRoundSeconds = 38;
inline constexpr int kBettingSeconds = 16;

/// When, within a round, the server settles and the table deals.
inline constexpr int kDealSecond = 20;

/// When, after a tournament's start, its first round begins.
inline constexpr int kFirstRoundSecond = 14;

/// Seconds from `start` to `now`, whatever times a server sends, within about a day either way.
int elapsedSeconds(std::int64_t start, std::int64_t now);

/// How far the running round has come, `elapsed` seconds after the start of that round (classic) or of the
/// tournament. Nothing while a tournament is still opening.
std::optional<int> secondOfRound(GameType type, int elapsed);

}  // namespace baccarat
