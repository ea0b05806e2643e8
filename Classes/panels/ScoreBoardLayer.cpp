/*
 * Lays out the counts and the five roads, and passes each hand on to them. Only the bead road and
 * the big road get the hand itself; the big road works out what the three derived roads take. The
 * board's counts are separate from those inside the big road, so a reset has to clear both.
 */
#include "panels/ScoreBoardLayer.h"

#include "net/NetworkManager.h"
#include "panels/CountRow.h"
#include "panels/RoadBeadLayer.h"
#include "panels/RoadBigLayer.h"
#include "panels/RoadLayer.h"
#include "panels/RoadLayout.h"

namespace baccarat {
namespace {

constexpr Color kBankerOutline{108, 2, 0, 0};
constexpr Color kPlayerOutline{22, 42, 65, 0};
constexpr Color kTieOutline{6, 50, 44, 0};

constexpr std::array<CountRow, 5> kCountRows{{
    {&ShoeCounts::banker, "desc_ingame_b_score", 117, kBankerOutline},
    {&ShoeCounts::player, "desc_ingame_p_score", 64, kPlayerOutline},
    {&ShoeCounts::tie, "desc_ingame_t_score", 14, kTieOutline},
    {&ShoeCounts::bankerPair, "desc_ingame_bp_score_detail", -37, kBankerOutline},
    {&ShoeCounts::playerPair, "desc_ingame_pp_score_detail", -88, kPlayerOutline},
}};

}  // namespace

void ScoreBoardLayer::init() {
    setImage(roadImage("base"));
    setupMarkShow();
    setupRoards();
    setupLabels();
}

void ScoreBoardLayer::setupMarkShow() {
    arrow_ = add(sprite(roadImage("base_arrow")), {centre().x + 75, 17});
}

void ScoreBoardLayer::setupRoards() {
    const auto place = [this](auto* road, Vec2 offset) {
        return add(anchored(kAnchorCentre, road), centre() + offset);
    };
    RoadLayer* bigEye = place(RoadLayer::createWithType(RoadType::BigEye), {-72, -6});
    RoadLayer* small = place(RoadLayer::createWithType(RoadType::Small), {-72, -79});
    RoadLayer* cockRoach = place(RoadLayer::createWithType(RoadType::CockRoach), {178, -6});
    beadRoad_ = place(RoadBeadLayer::create(), {178, -79});
    bigRoad_ = place(RoadBigLayer::createWithRoadMode(RoadMode::ScoreBoard), {53, 84});
    // The big road only keeps these pointers; the board is the parent of all four. They are linked
    // before the first hand because a road linked later would lack the earlier marks.
    bigRoad_->setRoadBigEyeLayer(bigEye);
    bigRoad_->setRoadSmallLayer(small);
    bigRoad_->setRoadCockRoachLayer(cockRoach);
}

void ScoreBoardLayer::setupLabels() {
    add(text("desc_ingame_score_board", {.size = 17, .color = {175, 192, 189}}), {centre().x - 12, 18});
    for (const CountRow& row : kCountRows) {
        const float y = centre().y + row.aboveCentre;
        add(anchored(kAnchorLeft, text(row.captionKey, {.size = 23, .outline = {row.outline, 3}})), {20, y});
        // The labels are pushed in the order of kCountRows, because showCounts takes the two lists
        // together.
        countLabels_.push_back(add(anchored(kAnchorRight, label("0", {.size = 22})), {111, y}));
    }
}

void ScoreBoardLayer::updateCountLabels() {
    showCounts(counts_, kCountRows, countLabels_);
}

void ScoreBoardLayer::addResult(const DataResult& result) {
    // The check comes before any change, so a dropped hand is missing from the counts and from the
    // roads alike, and they still agree.
    if (network().getIsPauseSocket()) return;
    counts_.add(result);
    updateCountLabels();
    beadRoad_->addResult(result);
    bigRoad_->addResult(result, false);
}

void ScoreBoardLayer::resetScoreBoard() {
    resetCounts();
    updateCountLabels();
    beadRoad_->reset();
    bigRoad_->reset();
}

void ScoreBoardLayer::runEffectMarkArrowRotateTo(ArrowDirection direction) {
    switch (direction) {
        case ArrowDirection::Turned: return arrow_->setRotation(180);
        case ArrowDirection::Upright: return arrow_->setRotation(0);
    }
    // Both cases return, so only another value gets here, and the arrow then keeps its rotation.
    log::assertFailed("Bad arrow direction type!!!");
}

bool ScoreBoardLayer::getIsPatternContinue(bool isBanker) const {
    return bigRoad_->getIsPatternContinue(isBanker);
}

void ScoreBoardLayer::runEffectPatternDetect() {
    bigRoad_->runEffectPatternDetect();
}

void ScoreBoardLayer::stopEffectPattern() {
    bigRoad_->stopEffectPattern();
}

}  // namespace baccarat
