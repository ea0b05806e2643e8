// The shoe's results on the score board and on the strip, and the change of shoe.
#include "core/GameManager.h"
#include "net/NetworkManager.h"
#include "panels/RoadBigLayer.h"
#include "panels/ScoreBoardLayer.h"
#include "table/GameScene.h"
#include "table/TableLayout.h"

namespace baccarat {

using namespace table;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kSecondsBeforeShuffle = 1;
constexpr float kReplaySecondsPerHand = 0.15f;

}  // namespace

// Opens or closes the board, depending on which end it rests at. A press during a slide is
// ignored, so two slides never pull at the board together.
void GameScene::moveScoreBoardLayer() {
    const Vec2 from = scoreBoardLayer_->position();
    const bool opens = from == kScoreBoardAway;
    const bool isSliding = !opens && from != kScoreBoardShown;
    if (isSliding) return;
    const auto turnArrow = [this, opens] {
        scoreBoardLayer_->runEffectMarkArrowRotateTo(opens ? ArrowDirection::Turned
                                                           : ArrowDirection::Upright);
    };
    // The arrow turns only after the slide has ended.
    scoreBoardLayer_->run(
        sequence(moveTo(kSlideSeconds, opens ? kScoreBoardShown : kScoreBoardAway), call(turnArrow)));
}

// The board and the strip must take the same results, or they would disagree. While the socket is
// paused both skip the result. Only the strip can make it shine.
void GameScene::addResultToScoreBoard(const DataResult& result, bool shine) {
    if (network().getIsPauseSocket()) return;
    scoreBoardLayer_->addResult(result);
    roadBigLayer_->addResult(result, shine);
}

void GameScene::clearScoreBoards() {
    scoreBoardLayer_->resetScoreBoard();
    roadBigLayer_->reset();
}

void GameScene::requestScoreBoardHistory() {
    // Results are only ever appended, so without clearing first a full history would repeat the
    // hands already shown.
    clearScoreBoards();
    network().emitScoreboardHistory();
}

void GameScene::updateResultToScoreBoardSelf(const std::vector<DataResult>& results) {
    for (const DataResult& result : results) addResultToScoreBoard(result, false);
}

void GameScene::resetScoreBoard(const std::string& roomId) {
    // Another room's change of shoe must not wipe this table's boards.
    if (roomId != game().getRoomIdCurrent()) return;
    resetTournamentUsersByServer();
    clearScoreBoards();
    updateCountCard(kShoeSize);
    runEffectResetScoreBoard();
}

void GameScene::runEffectResetScoreBoard() {
    closeTournamentStatAll();
    run(after(kSecondsBeforeShuffle, [this] {
        playEffect("card_shuffle");
        playOnce("animation_shuffle", "run", {320, 778}, kFrontZ,
                 [this] { updateResultsToScoreBoardForReset(); });
    }));
}

/// Replays the hands with which the new shoe opens.
void GameScene::updateResultsToScoreBoardForReset() {
    std::vector<Action> replay;
    for (const DataResult& result : game().getDataResultsForReset()) {
        // The first hand comes at once and each later one 0.15 s after the one before: three hands
        // appear at 0, 0.15 and 0.3 s.
        const float wait = replay.empty() ? 0 : kReplaySecondsPerHand;
        // Copies the result, because the step runs after this loop has ended.
        replay.push_back(after(wait, [this, result] { addResultToScoreBoard(result, true); }));
    }
    // With no opening hands the counter stays at the full shoe that `resetScoreBoard` has set.
    if (replay.empty()) return;
    // Queued last, so the counter drops only when all the replayed hands are on the boards.
    replay.push_back(call([this] {
        showTournamentStatWait();
        updateCountCard(subtractAmounts(kShoeSize, game().getCarcardIndexForReset()));
    }));
    run(sequence(std::move(replay)));
}

}  // namespace baccarat
