// One of the three roads derived from the big road: the big eye, the small or the cockroach road.
#pragma once

#include "core/Ui.h"
#include "model/RunLengths.h"

namespace baccarat {

class RoadMarks;

class RoadLayer : public Node {
public:
    static RoadLayer* createWithType(RoadType type) { return make<RoadLayer>(type); }
    explicit RoadLayer(RoadType type) : type_(type) {}

    void addResult(RoadColor color);
    void reset();

    /// Whether the road has started to take marks.
    bool getIsTriggered() const { return triggered_; }
    void setIsTriggered(bool triggered) { triggered_ = triggered; }

private:
    void init() override;

    RoadType type_;
    RoadMarks* marks_ = nullptr;  ///< Null for a bad type.
    bool triggered_ = false;
};

}  // namespace baccarat
