// The big road: a mark for each Player or Banker hand of the shoe, with dots for ties and pairs.
#pragma once

#include <array>
#include <vector>

#include "core/Ui.h"
#include "model/Patterns.h"
#include "model/Records.h"
#include "model/RunLengths.h"
#include "model/ShoeCounts.h"

namespace baccarat {

class RoadLayer;
class RoadMarks;

/// A button, so that its holder can listen to touches on it; the road itself reacts to none.
class RoadBigLayer : public Button {
public:
    static RoadBigLayer* createWithRoadMode(RoadMode mode) { return make<RoadBigLayer>(mode); }
    explicit RoadBigLayer(RoadMode mode) : mode_(mode) {}

    /// `shine` plays a flash on the new mark.
    void addResult(const DataResult& result, bool shine);

    /// Also resets the derived roads.
    void reset();

    // The derived roads that this road feeds. They must live as long as it does.
    void setRoadBigEyeLayer(RoadLayer* road) { derivedRoad(RoadType::BigEye) = road; }
    void setRoadSmallLayer(RoadLayer* road) { derivedRoad(RoadType::Small) = road; }
    void setRoadCockRoachLayer(RoadLayer* road) { derivedRoad(RoadType::CockRoach) = road; }

    // The marks of hands that form a pattern hop, one after the other, until a hand breaks it.
    bool getIsPatternContinue(bool isBanker) const { return pattern_.getIsPatternContinue(isBanker); }
    void runEffectPatternDetect();
    void stopEffectPattern();

private:
    void init() override;
    void setupLabels();
    void resetCounts() { counts_ = {}; }
    void updateCountLabels();
    void addMark(RoadColor winner);
    void addPairDots(const DataResult& result);
    void runEffectShine();
    void distributeRoads();
    void distributeRoad(RoadType type);
    RoadLayer*& derivedRoad(RoadType type) { return derivedRoads_[static_cast<std::size_t>(type) - 1]; }

    RoadMode mode_;
    RoadMarks* marks_ = nullptr;  ///< Null for a bad mode.
    float dotOffset_ = 0;
    std::array<RoadLayer*, kRoadTypes.size()> derivedRoads_{};
    RunLengths runs_;
    PatternTracker pattern_;
    ShoeCounts counts_;
    std::vector<Label*> countLabels_;  ///< On the table's strip only.
};

}  // namespace baccarat
