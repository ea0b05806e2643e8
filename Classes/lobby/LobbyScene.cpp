/*
 * Builds the lobby, runs what should live only while it is on screen, and answers the menu buttons
 * and the back key. `init` makes the nodes; `onEnter` then sets the listeners, music and tutorial
 * going and starts the room poll, and `onExit` empties the listener slots and stops the music.
 * Menu entries go through `actOnRelease`, which separates the feedback on pressing from the action
 * on releasing.
 */
#include "lobby/LobbyScene.h"

#include "core/CommonPopup.h"
#include "core/CommonProgress.h"
#include "core/CommonTextBalloon.h"
#include "core/GameManager.h"
#include "core/KeyManager.h"
#include "core/SettingKeys.h"
#include "lobby/MessagePopup.h"
#include "lobby/OptionPopup.h"
#include "lobby/TutorialLayer.h"
#include "net/NetworkManager.h"
#include "profile/LeaderBoardPopup.h"
#include "profile/ShopPopup.h"
#include "sdk/Tapjoy.h"

namespace baccarat {
namespace {

constexpr float kRoomListSeconds = 5;
constexpr float kPressedAnimationScale = 0.9f;

void showShop() {
    Tapjoy::trackEvent("Lobby", "store", 1);
    ShopPopup::show();
}

void showLeaderBoard() {
    // The listener is set before the request, so it is in place whenever the answer comes. The
    // popup is opened by that listener and not by the tap, and `onExit` empties the slot so that
    // it does not outlast the lobby.
    network().setLeaderBoardCurrentListener(LeaderBoardPopup::show);
    network().requestLeaderBoard(LeaderBoardType::CurrentSeason);
}

void askToQuit() {
    CommonPopup::show({.title = desc("desc_popup_quit_title"),
                       .text = desc("desc_popup_quit_content"),
                       .caption = desc("desc_ok"),
                       .onOk = GameManager::killApp,
                       .hasCloseButton = true});
}

/// The spinner's time-out is all that retries a connection that never comes.
void awaitConnection() {
    // The room poll comes through here every five seconds, so without the second test it would
    // start a spinner while one is already showing.
    if (!game().getIsSocketConnectComplete() && !CommonProgress::isShowing()) CommonProgress::start();
}

void pollRooms() {
    // Any HTTP answer, and a return from the background, takes the spinner away.
    awaitConnection();
    network().emitRoomList(RoomListStat::Open);
}

void sendAdvertisingIdOnce() {
    if (settings().get(setting::kSentAdvertisingId)) return;
    // The mark is set before the request goes out, so entering the lobby again does not send a
    // second one, whatever the answer.
    settings().set(setting::kSentAdvertisingId, true);
    network().requestSendAdvertisingId(GameManager::getAdvertisingId());
}

}  // namespace

void LobbyScene::init() {
    setupBg();
    setupButtonsUI();
    setupMark();
    setupMarkCurrentChannel();
    setupScrollView();
    setupChannelList();
    setupRoomButtons();
    updateChannelCells();
    setupLabels();
    setupUserLayerSelf();
    setupBtnToClassicChannel();
    add(KeyManager::create(), {})->setBackKeyListener([this] { onBackKey(); });
}

void LobbyScene::onEnter() {
    // Not in `init`: the scene that leaves after it may empty the slot.
    game().setModifyThumbnailListener_1(whileRunning(this, [this] { updateButtonThumbnail(); }));
    game().playAudioBg(BgmType::Lobby);
    showTutorialOnce();
    network().emitBalanceSelf();
    game().runEffectChangePropertyAmountAll();
    network().emitExitRoom();
    awaitConnection();
    sendAdvertisingIdOnce();
    // The call stands before the delay, so the first room list is asked for on entering and not
    // five seconds later.
    run(repeatForever(sequence(call(pollRooms), delay(kRoomListSeconds))));
}

void LobbyScene::onExit() {
    game().setModifyThumbnailListener_1({});
    network().setLeaderBoardCurrentListener({});
    game().stopAudioBg();
}

void LobbyScene::setupBg() {
    add(sprite("ui/lobby/lobby_bg.png"), kScreenCentre);
    setupCounters();
}

void LobbyScene::setupButtonsUI() {
    const auto addMenu = [this](Button* entry, Vec2 position, Listener<> action,
                                Skeleton* animation = nullptr) {
        actOnRelease(add(entry, position), std::move(action), animation, CommonTextBalloon::closeTextBalloon);
    };
    Button* start = button("ui/lobby/lobby_btn_start.png");
    Skeleton* startAnimation = skeleton("animation_start_button", localisedAnimation("run"), Playback::Loop);
    // The animation is a child of the button but is also handed to `addMenu`, because the press
    // scales it by a separate call.
    start->add(startAnimation, start->centre());

    addMenu(button(localised("ui/lobby/lobby_btn_shop.png")), {58, 60}, showShop);
    addMenu(button(localised("ui/lobby/lobby_btn_leader.png")), {176, 60}, showLeaderBoard);
    addMenu(
        start, {320, 60}, [this] { tryToEnterGame(); }, startAnimation);
    setupRewardBoxes();
    addMenu(button("ui/lobby/lobby_btn_inbox.png"), {542, 1033}, MessagePopup::show);
    addMenu(button("ui/lobby/lobby_btn_option.png"), {605, 1033}, OptionPopup::show);
    addMenu(stillButton("ui/lobby/lobby_btn_go_shop.png"), {478, 1035}, showShop);
}

// A press shrinks the animation to 0.9, runs `onPressed` and clicks. Any later phase except a move
// brings the animation back to full size, but only `Ended` runs the action, so a touch that
// finishes in another way has no effect. The handler keeps a plain pointer to `animation`, which
// must therefore live as long as `target`.
void LobbyScene::actOnRelease(Button* target, Listener<> action, Skeleton* animation, Listener<> onPressed) {
    target->setTouchHandler(
        [action = std::move(action), animation, onPressed = std::move(onPressed)](TouchPhase phase) {
            if (phase == TouchPhase::Moved) return;
            if (animation) animation->setScale(phase == TouchPhase::Began ? kPressedAnimationScale : 1);
            if (phase == TouchPhase::Began) {
                notify(onPressed);
                playClick();
            }
            if (phase == TouchPhase::Ended) action();
        });
}

void LobbyScene::showTutorialOnce() {
    if (settings().get(setting::kShowedTutorial)) return;
    tutorialLayer_ = TutorialLayer::show();
    tutorialLayer_->setTutorialEndListener([this] {
        // Saved when the tutorial ends and not when it opens, so a player who leaves halfway sees
        // it again the next time.
        settings().set(setting::kShowedTutorial, true);
        tutorialLayer_ = nullptr;
    });
}

void LobbyScene::onBackKey() {
    // The topmost thing answers first: a popup closes, then the tutorial turns back a page. On the
    // tutorial's first page there is nothing to turn back to, so the key falls through to the
    // question about quitting.
    if (game().isExistPopUp()) return game().removePopUpOne();
    if (tutorialLayer_ && tutorialLayer_->getTutorialIndex() > TutorialLayer::kFirstPage) {
        return tutorialLayer_->decreaseTutorialIndex();
    }
    askToQuit();
}

}  // namespace baccarat
