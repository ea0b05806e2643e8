/*
 * Keeps the beads in the order of play, so that a bead's index in the list is also its cell: down
 * a column, then on to the next one.
 */
#include "panels/RoadBeadLayer.h"

#include "panels/RoadLayout.h"

namespace baccarat {
namespace {

constexpr float kDotOffset = 3;

Sprite* getMark(const DataResult& result) {
    const char* image = result.playerWin ? "2_icon_blue" : result.bankerWin ? "2_icon_red" : "2_icon_green";
    Sprite* bead = sprite(roadImage(image));
    if (result.playerPair) addRoadDot(bead, RoadDot::PlayerPair, kDotOffset);
    if (result.bankerPair) addRoadDot(bead, RoadDot::BankerPair, kDotOffset);
    return bead;
}

}  // namespace

void RoadBeadLayer::init() {
    setupSmallRoadBg(this, "2");
}

void RoadBeadLayer::addResult(const DataResult& result) {
    const RoadLayout layout = smallRoadLayout(height());
    // A full grid gives up its oldest column first, so the list's size, used below as the new
    // bead's cell, stays inside the grid.
    if (std::ssize(beads_) == layout.cellCount()) dropFirstColumn(layout.pitch);
    beads_.push_back(add(getMark(result), layout.positionOf(static_cast<int>(beads_.size()))));
}

void RoadBeadLayer::dropFirstColumn(float pitch) {
    for (std::size_t row = 0; row < kRoadRows; ++row) beads_[row]->removeFromParent();
    beads_.erase(beads_.begin(), beads_.begin() + kRoadRows);
    // One pitch to the left matches the new indices, each now lower by kRoadRows.
    for (Sprite* bead : beads_) bead->setPosition(bead->position() - Vec2{pitch, 0});
}

void RoadBeadLayer::reset() {
    for (Sprite* bead : beads_) bead->removeFromParent();
    beads_.clear();
}

}  // namespace baccarat
