// The events that the game sends.
#include "core/CommonToast.h"
#include "core/GameManager.h"
#include "model/Bets.h"
#include "model/Channels.h"
#include "model/Protocol.h"
#include "net/NetworkManager.h"
#include "net/SocketDataMaker.h"

namespace baccarat {
namespace {

// Turns calls from the game into named socket events with a small set of keyed fields. The helpers
// below fill in the player's id and the current room from the game state at the moment of the
// call, and the emit overloads at the end turn the fields into text and hand it to the socket
// client. Nothing here waits for an answer.
constexpr std::string_view kEmptyObject = "{}";

const std::string& ownId() {
    return game().getDataUserSelf().userId;
}

SocketDataMaker player() {
    return SocketDataMaker().addDataString("userid", ownId());
}

// The room is read when the event is built, so an event about a room has to be sent before the
// game moves on to another one.
SocketDataMaker room() {
    return SocketDataMaker().addDataString("roomid", game().getRoomIdCurrent());
}

SocketDataMaker playerInRoom() {
    return room().addDataString("userid", ownId());
}

}  // namespace

// The toast appears before anything is sent, so it shows even when there is no client to carry the
// request.
void NetworkManager::requestJoinRoom(const std::string& roomId) {
    CommonToast::showDesc("desc_toast_trying_join");
    emitJoinRoom(game().getChannelCurrent(), roomId);
}

void NetworkManager::emitJoinRoom(int channel, const std::string& roomId) {
    // The server numbers the game types the other way round from `GameType`.
    emit(event::kJoinRoom, SocketDataMaker()
                               .addDataString("gametype", channel == kClassicChannel ? "1" : "0")
                               .addDataString("userid", ownId())
                               .addDataString("roomid", roomId)
                               .addDataString("channel", std::to_string(channel)));
}

// For a switch, kSwitchBetName replaces the name of the bet, so the type given does not reach the
// server; only the amount does.
void NetworkManager::emitBetting(BetType type, Amount amount, bool isSwitch) {
    const std::string_view name = betName(type);
    emit(event::kBetting,
         playerInRoom().addDataString("btype", isSwitch ? kSwitchBetName : name).addDataInt("ba", amount));
}

void NetworkManager::emitExitRoom() {
    emit(event::kJoinStatus, playerInRoom().addDataInt("stat", wire::kLeftRoom));
}

void NetworkManager::emitEmoChat(EmoChatType type, const std::string& chatId) {
    emit(event::kChat, playerInRoom().addDataInt("type", toInt(type)).addDataString("emochatid", chatId));
}

// The count goes up only when a client exists and the connection is complete. NetworkManager::ask
// compares it with balancesHeard_: if 3 were asked and 2 heard when a record arrives, the balance
// is asked for once more, so that an older one does not have the last word.
void NetworkManager::emitBalanceSelf() {
    if (client_ && game().getIsSocketConnectComplete()) ++balancesAsked_;
    emit(event::kBalance, player());
}

void NetworkManager::emitPong() {
    emit(event::kPong, kEmptyObject);
}

void NetworkManager::emitUseItem(const std::string& itemId, ItemStatus status) {
    emit(event::kUseItem,
         playerInRoom().addDataString("itemid", itemId).addDataString("stat", std::to_string(toInt(status))));
}

void NetworkManager::emitCurrentGameInfo() {
    emit(event::kCurrentGame, playerInRoom());
}

void NetworkManager::emitScoreboardHistory() {
    emit(event::kScoreHistory, room());
}

void NetworkManager::emitRoomList(RoomListStat stat) {
    emit(event::kRoomList, SocketDataMaker().addDataInt("stat", toInt(stat)));
}

void NetworkManager::emitCurrentBettingInfo() {
    emit(event::kCurrentBets, room());
}

void NetworkManager::emitIsAlive() {
    emit(event::kIsAlive, kEmptyObject);
}

void NetworkManager::emitSendGift(const std::string& giftId) {
    emit(event::kGift, playerInRoom().addDataString("giftid", giftId).addDataString("receiver", "all"));
}

// Both amounts travel as text, so a bet of 500 goes out as the string "500", whereas emitBetting
// adds its amount under the same key with addDataInt.
void NetworkManager::emitSlot(Amount bet, Amount prize) {
    emit(event::kSlot,
         player().addDataString("ba", std::to_string(bet)).addDataString("pa", std::to_string(prize)));
}

void NetworkManager::emitStartAnyway() {
    emit(event::kStartAnyway, room());
}

void NetworkManager::emitAskTestUser() {
    emit(event::kAskTestUser, room());
}

void NetworkManager::emit(std::string_view event, const SocketDataMaker& data) {
    emit(event, data.getDataString());
}

// Without a client the event is dropped: it is not queued for later, and the caller is not told.
void NetworkManager::emit(std::string_view event, std::string_view argument) {
    if (client_) client_->emit(event, argument);
}

}  // namespace baccarat
