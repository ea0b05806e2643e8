// The game's central state and flow: the player, the room, texts and music, popups and timers.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Listener.h"
#include "core/Provisional.h"
#include "core/Screens.h"
#include "engine/actions/Timer.h"
#include "model/Cards.h"
#include "model/Records.h"

namespace baccarat {

class LobbyView;
class TableView;
struct CurrentBetsMessage;
struct CurrentGameMessage;

/// Its sources are split by concern: GameManager.cpp (state), GameManagerTexts, Flow, Purchases and Resync.
class GameManager {
public:
    static GameManager& getInstance();

    /// Forgets everything, as the end of the process would.
    static void destroyInstance();

    ~GameManager();

    void setScreens(Screens screens) { screens_ = std::move(screens); }

    // The local player.

    const DataUser& getDataUserSelf() const { return dataUserSelf_; }
    bool isSelf(std::string_view userId) const { return userId == dataUserSelf_.userId; }

    /// Also tells the thumbnail listeners, each screen's listener and a running lobby.
    void setDataUserSelf(DataUser user);

    /// As `setDataUserSelf`, with the record that the server sent: what a screen showed before it is
    /// overwritten for good, and no take-back moves a figure off it.
    void setDataUserSelfFromServer(DataUser user);

    /// Names the record as the server last sent it. A change shown after it can be taken back while the mark
    /// still holds.
    int getServerRecordMark() const { return serverRecords_; }

    /// As `setDataUserSelfFromServer`, with the login's record, which tells neither the gold nor the mission
    /// points: until a record that does, they are unknown.
    void setDataUserSelfFromLogIn(DataUser user);

    /// The record as the server last sent it, without what a screen showed after it.
    const DataUser& getServerRecord() const { return serverRecord_; }
    ServerFigures getServerFigures() const { return {serverRecord_, serverRecords_, serverHoldsGold_}; }

    /// What the server did for a request whose answer the game accepted, as the records of the server from
    /// `heldFromMark` on hold it: its gains, and its costs taken off.
    void noteAcceptedChanges(const Provisional& shown, int heldFromMark);

    /// What accepted answers changed of `type` that the records after `afterMark`, up to `throughMark`, may
    /// hold and the one at `afterMark` does not.
    Amount acceptedBetween(PropertyType type, int afterMark, int throughMark) const;

    /// A name or an avatar that the server has taken: it holds it now, whatever its records said before.
    void setOwnProfile(std::string DataUser::*field, const std::string& value);

    /// Takes over the local player's record quietly; another player's changes nothing.
    void updateUser(const DataUser& user);

    /// How many of an item the server holds as far as it has said: those of the record that it last sent, and
    /// those that it has accepted since, which that record may already count. So it is above 0 when the
    /// server holds one; what a screen shows ahead of an answer does not count.
    Amount getItemsHeldByServer(PropertyType item) const;

    void addDiffTrophy(const std::string& userId, Amount difference);

    /// Each screen has a slot of its own, so that a popup over another leaves the other's listener alone. The
    /// listener is called only while its screen is in the running scene. An empty listener empties the slot.
    void setDataUserSelfUpdateListener(engine::Node* screen, Listener<> listener);
    void setModifyThumbnailListener_1(Listener<> listener) {
        modifyThumbnailListener1_ = std::move(listener);
    }
    void setModifyThumbnailListener_2(Listener<> listener) {
        modifyThumbnailListener2_ = std::move(listener);
    }

    std::int64_t getLastLogInTime() const { return lastLogInTime_; }
    void setLastLogInTime(std::int64_t time) { lastLogInTime_ = time; }
    bool getIsSocketConnectComplete() const { return isSocketConnectComplete_; }
    void setIsSocketConnectComplete(bool complete) { isSocketConnectComplete_ = complete; }

    // The room that is joined, or being joined.

