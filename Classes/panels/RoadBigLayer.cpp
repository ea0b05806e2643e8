/*
 * Turns each hand into a mark or a dot on the big road and feeds the derived roads from it. A
 * Player or Banker win goes to the grid, then to the run lengths, then to the derived roads; a tie
 * skips all three and only dots the last mark. Both then reach the pattern tracker, whose length
 * sets how many marks hop.
 */
#include "panels/RoadBigLayer.h"

#include "panels/CountRow.h"
#include "panels/RoadLayer.h"
#include "panels/RoadMarks.h"

namespace baccarat {
namespace {

struct ModeLook {
    const char* bg;
    int columns;
    float pitch;
    Vec2 inset;  ///< From the top left corner to the centre of the first cell.
    std::string_view markStyle;
    float dotOffset;
};

/// In the order of `RoadMode`.
constexpr std::array<ModeLook, 3> kModes{{
    {"ui/score_board/score_board_1.png", 29, 17, {9, 9}, "1", 5},
    {"ui/score_board/score_board_1_1.png", 24, 15, {80, 8}, "modern", 3},
    {"ui/lobby/lobby_bg_score_board.png", 31, 15, {8, 8}, "modern", 3},
}};

constexpr std::array<CountRow, 3> kCountRows{{
    {&ShoeCounts::banker, "desc_ingame_b_score", 30.5f},
    {&ShoeCounts::player, "desc_ingame_p_score", 1.5f},
    {&ShoeCounts::tie, "desc_ingame_t_score", -27},
}};

}  // namespace

void RoadBigLayer::init() {
    setZoom(0);
    const auto index = static_cast<std::size_t>(mode_);
    if (index >= kModes.size()) return log::assertFailed("Bad road mode!!!");

    const ModeLook& look = kModes[index];
    setImage(look.bg);
    dotOffset_ = look.dotOffset;
    if (mode_ == RoadMode::TableStrip) setupLabels();
    // The image must be set first, since the origin hangs from the top edge: an inset of {9, 9}
    // puts the first cell's centre 9 from the left and 9 below height().
    const RoadLayout layout{look.columns, look.pitch, {look.inset.x, height() - look.inset.y}};
    marks_ = add(make<RoadMarks>(layout, look.markStyle), {});
}

void RoadBigLayer::setupLabels() {
    for (const CountRow& row : kCountRows) {
        const float y = centre().y + row.aboveCentre;
        add(anchored(kAnchorLeft, text(row.captionKey, {.size = 17})), {7, y});
        countLabels_.push_back(add(anchored(kAnchorRight, label("0", {.size = 20})), {64, y}));
    }
}

void RoadBigLayer::updateCountLabels() {
    showCounts(counts_, kCountRows, countLabels_);
}

void RoadBigLayer::addResult(const DataResult& result, bool shine) {
    if (!marks_) return;
    counts_.add(result);
    updateCountLabels();

    if (result.tie) {
        // A tie before the first win dots the hidden sprite of the first mark, and the dot appears
        // once that mark does.
        addRoadDot(marks_->lastMark(), RoadDot::Tie, dotOffset_);
        addPairDots(result);
    } else if (result.playerWin || result.bankerWin) {
        addMark(result.playerWin ? RoadColor::Blue : RoadColor::Red);
        addPairDots(result);
        if (shine) runEffectShine();
    }

    // To the patterns, a tie is one more hand for the last winner.
    if (runs_.lastWinner() == RoadColor::None) return;
    pattern_.add(runs_.lastWinner() == RoadColor::Red);
    runEffectPatternDetect();
}

// The order matters: distributeRoads reads both the grid and the run lengths, and both must
// already hold this hand.
void RoadBigLayer::addMark(RoadColor winner) {
    marks_->addMark(winner);
    runs_.add(winner);
    distributeRoads();
}

void RoadBigLayer::addPairDots(const DataResult& result) {
    if (mode_ != RoadMode::ScoreBoard) return;
    if (result.playerPair) addRoadDot(marks_->lastMark(), RoadDot::PlayerPair, dotOffset_);
    if (result.bankerPair) addRoadDot(marks_->lastMark(), RoadDot::BankerPair, dotOffset_);
}

void RoadBigLayer::runEffectShine() {
    // One for each cell, however many hands arrive at once.
    const int cell = marks_->grid().lastCell();
    const std::string name = fmt::format("shine{}", cell);
    removeChild(name);
    add(oneShot("animation_score_board_shine", "run"), marks_->positionOf(cell))->setName(name);
}

void RoadBigLayer::distributeRoads() {
    for (const RoadType type : kRoadTypes) distributeRoad(type);
}

void RoadBigLayer::distributeRoad(RoadType type) {
    RoadLayer* road = derivedRoad(type);
    if (!road) return;
    // The flag stays set until reset. The win that opens a road also gives it its first mark, and
    // each later win adds one.
    if (startsDerivedRoad(marks_->grid(), type)) road->setIsTriggered(true);
    if (road->getIsTriggered()) road->addResult(runs_.derivedColor(type));
}

void RoadBigLayer::reset() {
    if (!marks_) return;
    resetCounts();
    updateCountLabels();
    runs_ = {};
    pattern_ = {};
    marks_->reset();
    // A road that was not attached is null. Resetting the others also clears their triggers.
    for (RoadLayer* road : derivedRoads_) {
        if (road) road->reset();
    }
}

// A length of 0 ends the hop; any other length starts the lap afresh.
void RoadBigLayer::runEffectPatternDetect() {
    if (marks_) marks_->hop(pattern_.length());
}

void RoadBigLayer::stopEffectPattern() {
    pattern_.stop();
    if (marks_) marks_->resetPosCellMarks();
}

}  // namespace baccarat
