// Where the marks of a road go: down a column while the colour stays, right when the column cannot take them.
#pragma once

#include <vector>

namespace baccarat {

inline constexpr int kRoadRows = 6;

enum class RoadColor { None, Blue, Red };

/// Cells are numbered column by column: row + 6 * column, with row 0 at the top.
class RoadGrid {
public:
    struct Placement {
        int cell;
        bool shifted;  ///< The first column fell off to make room, and every other mark moved left.
    };

    /// At least three columns.
    explicit RoadGrid(int columns);

    Placement place(RoadColor color);
    void reset();

    int cellCount() const { return columns_ * kRoadRows; }
    RoadColor colorAt(int cell) const { return cells_[static_cast<std::size_t>(cell)]; }

    /// The cell of the newest mark; on an empty grid, the cell that the first mark will take.
    int lastCell() const { return lastColor_ == RoadColor::None ? 0 : target() - 1; }

private:
    int target() const { return nextRow_ + kRoadRows * column_; }
    void startRun();
    void turnRight();
    bool isDifferentWinTypeAtLowerCell(RoadColor color) const;
    bool isBeSameWinTypeInTwoCells(RoadColor color) const;

    /// Shifts the grid one column to the left if `cell` lies past its end, and says whether it did.
    bool checkCellOverflow(int cell);

    int columns_;
    std::vector<RoadColor> cells_;
    int nextRow_ = 0;  ///< With `column_`, the cell right under the newest mark; 6 below a full column.
    int column_ = 0;
    RoadColor lastColor_ = RoadColor::None;
};

}  // namespace baccarat
