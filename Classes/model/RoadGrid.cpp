#include "model/RoadGrid.h"

#include <algorithm>

namespace baccarat {

RoadGrid::RoadGrid(int columns) : columns_(columns), cells_(static_cast<std::size_t>(cellCount())) {}

RoadGrid::Placement RoadGrid::place(RoadColor color) {
    bool shifted = false;
    if (color != lastColor_) {
        startRun();
    } else if (nextRow_ == kRoadRows || isDifferentWinTypeAtLowerCell(color)) {
        turnRight();
    } else if (column_ > 0) {
        // The last test looks one cell past the target, so that cell has to be on the grid.
        shifted = checkCellOverflow(target() + 1);
        if (isBeSameWinTypeInTwoCells(color)) turnRight();
    }
    if (checkCellOverflow(target())) shifted = true;

    const int cell = target();
    cells_[static_cast<std::size_t>(cell)] = color;
    lastColor_ = color;
    ++nextRow_;
    return {cell, shifted};
}

void RoadGrid::reset() {
    std::ranges::fill(cells_, RoadColor::None);
    nextRow_ = 0;
    column_ = 0;
    lastColor_ = RoadColor::None;
}

void RoadGrid::startRun() {
    nextRow_ = 0;
    column_ = 0;
    while (column_ < columns_ && colorAt(target()) != RoadColor::None) ++column_;
}

void RoadGrid::turnRight() {
    --nextRow_;
    ++column_;
}

bool RoadGrid::isDifferentWinTypeAtLowerCell(RoadColor color) const {
    const RoadColor below = colorAt(target());
    return below != RoadColor::None && below != color;
}

// Stepping down must not put a mark right above, or right beside, another run of its own colour.
bool RoadGrid::isBeSameWinTypeInTwoCells(RoadColor color) const {
    return colorAt(target() + 1) == color || colorAt(target() - kRoadRows) == color;
}

bool RoadGrid::checkCellOverflow(int cell) {
    if (cell < cellCount()) return false;
    cells_.erase(cells_.begin(), cells_.begin() + kRoadRows);
    cells_.insert(cells_.end(), kRoadRows, RoadColor::None);
    --column_;
    return true;
}

}  // namespace baccarat
