#include "net/Events.h"

#include <algorithm>

#include "engine/base/Log.h"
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
constexpr std::size_t kMaxRankedUsers = 32;
constexpr std::size_t kMaxBetsOfUser = 100;
constexpr std::size_t kMaxBets = kMaxRoomUsers * kBetTypes.size();
constexpr std::size_t kMaxNoticeCharacters = 500;
constexpr int kMaxRound = 999'999;

int readRound(const MessageReader& in) {
    return std::clamp(in.number("round"), 0, kMaxRound);
}

int readCardIndex(const MessageReader& in) {
    return std::clamp(in.number("cardindex"), 0, kShoeSize);
}

HandCards readCards(const MessageReader& in) {
    const auto card = [&](const char* key) {
        const CardId id = in.numberInText(key);
        in.require(id >= kNoCard, key);
        return id;
    };
    return {.player = {card("p1"), card("p2"), card("p3")}, .banker = {card("b1"), card("b2"), card("b3")}};
}

DataResult readResult(const MessageReader& message) {
    const MessageReader in = message.first("results");
    return {.playerWin = in.number("p") != 0,
            .bankerWin = in.number("b") != 0,
            .tie = in.number("t") != 0,
            .playerPair = in.number("pp") != 0,
            .bankerPair = in.number("bp") != 0};
}

/// Nothing for "none", and for a name that is no bet's, which is reported.
std::optional<BetType> toBetType(const std::string& name) {
    const auto type = betTypeNamed(name);
    if (!type && name != kNoBetName) engine::log::assertFailed("Bad bet type!!!");
    return type;
}

/// An enumeration whose two values are 0 and 1.
template <class Enum>
Enum toEither(const MessageReader& in, const char* key, int value) {
    in.require(value == 0 || value == 1, key);
    return static_cast<Enum>(value);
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
    return {.roomId = in.text("roomid"),
            .userCount = in.number("count"),
            .round = readRound(in),
            .cardIndex = readCardIndex(in),
            .scoreCard = in.has("scorecard") ? in.text("scorecard", kMaxHands) : ""};
}

CurrentGameMessage::Seat readSeat(const MessageReader& in) {
    const bool boughtIn = in.has("b") && in.has("s") && in.number("s") == wire::kBoughtIn;
    return {.user = {.userId = in.text("id"), .nickname = in.name("n"), .thumbnailId = in.text("t")},
            .buyIn = boughtIn ? std::optional(in.amount("b")) : std::nullopt};
}

/// Any other "isPlaying" leaves the player watching.
bool letsPlayerTakePart(int state) {
    return state == 0 || state == 1 || state == 6;
}

}  // namespace

JoinRoomMessage JoinRoomMessage::from(const MessageReader& in) {
    if (in.number("isPlaying") == wire::kJoinRefused) return {.refused = true};
    return {.roomId = in.text("roomid"), .users = in.list("users", kMaxRoomUsers, readRoomUser)};
}

JoinStatusMessage JoinStatusMessage::from(const MessageReader& in) {
    JoinStatusMessage message{
        .entered = in.number("stat") != wire::kLeftRoom,
        .user = {
            .userId = in.text("userid"), .nickname = in.name("nickname"), .balance = in.amount("balance")}};
    if (message.entered) {
        message.user.thumbnailId = in.text("thumbid");
        message.user.trophy = in.amount("trophy");
    }
    return message;
}

StartGameMessage StartGameMessage::from(const MessageReader& in) {
    return {.hand = {readCards(in), readResult(in), readCardIndex(in)}, .round = readRound(in)};
}

BettingMessage BettingMessage::from(const MessageReader& in) {
    if (readOutcome(in) == Outcome::Error) return {.refused = true};
    const std::string name = in.text("btype");
    const bool switchesSide = name == kSwitchBetName;
    return {.userId = in.text("userid"),
            .switchesSide = switchesSide,
            .type = switchesSide ? std::nullopt : toBetType(name),
            .amount = in.amount("ba")};
}

EndBettingMessage EndBettingMessage::from(const MessageReader& in) {
    return {.hand = {readCards(in.first("cards")), readResult(in)},
            .payouts = in.list("users", kMaxRoomUsers, readPayout)};
}

