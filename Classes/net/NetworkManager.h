// The one object through which the game talks to its server: HTTP requests, socket events and the login.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Listener.h"
#include "core/Provisional.h"
#include "engine/net/HttpClient.h"
#include "engine/net/SocketIoClient.h"
#include "engine/net/Transport.h"
#include "model/Records.h"

namespace baccarat {

class RequestUrlMaker;
class SocketDataMaker;
struct DealtHand;
struct EndBettingMessage;
struct LogInAnswer;
struct Verdict;

/// Its sources are split by concern: NetworkManager.cpp (the login and the connection), and
/// NetworkManagerRequests, Answers, Asking, Emits, RoundEvents and TournamentEvents.
class NetworkManager final : private engine::SocketIoClient::Delegate {
public:
    static NetworkManager& getInstance();

    /// Drops the connection and every pending answer, as the end of the process would.
    static void destroyInstance();

    ~NetworkManager();

    /// Where the server is and how to reach it. Set at launch, before anything is sent.
    void setServer(std::string host, std::shared_ptr<engine::Transport> transport);

    /// Closes the connection of an earlier login, logs in and connects anew.
    void runLogInSequence();

    /// Closes the connection without starting a new login.
    void disconnectSocket() { client_.reset(); }

    /// As `disconnectSocket`, if `client` is the current connection.
    void closedSocketAction(const engine::SocketIoClient* client);

    /// For a server that announces a disconnection in an event. Ours just closes, so none is registered.
    void disconnect(const engine::SocketIoClient* client, const std::string& /*text*/) {
        closedSocketAction(client);
    }

    /// While the socket is paused its incoming events are dropped.
    bool getIsPauseSocket() const;
    void setIsPauseSocket(bool paused);

    // HTTP requests. Each shows the spinner until it is answered. Those that take a `Provisional` follow
    // a change that the screen already shows. An answer to a request that changes what the server holds,
    // if it is lost or cannot be read, is settled by asking the server for what it holds (see
    // `Provisional`).

    void requestAcceptPresent(const DataPresent& present, Provisional shown = {});
    void requestDataUser(const std::string& userId);

    /// `signature` is already percent-encoded.
    void requestBuyProduct(const std::string& productId, const std::string& orderId,
                           const std::string& purchaseData, const std::string& signature);
    void requestBuyChip(const std::string& productId, Provisional shown = {});
    void requestBuyItem(const std::string& itemId, Provisional shown = {});
    void requestRewardBoxOpen(RequestRewardType box, Provisional shown = {});
    void requestMessages();
    void requestSendAdvertisingId(const std::string& advertisingId);
    void requestModifyNickname(const std::string& nickname, Provisional shown = {});
    void requestModifyThumbnail(const std::string& thumbnailId);
    void requestLeaderBoard(LeaderBoardType season);
    void requestTournamentHistory(const std::string& userId);

    // Socket events. Without a connection they are lost.

    /// Joins a room of the current channel; an empty id asks for any.
    void requestJoinRoom(const std::string& roomId);
    void emitBetting(BetType type, Amount amount, bool isSwitch);
    void emitExitRoom();
    void emitEmoChat(EmoChatType type, const std::string& chatId);
    void emitBalanceSelf();
    void emitUseItem(const std::string& itemId, ItemStatus status);
    void emitCurrentGameInfo();
    void emitScoreboardHistory();
    void emitRoomList(RoomListStat stat);
    void emitIsAlive();
    void emitCurrentBettingInfo();

    // Events of the protocol for which the game has no screen.

    void emitSendGift(const std::string& giftId);
    void emitSlot(Amount bet, Amount prize);
    void emitStartAnyway();
    void emitAskTestUser();

    // Steps of a round that the resynchronisation shares. Each does nothing unless the table is running.

    /// With `countThisHand`, the cards of `hand` still count as in the shoe.
    static void updateCardCountToGameScene(const DealtHand& hand, bool countThisHand);

    /// The count of cards is only refreshed for a hand that is laid face down.
    static void updateCardsAndResult(const DealtHand& hand, bool faceDown, bool countThisHand);

    /// Without `dealNow` the table deals when its own countdown ends.
    static void endBettingSequence(const DealtHand& hand, int elapsedSeconds, bool dealNow);

