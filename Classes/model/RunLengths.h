// The lengths of a shoe's latest runs of one winner, and what the three derived roads make of them.
#pragma once

#include <array>

#include "model/RoadGrid.h"

namespace baccarat {

/// The value is the number of runs that the road looks back.
enum class RoadType { BigEye = 1, Small, CockRoach };

inline constexpr std::array kRoadTypes{RoadType::BigEye, RoadType::Small, RoadType::CockRoach};

/// Whether the big road has come far enough for a derived road to start.
bool startsDerivedRoad(const RoadGrid& bigRoad, RoadType type);

class RunLengths {
public:
    void add(RoadColor winner);

    /// Red when the newest hand repeats the shape of the earlier runs, blue when it breaks it.
    RoadColor derivedColor(RoadType type) const;

    /// None before the first hand that had a winner.
    RoadColor lastWinner() const { return lastWinner_; }

private:
    std::array<int, 5> runs_{};  ///< The current run first.
    RoadColor lastWinner_ = RoadColor::None;
};

}  // namespace baccarat
