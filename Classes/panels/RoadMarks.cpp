#include "panels/RoadMarks.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace baccarat {
namespace {

constexpr float kHopHeight = 6;
constexpr float kRiseSeconds = 0.15f;
constexpr float kHopInterval = 0.2f;

// A lap of the hop lasts this long for each mark, and then pauses.
constexpr double kLapSecondsPerMark = 0.8;
constexpr double kLapPause = 0.5;

/// A cell is named after what it holds.
std::string_view getNameWithWinType(RoadColor color) {
    if (color == RoadColor::None) return "init";
    return color == RoadColor::Blue ? "blue" : "red";
}

void clear(std::span<Sprite* const> cells) {
    for (Sprite* cell : cells) {
        if (!cell) continue;
        cell->removeAllChildren();
        cell->setName(getNameWithWinType(RoadColor::None));
        cell->setVisible(false);
    }
}

/// How high a mark is, `seconds` after its turn has come.
float hopHeight(float seconds) {
    return kHopHeight * std::max(0.f, 1 - std::abs(seconds / kRiseSeconds - 1));
}

}  // namespace

RoadMarks::RoadMarks(RoadLayout layout, std::string_view style)
    : layout_(layout),
      redImage_(roadImage(fmt::format("{}_icon_red", style))),
      blueImage_(roadImage(fmt::format("{}_icon_blue", style))),
      grid_(layout.columns),
      cells_(static_cast<std::size_t>(layout.cellCount())) {}

void RoadMarks::addMark(RoadColor color) {
    const auto [cell, shifted] = grid_.place(color);
    if (shifted) shift();
    placed_.push_back(cell);

    Sprite* mark = lastMark();
    if (mark->image() != getMarkPath(color)) mark->setImage(getMarkPath(color));
    mark->setName(getNameWithWinType(color));
    mark->setVisible(true);
}

void RoadMarks::reset() {
    resetPosCellMarks();
    grid_.reset();
    placed_.clear();
    clear(cells_);
}

Sprite* RoadMarks::lastMark() {
    const int cell = grid_.lastCell();
    Sprite*& mark = cells_[static_cast<std::size_t>(cell)];
    if (!mark) mark = makeMark(cell);
    return mark;
}

Sprite* RoadMarks::makeMark(int cell) {
    Sprite* mark = add(hidden(sprite(getMarkPath(grid_.colorAt(cell)))), positionOf(cell));
    mark->setName(getNameWithWinType(RoadColor::None));
    return mark;
}

const std::string& RoadMarks::getMarkPath(RoadColor color) const {
    return color == RoadColor::Blue ? blueImage_ : redImage_;
}

// The first column's sprites come back, empty, as the last.
void RoadMarks::shift() {
    clear(std::span(cells_).first(kRoadRows));
    std::rotate(cells_.begin(), cells_.begin() + kRoadRows, cells_.end());
    placeCells();
    std::erase_if(placed_, [](int cell) { return cell < kRoadRows; });
    for (int& cell : placed_) cell -= kRoadRows;
}

void RoadMarks::placeCells() {
    int cell = 0;
    for (Sprite* mark : cells_) {
        if (mark) mark->setPosition(positionOf(cell));
        ++cell;
    }
}

void RoadMarks::hop(int count) {
    if (hopSeconds_ > 0) placeCells();
    hopSeconds_ = 0;
    hopCount_ = count;
    setUpdating(count > 0);
}

// The marks are posed from the clock and run no actions, so restarting the hop at every hand costs nothing.
void RoadMarks::update(float seconds) {
    const double period = kLapSecondsPerMark * hopCount_ + kLapPause;
    hopSeconds_ += seconds;
    const auto intoLap = static_cast<float>(std::fmod(hopSeconds_, period));
    int turn = hopCount_;
    for (auto cell = placed_.rbegin(); cell != placed_.rend() && turn > 0; ++cell) {
        const float height = hopHeight(intoLap - kHopInterval * static_cast<float>(--turn));
        cells_[static_cast<std::size_t>(*cell)]->setPosition(positionOf(*cell) + Vec2{0, height});
    }
}

}  // namespace baccarat
