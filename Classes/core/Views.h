// What the core and the server link ask of the three scenes, without knowing their classes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "model/Cards.h"
#include "model/Records.h"

namespace baccarat {

// A caller gets this from `runningScene<LoginView>()`, which gives null while another scene runs,
// so the result has to be checked before use.
class LoginView {
public:
    virtual ~LoginView() = default;

    virtual void setupLoginProcessByLogInStstus(LogInStatus status) = 0;
};

// `LobbyScene` implements this beside the engine's `Scene`. The interface is no node itself, so a
// caller that wants to add children needs the scene and not the view.
class LobbyView {
public:
    virtual ~LobbyView() = default;

    virtual void updateLabelUserStat() = 0;
    // The time left is not passed in: the lobby reads it from the game, so the new value has to be
    // stored there before this is called.
    virtual void updateLabelFreeBox() = 0;
    // Reads the player's mission points as well as the time left, so a change to either one calls
    // for it.
    virtual void updateLabelMissionBox() = 0;
    virtual void updateMarkBadgeInbox() = 0;
    virtual void updateRoomCells(const RoomsByChannel& rooms) = 0;
    virtual void runEffectChangePropertyAmount(PropertyType type, Amount amount, bool isMax) = 0;
    /// Shows a box opening with its rewards once no popup covers the lobby and the openings before it have
    /// played. Gives the show, which holds the rewards' floats until it has played.
    virtual engine::Node* runEffectReward(RequestRewardType box, const std::vector<DataReward>& rewards) = 0;
};

// Every operation is pure virtual, so a table scene has to implement them all before it can be
// created. Players are addressed by their user id rather than by a seat number.
class TableView {
public:
    virtual ~TableView() = default;

    // Seats.
    virtual void addUser(const DataUser& user) = 0;
    virtual void removeUser(const std::string& userId) = 0;
    virtual void clearUsers() = 0;
    virtual int getSeatedNum() const = 0;
    virtual void updateLabelCountUsersClassic(int spectators) = 0;
    virtual void updateUserForForeground(const std::string& userId, const std::string& thumbnailId,
                                         Amount balance, const std::string& nickname) = 0;
    virtual void updateUserBuyIn(const std::string& userId, Amount buyIn, bool boughtIn) = 0;
    virtual Amount getUserBuyIn(const std::string& userId) const = 0;
    virtual void runEffectEmoticon(EmoChatType type, const std::string& userId,
                                   const std::string& chatId) = 0;
    virtual void changeItemUseStatus(const std::string& userId, const std::string& itemId,
                                     ItemStatus status) = 0;

    // Bets.
    virtual bool getIsExistBetAmountSelfTotal() const = 0;
    virtual BetSide getBetSide(const std::string& userId) const = 0;
    virtual void updateUserBetInfo(const std::string& userId, BetType type, Amount amount,
                                   bool includeSelf) = 0;
    virtual void clearUsersBetting() = 0;
    virtual void updateChipAllInBalanceForForeground() = 0;

    // The round.
    virtual void resetCards(const HandCards& cards, bool faceDown) = 0;
    virtual void resetCardsAction() = 0;
    virtual void updateCountCard(int cardsLeft) = 0;
    virtual void clearGameBoard() = 0;
    virtual void reStartGameByNetwork(const DataResult& result, int round) = 0;
    // Takes the seconds that remain, whereas `endBetting` and `startTournament` take the seconds
    // that have passed. All three are plain integers, so the compiler does not notice a mix-up.
    virtual void reStartGameInBettingTime(int remainingSeconds, const DataResult& result, bool isResume) = 0;
    virtual void endBetting(const DataResult& result, int elapsedSeconds, bool dealNow) = 0;

    // Score boards.
    virtual void resetScoreBoard(const std::string& roomId) = 0;
    virtual void requestScoreBoardHistory() = 0;
    virtual void updateResultToScoreBoardSelf(const std::vector<DataResult>& results) = 0;

    // Tournaments.
    virtual int getCountTournament() const = 0;
    virtual void setCountTournament(int round) = 0;
    virtual void setVisibleLabelCountTournament(bool visible) = 0;
    virtual void startTournament(Amount prize, int elapsedSeconds) = 0;
    virtual void resetForStartTournament() = 0;
    virtual void updateTournamentStat(Amount prize, float delaySeconds) = 0;
    virtual void setPrizeMoney(Amount prize, float delaySeconds) = 0;
    virtual void runAllAnimationSandClock() = 0;
    virtual void showTournamentStatWait() = 0;
    virtual void showTournamentStatReady() = 0;
    virtual void resetTournamentUsersByServer() = 0;
    virtual void showTournamentResult(bool closeOnly) = 0;
};

/// Null before the first scene runs.
engine::Scene* runningScene();

/// The running scene if it is a `View`, else null.
template <class View>
View* runningScene() {
    // The view types do not derive from `Scene`, so only a run-time cast can cross from one base
    // of the object to the other. With a `LobbyScene` running, asking for `LobbyView` gives that
    // scene and asking for `LoginView` gives null; a null scene gives null too. The inner call
    // names no view, so it picks the plain function and does not recurse.
    return dynamic_cast<View*>(runningScene());
}

}  // namespace baccarat
