// The one object through which the game talks to its server: HTTP requests, socket events and the login.
#pragma once

#include <memory>
#include <string>

#include "core/Listener.h"
#include "engine/net/Transport.h"
#include "model/Records.h"

namespace baccarat {

class NetworkManager {
public:
    static NetworkManager& getInstance();

    /// Drops the connection and every pending answer, as the end of the process would.
    static void destroyInstance();

    ~NetworkManager();

    /// Where the server is and how to reach it. Set at launch, before anything is sent.
    void setServer(std::string host, std::shared_ptr<engine::Transport> transport);

    void runLogInSequence();

    /// While the socket is paused its incoming events are dropped.
    bool getIsPauseSocket() const;
    void setIsPauseSocket(bool paused);

    // HTTP requests. Each shows the spinner until it is answered.

    void requestAcceptPresent(const DataPresent& present);
    void requestDataUser(const std::string& userId);

    /// `signature` is already percent-encoded.
    void requestBuyProduct(const std::string& productId, const std::string& orderId,
                           const std::string& purchaseData, const std::string& signature);
    void requestBuyChip(const std::string& productId);
    void requestBuyItem(const std::string& itemId);
    void requestRewardBoxOpen(RequestRewardType box);
    void requestSendAdvertisingId(const std::string& advertisingId);
    void requestModifyNickname(const std::string& nickname);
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

    // A slot is called on every matching answer until it is replaced or emptied, so a callback that names a
    // node goes through `engine::whileRunning`.

    void setBuyChipListener(Listener<> listener) { buyChipListener_ = std::move(listener); }
    void setBuyItemListener_1(Listener<> listener) { buyItemListener1_ = std::move(listener); }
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
    void setNicknameModifyCompleteListener(Listener<bool> listener) {
        nicknameModifyCompleteListener_ = std::move(listener);
    }
    void setUserInfoListener(Listener<const DataUser&> listener) { userInfoListener_ = std::move(listener); }

private:
    NetworkManager();

    Listener<> buyChipListener_;
    Listener<> buyItemListener1_;
    Listener<> buyItemListener2_;
    Listener<> buyItemListener3_;
    Listener<> leaderBoardCurrentListener_;
    Listener<> leaderBoardLastListener_;
    Listener<> tournamentHistoryListener_;
    Listener<bool> joinRoomCompleteListener_;
    Listener<bool> nicknameModifyCompleteListener_;
    Listener<const DataUser&> userInfoListener_;
};

/// Short for `NetworkManager::getInstance()`.
inline NetworkManager& network() {
    return NetworkManager::getInstance();
}

}  // namespace baccarat
