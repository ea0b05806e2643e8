/*
 * Cuts the connection at successive seconds after a bet and checks that the game logs in once,
 * returns to the lobby and shows the server's balance. One launched game goes through up to
 * `kSecondsPerTest` cuts, and each pass starts from the lobby where the last one ended.
 */
#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "model/Channels.h"
#include "model/Protocol.h"
#include "model/RoundTiming.h"
#include "tests/stress/Stress.h"

namespace baccarat::test {
namespace {

/// A round is shared out among several tests, which can run side by side.
constexpr int kSecondsPerTest = 10;

/// The channel, and the first second to cut at.
class CutConnection : public Stress, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void betAndCutAt(int channel, int second) {
        ASSERT_NO_FATAL_FAILURE(sitDownIn(channel));
        ASSERT_TRUE(stepUntilEvent(event::kStartGame, 300));
        const auto before = driver_->server().seatChipsOf(userId());
        driver_->step(0.1f);
        driver_->tap(findClass("BetZone")->centre);
        driver_->step(0.1f);
        // The server's count of chips proves that the tap became a bet; without one, the cut would
        // test nothing about settling.
        ASSERT_LT(driver_->server().seatChipsOf(userId()), before) << "No bet was placed";
        driver_->step(static_cast<float>(second));
        driver_->network().cut();
    }

    int countLogInsFor(float seconds) {
        int logIns = 0;
        // The callback holds a reference to the local counter, so it must be removed before this
        // returns.
        driver_->network().setTamperer([&](const std::string& url, std::string&) {
            logIns += url.find("/login?") != std::string::npos;
        });
        driver_->step(seconds);
        driver_->network().setTamperer({});
        return logIns;
    }
};

TEST_P(CutConnection, TheGameLogsInOnceAndShowsTheServersBalance) {
    const auto [channel, first] = GetParam();
    launch({.seed = seed()});
    reachLobby();
    // The cap matters for the last share: if a round had 37 seconds, the share from 30 would stop
    // after 36.
    for (int second = first; second < std::min(first + kSecondsPerTest, kRoundSeconds); ++second) {
        SCOPED_TRACE(testing::Message() << "cut at second " << second);
        ASSERT_NO_FATAL_FAILURE(betAndCutAt(channel, second));

        // Long enough for the round to be settled, and for a forgotten spinner to time out.
        EXPECT_EQ(countLogInsFor(kRoundSeconds), 1);
        // Stops the test on failure, because the next pass has to sit down from the lobby.
        ASSERT_EQ(driver_->sceneName(), "LobbyScene");
        EXPECT_EQ(game().getDataUserSelf().balance, purse().chips);
        EXPECT_TRUE(findText(KvUtils::toStringMax4Digit(purse().chips, true))) << describeScreen();
        EXPECT_FALSE(isBusy());
    }
}

std::string caseName(const testing::TestParamInfo<CutConnection::ParamType>& info) {
    const auto [channel, first] = info.param;
    return (channel == kClassicChannel ? "ClassicFrom" : "TournamentFrom") + std::to_string(first);
}

INSTANTIATE_TEST_SUITE_P(EachSecond, CutConnection,
                         testing::Combine(testing::Values(kClassicChannel, 1),
                                          testing::Range(0, kRoundSeconds, kSecondsPerTest)),
                         caseName);

}  // namespace
}  // namespace baccarat::test
