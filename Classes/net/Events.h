// What the game server's Socket.IO events say. `read<Message>(payload)` makes one. What only the table
// needs is read only `atTable`. An enumeration holds whatever number was sent, and is checked where it is
// used.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Cards.h"
#include "model/Protocol.h"
#include "model/Records.h"
#include "net/MessageReader.h"

namespace baccarat {

/// More players than this in one room are ignored.
inline constexpr std::size_t kMaxRoomUsers = 500;

struct DealtHand {
    HandCards cards;
    DataResult result;
    int cardIndex = 0;  ///< Cards dealt from the shoe, these included.
};

struct JoinRoomMessage {
    static constexpr const char* kName = event::kJoinRoom;
    static JoinRoomMessage from(const MessageReader& in);

    bool refused = false;
    std::string roomId;
    std::vector<DataUser> users;
};

struct JoinStatusMessage {
    static constexpr const char* kName = event::kJoinStatus;
    static JoinStatusMessage from(const MessageReader& in);

    bool entered = false;
    DataUser user;
};

struct StartGameMessage {
    static constexpr const char* kName = event::kStartGame;
    static StartGameMessage from(const MessageReader& in, bool atTable);

    DealtHand hand;
    int round = 0;
};

struct BettingMessage {
    static constexpr const char* kName = event::kBetting;
    static BettingMessage from(const MessageReader& in);

    bool refused = false;
    std::string userId;
    std::string betName;
    Amount amount = 0;
};

struct EndBettingMessage {
    static constexpr const char* kName = event::kEndBetting;
    static EndBettingMessage from(const MessageReader& in, bool atTable);

    DealtHand hand;  ///< Without its card index.
    std::vector<DataPayAmount> payouts;
};

struct ScoreHistoryMessage {
    static constexpr const char* kName = event::kScoreHistory;
    static ScoreHistoryMessage from(const MessageReader& in);

    std::string roomId;
    std::vector<DataResult> results;
};

struct ResetDeckMessage {
    static constexpr const char* kName = event::kResetDeck;
    static ResetDeckMessage from(const MessageReader& in);

    ScoreHistoryMessage shoe;
    int cardIndex = 0;
};

struct ChatMessage {
    static constexpr const char* kName = event::kChat;
    static ChatMessage from(const MessageReader& in);

    EmoChatType type;
    std::string userId;
    std::string chatId;
};

struct UseItemMessage {
    static constexpr const char* kName = event::kUseItem;
    static UseItemMessage from(const MessageReader& in);

    bool refused = false;
    std::string roomId;
    std::string userId;
    std::string itemId;
    ItemStatus status = ItemStatus::Use;
};

struct GiftMessage {
    static constexpr const char* kName = event::kGift;
    static GiftMessage from(const MessageReader& in);

    std::string giftId;
    std::string senderId;
    std::string receiverId;
};

struct BalanceMessage {
    static constexpr const char* kName = event::kBalance;

    /// `user` with the balances replaced.
    static BalanceMessage from(const MessageReader& in, DataUser user);

    DataUser user;
};

struct StartTournamentMessage {
    static constexpr const char* kName = event::kStartTournament;
    static StartTournamentMessage from(const MessageReader& in, bool atTable);

    std::string roomId;
    std::string tournamentId;
    Amount prize = 0;
};

struct EndTournamentMessage {
    static constexpr const char* kName = event::kEndTournament;
    static EndTournamentMessage from(const MessageReader& in);

    std::string roomId;
    std::vector<DataTournamentResult> results;  ///< Without nicknames and thumbnails.
};

struct RoomListMessage {
    static constexpr const char* kName = event::kRoomList;
    static RoomListMessage from(const MessageReader& in);

    RoomsByChannel rooms;  ///< Every channel is present.
};

struct NoticeMessage {
    static constexpr const char* kName = event::kNotice;
    static NoticeMessage from(const MessageReader& in);

    std::string contents;
};

/// The state of the room. How much of it the server has to send depends on where the client stands, and
/// the members after the point at which the resynchronisation will stop are not read.
struct CurrentGameMessage {
    struct Client {
        bool atTable = false;
        GameType gameType = GameType::Classic;
        std::string lastTournamentId;
        std::string userId;
        bool canBuyIn = false;
    };

    struct Seat {
        DataUser user;
        std::optional<Amount> buyIn;  ///< None unless the user has bought in.
    };

    static constexpr const char* kName = event::kCurrentGame;
    static CurrentGameMessage from(const MessageReader& in, const Client& client);

    bool mustLeave = false;
    bool takesPart = false;
    std::string tournamentId;
    bool sameTournament = false;

    std::vector<Seat> seats;
    bool newTournament = false;  ///< A tournament room, and not the tournament that the client last saw.
    bool awaitsStart = false;    ///< And that one has not begun.

    int round = 0;
    Amount prize = 0;
    bool hasGame = false;       ///< False in a tournament room without a tournament.
    std::optional<int> second;  ///< Of the running round. None while a tournament is opening.
    DealtHand hand;
};

struct CurrentBetsMessage {
    struct Bet {
        std::string userId;
        std::string betName;
        Amount amount = 0;
    };

    static constexpr const char* kName = event::kCurrentBets;

    /// Leaves out the bets of `self` unless that player has bought in.
    static CurrentBetsMessage from(const MessageReader& in, const DataUser& self);

    std::vector<Bet> bets;
};

}  // namespace baccarat
