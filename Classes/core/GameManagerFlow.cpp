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
#include "model/Products.h"
#include "model/Seconds.h"
#include "net/NetworkManager.h"

namespace baccarat {
namespace {

constexpr float kReLogInSeconds = 2;
constexpr float kWatchDogSeconds = 3;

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
    progressTimeOut_.startOnce(CommonProgress::kTimeOutSeconds, [this] { stopCommonProgress(); });
}

void GameManager::stopCommonProgress() {
    reLogInSequence();
    CommonProgress::stop();
}

void GameManager::BoxCountdown::start(int seconds, std::function<void()> everySecond) {
    // A box opens at exactly 0, so neither the server nor a countdown left running may take it below that.
    remaining = std::max(seconds, 0);
    timer.stop();
    if (remaining > 0) timer.startRepeating(1, std::move(everySecond));
}

bool GameManager::BoxCountdown::tick() {
    const bool minuteChanged = remaining % kSecondsPerMinute == 0;
    if (--remaining == 0) timer.stop();
    return minuteChanged || remaining == 0;
}

GameManager::BoxCountdown& GameManager::countdownOf(RequestRewardType box) {
    return box == RequestRewardType::FreeBox ? freeBox_ : missionBox_;
}

void GameManager::startCountdown(RequestRewardType box, int seconds) {
    const bool isFree = box == RequestRewardType::FreeBox;
    countdownOf(box).start(seconds, [this, isFree] { isFree ? countDownFreeBox() : countDownMissionBox(); });
    tellLobby(isFree ? &LobbyView::updateLabelFreeBox : &LobbyView::updateLabelMissionBox);
}

void GameManager::setRemainTimeFromServer(RequestRewardType box, int seconds) {
    ++countdownOf(box).timesFromServer;
    startCountdown(box, seconds);
}

void GameManager::setRemainTimesFromServer(int freeBoxSeconds, int missionBoxSeconds) {
    setRemainTimeFromServer(RequestRewardType::FreeBox, freeBoxSeconds);
    setRemainTimeFromServer(RequestRewardType::MissionBox, missionBoxSeconds);
}

Provisional GameManager::showBoxOpening(RequestRewardType box) {
    BoxCountdown& countdown = countdownOf(box);
    ++countdown.taps;
    startCountdown(box, box == RequestRewardType::FreeBox ? kFreeBoxSeconds : kMissionBoxSeconds);
    return {.takeBack =
                [this, box, since = countdown.timesFromServer] {
                    if (countdownOf(box).timesFromServer == since) reopenRewardBox(box);
                },
            .boxTaps = {freeBox_.taps, missionBox_.taps}};
}

void GameManager::setRemainTimesFromRefusal(const BoxTaps& whenItLeft, std::optional<int> freeBoxSeconds,
                                            std::optional<int> missionBoxSeconds) {
    if (freeBoxSeconds && freeBox_.taps == whenItLeft.freeBox) {
        setRemainTimeFromServer(RequestRewardType::FreeBox, *freeBoxSeconds);
    }
    if (missionBoxSeconds && missionBox_.taps == whenItLeft.missionBox) {
        setRemainTimeFromServer(RequestRewardType::MissionBox, *missionBoxSeconds);
    }
}

void GameManager::countDownFreeBox() {
    if (freeBox_.tick()) tellLobby(&LobbyView::updateLabelFreeBox);
}

void GameManager::countDownMissionBox() {
    if (missionBox_.tick()) tellLobby(&LobbyView::updateLabelMissionBox);
}

int GameManager::addPropertyAmountForEffect(PropertyType type, Amount amount, Node* screen) {
    const int ticket = ++gainTickets_;
    if (!hasCounter(type)) return ticket;
    if (amount >= 0) {
        waitingGains_.push_back({ticket, {type, amount}, screen});
        return ticket;
    }
    Spending spending{ticket, {}};
    for (WaitingGain& waiting : waitingGains_) {
        if (waiting.gain.type != type || amount == 0) continue;
        const Amount taken = std::min(waiting.gain.amount, -amount);
        waiting.gain.amount -= taken;
        amount += taken;
        if (taken > 0) spending.taken.emplace_back(waiting.ticket, taken);
    }
    spendings_.push_back(std::move(spending));
    return ticket;
}

void GameManager::takeBackPropertyAmountForEffect(int ticket) {
    std::erase_if(waitingGains_, [ticket](const WaitingGain& waiting) { return waiting.ticket == ticket; });
    const auto spending = std::ranges::find(spendings_, ticket, &Spending::ticket);
    if (spending == spendings_.end()) return;
    for (const auto& [gainTicket, taken] : spending->taken) {
        const auto gain = std::ranges::find(waitingGains_, gainTicket, &WaitingGain::ticket);
        if (gain != waitingGains_.end()) gain->gain.amount = addAmounts(gain->gain.amount, taken);
    }
    spendings_.erase(spending);
}

void GameManager::addAcceptedGains(const Provisional& shown) {
    Node* screen = shown.screen && shown.screen->isRunning() ? shown.screen.get() : nullptr;
    const int before = gainTickets_;
    for (const Gain& gain : shown.gains) {
        if (const auto held = itemsHeldByServer_.find(gain.type); held != itemsHeldByServer_.end()) {
            held->second = addAmounts(held->second, gain.amount);
        }
        const auto same = std::ranges::find_if(waitingGains_, [&](const WaitingGain& waiting) {
            return waiting.ticket > before && waiting.gain.type == gain.type;
        });
        if (same == waitingGains_.end()) {
            addPropertyAmountForEffect(gain.type, gain.amount, screen);
        } else {
            same->gain.amount = addAmounts(same->gain.amount, gain.amount);
        }
    }
    floatWaitingGains();
}

LobbyView* GameManager::uncoveredLobby() const {
    Scene* scene = runningScene();
    auto* lobby = dynamic_cast<LobbyView*>(scene);
    return lobby && scene->isRunning() && popUps_.empty() ? lobby : nullptr;
}

void GameManager::runEffectChangePropertyAmountAll() {
    auto* lobby = uncoveredLobby();
    if (!lobby) return;
    floatWaitingGains();
    for (const Ceiling& ceiling : kCeilings) {
        if (dataUserSelf_.*ceiling.held >= ceiling.amount) {
            lobby->runEffectChangePropertyAmount(ceiling.type, 0, true);
        }
    }
}

void GameManager::floatWaitingGains() {
    auto* lobby = uncoveredLobby();
    if (!lobby) return;
    for (const PropertyType type : kEffectOrder) {
        for (const WaitingGain& waiting : waitingGains_) {
            if (waiting.gain.type == type && waiting.gain.amount > 0 && !waiting.waitsForScreen()) {
                lobby->runEffectChangePropertyAmount(type, waiting.gain.amount, false);
            }
        }
    }
    std::erase_if(waitingGains_, [](const WaitingGain& waiting) { return !waiting.waitsForScreen(); });
    // A spending whose gains have all gone can give nothing back.
    std::erase_if(spendings_, [this](const Spending& spending) {
        return std::ranges::none_of(spending.taken, [this](const auto& taken) {
            return std::ranges::count(waitingGains_, taken.first, &WaitingGain::ticket) > 0;
        });
    });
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

void GameManager::removePopUp(Node* popup) {
    std::erase(popUps_, popup);
    if (popUps_.empty()) floatWaitingGains();
}

void GameManager::removePopUpOne() {
    if (popUps_.empty()) return;
    Node* newest = popUps_.back();
    popUps_.pop_back();
    newest->removeFromParent();
}

}  // namespace baccarat
