// The table's life: building it, entering, leaving, and cancelling what it still meant to do.
#include "table/GameScene.h"

#include "core/CommonPopup.h"
#include "core/GameManager.h"
#include "core/KeyManager.h"
#include "core/SettingKeys.h"
#include "net/NetworkManager.h"
#include "panels/UserLayer.h"

namespace baccarat {
namespace {

constexpr char kOneShotName[] = "oneShot";
constexpr float kPresentDelaySeconds = 2;

}  // namespace

void GameScene::init() {
    game().setGameStatus(GameStatus::Opened);
    add(KeyManager::create(), {})->setBackKeyListener([this] { showGoToLobbyPopUp(); });

    // Of two nodes in one layer the later covers the earlier, so this order is part of the layout.
    setupBg();
    setupScoreBoardLayer();
    setupBetZones();
    setupUserLayerSelf();
    setupLabelBetAmount();
    setupCardsForResult();
    setupScoreBg();
    setupButtonChips();
    setupButtonControl();
    setupButtonItem();
    setupButtonUI();
    setupCountDownTimer();
    setupLabelCountTournament();
    setupAnimationRoundCurrent();
    setupAnimationSandClocks();
    setupGameTipRandom();
    setupBgCover();
    setupTournamentStat();
    if (!game().isTournament()) {
        setupLabelClassicMinMax();
        setupLabelClassicUsers();
        setupMarkClassic();
    }

    run(after(kPresentDelaySeconds, [] { game().receivePresentOneByOne(); }));
}

void GameScene::onEnter() {
    game().playAudioBg(BgmType::Ambience);
    // A round that an earlier table stored must not pass for one that this table has left and come back to.
    settings().set(setting::kRoundCurrent, 0);
    for (const DataUser& user : game().getDataUsers()) addUser(user);
    game().setDataUserSelfUpdateListener(this, whileRunning(this, [this] { updateItemsHeld(); }));
    network().emitCurrentGameInfo();
}

void GameScene::onExit() {
    game().stopAudioBg();
    game().setDataUserSelfUpdateListener(this, {});
    network().setBuyItemListener_2({});
    network().setBuyItemListener_3({});
}

void GameScene::showGoToLobbyPopUp() {
    if (game().isExistPopUp()) return game().removePopUpOne();

    const auto leave = [] { game().goToLobbySceneAfterExitRoom(); };
    const bool wouldForfeit = game().isTournament() && game().getGameStatus() == GameStatus::Playing &&
                              !userLayerSelf_->getIsDie() && userLayerSelf_->getDataUser().boughtIn;
    if (!wouldForfeit) return leave();
    CommonPopup::show({.title = desc("desc_popup_leave_title"),
                       .text = desc("desc_popup_leave_content"),
                       .caption = desc("desc_popup_leave_button"),
                       .onOk = leave,
                       .hasCloseButton = true});
}

/// Shows a skeleton for the length of one animation, as a step that can be cancelled.
void GameScene::playOnce(std::string_view name, const std::string& animation, Vec2 position, int z,
                         Listener<> then) {
    Skeleton* shot = bg_->add(skeleton(name, animation), position, z);
    shot->setName(kOneShotName);
    run(after(shot->duration(animation), [shot, then = std::move(then)] {
        shot->removeFromParent();
        notify(then);
    }));
}

void GameScene::cancelPendingSteps() {
    stopAllActions();
    countDown_.stop();
    while (Node* shot = bg_->child(kOneShotName)) shot->removeFromParent();
    creditUnshownPayouts();
}

}  // namespace baccarat