    // A slot is called on every matching answer until it is replaced or emptied, so a callback that names a
    // node goes through `engine::whileRunning`.

    void setBuyChipListener(Listener<> listener) { buyChipListener_ = std::move(listener); }
    void setBuyItemListener_1(Listener<> listener) { buyItemListener1_ = std::move(listener); }
    /// Called for the double item only, and the third for the insurance item only.
    void setBuyItemListener_2(Listener<> listener) { buyItemListener2_ = std::move(listener); }
    void setBuyItemListener_3(Listener<> listener) { buyItemListener3_ = std::move(listener); }
    void setLeaderBoardCurrentListener(Listener<> listener) {
        leaderBoardCurrentListener_ = std::move(listener);
    }
    void setLeaderBoardLastListener(Listener<> listener) { leaderBoardLastListener_ = std::move(listener); }
    void setTournamentHistoryListener(Listener<> listener) {
        tournamentHistoryListener_ = std::move(listener);
    }
    void setJoinRoomCompleteListener(Listener<bool> listener) {
        joinRoomCompleteListener_ = std::move(listener);
    }
    /// This listener, those of the leader boards and the history's, open a screen, so they are called only
    /// while the popup or the scene that asked still shows, with nothing newer over it.
    void setUserInfoListener(Listener<const DataUser&> listener) { userInfoListener_ = std::move(listener); }
    void setMessagesListener(Listener<> listener) { messagesListener_ = std::move(listener); }

private:
    /// Takes the argument of an event.
    using Handler = void (NetworkManager::*)(const std::string&);

    /// Takes the body of an answer.
    using AnswerHandler = void (NetworkManager::*)(const std::string&);

    /// Takes the body of an answer to a request that showed a change ahead of it. It `accept`s the change on
    /// an "ok" that it can read and acts on, and gives the verdict that it read, if any.
    using SettlingHandler = std::optional<Verdict> (NetworkManager::*)(const std::string&, Provisional&);

    NetworkManager();

    // The login and the connection.
    void acceptLogIn(const LogInAnswer& answer);
    static bool isHaveToUpdateApp(const std::string& serverVersion);
    void onLogInComplete(int port);
    void connectToSocketServer(int port);
    void onConnectComplete();
    void onSocketServerConnect();
    void onClose(engine::SocketIoClient* client) override;
    void onError(engine::SocketIoClient* client, const std::string& text) override;

    // Requests.
    void requestLogin();
    RequestUrlMaker urlFor(std::string_view tag, const std::string& userId) const;
    RequestUrlMaker urlFor(std::string_view tag) const;
    /// The requests that a lost answer's questions share with the login road.
    RequestUrlMaker urlForLogIn() const;
    RequestUrlMaker urlForUserInfo(const std::string& userId) const;
    void request(const RequestUrlMaker& url, Provisional shown = {});
    void requestHttpGet(const std::string& url, const std::string& tag, Provisional shown = {});
    /// Runs the answer's reader, and then takes back whatever the request showed that the reader has not
    /// accepted.
    void onHttpRequestCompleted(std::string_view tag, Provisional shown,
                                const engine::Handle<engine::Node>& asker,
                                const engine::HttpResponse& response);
    /// Whether what asked, a popup or a scene, still shows with nothing newer over it.
    static bool stillShows(const engine::Node* asker);
    /// For a listener that opens a screen: only while what asked for it still shows.
    void opens(const Listener<>& listener) const;
    static AnswerHandler readerOf(std::string_view tag);
    static SettlingHandler settlerOf(std::string_view tag);

    /// What the request showed stands: its gains go to the lobby, and nothing is taken back.
    static void accept(Provisional& shown);
    void takeBack(const Provisional& shown, const char* toast);

    // Asking the server what it holds, once nobody knows what it did with a request.
    struct Asking;
    enum class Question { Record, BoxTimes, Inbox };
    void askAgain(Provisional shown);
    /// Asks now, and again after `nextPause` if nothing readable comes.
    void ask(const std::shared_ptr<Asking>& asking, Question question, float nextPause);
    std::shared_ptr<Asking> shared(const Asking& asking) const;
    bool takeAnswer(Asking& asking, Question question, const BoxTaps& whenAsked,
                    const engine::HttpResponse& response);
    /// What the request gained, as the record that its question brought tells.
    static std::vector<Gain> gainedBy(const Asking& asking);
    void settleAsked(Asking& asking);
    /// Once the first balance has come, or with a new login, after which none will say what was before.
    void settleThoseWaitingForBalance(bool goldKnown);

