/*
 * Turns the payloads of server events into message structs. `read` opens a payload and calls the
 * matching `from`, which pulls out members by key, often through the small helpers at the top. A
 * failed read does not stop a `from`: it runs on with empty values, and `read` then discards the
 * result. Which members are touched therefore matters as much as their values, since a member that
 * is never asked for cannot spoil the message. The early returns and `has` checks rest on that.
 */
#include "net/Events.h"

#include <algorithm>

#include "model/Bets.h"
#include "model/Channels.h"
#include "model/HandResults.h"
#include "model/Products.h"
#include "model/RoomId.h"
#include "model/RoundTiming.h"
#include "net/Answers.h"

namespace baccarat {
namespace {

// Well beyond what a real game reaches, and low enough for the screens to cope.
constexpr std::size_t kMaxHands = kShoeSize;
constexpr std::size_t kMaxRooms = 1000;
constexpr std::size_t kMaxRoomIdLength = 64;
constexpr std::size_t kMaxRankedUsers = 32;
constexpr std::size_t kMaxBetsOfUser = 100;
// Caps the bets of all users together. The per-user limit alone would let through 500 × 100 =
// 50,000.
constexpr std::size_t kMaxBets = kMaxRoomUsers * kBetTypes.size();
constexpr std::size_t kMaxNoticeCharacters = 500;
constexpr int kMaxRound = 999'999;

int readRound(const MessageReader& in) {
    // A number out of range is pulled in rather than refused: -3 reads as 0 and 2,000,000 as
    // 999,999. A missing one still spoils the message.
    return std::clamp(in.number("round"), 0, kMaxRound);
}

int readCardIndex(const MessageReader& in) {
    return std::clamp(in.number("cardindex"), 0, kShoeSize);
}

HandCards readCards(const MessageReader& in) {
    // Cards travel as strings. One without a leading number, such as an empty string, reads as 0
    // and does not spoil the message; a missing one does.
    const auto card = [&](const char* key) { return in.numberInText(key); };
    return {.player = {card("p1"), card("p2"), card("p3")}, .banker = {card("b1"), card("b2"), card("b3")}};
}

DataResult readResult(const MessageReader& message) {
    // The flags sit in the first object of the array. If the array is empty the message is spoilt,
    // and the reads below give false.
    const MessageReader in = message.first("results");
    return {.playerWin = in.number("p") != 0,
            .bankerWin = in.number("b") != 0,
            .tie = in.number("t") != 0,
            .playerPair = in.number("pp") != 0,
            .bankerPair = in.number("bp") != 0};
}

/// Every lobby sends this id back. One that made the server hang up would mean logging in for ever.
std::string readJoinedRoomId(const MessageReader& in) {
    std::string id = in.text("roomid");
    // Accepts printable ASCII only, so any byte of a multi-byte UTF-8 character fails. An empty id
    // passes. The text is read with the much longer default limit, so an id of 65 characters is
    // refused here and not silently shortened into another id.
    const bool plain = std::ranges::all_of(id, [](char byte) { return byte >= ' ' && byte <= '~'; });
    in.require(plain && id.size() <= kMaxRoomIdLength, "roomid");
    return id;
}

DataUser readRoomUser(const MessageReader& in) {
    return {.userId = in.text("u"),
            .nickname = in.name("n"),
            .balance = in.amount("b"),
            .thumbnailId = in.text("t"),
            .trophy = in.amount("tr")};
}

DataPayAmount readPayout(const MessageReader& in) {
    return {.userId = in.text("userid"), .amount = in.amount("pa")};
}

DataTournamentResult readRanking(const MessageReader& in) {
    return {.userId = in.text("userid"),
            .rank = in.number("rank"),
            .balanceChange = in.amount("dbal"),
            .trophyChange = in.amount("dtrop"),
            .missionPoints = in.amount("mp"),
            .prize = in.amount("pa")};
}

DataRoom readRoom(const MessageReader& in) {
    // Only the score card is optional; asking for it without `has` would let one room without it
    // spoil the whole list.
    return {.roomId = in.text("roomid"),
            .userCount = in.number("count"),
            .round = readRound(in),
            .cardIndex = readCardIndex(in),
            .scoreCard = in.has("scorecard") ? in.text("scorecard", kMaxHands) : ""};
}

CurrentGameMessage::Seat readSeat(const MessageReader& in) {
    // Both keys are tested before "s" is read, so a seat without them counts as not bought in
    // instead of spoiling the message.
    const bool boughtIn = in.has("b") && in.has("s") && in.number("s") == wire::kBoughtIn;
    return {.user = {.userId = in.text("id"), .nickname = in.name("n"), .thumbnailId = in.text("t")},
            .buyIn = boughtIn ? std::optional(in.amount("b")) : std::nullopt};
}

/// Any other "isPlaying" leaves the player watching.
bool letsPlayerTakePart(int state) {
    return state == 0 || state == 1 || state == 6;
}

bool canPlay(const CurrentGameMessage::Client& client, const std::vector<CurrentGameMessage::Seat>& seats) {
    // Either the client may still buy in, or its own seat in the list already carries a buy-in.
    // Another player's buy-in does not count.
    return client.canBuyIn || std::ranges::any_of(seats, [&](const auto& seat) {
               return seat.buyIn && seat.user.userId == client.userId;
           });
}

CurrentBetsMessage::Bet readBet(const MessageReader& in, const std::string& userId) {
    CurrentBetsMessage::Bet bet{.userId = userId, .betName = in.name("btype")};
    // The amount of an unknown bet type is not read and stays 0, so it cannot spoil the message.
    // For a known type, a negative amount spoils the whole message, not just this bet.
    if (betTypeNamed(bet.betName)) bet.amount = in.amount("ba");
    in.require(bet.amount >= 0, "ba");
    return bet;
}

}  // namespace

JoinRoomMessage JoinRoomMessage::from(const MessageReader& in) {
    // Returns before the other members are read, so a refusal need not carry a room id or users.
    if (in.number("isPlaying") == wire::kJoinRefused) return {.refused = true};
    return {.roomId = readJoinedRoomId(in), .users = in.list("users", kMaxRoomUsers, readRoomUser)};
}

JoinStatusMessage JoinStatusMessage::from(const MessageReader& in) {
    JoinStatusMessage message{
        .entered = in.number("stat") != wire::kLeftRoom,
        .user = {
            .userId = in.text("userid"), .nickname = in.name("nickname"), .balance = in.amount("balance")}};
    // Any status but `kLeftRoom` counts as entering. The thumbnail and trophy are asked for only
    // then, so a leaving message may lack them.
    if (message.entered) {
        message.user.thumbnailId = in.text("thumbid");
        message.user.trophy = in.amount("trophy");
    }
    return message;
}

StartGameMessage StartGameMessage::from(const MessageReader& in, bool atTable) {
    // Away from the table nothing is read, and the result is a default message with round 0.
    if (!atTable) return {};
    return {.hand = {readCards(in), readResult(in), readCardIndex(in)}, .round = readRound(in)};
}

BettingMessage BettingMessage::from(const MessageReader& in) {
    if (readOutcome(in) == Outcome::Error) return {.refused = true};
    return {.userId = in.text("userid"), .betName = in.text("btype"), .amount = in.amount("ba")};
}

EndBettingMessage EndBettingMessage::from(const MessageReader& in, bool atTable) {
    // Here the cards lie inside the first object of "cards", while a starting game has them at the
    // top level. Payouts are read wherever the client stands.
    return {.hand = atTable ? DealtHand{readCards(in.first("cards")), readResult(in)} : DealtHand{},
            .payouts = in.list("users", kMaxRoomUsers, readPayout)};
}

ScoreHistoryMessage ScoreHistoryMessage::from(const MessageReader& in) {
    return {.roomId = in.text("roomid"), .results = getDataResultsVector(in.text("results", kMaxHands))};
}

ResetDeckMessage ResetDeckMessage::from(const MessageReader& in) {
    // Both parts come from the same payload, which holds the members of a score history plus the
    // card index.
    return {.shoe = ScoreHistoryMessage::from(in), .cardIndex = readCardIndex(in)};
}

ChatMessage ChatMessage::from(const MessageReader& in) {
    return {.type = static_cast<EmoChatType>(in.number("type")),
            .userId = in.text("userid"),
            .chatId = in.name("emochatid")};
}

UseItemMessage UseItemMessage::from(const MessageReader& in) {
    if (readOutcome(in) == Outcome::Error) return {.refused = true};
    // "stat" must be a string here, unlike the numeric "stat" of a join status.
    return {.roomId = in.text("roomid"),
            .userId = in.text("userid"),
            .itemId = in.text("itemid"),
            .status = static_cast<ItemStatus>(in.numberInText("stat"))};
}

GiftMessage GiftMessage::from(const MessageReader& in) {
    return {.giftId = in.text("giftid"), .senderId = in.text("sender"), .receiverId = in.text("receiver")};
}

BalanceMessage BalanceMessage::from(const MessageReader& in, DataUser user) {
    // `user` is a copy, so the caller's record stays as it was even if a later member spoils the
    // message. Fields not assigned here keep the values passed in.
    user.balance = in.amount("balance");
    user.gold = in.amount("gold");
    user.missionPoints = in.amount("mp");
    user.doubleItems = in.amount(kDoubleItemId);
    user.insuranceItems = in.amount(kInsuranceItemId);
    user.trophy = in.amount("trophy");
    return {std::move(user)};
}

StartTournamentMessage StartTournamentMessage::from(const MessageReader& in, bool atTable) {
    // Elsewhere the prize stays 0 and may be missing from the payload.
    return {.roomId = in.text("roomid"),
            .tournamentId = in.text("tmentid"),
            .prize = atTable ? in.amount("prize") : 0};
}

EndTournamentMessage EndTournamentMessage::from(const MessageReader& in) {
    return {.roomId = in.text("roomid"), .results = in.list("users", kMaxRankedUsers, readRanking)};
}

RoomListMessage RoomListMessage::from(const MessageReader& in) {
    RoomListMessage message;
    // Creates an entry for each channel first, so a channel without rooms is an empty list and not
    // a missing key.
    for (int channel = 0; channel < kChannelCount; ++channel) message.rooms[channel] = {};
    for (const DataRoom& room : in.list("rooms", kMaxRooms, readRoom)) {
        const int channel = roomChannel(room.roomId);
        // A room whose id leads to no valid channel is dropped without spoiling the list.
        if (isChannel(channel)) message.rooms[channel].push_back(room);
    }
    return message;
}

NoticeMessage NoticeMessage::from(const MessageReader& in) {
    return {in.text("contents", kMaxNoticeCharacters)};
}

CurrentGameMessage CurrentGameMessage::from(const MessageReader& in, const Client& client) {
    if (in.number("gamestat") != wire::kRoomGoesOn) return {.mustLeave = true};

    CurrentGameMessage game{.takesPart = letsPlayerTakePart(in.number("isPlaying")),
                            .tournamentId = in.text("tmentid")};
    // The check for an empty id keeps a room without a tournament from matching a client that has
    // not seen one, where both ids are empty.
    game.sameTournament = !game.tournamentId.empty() && game.tournamentId == client.lastTournamentId;
    if (!client.atTable) return game;

    const bool inTournament = client.gameType == GameType::Tournament;
    // Read at full width because 0 has a meaning of its own below: a new tournament that has not
    // begun.
    const std::int64_t start = in.wideNumber("tt");
    game.second = secondOfRound(client.gameType, elapsedSeconds(start, in.wideNumber("ct")));
    game.seats = in.list("users", kMaxRoomUsers, readSeat);
    // In a tournament room an empty id also counts as new; `hasGame` below tells that case apart.
    game.newTournament = inTournament && !game.sameTournament;
    if (game.newTournament) game.hand.cardIndex = readCardIndex(in.first("cards"));
    game.awaitsStart = game.newTournament && start == 0;
    // Round, prize and hand are not asked for yet, so a tournament still waiting to start may omit
    // the round and the prize.
    if (game.awaitsStart) return game;

    game.round = readRound(in);
    game.prize = in.amount("prize");
    game.hasGame = !inTournament || !game.tournamentId.empty();
    // A player who is about to be sent to the lobby need not be told the hand.
    if (!canPlay(client, game.seats) && !(in.has("cards") && in.has("results"))) game.second.reset();
    // Clearing `second` above skips this block, so absent cards do not spoil the message for
    // someone who cannot play. For someone who can, they do. The hand set here replaces the card
    // index read for a new tournament.
    if (game.hasGame && game.takesPart && game.second) {
        const MessageReader cards = in.first("cards");
        game.hand = {readCards(cards), readResult(in), readCardIndex(cards)};
    }
    return game;
}

CurrentBetsMessage CurrentBetsMessage::from(const MessageReader& in, const DataUser& self) {
    CurrentBetsMessage message;
    in.each("users", kMaxRoomUsers, [&](const MessageReader& user) {
        const std::string userId = user.text("userid");
        // Compares with the client's own id, so other players' bets are kept whether or not this
        // client has bought in.
        if (userId == self.userId && !self.boughtIn) return;
        user.each("bets", kMaxBetsOfUser, [&](const MessageReader& bet) {
            // Once the list is full, further bets are not even read, so a bad one among them goes
            // unnoticed.
            if (message.bets.size() < kMaxBets) message.bets.push_back(readBet(bet, userId));
        });
    });
    return message;
}

}  // namespace baccarat