    const std::string& getRoomIdCurrent() const { return roomIdCurrent_; }
    void setRoomIdCurrent(std::string roomId) { roomIdCurrent_ = std::move(roomId); }
    GameType getGameTypeCurrent() const { return gameTypeCurrent_; }
    void setGameTypeCurrent(GameType type) { gameTypeCurrent_ = type; }
    bool isTournament() const { return gameTypeCurrent_ == GameType::Tournament; }
    int getChannelCurrent() const { return channelCurrent_; }
    void setChannelCurrent(int channel) { channelCurrent_ = channel; }
    ChannelId getChannelIdCurrent() const;
    Amount getBuyInCurrent() const { return buyInCurrent_; }
    void setBuyInCurrent(Amount buyIn) { buyInCurrent_ = buyIn; }
    bool canBuyIn() const { return dataUserSelf_.balance >= buyInCurrent_; }
    GameStatus getGameStatus() const { return gameStatus_; }
    void setGameStatus(GameStatus status) { gameStatus_ = status; }
    bool getIsPlayAgain() const { return isPlayAgain_; }
    void setIsPlayAgain(bool playAgain) { isPlayAgain_ = playAgain; }

    // The room's users. A running table is told of every change.

    const std::vector<DataUser>& getDataUsers() const { return dataUsers_; }
    void addUser(const DataUser& user);
    void removeUser(const std::string& userId);
    void clearDataUsers();
    void clearDataUsersExit() { dataUsersExit_.clear(); }
    void updateUserForForeground(const std::string& userId, const std::string& thumbnailId, Amount balance,
                                 const std::string& nickname);
    void updateCountUsersClassic() const;
    bool isExistDataUser(const std::string& userId) const;

    /// The local player or a user of the room; a default record for anyone else.
    DataUser getDataUser(const std::string& userId) const;

    /// As `getDataUser`, and also finds those who left during the tournament.
    DataUser getDataUserForResult(const std::string& userId) const;

    // The round, the shoe and the tournament.

    const std::vector<DataPayAmount>& getDataPayAmounts() const { return dataPayAmounts_; }
    void payWinAmount(const std::string& userId, Amount amount) {
        dataPayAmounts_.push_back({userId, amount});
    }
    void clearDataPayAmounts() { dataPayAmounts_.clear(); }
    const std::vector<DataResult>& getDataResultsForReset() const { return dataResultsForReset_; }
    void setDataResultsForReset(std::vector<DataResult> results) {
        dataResultsForReset_ = std::move(results);
    }
    int getCarcardIndexForReset() const { return cardIndexForReset_; }
    void setCarcardIndexForReset(int cardIndex) { cardIndexForReset_ = cardIndex; }
    const std::vector<DataTournamentResult>& getDataTournamentResults() const { return tournamentResults_; }
    void addTournamentResult(DataTournamentResult result) { tournamentResults_.push_back(std::move(result)); }
    void clearTournamentResults() { tournamentResults_.clear(); }

    // The room list.

    const RoomsByChannel& getDataRoomsByChannel() const { return roomsByChannel_; }
    void addDataRoomsByChannel(int channel, std::vector<DataRoom> rooms) {
        roomsByChannel_.emplace(channel, std::move(rooms));
    }
    void clearDataRoomsByChannel() { roomsByChannel_.clear(); }

    // The inbox.

    const std::vector<DataNotice>& getDataNotices() const { return dataNotices_; }
    void addDataNotice(DataNotice notice) { dataNotices_.push_back(std::move(notice)); }
    void clearDataNotices() { dataNotices_.clear(); }
    const std::vector<DataPresent>& getDataPresents() const { return dataPresents_; }
    void addDataPresent(DataPresent present) { dataPresents_.push_back(std::move(present)); }
    void clearDataPresents() { dataPresents_.clear(); }
    void removeDataPresent(int presentId);
    void receivePresentOneByOne();
    bool getIsShowBadgeInbox() const { return !dataNotices_.empty() || !dataPresents_.empty(); }

    // Rankings and history.

    struct LeaderBoard {
        std::vector<DataUser> users;
        int remainTime = 0;  ///< Seconds left in the season.
        int myRank = 0;
    };

