// Where a player taps at the table.
#pragma once

#include <array>

#include "engine/base/Geometry.h"

namespace baccarat::test {

// Points in a scene 640 units wide, where the two sides mirror each other: 130 and 510 add up to
// 640, as do 219 and 421 for the pairs.
inline constexpr engine::Vec2 kOnPlayer{130, 400};
inline constexpr engine::Vec2 kOnBanker{510, 400};
inline constexpr engine::Vec2 kOnTie{320, 370};
inline constexpr engine::Vec2 kOnPlayerPair{219, 598};
inline constexpr engine::Vec2 kOnBankerPair{421, 598};

// From left to right, with the same index as the chip that a tap selects.
inline constexpr std::array<engine::Vec2, 4> kRowChip{{{207, 137}, {301, 152}, {395, 152}, {489, 137}}};

inline constexpr engine::Vec2 kSwitchButton{262, 54};
inline constexpr engine::Vec2 kClearButton{436, 54};
inline constexpr engine::Vec2 kRebetButton{582, 187};
inline constexpr engine::Vec2 kDoubleButton{582, 68};
// The items take the places of two buttons, so what a tap hits depends on which of them the table
// shows.
inline constexpr engine::Vec2 kDoubleItem = kRebetButton;
inline constexpr engine::Vec2 kInsuranceItem = kDoubleButton;
inline constexpr engine::Vec2 kLobbyButton{51, 1085};
inline constexpr engine::Vec2 kScoreBoardButton{468, 1025};
inline constexpr engine::Vec2 kOwnSeat{87, 124};

}  // namespace baccarat::test
