// Putting a table that opens, or returns from the background, into the round that the server is running.
#include <algorithm>

#include "core/CommonPopup.h"
#include "core/CommonProgress.h"
#include "core/GameManager.h"
#include "core/SettingKeys.h"
#include "core/Views.h"
#include "engine/base/Log.h"
#include "model/Bets.h"
#include "model/RoundTiming.h"
#include "net/Events.h"
#include "net/NetworkManager.h"

namespace baccarat {
namespace {

/// Long enough for the events that piled up in the background to arrive, and be dropped.
constexpr float kSocketPauseSeconds = 0.5f;

/// From this long in the background on, the seat counts as lost.
constexpr int kDisconnectedSeconds = 60;

}  // namespace

void GameManager::runForegroundSequence() {
    CommonProgress::start();
    auto* table = runningScene<TableView>();
    if (!table) return CommonProgress::stop();

    table->resetCardsAction();
    network().setIsPauseSocket(true);
    socketResume_.startOnce(kSocketPauseSeconds, [this] { resumeSocket(); });

    const int away =
        elapsedSeconds(settings().get(setting::kTimeBackground), settings().get(setting::kTimeForeground));
    needToAskCurrentGameInfo_ = away < kDisconnectedSeconds;
    if (needToAskCurrentGameInfo_) return;
    CommonPopup::show({.title = getDesc("desc_popup_disconnected_title"),
                       .text = getDesc("desc_popup_disconnected_content_2"),
                       .caption = getDesc("desc_ok"),
                       .onOk = killApp});
}

void GameManager::resumeSocket() {
    network().setIsPauseSocket(false);
    if (std::exchange(needToAskCurrentGameInfo_, false)) network().emitCurrentGameInfo();
}

void GameManager::runCurrentGameInfoSequence(const std::string& answer) {
    auto* table = runningScene<TableView>();
    const CurrentGameMessage::Client client{.atTable = table != nullptr,
                                            .gameType = gameTypeCurrent_,
                                            .lastTournamentId = settings().get(setting::kTournamentId),
                                            .userId = dataUserSelf_.userId,
                                            .canBuyIn = canBuyIn()};
    const auto current = read<CurrentGameMessage>(answer, client);
    if (!current) return;

    updateUserBettingCompleteListener_ = {};
    if (current->mustLeave) {
        network().emitExitRoom();
        return goToLogInScene();
    }
    settings().set(setting::kTournamentId, current->tournamentId);
    if (!table) return CommonProgress::stop();
    rebuildTable(*table, *current);
}

void GameManager::rebuildTable(TableView& table, const CurrentGameMessage& current) {
    clearDataPayAmounts();
    table.clearGameBoard();
    table.requestScoreBoardHistory();
    updateUsers(current);

    if (current.newTournament) {
        table.showTournamentResult(true);
        table.resetTournamentUsersByServer();
        NetworkManager::updateCardCountToGameScene(current.hand, false);
    }
    if (current.awaitsStart) {
        CommonProgress::stop();
        table.runAllAnimationSandClock();
        return table.showTournamentStatWait();
    }

    updateUserBuyIn(table, current);
    network().emitCurrentBettingInfo();
    updateUserBettingCompleteListener_ =
        whileRunning(runningScene(), [this, &table, current] { placeTable(table, current); });
}

void GameManager::updateUsers(const CurrentGameMessage& current) {
    std::vector<DataUser> gone = dataUsers_;
    std::vector<DataUser> newcomers;
    for (const auto& seat : current.seats) {
        const DataUser& user = seat.user;
        if (std::erase_if(gone, [&](const DataUser& known) { return known.userId == user.userId; })) {
            updateUserForForeground(user.userId, user.thumbnailId, 0, user.nickname);
        } else {
            newcomers.push_back(user);
        }
    }
    // Seats are freed before they are needed.
    for (const DataUser& user : gone) removeUser(user.userId);
    for (const DataUser& user : newcomers) addUser(user);
    updateCountUsersClassic();
}

void GameManager::updateUserBuyIn(TableView& table, const CurrentGameMessage& current) {
    for (const auto& [user, buyIn] : current.seats) {
        if (isSelf(user.userId)) dataUserSelf_.boughtIn = buyIn.has_value();
        table.updateUserBuyIn(user.userId, buyIn.value_or(0), buyIn.has_value());
    }
}

void GameManager::runCurrentBettingInfoSequence(const std::string& answer) {
    auto* table = runningScene<TableView>();
    if (!table) return;
    const auto bets = read<CurrentBetsMessage>(answer, dataUserSelf_);
    if (!bets) return;
    updateUserBetting(*table, *bets);
    notify(updateUserBettingCompleteListener_);
}

void GameManager::updateUserBetting(TableView& table, const CurrentBetsMessage& message) {
    table.clearUsersBetting();
    for (const auto& [userId, name, amount] : message.bets) {
        const auto type = betTypeNamed(name);
        if (!type && name != kNoBetName) log::assertFailed("Bad bet type!!!");
        if (!type) continue;
        // The server's buy-in is what is left after the bets, and placing one takes it off again.
        table.updateUserBuyIn(userId, addAmounts(table.getUserBuyIn(userId), amount), true);
        table.updateUserBetInfo(userId, *type, amount, true);
    }
}

void GameManager::placeTable(TableView& table, const CurrentGameMessage& current) {
    CommonProgress::stop();
    if (!current.sameTournament) {
        table.resetForStartTournament();
        table.updateTournamentStat(current.prize, 0);
    }
    table.updateChipAllInBalanceForForeground();
    if (!current.hasGame) return;

    if (!current.takesPart) {
        table.resetTournamentUsersByServer();
        if (!canBuyIn()) goToLobbySceneAfterExitRoom();
        return;
    }
    if (!dataUserSelf_.boughtIn && !canBuyIn()) return goToLobbySceneAfterExitRoom();

    setGameStatus(GameStatus::Playing);
    if (current.second) joinRound(table, current, *current.second);
}

void GameManager::joinRound(TableView& table, const CurrentGameMessage& current, int second) {
    table.setPrizeMoney(current.prize, 0);
    table.setCountTournament(current.round);
    if (second < kDealSecond) {
        NetworkManager::updateCardsAndResult(current.hand, true, true);
        table.reStartGameInBettingTime(std::max(kBettingSeconds - second, 0), current.hand.result, true);
    } else {
        table.setVisibleLabelCountTournament(true);
        setIsForegroundProcessing(true);
        NetworkManager::endBettingSequence(current.hand, second - kDealSecond, true);
    }
}

}  // namespace baccarat
