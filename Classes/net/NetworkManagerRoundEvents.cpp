// The incoming events of the room and the round.
#include "core/CommonToast.h"
#include "core/GameManager.h"
#include "core/Views.h"
#include "engine/base/Log.h"
#include "model/Bets.h"
#include "model/RoomId.h"
#include "net/Events.h"
#include "net/NetworkManager.h"

namespace baccarat {
namespace {

// Takes the amount off one side and puts it on the other, so the user's total stays the same: a
// bet of 500 gives -500 on the old side and +500 on the new.
void moveBet(TableView& table, const BettingMessage& bet, BetType from, BetType to) {
    table.updateUserBetInfo(bet.userId, from, -bet.amount, false);
    table.updateUserBetInfo(bet.userId, to, bet.amount, false);
}

// The message does not say which side to leave, so the table is asked where the user's bet lies
// now. With no bet there is nothing to move, and the assertion is reached only by a value outside
// the three sides.
void switchBet(TableView& table, const BettingMessage& bet) {
    switch (table.getBetSide(bet.userId)) {
        case BetSide::None: return;
        case BetSide::Player: return moveBet(table, bet, BetType::Player, BetType::Banker);
        case BetSide::Banker: return moveBet(table, bet, BetType::Banker, BetType::Player);
    }
    engine::log::assertFailed("Bad betSide!!!");
}

}  // namespace

void NetworkManager::onJoinRoom(const std::string& payload) {
    const auto join = read<JoinRoomMessage>(payload);
    if (!join) return;
    // A refusal leaves the current room, its game type and the stored users untouched.
    if (join->refused) return notify(joinRoomCompleteListener_, false);

    // The room and its game type are set before the listener is told, so it can already read them.
    game().setRoomIdCurrent(join->roomId);
    game().setGameTypeCurrent(roomGameType(join->roomId));
    // The table that this opens enters between frames, and by then the users are stored.
    notify(joinRoomCompleteListener_, true);
    // The list is the whole room, so it replaces the stored users instead of adding to them.
    game().clearDataUsers();
    for (const DataUser& user : join->users) game().addUser(user);
    game().updateCountUsersClassic();
}

// A user who is already stored is skipped, so a repeated entry does not add them twice. When the
// room is full, a newcomer is not stored, but the count is still refreshed.
void NetworkManager::onJoinOrExitStatus(const std::string& payload) {
    const auto status = read<JoinStatusMessage>(payload);
    if (!status) return;
    if (status->entered) {
        if (game().isExistDataUser(status->user.userId)) return;
        if (game().getDataUsers().size() < kMaxRoomUsers) game().addUser(status->user);
    } else {
        game().removeUser(status->user.userId);
    }
    game().updateCountUsersClassic();
}

void NetworkManager::onStartGame(const std::string& payload) {
    auto* table = runningScene<TableView>();
    const auto start = read<StartGameMessage>(payload, table != nullptr);
    if (!start) return;
    // The watchdog and the payouts belong to the round, not to the screen, so they are handled
    // even when no table is running.
    game().startWatchDog();
    game().clearDataPayAmounts();

    if (!table) return;
    table->resetCards(start->hand.cards, true);
    table->reStartGameByNetwork(start->hand.result, start->round);
    // The hand has only been laid face down, so its cards still count as part of the shoe.
    updateCardCountToGameScene(start->hand, true);
}

void NetworkManager::onBetting(const std::string& payload) {
    const auto bet = read<BettingMessage>(payload);
    if (!bet) return;
    // The refusal is reported before the table is looked up, so the player sees it on any screen.
    if (bet->refused) return CommonToast::showDesc("desc_toast_invalid_bets");

    auto* table = runningScene<TableView>();
    if (!table || bet->betName == kNoBetName) return;
    // The special names are dealt with before the lookup, since a name that betTypeNamed does not
    // know raises the assertion.
    if (bet->betName == kSwitchBetName) return switchBet(*table, *bet);
    const auto type = betTypeNamed(bet->betName);
    if (!type) return engine::log::assertFailed("Bad bet type!!!");
    table->updateUserBetInfo(bet->userId, *type, bet->amount, false);
}

void NetworkManager::onEndBetting(const std::string& payload) {
    const auto end = read<EndBettingMessage>(payload, runningScene<TableView>() != nullptr);
    if (!end) return;
    // Each new phase starts the watchdog again; onIsAlive stops it.
    game().startWatchDog();
    endBettingSequenceNormal(*end);
}

// Without a table the message is dropped unread. Otherwise the new results and the card index are
// stored first, and the score board is reset last.
void NetworkManager::onResetDeck(const std::string& payload) {
    auto* table = runningScene<TableView>();
    if (!table) return;
    const auto reset = read<ResetDeckMessage>(payload);
    if (!reset) return;
    game().setDataResultsForReset(reset->shoe.results);
    game().setCarcardIndexForReset(reset->cardIndex);
    table->resetScoreBoard(reset->shoe.roomId);
}

void NetworkManager::onScoreboardHistory(const std::string& payload) {
    auto* table = runningScene<TableView>();
    const auto history = read<ScoreHistoryMessage>(payload);
    // A history that arrives after the player has changed rooms would put another room's results
    // on this board.
    if (!table || !history || history->roomId != game().getRoomIdCurrent()) return;
    table->updateResultToScoreBoardSelf(history->results);
}

void NetworkManager::onSendEmoticon(const std::string& payload) {
    auto* table = runningScene<TableView>();
    const auto chat = read<ChatMessage>(payload);
    if (table && chat) table->runEffectEmoticon(chat->type, chat->userId, chat->chatId);
}

// Unlike a refused bet, a refused item is reported only while a table is running. The status
// changes only if the message is for the current room.
void NetworkManager::onUseItem(const std::string& payload) {
    auto* table = runningScene<TableView>();
    const auto use = read<UseItemMessage>(payload);
    if (!table || !use) return;
    if (use->refused) return CommonToast::showDesc("desc_toast_Invalid_item");
    if (use->roomId == game().getRoomIdCurrent()) {
        table->changeItemUseStatus(use->userId, use->itemId, use->status);
    }
}

void NetworkManager::onSendGift(const std::string& payload) {
    const auto gift = read<GiftMessage>(payload);
    // Only the sender has paid for the gift, so only then is the own balance asked for again.
    if (runningScene<TableView>() && gift && game().isSelf(gift->senderId)) emitBalanceSelf();
}

void NetworkManager::onBalanceSelf(const std::string& payload) {
    const auto balance = read<BalanceMessage>(payload, game().getDataUserSelf());
    if (!balance) return;
    engine::log::debug("Balance: {}", balance->user.balance);
    // One that comes unasked counts as none.
    if (balancesHeard_ < balancesAsked_) ++balancesHeard_;
    game().setDataUserSelfFromServer(balance->user);
    // Only the first balance releases those waiting. It is stored before they are settled, so it
    // is there for them to use.
    if (!firstBalance_) {
        firstBalance_ = balance->user;
        settleThoseWaitingForBalance(true);
    }
}

void NetworkManager::onCurrentGameInfo(const std::string& payload) {
    game().runCurrentGameInfoSequence(payload);
}

void NetworkManager::onCurrentBettingInfo(const std::string& payload) {
    game().runCurrentBettingInfoSequence(payload);
}

// The card index already lies past this hand, so the hand's cards are added back while they should
// still count. With an index of 10 and a hand of 5 cards, the count is kShoeSize - 5 with the hand
// and kShoeSize - 10 without it.
void NetworkManager::updateCardCountToGameScene(const DealtHand& hand, bool countThisHand) {
    auto* table = runningScene<TableView>();
    if (table) table->updateCountCard(kShoeSize - hand.cardIndex + (countThisHand ? hand.cards.count() : 0));
}

// Cards laid face up leave the counter alone; only a face-down hand updates it.
void NetworkManager::updateCardsAndResult(const DealtHand& hand, bool faceDown, bool countThisHand) {
    if (auto* table = runningScene<TableView>()) table->resetCards(hand.cards, faceDown);
    if (faceDown) updateCardCountToGameScene(hand, countThisHand);
}

// The one flag dealNow also decides how the cards lie: face down with the counter updated if they
// are to be dealt now, and otherwise face up with the counter as it was.
void NetworkManager::endBettingSequence(const DealtHand& hand, int elapsedSeconds, bool dealNow) {
    updateCardsAndResult(hand, dealNow, false);
    if (auto* table = runningScene<TableView>()) table->endBetting(hand.result, elapsedSeconds, dealNow);
}

// The payouts of the previous round are cleared before the new ones are paid, so the two do not
// mix.
void NetworkManager::endBettingSequenceNormal(const EndBettingMessage& end) {
    endBettingSequence(end.hand, 0, false);
    game().clearDataPayAmounts();
    for (const DataPayAmount& payout : end.payouts) game().payWinAmount(payout.userId, payout.amount);
}

}  // namespace baccarat
