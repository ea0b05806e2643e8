// The table's score board: the counts of the shoe and its five roads.
#pragma once

#include <vector>

#include "core/Ui.h"
#include "model/Records.h"
#include "model/ShoeCounts.h"

namespace baccarat {

class RoadBeadLayer;
class RoadBigLayer;

/// A button, so that the table can slide it open and closed at a touch.
class ScoreBoardLayer : public Button {
public:
    static ScoreBoardLayer* create() { return make<ScoreBoardLayer>(); }

    /// Drops the hand while the socket is paused.
    void addResult(const DataResult& result);
    void resetScoreBoard();

    void runEffectMarkArrowRotateTo(ArrowDirection direction);

    // The big road's pattern effect.
    bool getIsPatternContinue(bool isBanker) const;
    void runEffectPatternDetect();
    void stopEffectPattern();

private:
    void init() override;
    void setupMarkShow();
    void setupRoards();
    void setupLabels();
    void resetCounts() { counts_ = {}; }
    void updateCountLabels();

    ShoeCounts counts_;
    std::vector<Label*> countLabels_;
    Sprite* arrow_ = nullptr;
    RoadBigLayer* bigRoad_ = nullptr;
    RoadBeadLayer* beadRoad_ = nullptr;
};

}  // namespace baccarat
