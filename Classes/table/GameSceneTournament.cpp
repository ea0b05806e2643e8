// A tournament at the table: waiting, the start, the rounds' numbers and leaders, and the result.
#include <algorithm>

#include "BuildSettings.h"
#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "core/SettingKeys.h"
#include "panels/CommonTournamentStatReady.h"
#include "panels/CommonTournamentStatWait.h"
#include "panels/SlotPrizeLayer.h"
#include "panels/TournamentResultPopup.h"
#include "panels/UserLayer.h"
#include "sdk/Tapjoy.h"
#include "table/GameScene.h"
#include "table/StakeLabel.h"

namespace baccarat {
namespace {

constexpr int kPrizeReelSeconds = 11;
constexpr float kReadyUntilLockedSeconds = 3;
// In order of rank, since updateTournamentUserGrade uses the place in the sorted list as the
// index.
constexpr std::array kGrades{TournamentGrade::First, TournamentGrade::Second, TournamentGrade::Third};

// Called at every result, but the stored flag lets only the first one through to the report.
void reportFirstTournament() {
    if (settings().get(setting::kReportedTournament)) return;
    Tapjoy::actionComplete(build::kOfferWallActionId);
    settings().set(setting::kReportedTournament, true);
}

}  // namespace

// Waiting.

void GameScene::resetTournamentUsersByServer() {
    game().playAudioBg(BgmType::Ambience);
    TournamentResultPopup::removeSelf();
    showTournamentStatWait();
    resetUserBuyIn();
    resetUserLayersAll(false);
}

// Outside a tournament nothing changes. The thumbnail is updated after the buy-in is reset,
// because it depends on that amount.
void GameScene::resetUserBuyIn() {
    if (!game().isTournament()) return;
    for (UserLayer* seat : getUserLayersAll()) {
        seat->setIsDie(false);
        seat->resetBuyIn();
        seat->updateThumbnailByBuyIn();
    }
    updateChipAllInBalance();
}

void GameScene::showTournamentStatWait() {
    clearGameBoard();
    runAllAnimationSandClock();
    // Must come before the cover is shown, because it hides the cover as well as both panels. It
    // also allows leaving again.
    closeTournamentStatAll();
    CommonTournamentStatWait::show();
    setVisibleBgCover(true, false);
}

void GameScene::showTournamentStatReady() {
    clearGameBoard();
    closeTournamentStatAll();
    CommonTournamentStatReady::show();
    setVisibleBgCover(true, false);
    // closeTournamentStatAll has just allowed leaving, so players may still go for these three
    // seconds. After that the lock holds until closeTournamentStatAll runs again.
    run(after(kReadyUntilLockedSeconds, [this] { isLeaveEnable_ = false; }));
}

void GameScene::closeTournamentStatAll() {
    isLeaveEnable_ = true;
    CommonTournamentStatWait::removeSelf();
    CommonTournamentStatReady::removeSelf();
    setVisibleBgCover(false, false);
}

// Opaque hides the table altogether, while 127 of 255 leaves it about half visible behind a panel.
void GameScene::setVisibleBgCover(bool visible, bool isOpaque) {
    bgCover_->setVisible(visible);
    bgCover_->setOpacity(isOpaque ? 255 : 127);
}

void GameScene::runAllAnimationSandClock() {
    for (Skeleton* clock : sandClocks_) {
        clock->setVisible(true);
        clock->setAnimation("run", Playback::Loop);
    }
}

void GameScene::stopAllAnimationSandClock() {
    for (Skeleton* clock : sandClocks_) {
        clock->clearTracks();
        clock->setVisible(false);
    }
}

// The waiting animation stays until updateLabelCountTournament puts a round number in its place.
void GameScene::runEffectRoundSmall() {
    if (!game().isTournament()) return;
    animationWait_->setVisible(true);
    animationWait_->setAnimation(localisedAnimation("run"));
}

// The start.

void GameScene::startTournament(Amount prize, int elapsedSeconds) {
    resetForStartTournament();
    resetUserBuyIn();
    // The part of the reel still to come, for a player who may join late: 4 seconds elapsed leave
    // 7, and 15 are clamped to 11 and leave 0. A negative time counts as 0 and gives the full 11.
    const auto remaining =
        static_cast<float>(kPrizeReelSeconds - std::clamp(elapsedSeconds, 0, kPrizeReelSeconds));
    // With nothing left the reel is skipped, and the prize and the start animation follow with a
    // delay of 0.
    if (remaining > 0) SlotPrizeLayer::show(game().getChannelCurrent(), prize, elapsedSeconds);
    updateTournamentStat(prize, remaining);
    run(after(remaining, [this] { startTournamentSequence(); }));
}

void GameScene::startTournamentSequence() {
    playOnce("animation_tournament_start", localisedAnimation("run"), {320, 745}, 0);
}

void GameScene::resetForStartTournament() {
    game().playAudioBg(BgmType::Ambience);
    closeTournamentStatAll();
    stopAllAnimationSandClock();
}

void GameScene::updateTournamentStat(Amount prize, float delaySeconds) {
    setPrizeMoney(prize, delaySeconds);
    // Set directly rather than through setCountTournament, which would play a round animation for
    // round 0.
    countTournament_ = 0;
    resetItemUseStatus();
}

void GameScene::setPrizeMoney(Amount prize, float delaySeconds) {
    // The amount waits here until somebody reveals it. Whichever call of revealPrizeMoney comes
    // first shows it and empties the field, and a later one returns at once. A prize of 0 still
    // counts as waiting, because the test is for a value being present.
    unshownPrize_ = prize;
    run(after(delaySeconds, [this] { revealPrizeMoney(); }));
}

/// Also called at a round's start, because a return from the background during the reel cancels the wait.
void GameScene::revealPrizeMoney() {
    if (!unshownPrize_) return;
    labelPrizeMoney_->setText(KvUtils::toString1000Digit(*unshownPrize_));
    unshownPrize_.reset();
    setVisiblePrizeMoney(true);
}

void GameScene::setVisiblePrizeMoney(bool visible) {
    // Outside a tournament both stay hidden, even when asked to show.
    iconPrizeMoney_->setVisible(visible && game().isTournament());
    labelPrizeMoney_->setVisible(visible && game().isTournament());
}

// The rounds.

void GameScene::setCountTournament(int round) {
    countTournament_ = round;
    updateLabelCountTournament();
}

void GameScene::updateLabelCountTournament() {
    if (!game().isTournament()) return;
    animationWait_->clearTracks();
    animationWait_->setVisible(false);
    animationRoundSmall_->setVisible(true);
    // For round 3, start_3 plays first and idle_3 is queued behind it to loop.
    animationRoundSmall_->setAnimation(localisedAnimation(fmt::format("start_{}", countTournament_)));
    animationRoundSmall_->addAnimation(localisedAnimation(fmt::format("idle_{}", countTournament_)),
                                       Playback::Loop);
}

void GameScene::updateTournamentUserGrade() {
    std::vector<UserLayer*> leaders = getUserLayersAll();
    // Players who have not bought in or have nothing left get no grade, even if that leaves fewer
    // than three leaders.
    std::erase_if(leaders, [](const UserLayer* seat) {
        return !seat->getDataUser().boughtIn || seat->getBuyIn() <= 0;
    });
    // Largest first, and the stable sort keeps equals in seat order with the local player last.
    // Buy-ins of 300, 500, 0 and 500 give First to the second seat, Second to the fourth and Third
    // to the first.
    std::ranges::stable_sort(leaders, std::greater(), &UserLayer::getBuyIn);
    for (std::size_t place = 0; place < std::min(leaders.size(), kGrades.size()); ++place) {
        leaders[place]->updateMarkTournamentGrade(kGrades[place]);
    }
}

// The end.

void GameScene::showTournamentResult(bool closeOnly) {
    isBetEnable_ = false;
    animationRoundSmall_->setVisible(false);
    runEffectRoundSmall();
    for (UserLayer* seat : getUserLayersAll()) seat->runEffectItem("", false);
    deselectItems();
    // Without this, a reveal still pending from setPrizeMoney would bring the prize back after it
    // has been hidden.
    unshownPrize_.reset();
    setVisiblePrizeMoney(false);
    for (StakeLabel* total : labelsBetAmountTotal_) total->setVisible(false);
    for (StakeLabel* own : labelsBetAmountSelf_) own->setVisible(false);
    resetDeal();
    // Stands before the early return, so a tournament counts as played even when no result is
    // shown.
    reportFirstTournament();
    if (closeOnly) return;

    updateItemButtonStatus();
    TournamentResultPopup::show(game().getDataTournamentResults());
    setVisibleBgCover(true, true);
}

}  // namespace baccarat
