/*
 * Runs the link against a real `GameServer` in the same process, joined by a `LocalNetwork` in
 * place of sockets. `SetUp` logs in, and each test then sends requests and lets `play` move the
 * server and the game forward together. Besides its own expectations, each test has to pass the
 * log check in `TearDown`, which fails on messages that were dropped, failed asserts and reported
 * errors. The seed is fixed and the clock is a member, so a run does not depend on real time.
 */
#include "core/SettingKeys.h"
#include "model/Products.h"
#include "tests/net/LinkTest.h"
#include "tools/drive/LocalNetwork.h"

namespace baccarat::test {
namespace {

using testing::_;
using testing::AnyNumber;
using testing::AtLeast;
using testing::IsEmpty;
using testing::Not;

/// The server link against our own server, which must never say anything that the link drops.
class LocalServerTest : public GameTest {
protected:
    void SetUp() override {
        std::string error;
        // The server reads the time through this lambda, so it stands still until `play` moves
        // `now_`.
        server_ = server::GameServer::create({.seed = 1, .clock = [this] { return now_; }}, error);
        // A fatal failure here skips the test body, but `TearDown` still runs.
        ASSERT_TRUE(server_) << error;
        // Server and user id have to be in place before the log-in sequence starts, as it needs
        // both.
        network().setServer("server.test", std::make_shared<LocalNetwork>(*server_));
        settings().set(setting::kUserId, kUserId);
        network().runLogInSequence();
        play(1);
        ASSERT_TRUE(game().getIsSocketConnectComplete());
    }

    void TearDown() override {
        // The log is checked before the manager is destroyed, so entries from the shutdown do not
        // count.
        EXPECT_THAT(log_, Not(testing::Contains(testing::ContainsRegex("Dropped|Assert failed|onError"))));
        // The network was built on `*server_`, so the manager goes first, while the server still
        // exists.
        NetworkManager::destroyInstance();
    }

    void play(int seconds) {
        // Small steps let a request, its answer and a follow-up fit into one `play(1)`, which
        // makes ten rounds. In each, the clock moves first, then the server acts on the new time,
        // then the game.
        for (int tenth = 0; tenth < seconds * 10; ++tenth) {
            now_ += std::chrono::milliseconds(100);
            server_->advance();
            step(0.1f);
        }
    }

    static constexpr char kUserId[] = "0b7e6c1a-52d3-4c1f-9a44-7d1e8f203b65";

    // Declared before the server whose clock reads it, so it is destroyed after it.
    std::chrono::milliseconds now_{1'700'000'000'000};
    std::unique_ptr<server::GameServer> server_;
};

TEST_F(LocalServerTest, EveryAnswerIsUnderstood) {
    auto& lobby = *show(make<testing::NiceMock<MockLobby>>());
    EXPECT_CALL(lobby, runEffectReward(RequestRewardType::FreeBox, Not(IsEmpty())));
    EXPECT_CALL(lobby, updateRoomCells);
    server_->grant(kUserId, {.gold = 1000});
    // Has to be fatal, because `front()` on an empty list is undefined.
    ASSERT_THAT(game().getDataPresents(), Not(IsEmpty()));

    network().requestAcceptPresent(game().getDataPresents().front());
    network().requestBuyChip("chip_10k");
    network().requestBuyItem(kDoubleItemId);
    network().requestBuyProduct("gold_099", "", "forged", "");
    network().requestRewardBoxOpen(RequestRewardType::FreeBox);
    network().requestSendAdvertisingId("ad");
    network().requestModifyNickname("[VIP]Ann");
    network().requestModifyThumbnail("thumb012");
    network().requestLeaderBoard(LeaderBoardType::CurrentSeason);
    network().requestLeaderBoard(LeaderBoardType::LastSeason);
    network().emitRoomList(RoomListStat::Open);
    play(1);

    const DataUser& self = game().getDataUserSelf();
    EXPECT_EQ(self.nickname, "[VIP]Ann");
    EXPECT_EQ(self.thumbnailId, "thumb012");
    // After purchases, present and reward, the client must hold the same balance as the server's
    // own books.
    EXPECT_EQ(self.balance, server_->purseOf(kUserId)->chips);
    EXPECT_THAT(game().getLeaderBoard(LeaderBoardType::CurrentSeason).users, Not(IsEmpty()));
}

TEST_F(LocalServerTest, ATableRebuiltInMidDealKnowsThatHandsPayouts) {
    network().requestJoinRoom("");
    play(1);
    auto& table = *show(make<testing::NiceMock<MockTable>>());
    // Plays until a hand pays out, for at most 600 seconds of game time, so a silent server ends
    // in a failure instead of an endless loop.
    for (int second = 0; second < 600 && game().getDataPayAmounts().empty(); ++second) play(1);
    const std::size_t winners = game().getDataPayAmounts().size();
    // Without winners the comparison below would also hold for two empty lists.
    ASSERT_GT(winners, 0u);

    EXPECT_CALL(table, endBetting).Times(AnyNumber());
    // The newest matching expectation is tried first, so a call with true comes here and the
    // others fall to the general one above. The payouts must already be there during the call,
    // which is why they are checked inside the action.
    EXPECT_CALL(table, endBetting(_, _, true)).WillOnce([&] {
        EXPECT_THAT(game().getDataPayAmounts(), testing::SizeIs(winners));
    });
    network().emitCurrentGameInfo();
    play(1);
}

TEST_F(LocalServerTest, EveryEventOfATournamentIsUnderstood) {
    // The channel is chosen before the empty room id is sent, which names no particular room.
    game().setChannelCurrent(1);
    network().requestJoinRoom("");
    play(1);
    auto& table = *show(make<testing::NiceMock<MockTable>>());
    EXPECT_CALL(table, startTournament);
    EXPECT_CALL(table, reStartGameInBettingTime).Times(AtLeast(1));
    EXPECT_CALL(table, updateUserBetInfo).Times(AnyNumber());
    // Placed after the general expectation so that it takes precedence for the player's own bet;
    // in the other order it would never be reached. The emoticons below follow the same pattern.
    EXPECT_CALL(table, updateUserBetInfo(kUserId, BetType::Tie, 10, true)).Times(AtLeast(1));
    EXPECT_CALL(table, runEffectEmoticon).Times(AnyNumber());
    EXPECT_CALL(table, runEffectEmoticon(_, kUserId, "text_001")).Times(AtLeast(1));
    // Acts as the player at the start of each round: bets, uses an item, chats, and asks for the
    // game state in the middle of it all. On a nice mock this default action runs without an
    // expectation.
    ON_CALL(table, reStartGameByNetwork).WillByDefault([] {
        network().emitBetting(BetType::Tie, 10, false);
        network().emitUseItem(kDoubleItemId, ItemStatus::Use);
        network().emitEmoChat(EmoChatType::Text, "text_001");
        network().emitCurrentGameInfo();
    });
    network().emitCurrentGameInfo();
    for (int second = 0; second < 600 && game().getDataTournamentResults().empty(); ++second) play(1);

    network().requestTournamentHistory(kUserId);
    play(1);
    // One tournament has been played to its end, so the history holds one entry.
    EXPECT_THAT(game().getDataTournamentHistorys(), testing::SizeIs(1));
}

}  // namespace
}  // namespace baccarat::test
