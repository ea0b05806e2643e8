#include "model/RunLengths.h"

#include <algorithm>

#include "model/Enums.h"

namespace baccarat {

bool startsDerivedRoad(const RoadGrid& bigRoad, RoadType type) {
    const int top = toInt(type) * kRoadRows;
    return bigRoad.colorAt(top + 1) != RoadColor::None || bigRoad.colorAt(top + kRoadRows) != RoadColor::None;
}

void RunLengths::add(RoadColor winner) {
    if (winner != lastWinner_) {
        std::shift_right(runs_.begin(), runs_.end(), 1);
        runs_.front() = 0;
    }
    ++runs_.front();
    lastWinner_ = winner;
}

RoadColor RunLengths::derivedColor(RoadType type) const {
    const auto back = static_cast<std::size_t>(type);
    // A new run is judged by the run that it has ended; a longer one breaks the shape only as it outgrows
    // the run that it is compared with.
    const bool repeats = runs_[0] == 1 ? runs_[1] == runs_[back + 1] : runs_[0] != runs_[back] + 1;
    return repeats ? RoadColor::Red : RoadColor::Blue;
}

}  // namespace baccarat