    // Answers.
    void parseLogIn(const std::string& body);
    void parseUserInfo(const std::string& body);
    void parseSendAdvertisingId(const std::string& /*body*/) {}
    void parseLeaderBoard(const std::string& body);
    void parseTournamentHistory(const std::string& body);

    // Answers to requests that showed a change ahead of them, or that change what the server holds.
    std::optional<Verdict> parseMessages(const std::string& body, Provisional& shown);
    std::optional<Verdict> parseBuyProduct(const std::string& body, Provisional& shown);
    std::optional<Verdict> parseModifyThumbnail(const std::string& body, Provisional& shown);
    std::optional<Verdict> parseReceiveGift(const std::string& body, Provisional& shown);
    std::optional<Verdict> parseBuyChip(const std::string& body, Provisional& shown);
    std::optional<Verdict> parseBuyItem(const std::string& body, Provisional& shown);
    std::optional<Verdict> parseReqReward(const std::string& body, Provisional& shown);
    std::optional<Verdict> parseModifyNickname(const std::string& body, Provisional& shown);
    /// A new name or avatar: the same answer, read the same way.
    std::optional<Verdict> parseProfileChange(const std::string& body, Provisional& shown);

    // Outgoing events.
    void emitJoinRoom(int channel, const std::string& roomId);
    void emitPong();
    void emit(std::string_view event, const SocketDataMaker& data);
    void emit(std::string_view event, std::string_view argument);

    // Incoming events of the room and the round.
    void onJoinRoom(const std::string& payload);
    void onJoinOrExitStatus(const std::string& payload);
    void onStartGame(const std::string& payload);
    void onBetting(const std::string& payload);
    void onEndBetting(const std::string& payload);
    static void endBettingSequenceNormal(const EndBettingMessage& end);
    void onResetDeck(const std::string& payload);
    void onScoreboardHistory(const std::string& payload);
    void onSendEmoticon(const std::string& payload);
    void onUseItem(const std::string& payload);
    void onSendGift(const std::string& payload);
    void onBalanceSelf(const std::string& payload);
    void onCurrentGameInfo(const std::string& payload);
    void onCurrentBettingInfo(const std::string& payload);

    // Incoming events of tournaments, the lobby and keep-alive.
    void onTournamentStart(const std::string& payload);
    void onTournamentEnd(const std::string& payload);
    void onResetTournament(const std::string& payload);
    void onWaitTournament(const std::string& payload);
    void onReadyTournament(const std::string& payload);
    void onRoomList(const std::string& payload);
    void onNoticeAll(const std::string& payload);
    void onPing(const std::string& payload);
    void onIsAlive(const std::string& payload);
    void onSlot(const std::string& payload);
    void onLog(const std::string& /*payload*/) {}
    void onReqExit(const std::string& /*payload*/) {}

    std::string host_;
    std::shared_ptr<engine::Transport> transport_;
    std::unique_ptr<engine::HttpClient> http_;
    std::unique_ptr<engine::SocketIoClient> client_;

    Listener<int> logInCompleteListener_;  ///< Takes the socket's port.
    Listener<> socketServerConnectListener_;
    Listener<> buyChipListener_;
    Listener<> buyItemListener1_;
    Listener<> buyItemListener2_;
    Listener<> buyItemListener3_;
    Listener<> leaderBoardCurrentListener_;
    Listener<> leaderBoardLastListener_;
    Listener<> tournamentHistoryListener_;
    Listener<bool> joinRoomCompleteListener_;
    Listener<const DataUser&> userInfoListener_;
    Listener<> messagesListener_;

    std::vector<std::shared_ptr<Asking>> askings_;  ///< Those not yet settled.
    bool askerShows_ = false;  ///< While an answer is read: whether what asked for it still shows.

    // The balances of this connection, which the server answers in the order asked.
    int balancesAsked_ = 0;
    int balancesHeard_ = 0;
    std::optional<DataUser> firstBalance_;  ///< Since the login, whose record has no gold.
};

/// Short for `NetworkManager::getInstance()`.
inline NetworkManager& network() {
    return NetworkManager::getInstance();
}

}  // namespace baccarat