    const LeaderBoard& getLeaderBoard(LeaderBoardType season) const {
        return leaderBoards_[seasonIndex(season)];
    }
    void setLeaderBoard(LeaderBoardType season, LeaderBoard board) {
        leaderBoards_[seasonIndex(season)] = std::move(board);
    }
    void addDataLeaderBoardUsersCurrent(DataUser user) {
        usersOf(LeaderBoardType::CurrentSeason).push_back(std::move(user));
    }
    void addDataLeaderBoardUsersLast(DataUser user) {
        usersOf(LeaderBoardType::LastSeason).push_back(std::move(user));
    }
    void clearDataLeaderBoardUsersCurrent() { usersOf(LeaderBoardType::CurrentSeason).clear(); }
    void clearDataLeaderBoardUsersLast() { usersOf(LeaderBoardType::LastSeason).clear(); }
    const std::vector<DataTournamentHistory>& getDataTournamentHistorys() const {
        return tournamentHistorys_;
    }
    void addDataTournamentHistorys(const DataTournamentHistory& entry) {
        tournamentHistorys_.push_back(entry);
    }
    void clearDataTournamentHistorys() { tournamentHistorys_.clear(); }

    // Texts, localised images and music.

    /// Settles the language and loads its texts; done at every login.
    void setupLanguageDescriptions();

    /// The text for a key, or the key itself when there is none.
    std::string getDesc(std::string_view key) const;

    /// The text for a key with `value` in place of the first `placeholder`, such as "%s".
    std::string getDesc(std::string_view key, std::string_view placeholder, std::string_view value) const;

    std::string getGameTipRandom() const;
    std::string getEmoChatText(const std::string& chatId) const;

    /// "a/b.png" gives "a/b_ja.png", or the English file when the language has none.
    static std::string changePathByLanguage(std::string_view path);

    void playAudioBg(BgmType type);
    void resumeAudioBg() const;
    void pauseAudioBg() const;
    void stopAudioBg() const;

    // The shop.

    static DataProduct getDataProduct(std::string_view productId);
    static ProductType getProductType(std::string_view productId);
    static float getProductPrice(std::string_view productId) { return getDataProduct(productId).price; }
    static std::string getStoreType() { return "google"; }
    static std::string getAppVersionString();
    static std::string getAdvertisingId();

    /// Takes the gold and gives the item at once, then tells the server. The item floats at the lobby's
    /// counter once the server accepts it: when `screen` closes, or at once if it has closed by then.
    void buyItem(const std::string& productId, engine::Node* screen);

    /// Shows a purchase for gold before the server has answered: the gold goes and the chips or the item
    /// come in the record, and the gold is spent out of the gains that wait. Gives its gain, and how to take
    /// it back.
    Provisional showPurchase(const std::string& productId, engine::Node* screen);

    /// Hands the store's result of a purchase on to the server.
    static void parseIapResultAndroid(const std::string& text);

    // Gains that the lobby has yet to show at its counters. Each floats as a figure of its own, once the
    // screen that it waits for has closed, in a lobby that no popup covers.

    /// A gain that waits for `screen`, or for nothing. A negative amount is a spending: it takes what it can
    /// off the gains of its kind that wait, the oldest first, and never floats. Gives a ticket for taking it
    /// back.
    int addPropertyAmountForEffect(PropertyType type, Amount amount, engine::Node* screen = nullptr);

    /// Undoes what that addition did to the gains that still wait, and nothing else.
    void takeBackPropertyAmountForEffect(int ticket);

    /// The gains of a request that the server accepted, those of a kind together. They wait for its screen
    /// while it is open.
    void addAcceptedGains(const Provisional& shown);

    /// In a running lobby that no popup covers, floats every gain whose screen has closed, and marks the
    /// counters that are full. The lobby calls it as it opens and as a box's show ends, the shop and the
    /// inbox as they close.
    void runEffectChangePropertyAmountAll();

