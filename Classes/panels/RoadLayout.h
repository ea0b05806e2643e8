// What the roads share in looks: where their cells lie, their images and their dots.
#pragma once

#include <string>
#include <string_view>

#include "core/Ui.h"
#include "model/RoadGrid.h"

namespace baccarat {

struct RoadLayout {
    int columns = 0;
    float pitch = 0;  ///< From one cell's centre to the next.
    Vec2 origin;      ///< The centre of the top left cell.

    constexpr int cellCount() const { return columns * kRoadRows; }
    constexpr Vec2 positionOf(int cell) const {
        return origin + Vec2{cell / kRoadRows, -(cell % kRoadRows)} * pitch;
    }
};

/// The layout of the bead road and the derived roads.
constexpr RoadLayout smallRoadLayout(float height) {
    return {.columns = 22, .pitch = 11, .origin = {6, height - 6}};
}

/// "1_icon_red" gives "ui/score_board/score_board_1_icon_red.png".
std::string roadImage(std::string_view name);

/// Gives a small road its faint background, and that image's size.
void setupSmallRoadBg(Node* road, std::string_view imageName);

enum class RoadDot { Tie, PlayerPair, BankerPair };

/// Puts a dot in its own corner of a mark, `offset` from the centre.
void addRoadDot(Node* mark, RoadDot dot, float offset);

}  // namespace baccarat
