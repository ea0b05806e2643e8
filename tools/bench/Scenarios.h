// What the benchmark plays. Each scenario has a process to itself, so that a first time really is one.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tools/bench/Game.h"
#include "tools/bench/Measuring.h"

namespace baccarat::bench {

/// From the tap to the first finished frame, in milliseconds: the first time, and again.
inline constexpr int kOpeningTarget = 150;
inline constexpr int kReopeningTarget = 50;

struct Scenario {
    std::string name;
    std::function<Figures(const Conditions&)> play;
    int firstTarget = kOpeningTarget;  ///< for an opening
};

// Scenarios.cpp
Figures playBareContext(const Conditions& conditions);
Figures playLaunch(const Conditions& conditions);
Figures playBusyTable(const Conditions& conditions);
Figures playChipCounts(const Conditions& conditions);
Figures playRoads(const Conditions& conditions);

/// The frames in which each of the game's sounds first plays, and those that follow, while the files are
/// read.
Figures playFirstSounds(const Conditions& conditions);

/// From each of a table's first sounds, asked for at a player's pace after a moment in the lobby, until it
/// starts, in milliseconds: the longest and the median, and how many were dropped as too late.
Figures playFirstTaps(const Conditions& conditions);

/// The limiter's time for each frame of a mix, in nanoseconds: "loud" over the ceiling, "quiet" under it.
Figures playLimiter(const Conditions& conditions);

/// The server's check of a nickname, in microseconds: the median of ordinary names, and the worst of a name
/// that repeats one character, over every assigned one.
Figures playNicknames(const Conditions& conditions);

inline constexpr std::array kChipCounts{100, 1000, 5000};

// Openings.cpp

/// Each of these gives the figures "first" and "later".
std::vector<Scenario> openings();

/// Drags a leaderboard from its first row to its last.
Figures playScrolling(const Conditions& conditions);

/// Opens everything, plays a tournament and then sits at the busy table, all in one process.
Figures playTour(const Conditions& conditions);

}  // namespace baccarat::bench
