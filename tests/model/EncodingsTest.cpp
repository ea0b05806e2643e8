/*
 * Pins down the compact codes the model works with: hand results as single digits, cards as
 * numbers, room ids as text and rounds as seconds. Each test calls free functions on literal
 * values, so none depends on another.
 */
#include <gtest/gtest.h>

#include "model/Cards.h"
#include "model/HandResults.h"
#include "model/RoomId.h"
#include "model/RoundTiming.h"

namespace baccarat {
namespace {

TEST(HandResults, DigitsHoldTheWinnerAndThePairs) {
    const std::vector<DataResult> expected{
        {.bankerWin = true, .playerPair = true},
        {.tie = true, .playerPair = true, .bankerPair = true},
        {.bankerPair = true},
        {.playerWin = true},
    };
    // A digit is four times the winner plus the pairs: 5 = 4 + 1 is a banker win with a player
    // pair, b = 8 + 3 a tie with both pairs, and e = 12 + 2 a banker pair without a winner. An
    // unreadable character counts as 0, a plain player win.
    EXPECT_EQ(getDataResultsVector("5be?"), expected);

    const std::string_view everyHand = "0123456789ab";
    std::string encoded;
    for (const DataResult& result : getDataResultsVector(everyHand)) encoded += encodeHandResult(result);
    EXPECT_EQ(encoded, everyHand);
}

TEST(Cards, OnlyTheLastThreeDigitsCount) {
    EXPECT_EQ(cardSuit(1201), 2);
    EXPECT_EQ(cardValue(1201), 1);
    EXPECT_EQ(cardRank(312), 12);
    // 312 counts 0, 109 counts 9 and 8 counts 8; of the sum 17 the last digit stays.
    EXPECT_EQ(pointsOf({312, 109, 8}), 7);
    EXPECT_EQ((HandCards{{1, 2, kNoCard}, {3, 4, 5}}.count()), 5);
}

TEST(RoomId, PicksTheChipRow) {
    EXPECT_EQ(channelIdOf(0, "r00001"), ChannelId::LowRoller);
    EXPECT_EQ(channelIdOf(0, "r00002"), ChannelId::HighRoller);
    EXPECT_EQ(channelIdOf(5, "r50002"), ChannelId::Master);
    EXPECT_EQ(channelIdOf(6, "r60001"), ChannelId::Bronze);
}

TEST(RoomId, AShortOrOddIdHasNumberZero) {
    for (const char* id : {"", "r", "r000", "r0002", "r000-1", "r000xx"}) EXPECT_EQ(roomNumber(id), 0) << id;
}

TEST(RoundTiming, TournamentRoundsFollowEachOtherFromSecondFourteen) {
    EXPECT_EQ(secondOfRound(GameType::Tournament, 14), std::nullopt);
    // Rounds last 38 seconds after an offset of 14: 52 - 14 = 38 is the last second of one, and 53
    // starts the next at 1.
    EXPECT_EQ(secondOfRound(GameType::Tournament, 15), 1);
    EXPECT_EQ(secondOfRound(GameType::Tournament, 52), 38);
    EXPECT_EQ(secondOfRound(GameType::Tournament, 53), 1);
    EXPECT_EQ(secondOfRound(GameType::Classic, -2), -2);
}

TEST(RoundTiming, AbsurdTimesKeepTheirDirection) {
    // The true difference does not fit into 64 bits; a plain subtraction would overflow and could
    // flip the sign.
    EXPECT_GT(elapsedSeconds(INT64_MIN, INT64_MAX), kRoundSeconds);
    EXPECT_LT(elapsedSeconds(INT64_MAX, INT64_MIN), 0);
}

}  // namespace
}  // namespace baccarat
