// The incoming events of tournaments, the lobby and keep-alive.
#include "core/CommonToast.h"
#include "core/GameManager.h"
#include "core/SettingKeys.h"
#include "core/Views.h"
#include "engine/base/Log.h"
#include "net/Answers.h"
#include "net/Events.h"
#include "net/NetworkManager.h"

namespace baccarat {

// The status and the tournament's id are stored even when no table is running; only the start on
// screen needs one.
void NetworkManager::onTournamentStart(const std::string& payload) {
    auto* table = runningScene<TableView>();
    const auto start = read<StartTournamentMessage>(payload, table != nullptr);
    if (!start) return;
    game().startWatchDog();
    game().setGameStatus(GameStatus::Playing);
    settings().set(setting::kTournamentId, start->tournamentId);
    if (table) table->startTournament(start->prize, 0);
}

void NetworkManager::onTournamentEnd(const std::string& payload) {
    const auto end = read<EndTournamentMessage>(payload);
    if (!end) return;
    game().setGameStatus(GameStatus::TournamentEnded);
    game().clearTournamentResults();
    // Each result is taken as a copy, because the message has no nickname or picture in it; both
    // are filled in from the user's data before the result is stored.
    for (DataTournamentResult result : end->results) {
        game().addDiffTrophy(result.userId, result.trophyChange);
        const DataUser user = game().getDataUserForResult(result.userId);
        result.nickname = user.nickname;
        result.thumbnailId = user.thumbnailId;
        game().addTournamentResult(std::move(result));
    }
    // The users who have left are forgotten only after the loop, which still looks up the user
    // behind each result. The table shows the results last, once all are stored.
    game().clearDataUsersExit();
    if (auto* table = runningScene<TableView>()) table->showTournamentResult(false);
    emitBalanceSelf();
}

// The table is reset first, and a player who cannot pay the next buy-in is then sent back to the
// lobby.
void NetworkManager::onResetTournament(const std::string&) {
    auto* table = runningScene<TableView>();
    if (!table) return;
    table->resetTournamentUsersByServer();
    if (!game().canBuyIn()) game().goToLobbySceneAfterExitRoom();
}

void NetworkManager::onWaitTournament(const std::string&) {
    if (auto* table = runningScene<TableView>()) table->showTournamentStatWait();
}

void NetworkManager::onReadyTournament(const std::string&) {
    if (auto* table = runningScene<TableView>()) table->showTournamentStatReady();
}

// The list replaces all stored rooms, whether or not the lobby is showing, and a running lobby
// redraws its cells from the same message.
void NetworkManager::onRoomList(const std::string& payload) {
    const auto list = read<RoomListMessage>(payload);
    if (!list) return;
    game().clearDataRoomsByChannel();
    for (const auto& [channel, rooms] : list->rooms) game().addDataRoomsByChannel(channel, rooms);
    if (auto* lobby = runningScene<LobbyView>()) lobby->updateRoomCells(list->rooms);
}

void NetworkManager::onNoticeAll(const std::string& payload) {
    const auto notice = read<NoticeMessage>(payload);
    if (!notice) return;
    // The server's text takes the place of the %s in the translated description.
    CommonToast::show(game().getDesc("desc_toast_emergency", "%s", notice->contents),
                      {.fontSize = 36,
                       .image = "ui/common/common_bg_emergency.png",
                       .position = {320, 700},
                       .marquee = true});
}

void NetworkManager::onPing(const std::string&) {
    emitPong();
}

// Ends the wait that the start of a round, the end of betting or the start of a tournament began.
void NetworkManager::onIsAlive(const std::string&) {
    game().stopWatchDog();
}

void NetworkManager::onSlot(const std::string& payload) {
    const auto answer = read<PlainAnswer>(payload);
    if (!answer) return;
    // A success changes the balance on the server, so it is asked for again. An unknown outcome is
    // only logged, and any other passes in silence.
    if (answer->outcome == Outcome::Ok) emitBalanceSelf();
    if (answer->outcome == Outcome::Other) engine::log::warning("Bad network response!!!");
}

}  // namespace baccarat
