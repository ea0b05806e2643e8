// The game's flow: changes of scene, the watch on the server, the boxes' countdowns and the stock popups.
#include <algorithm>

#include "core/CommonPopup.h"
#include "core/CommonProgress.h"
#include "core/CommonToast.h"
#include "core/GameManager.h"
#include "core/Views.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "model/Seconds.h"
#include "net/NetworkManager.h"

namespace baccarat {
namespace {

constexpr float kReLogInSeconds = 2;
constexpr float kWatchDogSeconds = 3;
constexpr float kProgressTimeOutSeconds = 30;

constexpr char kUnstableKey[] = "desc_toast_network_unstable";

/// The order in which the lobby's counters show their gains.
constexpr std::array kEffectOrder{PropertyType::Trophy,        PropertyType::DoubleItem,
                                  PropertyType::InsuranceItem, PropertyType::Chips,
                                  PropertyType::Gold,          PropertyType::MissionPoints};

/// From this amount on a counter is marked as full.
struct Ceiling {
    PropertyType type;
    Amount DataUser::*held;
    Amount amount;
};

constexpr std::array<Ceiling, 5> kCeilings{{
    {PropertyType::Trophy, &DataUser::trophy, kMostPoints},
    {PropertyType::DoubleItem, &DataUser::doubleItems, kMostItems},
    {PropertyType::InsuranceItem, &DataUser::insuranceItems, kMostItems},
    {PropertyType::Chips, &DataUser::balance, kMostMoney},
    {PropertyType::Gold, &DataUser::gold, kMostMoney},
}};

/// Whether the lobby has a counter for `type`; one that it has not is logged.
bool hasCounter(PropertyType type) {
    if (std::ranges::count(kEffectOrder, type) > 0) return true;
    log::warning("Bad property type!!!");
    return false;
}

void tellLobby(void (LobbyView::*update)()) {
    if (auto* lobby = runningScene<LobbyView>()) (lobby->*update)();
}

}  // namespace

void GameManager::goToLogInScene() const {
    Engine::get().stage().replaceScene(screens_.createLoginScene());
}

void GameManager::goToLobbyScene() const {
    Engine::get().stage().replaceScene(screens_.createLobbyScene());
}

void GameManager::goToLobbySceneAfterExitRoom() const {
    network().emitExitRoom();
    goToLobbyScene();
}

void GameManager::reLogInSequence() {
    CommonToast::showDesc(kUnstableKey);
    // Further failures within the wait do not put the new login off.
    if (!reLogIn_.isArmed()) reLogIn_.startOnce(kReLogInSeconds, [this] { goToLogInSceneSchedule(); });
}

void GameManager::goToLogInSceneSchedule() {
    reLogIn_.stop();
    goToLogInScene();
}

void GameManager::killApp() {
    Engine::get().quit();
}

void GameManager::startWatchDog() {
    network().emitIsAlive();
    watchDog_.startOnce(kWatchDogSeconds, [this] { reLogInSequenceForWatchDog(); });
}

// Only a warning: play goes on, and a connection that is really lost starts the new login by closing.
void GameManager::reLogInSequenceForWatchDog() {
    stopWatchDog();
    CommonToast::showDesc(kUnstableKey);
}

void GameManager::startCommonProgressForAutoStop() {
    progressTimeOut_.startOnce(kProgressTimeOutSeconds, [this] { stopCommonProgress(); });
}

void GameManager::stopCommonProgress() {
    reLogInSequence();
    CommonProgress::stop();
}

bool GameManager::BoxCountdown::start(int seconds, std::function<void()> everySecond) {
    // A box opens at exactly 0, so neither the server nor a countdown left running may take it below that.
    remaining = std::max(seconds, 0);
    timer.stop();
    if (remaining > 0) timer.startRepeating(1, std::move(everySecond));
    return remaining > 0;
}

bool GameManager::BoxCountdown::tick() {
    const bool minuteChanged = remaining % kSecondsPerMinute == 0;
    if (--remaining == 0) timer.stop();
    return minuteChanged || remaining == 0;
}

void GameManager::setRemainTimeFreeBox(int seconds) {
    if (freeBox_.start(seconds, [this] { countDownFreeBox(); })) tellLobby(&LobbyView::updateLabelFreeBox);
}

void GameManager::setRemainTimeMissionBox(int seconds) {
    if (missionBox_.start(seconds, [this] { countDownMissionBox(); })) {
        tellLobby(&LobbyView::updateLabelMissionBox);
    }
}

void GameManager::setRemainTimesFromServer(int freeBoxSeconds, int missionBoxSeconds) {
    ++boxTimesFromServer_;
    setRemainTimeFreeBox(freeBoxSeconds);
    setRemainTimeMissionBox(missionBoxSeconds);
}

void GameManager::reopenRewardBox(RequestRewardType box) {
    const bool isFree = box == RequestRewardType::FreeBox;
    (isFree ? freeBox_ : missionBox_).start(0, {});
    tellLobby(isFree ? &LobbyView::updateLabelFreeBox : &LobbyView::updateLabelMissionBox);
}

void GameManager::countDownFreeBox() {
    if (freeBox_.tick()) tellLobby(&LobbyView::updateLabelFreeBox);
}

void GameManager::countDownMissionBox() {
    if (missionBox_.tick()) tellLobby(&LobbyView::updateLabelMissionBox);
}

void GameManager::addPropertyAmountForEffect(PropertyType type, Amount amount) {
    if (hasCounter(type)) propertyTotals_[type] = addAmounts(propertyTotals_[type], amount);
}

void GameManager::addAcceptedGains(const Provisional& shown) {
    const bool screenOpen = shown.screen && shown.screen->isRunning();
    auto* lobby = screenOpen ? nullptr : runningScene<LobbyView>();
    for (const Gain& gain : shown.gains) {
        if (const auto held = itemsHeldByServer_.find(gain.type); held != itemsHeldByServer_.end()) {
            held->second = addAmounts(held->second, gain.amount);
        }
        if (!lobby) {
            addPropertyAmountForEffect(gain.type, gain.amount);
        } else if (hasCounter(gain.type) && gain.amount > 0) {
            lobby->runEffectChangePropertyAmount(gain.type, gain.amount, false);
        }
    }
}

void GameManager::takeBackPropertyAmountForEffect(PropertyType type, Amount amount, int mark) {
    if (mark == propertyListsCleared_) addPropertyAmountForEffect(type, -amount);
}

void GameManager::runEffectChangePropertyAmountAll() {
    auto* lobby = runningScene<LobbyView>();
    if (!lobby) return;
    for (const PropertyType type : kEffectOrder) {
        if (const Amount total = propertyTotals_[type]; total > 0) {
            lobby->runEffectChangePropertyAmount(type, total, false);
        }
    }
    clearPropertyList();
    for (const Ceiling& ceiling : kCeilings) {
        if (dataUserSelf_.*ceiling.held >= ceiling.amount) {
            lobby->runEffectChangePropertyAmount(ceiling.type, 0, true);
        }
    }
}

void GameManager::showUserInfoPopup(const std::string& userId, bool editable) {
    network().setUserInfoListener([this, editable](const DataUser& user) {
        updateUser(user);
        if (!screens_.isUserInfoOpen()) screens_.showUserInfo(user, editable);
    });
    network().requestDataUser(userId);
}

void GameManager::showCanNotServicePopup() {
    CommonPopup::show({.title = desc("desc_popup_service_title"),
                       .text = desc("desc_popup_service_content"),
                       .caption = desc("desc_ok"),
                       .onOk = killApp});
}

void GameManager::showNotEnoughChipsPopup() const {
    CommonPopup::show({.title = desc("desc_popup_chips_title"),
                       .text = desc("desc_popup_chips_content"),
                       .caption = desc("desc_popup_chips_button"),
                       .onOk = screens_.showShop,
                       .hasCloseButton = true});
}

void GameManager::showNotEnoughGoldPopup() {
    CommonPopup::show({.title = desc("desc_popup_gold_title"),
                       .text = desc("desc_popup_gold_content"),
                       .caption = desc("desc_ok")});
}

void GameManager::removePopUpOne() {
    if (popUps_.empty()) return;
    Node* newest = popUps_.back();
    popUps_.pop_back();
    newest->removeFromParent();
}

}  // namespace baccarat
