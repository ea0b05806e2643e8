// The bead road: a bead for every hand of the shoe, ties included, in the order of play.
#pragma once

#include <vector>

#include "core/Ui.h"
#include "model/Records.h"

namespace baccarat {

class RoadBeadLayer : public Node {
public:
    static RoadBeadLayer* create() { return make<RoadBeadLayer>(); }

    void addResult(const DataResult& result);
    void reset();

private:
    void init() override;
    void dropFirstColumn(float pitch);

    std::vector<Sprite*> beads_;
};

}  // namespace baccarat