ScoreHistoryMessage ScoreHistoryMessage::from(const MessageReader& in) {
    return {.roomId = in.text("roomid"), .results = decodeHandResults(in.text("results", kMaxHands))};
}

ResetDeckMessage ResetDeckMessage::from(const MessageReader& in) {
    return {.shoe = ScoreHistoryMessage::from(in), .cardIndex = readCardIndex(in)};
}

ChatMessage ChatMessage::from(const MessageReader& in) {
    return {.type = toEither<EmoChatType>(in, "type", in.number("type")),
            .userId = in.text("userid"),
            .chatId = in.name("emochatid")};
}

UseItemMessage UseItemMessage::from(const MessageReader& in) {
    if (readOutcome(in) == Outcome::Error) return {.refused = true};
    return {.roomId = in.text("roomid"),
            .userId = in.text("userid"),
            .itemId = in.text("itemid"),
            .status = toEither<ItemStatus>(in, "stat", in.numberInText("stat"))};
}

GiftMessage GiftMessage::from(const MessageReader& in) {
    return {.giftId = in.text("giftid"), .senderId = in.text("sender"), .receiverId = in.text("receiver")};
}

BalanceMessage BalanceMessage::from(const MessageReader& in, DataUser user) {
    user.balance = in.amount("balance");
    user.gold = in.amount("gold");
    user.missionPoints = in.amount("mp");
    user.doubleItems = in.amount(kDoubleItemId);
    user.insuranceItems = in.amount(kInsuranceItemId);
    user.trophy = in.amount("trophy");
    return {std::move(user)};
}

StartTournamentMessage StartTournamentMessage::from(const MessageReader& in) {
    return {.roomId = in.text("roomid"), .tournamentId = in.text("tmentid"), .prize = in.amount("prize")};
}

EndTournamentMessage EndTournamentMessage::from(const MessageReader& in) {
    return {.roomId = in.text("roomid"), .results = in.list("users", kMaxRankedUsers, readRanking)};
}

RoomListMessage RoomListMessage::from(const MessageReader& in) {
    RoomListMessage message;
    for (int channel = 0; channel < kChannelCount; ++channel) message.rooms[channel] = {};
    for (const DataRoom& room : in.list("rooms", kMaxRooms, readRoom)) {
        const int channel = roomChannel(room.roomId);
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
    game.sameTournament = !game.tournamentId.empty() && game.tournamentId == client.lastTournamentId;
    if (!client.atTable) return game;

    const bool inTournament = client.gameType == GameType::Tournament;
    const std::int64_t start = in.wideNumber("tt");
    game.second = secondOfRound(client.gameType, elapsedSeconds(start, in.wideNumber("ct")));
    game.seats = in.list("users", kMaxRoomUsers, readSeat);
    game.newTournament = inTournament && !game.sameTournament;
    if (game.newTournament) game.hand.cardIndex = readCardIndex(in.first("cards"));
    game.awaitsStart = game.newTournament && start == 0;
    if (game.awaitsStart) return game;

    game.round = readRound(in);
    game.prize = in.amount("prize");
    game.hasGame = !inTournament || !game.tournamentId.empty();
    if (game.hasGame && game.takesPart && game.second) {
        const MessageReader cards = in.first("cards");
        game.hand = {readCards(cards), readResult(in), readCardIndex(cards)};
    }
    return game;
}

CurrentBetsMessage CurrentBetsMessage::from(const MessageReader& in) {
    CurrentBetsMessage message;
    in.each("users", kMaxRoomUsers, [&](const MessageReader& user) {
        const std::string userId = user.text("userid");
        user.each("bets", kMaxBetsOfUser, [&](const MessageReader& bet) {
            const auto type = toBetType(bet.text("btype"));
            if (!type) return;
            const Amount amount = bet.amount("ba");
            bet.require(amount >= 0, "ba");
            if (message.bets.size() < kMaxBets) message.bets.push_back({userId, *type, amount});
        });
    });
    return message;
}

}  // namespace baccarat