    /// As `runEffectChangePropertyAmountAll`, without the marks: what waits floats as soon as it can.
    void floatWaitingGains();
    void clearPropertyList() {
        waitingGains_.clear();
        spendings_.clear();
    }

    // The reward boxes' countdowns, in seconds.

    int getRemainTimeFreeBox() const { return freeBox_.remaining; }
    int getRemainTimeMissionBox() const { return missionBox_.remaining; }
    void setRemainTimeFreeBox(int seconds) { startCountdown(RequestRewardType::FreeBox, seconds); }
    void setRemainTimeMissionBox(int seconds) { startCountdown(RequestRewardType::MissionBox, seconds); }

    /// Both times as the server holds them, which no take-back of an opening moves.
    void setRemainTimesFromServer(int freeBoxSeconds, int missionBoxSeconds);

    /// Shows a box open before the server has answered: it counts down its whole wait from the tap. Gives how
    /// to take it back: the box is ready again unless the server has given its time since.
    Provisional showBoxOpening(RequestRewardType box);

    /// The times that a refusal gives, of a request that left when the boxes had been tapped `whenItLeft`. A
    /// box tapped since is not what the server refused, so its own answer decides it.
    void setRemainTimesFromRefusal(const BoxTaps& whenItLeft, std::optional<int> freeBoxSeconds,
                                   std::optional<int> missionBoxSeconds);

    /// How often each box has been tapped so far.
    BoxTaps getBoxTaps() const { return {freeBox_.taps, missionBox_.taps}; }

    /// A box that the server would not open is ready again, and the lobby shows it so.
    void reopenRewardBox(RequestRewardType box) { startCountdown(box, 0); }

    // Scenes.

    void goToLogInScene() const;
    void goToLobbyScene() const;
    void goToLobbySceneAfterExitRoom() const;
    void reLogInSequence();
    static void killApp();

    // Popups.

    void showUserInfoPopup(const std::string& userId, bool editable);
    static void showCanNotServicePopup();
    void showNotEnoughChipsPopup() const;
    static void showNotEnoughGoldPopup();

    void addPopUp(engine::Node* popup) { popUps_.push_back(popup); }
    /// The last to go leaves the lobby uncovered, and the gains that wait there float.
    void removePopUp(engine::Node* popup);
    bool isExistPopUp() const { return !popUps_.empty(); }
    engine::Node* getPopUpNewest() const { return popUps_.empty() ? nullptr : popUps_.back(); }

    /// Closes the newest popup at once.
    void removePopUpOne();

    // Watching the server.

    void startWatchDog();
    void stopWatchDog() { watchDog_.stop(); }
    void startCommonProgressForAutoStop();
    void unScheduleCommonProgress() { progressTimeOut_.stop(); }

    // Putting the table back into the round that the server is running.

    void runForegroundSequence();
    void runCurrentGameInfoSequence(const std::string& answer);
    void runCurrentBettingInfoSequence(const std::string& answer);

    /// Set while the table replays a hand that the score boards and balances already include.
    bool getIsForegroundProcessing() const { return isForegroundProcessing_; }
    void setIsForegroundProcessing(bool processing) { isForegroundProcessing_ = processing; }

private:
    struct BoxCountdown {
        void start(int seconds, std::function<void()> everySecond);
        /// Whether the box's label is out of date afterwards.
        bool tick();

        int remaining = 0;
        engine::Timer timer;
        int taps = 0;             ///< Openings shown.
        int timesFromServer = 0;  ///< Times that the server has given.
    };

    struct WaitingGain {
        int ticket = 0;
        Gain gain;  ///< What is left to float of it.
        engine::Handle<engine::Node> screen;

        bool waitsForScreen() const { return screen && screen->isRunning(); }
    };

    /// What a spending took off the gains that wait, by their tickets.
    struct Spending {
        int ticket = 0;
        std::vector<std::pair<int, Amount>> taken;
    };

    GameManager();

