// The red and blue marks of a road's grid, as the big road and the derived roads show them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "panels/RoadLayout.h"

namespace baccarat {

/// A cell gets its sprite when it is first used and keeps it through shifts and resets, so replaying a shoe
/// makes hardly any nodes.
class RoadMarks : public Node {
public:
    /// `style` names the marks' images: "3" stands for "3_icon_red" and "3_icon_blue".
    RoadMarks(RoadLayout layout, std::string_view style);

    void addMark(RoadColor color);
    void reset();

    const RoadGrid& grid() const { return grid_; }
    Vec2 positionOf(int cell) const { return layout_.positionOf(cell); }

    /// On an empty road, the hidden sprite that will become the first mark.
    Sprite* lastMark();

    /// The newest `count` marks hop one after the other, over and over. Those of them that are not on the
    /// road still take their turns.
    void hop(int count);

    /// Ends the hop.
    void resetPosCellMarks() { hop(0); }

private:
    Sprite* makeMark(int cell);
    const std::string& getMarkPath(RoadColor color) const;
    void shift();
    void placeCells();
    void update(float seconds) override;

    RoadLayout layout_;
    std::string redImage_;
    std::string blueImage_;
    RoadGrid grid_;
    std::vector<Sprite*> cells_;  ///< Null where a cell has never been used.
    std::vector<int> placed_;     ///< The cells of the marks that are still on the road, oldest first.
    int hopCount_ = 0;
    double hopSeconds_ = 0;
};

}  // namespace baccarat
