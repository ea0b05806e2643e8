// The places and layers that several parts of the table must agree on.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Ui.h"
#include "model/SeatPlan.h"

namespace baccarat::table {

// Layers above the felt, on which the bet areas and their chips lie.
inline constexpr int kSandClockZ = 100;
inline constexpr int kSeatZ = 200;
inline constexpr int kCoverZ = 300;
inline constexpr int kFrontZ = 400;

inline constexpr Vec2 kDeck{320, 702};
inline constexpr Vec2 kCover{320, 348};
inline constexpr Vec2 kRoundDial{586, 1085};
inline constexpr Vec2 kSpectators{591, 960};
inline constexpr Vec2 kOwnSeat{87, 124};

inline constexpr std::array<Vec2, SeatPlan::kSeats> kSeats{
    {{56, 604}, {64, 776}, {143, 908}, {261, 948}, {379, 948}, {497, 908}, {576, 776}, {584, 604}}};

// Rebet and double in a classic room, the two items in a tournament.
inline constexpr Vec2 kUpperSlot{582, 187};
inline constexpr Vec2 kLowerSlot{582, 68};

/// The score board's two resting places.
inline constexpr Vec2 kScoreBoardAway{320, 1386};
inline constexpr Vec2 kScoreBoardShown{320, 986};

/// Where one side's cards and points go. Cards of a row differ in x only.
struct SideLayout {
    std::array<float, 3> dealt;
    std::array<float, 2> besideThird;
    std::array<float, 3> stripOfThree;
    std::array<float, 2> stripOfTwo;
    Vec2 points;
    Vec2 pointsInStrip;
};

inline constexpr float kDealtY = 390;
inline constexpr float kStripY = 759;
inline constexpr SideLayout kPlayerSide{{136, 187, 211}, {109, 160}, {204, 234, 265},
                                        {220, 251},      {267, 524}, {234, 728}};
inline constexpr SideLayout kBankerSide{{457, 508, 531}, {429, 480}, {375, 406, 436},
                                        {392, 422},      {373, 524}, {406, 728}};

/// The path of one of the table's images: "round_bg" gives "ui/game/game_round_bg.png".
inline std::string image(std::string_view name) {
    return fmt::format("ui/game/game_{}.png", name);
}

/// The image that dims a channel's bet areas.
inline std::string coverImage(int channel) {
    return image(fmt::format("bg_cover_{}", channel));
}

inline std::string scoreImage(int points) {
    return fmt::format("ui/common/common_score_{}.png", points);
}

}  // namespace baccarat::table