    static std::size_t seasonIndex(LeaderBoardType season) {
        return season == LeaderBoardType::LastSeason ? 1 : 0;
    }
    std::vector<DataUser>& usersOf(LeaderBoardType season) {
        return leaderBoards_[seasonIndex(season)].users;
    }

    void parseDescriptions();
    void setupGameTips();
    void setupEmoChatText();

    BoxCountdown& countdownOf(RequestRewardType box);
    void startCountdown(RequestRewardType box, int seconds);
    void setRemainTimeFromServer(RequestRewardType box, int seconds);
    LobbyView* uncoveredLobby() const;

    // What the timers call.
    void countDownFreeBox();
    void countDownMissionBox();
    void goToLogInSceneSchedule();
    void reLogInSequenceForWatchDog();
    void stopCommonProgress();

    void resumeSocket();
    void rebuildTable(TableView& table, const CurrentGameMessage& current);
    void updateUsers(const CurrentGameMessage& current);
    void updateUserBuyIn(TableView& table, const CurrentGameMessage& current);
    static void updateUserBetting(TableView& table, const CurrentBetsMessage& message);
    void placeTable(TableView& table, const CurrentGameMessage& current);
    void joinRound(TableView& table, const CurrentGameMessage& current, int second);

    Screens screens_;

    struct ScreenListener {
        engine::Handle<engine::Node> screen;
        Listener<> listener;
    };

    DataUser dataUserSelf_;
    int serverRecords_ = 0;
    DataUser serverRecord_;
    bool serverHoldsGold_ = true;

    struct AcceptedChange {
        int heldFromMark = 0;
        Gain change;
    };
    std::vector<AcceptedChange> acceptedChanges_;  ///< The newest last, a bounded number.
    std::map<PropertyType, Amount> itemsHeldByServer_{{PropertyType::DoubleItem, 0},
                                                      {PropertyType::InsuranceItem, 0}};
    std::vector<ScreenListener> dataUserSelfUpdateListeners_;
    Listener<> modifyThumbnailListener1_;
    Listener<> modifyThumbnailListener2_;
    std::int64_t lastLogInTime_ = 0;
    bool isSocketConnectComplete_ = false;

    std::string roomIdCurrent_;
    GameType gameTypeCurrent_ = GameType::Classic;
    int channelCurrent_ = 0;
    Amount buyInCurrent_ = 0;
    GameStatus gameStatus_ = GameStatus::Opened;
    bool isPlayAgain_ = false;
    std::vector<DataUser> dataUsers_;
    std::vector<DataUser> dataUsersExit_;

    std::vector<DataPayAmount> dataPayAmounts_;
    std::vector<DataResult> dataResultsForReset_;
    int cardIndexForReset_ = kShoeSize;
    std::vector<DataTournamentResult> tournamentResults_;

    RoomsByChannel roomsByChannel_;
    std::vector<DataNotice> dataNotices_;
    std::vector<DataPresent> dataPresents_;
    std::array<LeaderBoard, 2> leaderBoards_;
    std::vector<DataTournamentHistory> tournamentHistorys_;

    std::map<std::string, std::string, std::less<>> descriptions_;
    std::map<std::string, std::string, std::less<>> emoChatTexts_;
    std::vector<std::string> gameTips_;
    int musicId_ = 0;

    std::vector<WaitingGain> waitingGains_;
    std::vector<Spending> spendings_;
    int gainTickets_ = 0;
    std::vector<engine::Node*> popUps_;
    BoxCountdown freeBox_;
    BoxCountdown missionBox_;
    engine::Timer reLogIn_;
    engine::Timer watchDog_;
    engine::Timer progressTimeOut_;

    engine::Timer socketResume_;
    bool needToAskCurrentGameInfo_ = false;
    Listener<> updateUserBettingCompleteListener_;  ///< Places the table once the bets have come.
    bool isForegroundProcessing_ = false;
};

/// Short for `GameManager::getInstance()`.
inline GameManager& game() {
    return GameManager::getInstance();
}

}  // namespace baccarat
