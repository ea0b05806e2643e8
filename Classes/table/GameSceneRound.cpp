// A round from its start to the close of betting, and joining one that is under way.
#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "core/SettingKeys.h"
#include "model/RoundTiming.h"
#include "panels/UserLayer.h"
#include "table/BetZone.h"
#include "table/CountDownTimer.h"
#include "table/GameScene.h"
#include "table/TableLayout.h"

namespace baccarat {

using namespace table;

namespace {

/// The countdown's first seconds belong to the round's number; the banner and the clock come after them.
constexpr int kQuietSeconds = 2;
// How long the clock runs when `setVisibleCountDownTimer` shows it.
constexpr int kClockSeconds = 15;

// Seconds left, which is one less than the number that shows.
constexpr int kClockTurnsRed = 5;
// The ticking starts when the number 5 shows and goes on down to 1.
constexpr int kClockTicksAloud = 4;

constexpr int kLastAnnouncedRound = 8;

}  // namespace

void GameScene::reStartGameByNetwork(const DataResult& result, int round) {
    // Steps still waiting from the last round would otherwise run into the new one.
    cancelPendingSteps();
    // Set before `reStartGame`, whose countdown takes its first tick at once.
    remainSecond_ = kBettingSeconds;
    reStartGame(round, false);
    // Stored last, because `resetGameBoard` empties `dataResult_` on the way.
    dataResult_ = result;
}

void GameScene::reStartGameInBettingTime(int remainingSeconds, const DataResult& result, bool isResume) {
    // The countdown ends when it meets exactly 0. A negative start would pass below that and never
    // stop, whereas 0 makes the first tick the last.
    remainSecond_ = std::max(remainingSeconds, 0);
    reStartGame(countTournament_, isResume);
    dataResult_ = result;
    setVisibleTimerWithRemainTime(remainingSeconds);
    // A resume skips `resetGameBoard`, which otherwise opens the areas, so they are opened here.
    for (BetZone* zone : betZones_) zone->setIsBetEnable(true);

    // Back in the tournament round that the player left, the chosen item still stands.
    if (game().isTournament() && countTournament_ == settings().get(setting::kRoundCurrent)) return;
    userLayerSelf_->runEffectItem("", false);
    // Must come before `openBetting`, which deselects the items: only an item that is still
    // selected can be marked as spent.
    updateItemUseStatus(settings().get(setting::kIsExistBetAmountTotal));
    openBetting();
}

void GameScene::reStartGame(int round, bool isResume) {
    // Whatever was skipped or replayed before, this hand is dealt in full and counts.
    game().setIsForegroundProcessing(false);
    dealPace_ = DealPace();

    closeTournamentStatAll();
    stopAllAnimationSandClock();
    revealPrizeMoney();
    countTournament_ = round;
    // A resume keeps the board as it stands, stakes included.
    if (!isResume) resetGameBoard(false);
    for (BetZone* zone : betZones_) zone->runEffectBlink();
    startCountDown(isResume);
    setVisibleLabelCountTournament(true);

    for (UserLayer* seat : userLayers_) seat->runEffectItem("", false);
    if (isResume) {
        // No big round animation plays on a resume, so nothing else would update the label at its
        // end.
        updateLabelCountTournament();
    } else {
        runEffectRoundBig(round);
        userLayerSelf_->runEffectItem("", false);
    }

    // Grades are shown from the second round on.
    if (round <= 1) return;
    updateTournamentUserGrade();
    for (UserLayer* seat : getUserLayersAll()) seat->updateThumbnailByBuyIn();
}

void GameScene::runEffectRoundBig(int round) {
    // Outside rounds 1 to 8 there is no sound, no animation and no label update, since the update
    // waits for the animation's end.
    if (round < 1 || round > kLastAnnouncedRound) return;
    playEffect("game_round");
    playOnce("animation_round_big", localisedAnimation(KvUtils::toString(round)), {320, 684}, kCoverZ,
             [this] { updateLabelCountTournament(); });
}

void GameScene::clearGameBoard() {
    cancelPendingSteps();
    stopAllAnimationSandClock();
    resetGameBoard(true);
}

// Clears the table between hands. With `closing` set the areas stay shut and the card areas are
// hidden; otherwise betting opens and the banner and clock are scheduled.
void GameScene::resetGameBoard(bool closing) {
    dataResult_ = {};
    resetDeal();
    setVisibleCountDownTimer(false);
    animationPlaceYourBet_->setVisible(false);
    setVisibleLabelCountTournament(false);
    for (BetZone* zone : betZones_) {
        zone->clearBetMoneyAll();
        zone->setIsBetEnable(!closing);
        zone->setIsWin(false);
        zone->stopAllEffects();
    }
    resetLabelBetAmount(false);
    resetUserLayersAll(closing);
    // Has to precede `openBetting`, which decides by `balanceSelf_` whether the player may bet.
    updateBalanceSelf(userLayerSelf_->getBuyIn());
    updateChipAllInBalance();

    if (!closing) openBetting();
    updateButtonAndBg(closing ? GameMode::NoMoreBets : GameMode::Reset);
}

void GameScene::openBetting() {
    isBetEnable_ = balanceSelf_ > 0;
    deselectItems();
    // `deselectItems` changes the choice and the win rates but not how the buttons look, so they
    // are redrawn here.
    updateItemButtonStatus();
}

void GameScene::updateButtonAndBg(GameMode mode) {
    switch (mode) {
        case GameMode::Reset:
            // Only scheduled here. `startCountDown` asks for `Betting` straight afterwards, while
            // this step is still waiting.
            run(after(kQuietSeconds, [this] {
                runAnimaTionPlaceYourBet();
                setVisibleCountDownTimer(true);
            }));
            break;
        case GameMode::Betting: updateButtonControl(); break;
        case GameMode::NoMoreBets: cardAreas_->setVisible(false); break;
        case GameMode::Dealing: animationPlaceYourBet_->setVisible(false); break;
    }
}

void GameScene::runAnimaTionPlaceYourBet() {
    animationPlaceYourBet_->setAnimation(localisedAnimation("in"));
    // Queued behind "in", which plays once before this loop takes over.
    animationPlaceYourBet_->addAnimation(localisedAnimation("idle"), Playback::Loop);
    animationPlaceYourBet_->setVisible(true);
}

void GameScene::setVisibleCountDownTimer(bool visible) {
    if (visible) return setVisibleTimerWithRemainTime(kClockSeconds);
    countDownTimer_->setVisible(false);
}

void GameScene::setVisibleTimerWithRemainTime(int seconds) {
    // Started before it is shown, so the clock does not appear with its old progress.
    countDownTimer_->startProgressWithTime(static_cast<float>(seconds));
    countDownTimer_->setVisible(true);
}

void GameScene::startCountDown(bool isResume) {
    if (!isResume) playEffect("bet_start");
    // Armed first, because the first tick may already be the last and stop it.
    countDown_.startRepeating(1, [this] { countDownCountLabel(); });
    // Counts the first second now; the repeating timer would wait a second before its first call.
    countDownCountLabel();
    updateButtonAndBg(GameMode::Betting);
}

void GameScene::countDownCountLabel() {
    // `left` is the value before the decrement. With 1 in `remainSecond_` this tick shows 2; the
    // next has 0, shows 1 and is the last.
    const int left = remainSecond_--;
    // In a full round the first two ticks, at 0 and 1 s, show nothing, and the numbers begin at 2
    // s, together with the banner and the clock.
    if (left > kBettingSeconds - kQuietSeconds) return;

    if (left == kClockTurnsRed) countDownTimer_->runEffectBgColorForAlert();
    if (left == kClockTicksAloud) {
        animationPlaceYourBet_->setAnimation(localisedAnimation("alert"), Playback::Loop);
    }
    if (left <= kClockTicksAloud) playEffect("timer_clock");
    if (left == 0) countDown_.stop();
    playOnce("animation_timer_number", KvUtils::toString2Digit(left + 1), {320, 761}, 0, [this, left] {
        // Betting closes when the last number has played out, not at the tick itself.
        if (left == 0) endCountDown();
    });
}

// Each stage starts when the one before has ended: the banner leaves, `noMoreBet` shuts the areas,
// its animation plays, and then the cards are dealt.
void GameScene::endCountDown() {
    playEffect("bet_end");
    setVisibleCountDownTimer(false);
    const std::string out = localisedAnimation("out");
    animationPlaceYourBet_->setAnimation(out);
    run(after(animationPlaceYourBet_->duration(out), [this] {
        animationPlaceYourBet_->setVisible(false);
        noMoreBet();
        playOnce("animation_no_more_bet", localisedAnimation("run"), {320, 751}, 0,
                 [this] { distributeCardStart(); });
    }));
}

// Takes the server's result for the hand. Without `dealNow` the running countdown still leads to
// the deal through `endCountDown`; with it, the table shuts and deals at once.
void GameScene::endBetting(const DataResult& result, int elapsedSeconds, bool dealNow) {
    closeTournamentStatAll();
    dataResult_ = result;
    dealPace_ = DealPace(elapsedSeconds);
    // A table that joined at the last moment is still counting down, but the server takes no more bets.
    isBetEnable_ = false;
    if (!dealNow) return;
    noMoreBet();
    distributeCardStart();
}

void GameScene::noMoreBet() {
    isBetEnable_ = false;
    // When `endBetting` deals at once the clock may still be ticking, and at 0 it would start the
    // deal again.
    countDown_.stop();
    for (BetZone* zone : betZones_) {
        // Keeps the player's own stakes on each area, since the next `resetGameBoard` clears them
        // from the areas. An area without a bet overwrites its old entry too.
        betPre_[betIndex(zone->getBetType())] = zone->getBetMoneySelfTotal();
        zone->setIsBetEnable(false);
    }
    updateButtonAndBg(GameMode::NoMoreBets);
}

}  // namespace baccarat
