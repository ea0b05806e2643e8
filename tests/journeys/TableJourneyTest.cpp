/*
 * Plays whole rounds at classic and tournament tables and holds the screen against the server at
 * chosen seconds. A test usually waits for a round, bets at a set second and compares cards, roads
 * and chips once the hand is over. The server's frame names the cards before betting closes, which
 * lets a test pick the winning or the losing side. The Interruption tests repeat this while the
 * game goes to the background or loses its connection, once for each second of a round.
 */
#include <cstring>
#include <map>

#include "core/GameManager.h"
#include "model/RoundTiming.h"
#include "tests/journeys/TableJourney.h"
#include "tools/drive/Playing.h"

namespace baccarat::test {
namespace {

using namespace testing;

/// Every payout of a hand that was dealt on time is over by then.
constexpr float kEndOfRound = 37.9f;

TEST_F(TableJourney, ClassicHandsPlayWithEveryControlThroughAChangeOfShoe) {
    ASSERT_TRUE(driver_->server().grant(userId(), {.chips = 2'000'000}));
    enterClassicRoom();

    // Each play, and what it leaves on the table.
    const std::pair<std::vector<Vec2>, Amount> plays[] = {
        {{kRowChip[0], kOnPlayer, kOnTie, kOnPlayerPair, kOnBankerPair, kRowChip[1], kOnPlayer}, 14'000},
        {{kRebetButton, kSwitchButton}, 14'000},
        {{kDoubleButton, kOnPlayer}, 28'000},
        {{kRebetButton, kClearButton, kRowChip[2], kOnPlayer, kSwitchButton, kRowChip[3], kOnBanker},
         150'000},
        {{kOnTie, kClearButton}, 0}};
    bool shuffled = false;
    // Every play comes up at least twice, ten hands in all, and the loop goes on until a shuffle
    // has been heard.
    for (int hand = 0; hand < 2 * std::ssize(plays) || !shuffled; ++hand) {
        // A hand takes at least four cards, so a shoe of 312 cannot last beyond 78 hands.
        ASSERT_LT(hand, kShoeSize / 4) << "No shoe lasts that long";
        SCOPED_TRACE(hand);
        // The order of the plays matters, as some build on the hand before: the rebet repeats
        // 14'000 and the double makes 28'000 of it. The first play needs no earlier bet, so the
        // cycle can begin again after the hand without a stake.
        const auto& [taps, stake] = plays[hand % std::size(plays)];
        awaitRound();
        EXPECT_FALSE(findImage("sand_clock"));
        // Moves the taps through seconds 0 to 16, the last one just before betting closes at 17.
        stepTo(static_cast<float>(hand % 17));
        for (const Vec2 point : taps) driver_->tap(point);
        stepTo(19);
        EXPECT_EQ(ownSeat().getBetAmount(), stake);
        expectOwnChipsAreTrue();

        stepTo(kEndOfRound);
        expectCardsAreTrue();
        expectOwnChipsAreTrue();
        expectRoadsAreTrue();
        shuffled |= std::ranges::count(driver_->takeEffects().sounds, "sound/effect_card_shuffle.mp3") > 0;
    }
    EXPECT_EQ(refusals_, 0);
}

TEST_F(TableJourney, TheOtherSeatsKeepCountAsTheServerDoes) {
    enterClassicRoom();
    const auto chipsBySeat = [this] {
        std::map<std::string, Amount> chips;
        for (const UserLayer* seat : seats()) {
            // Buy-in and bet are added up, so chips that a seat has moved onto the table since the
            // first count do not change its sum.
            chips[seat->getDataUser().userId] = seat->getBuyIn() + seat->getBetAmount();
        }
        return chips;
    };
    // Over these rounds the game keeps the other seats' chips by its own count, which gives an
    // error time to build up before the server is asked.
    for (int hand = 0; hand < 6; ++hand) awaitRound();
    const auto counted = chipsBySeat();
    EXPECT_THAT(counted, SizeIs(Gt(4)));

    // Coming back asks the server for every seat.
    awayUntil(5);
    stepTo(6);
    EXPECT_EQ(chipsBySeat(), counted);
}

TEST_F(TableJourney, TheCountdownTheDealAndThePayoutKeepTheirTimes) {
    enterClassicRoom();
    // Only a hand of six cards plays every sound of the deal that is checked below.
    do {
        awaitRound();
    } while (cards_.count() < 6);
    tapAll({kOnPlayer, kOnTie, kOnPlayerPair, kOnBankerPair});
    // Drops the sounds made so far, the bets' own among them, so that only later ones are timed.
    driver_->takeEffects();

    // The seconds at which each sound plays, and at which each animation first shows.
    std::map<std::string, std::vector<float>> times;
    for (; second() < kEndOfRound; driver_->step(kFrame)) {
        for (const std::string& path : driver_->takeEffects().sounds) {
            const std::string name = path.substr(std::strlen("sound/effect_"));
            // "sound/effect_bet_end.mp3" becomes "bet_end", and whatever begins with game_win is
            // filed under "win".
            times[name.starts_with("game_win") ? "win" : name.substr(0, name.find('.'))].push_back(second());
        }
        for (const ShownNode& node : driver_->tree()) {
            // try_emplace keeps the first entry, so a node that shows for many frames is timed by
            // its first one.
            times.try_emplace(node.content.animation, std::vector{second()});
            times.try_emplace(node.className, std::vector{second()});
        }
    }
    const auto expectTimes = [&](const std::string& name, float origin, std::vector<float> expected) {
        for (float& time : expected) time += origin;
        // Allows three frames of deviation, with a little more for rounding. Pointwise also
        // compares the lengths, so a sound that is missing or plays once too often fails.
        EXPECT_THAT(times[name], Pointwise(FloatNear(3.01f * kFrame), expected)) << name;
    };

    for (int number = 15; number >= 1; --number) {
        // The number 15 is due at 17 - 15 = 2 s and the number 1 at 16 s.
        expectTimes(fmt::format("{:02}", number), 17, {static_cast<float>(-number)});
    }
    expectTimes("CountDownTimer", 0, {2});
    expectTimes("in_en", 0, {2});
    expectTimes("alert_en", 0, {12});
    expectTimes("timer_clock", 0, {12, 13, 14, 15, 16});
    expectTimes("bet_end", 0, {17});
    expectTimes("run_en", 0, {17.5f});
    expectTimes("DealOverlay", 0, {19.7f});

    // The deal is timed from when it was really seen to start, so a late frame there is not
    // charged to every card.
    const float deal = times["DealOverlay"].at(0);
    expectTimes("cards_distribute", deal, {0.17f, 0.34f, 0.51f, 0.68f, 7.48f, 9.01f});
    expectTimes("card_open_turn", deal, {1.02f, 1.70f, 7.82f, 9.35f});
    expectTimes("card_open_squeeze", deal, {2.38f, 4.59f});
    expectTimes("card_move", deal, {11.628f});
    expectTimes("win", deal, {12.138f});

    const float sweep = times["win"].at(0) + 1.5f;
    // Expects as many times as were heard, so this line judges only when they played; the next one
    // judges how many there were.
    expectTimes("game_throb", sweep, std::vector(times["game_throb"].size(), 0.f));
    EXPECT_THAT(times["game_throb"], SizeIs(1)) << "Every bet area throbs, and the sound starts once";
    const auto firstAfter = [](const std::vector<float>& played, float time) {
        const auto found = std::ranges::upper_bound(played, time);
        // Without a later sound the result is 0, which is far enough from the expected 1.5 and 2
        // to fail.
        return found == played.end() ? 0 : *found - time;
    };
    EXPECT_NEAR(firstAfter(times["chip_bet"], sweep), 1.5f, 3.01f * kFrame);
    EXPECT_NEAR(firstAfter(times["coins_distribute"], sweep + 1), 2, 3.01f * kFrame);
}

TEST_F(TableJourney, ATournamentPlaysFromTheWaitPanelToTheResultAndOnIntoTheNext) {
    // Taken before the room is entered, as entering costs the 1000 chips that are checked at the
    // end.
    const server::Purse before = purse();
    enterFirstRoom();
    for (const char* panel : {"CommonTournamentStatWait", "CommonTournamentStatReady", "SlotPrizeLayer"}) {
        ASSERT_TRUE(awaitClass(panel, 10)) << panel;
    }

    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE(round);
        awaitRound();
        EXPECT_EQ(round_, round);
        // The losing bet of round 3 takes the last chips, so the player is out from round 4 on.
        EXPECT_EQ(ownSeat().getIsDie(), round > 3);
        // The hand is sent before betting closes, so the test can choose to win or lose.
        const int lead = pointsOf(cards_.player) - pointsOf(cards_.banker);
        const Vec2 winner = lead == 0 ? kOnTie : lead > 0 ? kOnPlayer : kOnBanker;
        const Vec2 loser = lead == 0 ? kOnBankerPair : kOnTie;
        // Both items are tapped in the round that is won, yet only the double plays. The insurance
        // plays in round 2, which is lost, and the purse ends one short of each.
        if (round == 1) tapAll({kRowChip[2], kInsuranceItem, kDoubleItem, winner});
        if (round == 2) tapAll({kInsuranceItem, loser});
        // From round 4 on these taps come from a player who is out. They must not reach the server
        // as bets that it refuses, which the count at the end would show.
        if (round >= 3) tapAll({kDoubleItem, kRowChip[3], loser});

        if (round <= 2) {
            ASSERT_TRUE(stepUntil([&] { return findImage("animation_item_use").has_value(); }, kEndOfRound));
            EXPECT_EQ(findImage("animation_item_use")->content.animation, round == 1 ? "x2" : "75");
        }
        stepTo(kEndOfRound);
        EXPECT_EQ(findImage("round_small")->content.animation, fmt::format("idle_{}_en", round));
        expectCardsAreTrue();
        expectOwnChipsAreTrue();
        expectRoadsAreTrue();
    }
    EXPECT_TRUE(findImage("user_busted"));

    ASSERT_TRUE(awaitClass("TournamentResultPopup", 1));
    EXPECT_FALSE(findClass("Card"));
    EXPECT_EQ(purse().chips, before.chips - 1000);
    EXPECT_EQ(purse().doubleItems, before.doubleItems - 1);
    EXPECT_EQ(purse().insuranceItems, before.insuranceItems - 1);

    ASSERT_TRUE(awaitClass("CommonTournamentStatWait", 20));
    EXPECT_FALSE(findClass("TournamentResultPopup"));
    awaitRound();
    EXPECT_EQ(round_, 1);
    EXPECT_FALSE(findImage("user_busted"));
    tapAll({kRowChip[1], kOnBanker});
    stepTo(5);
    // The new tournament starts with a fresh buy-in, from which the one chip on the table has been
    // taken.
    EXPECT_EQ(ownSeat().getBuyIn(), 950);
    expectOwnChipsAreTrue();
    EXPECT_EQ(refusals_, 0);
}

/// Interrupts round after round, each a second later than the last.
class Interruption : public TableJourney, public WithParamInterface<GameType> {
protected:
    void SetUp() override {
        TableJourney::SetUp();
        ASSERT_TRUE(driver_->server().grant(userId(), {.chips = 2'000'000}));
        GetParam() == GameType::Classic ? enterClassicRoom() : enterFirstRoom();
    }

    /// A round that another follows, into which a late payout may run on.
    void awaitRoundWithSequel() {
        do {
            awaitRound();
        } while (round_ == 6);
    }

    void betOnTheWinner() {
        // One of the two bets wins in any case: on a tie it is kOnTie, otherwise the side that
        // leads. Works only once the round's cards have been heard.
        const int lead = pointsOf(cards_.player) - pointsOf(cards_.banker);
        tapAll({lead > 0 ? kOnPlayer : kOnBanker, kOnTie});
    }

    void expectTheRoundEndsTrue() {
        // Cards and roads are compared before the next round replaces the hand. The chips wait
        // until a second into that round, because a payout that started late may still be running.
        stepTo(kEndOfRound);
        EXPECT_FALSE(isBusy());
        expectCardsAreTrue();
        expectRoadsAreTrue();
        stepTo(kRoundSeconds + 1);
        expectOwnChipsAreTrue();
        EXPECT_EQ(refusals_, 0);
    }
};

TEST_P(Interruption, AReturnFromTheBackgroundAtAnySecondLeavesTheTableTrue) {
    for (int back = 0; back < kRoundSeconds; ++back) {
        SCOPED_TRACE(back);
        awaitRoundWithSequel();
        betOnTheWinner();
        const Amount stake = ownSeat().getBetAmount();
        // Half of the absences begin with the round, the others just before they end.
        if (back % 2 == 0) stepTo(static_cast<float>(back) - 1);
        // The socket rests for half a second, so the table is placed late in that second, the hardest case.
        awayUntil(static_cast<float>(back) + 0.2f);
        // Ends at 0.8 of the second in question, so the table is checked before the next second
        // begins.
        driver_->step(0.6f);
        EXPECT_EQ(ownSeat().getBetAmount(), stake);
        // While betting is open the same bet is placed again. Exactly twice the stake shows that
        // the first one was neither lost nor counted double on return.
        if (back < kBettingSeconds) {
            betOnTheWinner();
            EXPECT_EQ(ownSeat().getBetAmount(), 2 * stake);
        }
        expectTheRoundEndsTrue();
    }
}

TEST_P(Interruption, AnAbsenceFromOneDealIntoTheNextBettingCountsBothHandsOnce) {
    awaitRoundWithSequel();
    betOnTheWinner();
    // Leaves during the betting and returns in the middle of the deal; the second absence begins
    // in that deal and ends 5 s into the next round.
    awayUntil(24);
    stepTo(30);
    awayUntil(kRoundSeconds + 5);
    driver_->step(1);
    betOnTheWinner();
    // No round has been awaited since, so the clock still counts from the first one and the second
    // hand ends a whole round later.
    stepTo(kRoundSeconds + kEndOfRound);
    expectCardsAreTrue();
    expectRoadsAreTrue();
    expectOwnChipsAreTrue();
}

TEST_P(Interruption, JoiningAtAnySecondLeavesTheTableTrue) {
    for (int joined = 0; joined < kRoundSeconds; ++joined) {
        SCOPED_TRACE(joined);
        // Losing the connection is the one way out of a tournament that leads back in. That takes some
        // seconds, so the round that is joined is the next one.
        do {
            // Heard in round 4 at the latest, the joined round is at most the fifth, and the sixth
            // is left for a late payout. A shoe with fewer than 40 cards left is passed over as
            // well.
            awaitRound();
        } while (round_ > 4 || cardsLeft_ < 40);
        driver_->network().cut();
        ASSERT_TRUE(reaches("LobbyScene"));
        // The next start cannot be awaited at the table, so the clock's zero is moved one round
        // ahead. second() is negative until then, and stepTo() runs on into the round to be
        // joined.
        countFromNextRound();
        stepTo(static_cast<float>(joined) + 0.6f);
        enterFirstRoom();
        driver_->step(0.1f);
        if (joined < kBettingSeconds) {
            betOnTheWinner();
            EXPECT_GT(ownSeat().getBetAmount(), 0);
        }
        expectTheRoundEndsTrue();
    }
}

// Every Interruption test runs twice, once in each kind of room, and the name given here tells the
// two runs apart.
INSTANTIATE_TEST_SUITE_P(TableJourney, Interruption, Values(GameType::Classic, GameType::Tournament),
                         [](const auto& run) {
                             return run.param == GameType::Classic ? "Classic" : "Tournament";
                         });

}  // namespace
}  // namespace baccarat::test
