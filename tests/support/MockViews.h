// Scenes that only record what the core and the server link ask of them.
#pragma once

#include <gmock/gmock.h>

#include "core/Views.h"

namespace baccarat::test {

// Being both a scene and a view, it can be the running scene and take the calls meant for the
// login view. Without an expectation a call does nothing but make gMock print a warning; NiceMock
// silences that and StrictMock turns it into a failure.
class MockLogin : public engine::Scene, public LoginView {
public:
    // With `override`, a changed signature in the interface stops the build here instead of
    // leaving a mock that is never called.
    MOCK_METHOD(void, setupLoginProcessByLogInStstus, (LogInStatus), (override));
};

// Expectations have to be set before the code under test runs, and gMock checks them when the
// scene is destroyed.
class MockLobby : public engine::Scene, public LobbyView {
public:
    MOCK_METHOD(void, updateLabelUserStat, (), (override));
    MOCK_METHOD(void, updateLabelFreeBox, (), (override));
    MOCK_METHOD(void, updateLabelMissionBox, (), (override));
    MOCK_METHOD(void, updateMarkBadgeInbox, (), (override));
    MOCK_METHOD(void, updateRoomCells, (const RoomsByChannel&), (override));
    MOCK_METHOD(void, runEffectChangePropertyAmount, (PropertyType, Amount, bool), (override));
    // Gives null unless the test sets an action, so code that goes on to use the node needs one.
    MOCK_METHOD(engine::Node*, runEffectReward, (RequestRewardType, const std::vector<DataReward>&),
                (override));
};

// Its methods share no state: after `setCountTournament(3)`, `getCountTournament` still gives 0
// unless a test links the two with actions. Getters without an action give gMock's defaults, which
// are 0 for numbers and false for booleans.
class MockTable : public engine::Scene, public TableView {
public:
    MOCK_METHOD(void, addUser, (const DataUser&), (override));
    MOCK_METHOD(void, removeUser, (const std::string&), (override));
    MOCK_METHOD(void, clearUsers, (), (override));
    // The `const` has to match the interface, or this would be another method and `override` would
    // not compile.
    MOCK_METHOD(int, getSeatedNum, (), (const, override));
    MOCK_METHOD(void, updateLabelCountUsersClassic, (int), (override));
    MOCK_METHOD(void, updateUserForForeground,
                (const std::string&, const std::string&, Amount, const std::string&), (override));
    MOCK_METHOD(void, updateUserBuyIn, (const std::string&, Amount, bool), (override));
    MOCK_METHOD(Amount, getUserBuyIn, (const std::string&), (const, override));
    MOCK_METHOD(void, runEffectEmoticon, (EmoChatType, const std::string&, const std::string&), (override));
    MOCK_METHOD(void, changeItemUseStatus, (const std::string&, const std::string&, ItemStatus), (override));
    MOCK_METHOD(bool, getIsExistBetAmountSelfTotal, (), (const, override));
    // By default this gives the side whose value is 0, so a test that depends on the side should
    // set it.
    MOCK_METHOD(BetSide, getBetSide, (const std::string&), (const, override));
    MOCK_METHOD(void, updateUserBetInfo, (const std::string&, BetType, Amount, bool), (override));
    MOCK_METHOD(void, clearUsersBetting, (), (override));
    MOCK_METHOD(void, updateChipAllInBalanceForForeground, (), (override));
    MOCK_METHOD(void, resetCards, (const HandCards&, bool), (override));
    MOCK_METHOD(void, resetCardsAction, (), (override));
    MOCK_METHOD(void, updateCountCard, (int), (override));
    MOCK_METHOD(void, clearGameBoard, (), (override));
    MOCK_METHOD(void, reStartGameByNetwork, (const DataResult&, int), (override));
    MOCK_METHOD(void, reStartGameInBettingTime, (int, const DataResult&, bool), (override));
    MOCK_METHOD(void, endBetting, (const DataResult&, int, bool), (override));
    MOCK_METHOD(void, resetScoreBoard, (const std::string&), (override));
    MOCK_METHOD(void, requestScoreBoardHistory, (), (override));
    MOCK_METHOD(void, updateResultToScoreBoardSelf, (const std::vector<DataResult>&), (override));
    MOCK_METHOD(int, getCountTournament, (), (const, override));
    MOCK_METHOD(void, setCountTournament, (int), (override));
    MOCK_METHOD(void, setVisibleLabelCountTournament, (bool), (override));
    MOCK_METHOD(void, startTournament, (Amount, int), (override));
    MOCK_METHOD(void, resetForStartTournament, (), (override));
    MOCK_METHOD(void, updateTournamentStat, (Amount, float), (override));
    MOCK_METHOD(void, setPrizeMoney, (Amount, float), (override));
    MOCK_METHOD(void, runAllAnimationSandClock, (), (override));
    MOCK_METHOD(void, showTournamentStatWait, (), (override));
    MOCK_METHOD(void, showTournamentStatReady, (), (override));
    MOCK_METHOD(void, resetTournamentUsersByServer, (), (override));
    MOCK_METHOD(void, showTournamentResult, (bool), (override));
};

}  // namespace baccarat::test
