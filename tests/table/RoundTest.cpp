/*
 * Plays whole hands at the table with fixed cards, stepping the frames itself, and checks where
 * cards and chips are at given moments and how long things take. The fixture sits down and opens a
 * round, so a test can bet at once and then deal a hand with the payouts it chooses. Sounds and
 * images mark the moments that `secondsUntil` measures.
 */
#include "panels/CommonTournamentStatWait.h"
#include "panels/ScoreBoardLayer.h"
#include "table/Card.h"
#include "table/DealOverlay.h"
#include "tests/table/TableTest.h"

namespace baccarat::test {
namespace {

using namespace testing;

// Two frames of tolerance, with a little over for rounding in the sum of the frame times.
constexpr float kTwoFrames = 2.01f / 60;

class Round : public TableTest {
protected:
    Round() {
        sitDown(kLowRollerId);
        startRound();
    }

    /// Each card that shows, as the end of its image's name and its x.
    std::vector<std::string> cards() {
        std::vector<std::string> names;
        for (const Card* card : allShown<Card>()) {
            const std::string image = card->childOfType<Sprite>()->image();
            // The last eight characters of ui/card/card_1_12.png are 1_12.png, and the first four
            // of those give 1_12; a hidden card gives "back".
            names.push_back(fmt::format("{} {}", image.substr(image.size() - 8, 4), card->position().x));
        }
        return names;
    }
};

TEST_F(Round, ACardShowsItsBackUntilItStandsOnEdge) {
    Card* card = runningScene()->add(Card::createWithCardId(1112), {});
    const Sprite* image = card->childOfType<Sprite>();
    EXPECT_EQ(card->getCardScore(), 0);
    EXPECT_EQ(card->getCardNumForPair(), 12);

    card->openCardWithRotation(false);
    // At 0.08 s the turn has not reached the edge; at 0.18 s it is past it and complete.
    step(0.08f);
    EXPECT_EQ(image->image(), "ui/card/card_back.png");
    step(0.1f);
    EXPECT_EQ(image->image(), "ui/card/card_1_12.png");
    EXPECT_EQ(card->turnY(), 0);

    card->resetCardWithId(507, true);
    card->openCardImmediate();
    EXPECT_EQ(image->image(), "ui/card/card_0_01.png") << "There is no such suit";
    card->runFadeOut(0.1f);
    step(0.1f);
    EXPECT_EQ(image->opacity(), 0);
    card->resetCardWithId(kNoCard, true);
    EXPECT_FALSE(image->isVisible());
}

TEST_F(Round, TheDealTakesAsLongAsItsCardsAndItsSkippedPhasesSay) {
    // The 0 means no third card. Player draws to 1 + 2 + 3 = 6 and loses to 10 + 7, which counts
    // 7.
    constexpr TestHand kOnlyPlayerDraws{{{1, 2, 3}, {10, 7, 0}}, {.bankerWin = true}};
    constexpr TestHand kOnlyBankerDraws{{{10, 7, 0}, {1, 2, 3}}, {.playerWin = true}};
    const struct {
        TestHand hand;
        int elapsed;
        float seconds;
    } cases[] = {
        {kPlayerNatural, 0, 8.40f},       {kTieAtSeven, 0, 9.08f},           {kOnlyPlayerDraws, 0, 10.61f},
        {kOnlyBankerDraws, 0, 10.61f},    {kBankerAfterBothDraw, 0, 12.14f}, {kBankerAfterBothDraw, 4, 7.55f},
        {kBankerAfterBothDraw, 8, 3.13f}, {kBankerAfterBothDraw, 12, 0.92f}, {kTieAtSeven, 12, 1.60f}};
    // A third card adds 1.53 s, as 9.08, 10.61 and 12.14 show. The elapsed time is not simply
    // subtracted, since whole phases are skipped: being 4 s late shortens the longest deal by 4.59
    // s.
    for (const auto& [hand, elapsed, seconds] : cases) {
        startRound(hand);
        step(2);
        // A win sound left from the case before would end the measurement at once.
        sounds_.clear();
        deal(hand, {}, elapsed);
        EXPECT_NEAR(secondsUntil([&] { return timesPlayed("game_win_") > 0; }), seconds, kTwoFrames)
            << elapsed;
        EXPECT_THAT(cards(), AllOf(SizeIs(hand.cards.count()), Each(Not(HasSubstr("back")))));
    }
}

TEST_F(Round, ThirdCardsJoinTheirSidesAndAllMoveIntoTheStrip) {
    deal(kBankerAfterBothDraw);
    step(2.3f);
    EXPECT_THAT(cards(), ElementsAre("back 136", "2_06 187", "back 457", "1_02 508"));
    step(8.5f);
    // The first two cards shift left to make room: Player's 136 and 187 become 109 and 160, and
    // the third card keeps the spacing of 51 at 211.
    EXPECT_THAT(cards(), ElementsAre("1_09 109", "2_06 160", "3_12 211", "0_01 429", "1_02 480", "3_04 531"));
    // 9 + 6 + 0 counts 5 for Player, and 1 + 2 + 4 counts 7 for Banker.
    EXPECT_TRUE(shownImage("common_score_5") && shownImage("common_score_7"));
    EXPECT_FALSE(shownImage("animation_natural") || shownImage("animation_pair"));
    step(1.5f);
    EXPECT_THAT(cards(), ElementsAre("1_09 204", "2_06 234", "3_12 265", "0_01 375", "1_02 406", "3_04 436"));
    EXPECT_THAT(allShown<DealOverlay>(), IsEmpty());
    // The six cards dealt are taken off the 312 of the shoe.
    EXPECT_THAT(shownTexts(), Contains("306/312"));
}

TEST_F(Round, ANaturalAndAPairShowOverTheirSide) {
    deal(kPlayerNatural);
    step(7);
    for (const char* banner : {"animation_natural", "animation_pair"}) {
        ASSERT_TRUE(shownImage(banner));
        EXPECT_LT(shownImage(banner)->position().x, 320);
    }
    step(2);
    EXPECT_THAT(cards(), ElementsAre("1_04 220", "2_04 251", "0_06 392", "3_07 422"));
}

TEST_F(Round, LosersAreSweptAndWinnersStackedAndPaid) {
    tapAll({kOnPlayer, kOnTie, kOnPlayerPair});
    table_->updateUserBetInfo("bob", BetType::Banker, 1000, false);
    // On stakes of 1,000, Player gives back 2,000 and the pair 12,000, while Tie loses. The
    // balance goes 100,000 - 3,000 + 14,000 = 111,000.
    dealToPayout(kPlayerNatural, {{"me", 14'000}, {"bob", 0}});
    // The counts stand in the order Banker, Player, Tie.
    EXPECT_THAT(roadCounts(), ElementsAre("0", "1", "0"));
    EXPECT_THAT(takeEmitted(), Contains(StartsWith("userbalance")));

    step(2.3f);
    EXPECT_THAT(chipsOf("bob"), IsEmpty());
    EXPECT_THAT(chipsOf("me"), SizeIs(2));
    step(2);
    // The two winning stakes, one chip won on Player and eleven on the pair.
    EXPECT_THAT(chipsOf("me"), SizeIs(2 + 1 + 11));
    EXPECT_EQ(seatOf("me")->getBuyIn(), 97'000);
    step(1.4f);
    EXPECT_THAT(chipsOf("me"), IsEmpty());
    EXPECT_THAT(shownTexts(), Contains("+14K"));
    EXPECT_EQ(seatOf("bob")->getBuyIn(), 99'000);

    startRound();
    EXPECT_EQ(seatOf("me")->getBuyIn(), 111'000);
}

TEST_F(Round, ATieSweepsOnlyThePairs) {
    tapAll({kOnBanker, kOnTie, kOnBankerPair});
    // The Banker stake of 1,000 comes back and Tie gives 9,000 with its stake. The pair's 1,000 is
    // lost, so the balance ends at 97,000 + 10,000 = 107,000.
    dealToPayout(kTieAtSeven, {{"me", 10'000}});
    step(4.3f);
    EXPECT_THAT(chipsOf("me"), SizeIs(2 + 1 + 8));
    step(1.4f);
    EXPECT_THAT(chipsOf("me"), IsEmpty());
    EXPECT_EQ(seatOf("me")->getBuyIn(), 107'000);
}

TEST_F(Round, APayoutThatIsCutShortAtAnyPointLeavesNothingButTheRightBalance) {
    Amount balance = 100'000;
    // The 18 passes cut the payout off 0.35 s later each time, from its start to 5.95 s.
    for (int milliseconds = 0; milliseconds < 6000; milliseconds += 350) {
        const float seconds = milliseconds / 1000.f;
        game().addUser({.userId = "eve", .balance = 5000, .thumbnailId = "thumb003"});
        tapAll({kOnPlayerPair, kOnTie});
        table_->updateUserBetInfo("eve", BetType::PlayerPair, 1000, false);
        table_->updateUserBetInfo("bob", BetType::PlayerPair, 1000, false);
        dealToPayout(kPlayerNatural, {{"eve", 12'000}, {"me", 12'000}});
        step(seconds);
        // A user who is being paid leaves, and bob's bet is withdrawn, before the payout has had
        // time to settle.
        game().removeUser("eve");
        table_->updateUserBetInfo("bob", BetType::PlayerPair, -1000, false);
        step(0.5f);
        EXPECT_THAT(chipsOf("bob"), IsEmpty()) << seconds;

        startRound();
        step(2);
        EXPECT_THAT(allShown<Chip>(), SizeIs(4)) << seconds;
        // Each pass stakes 2,000 and gets 12,000 back for the pair, so the balance grows by
        // 10,000.
        EXPECT_EQ(seatOf("me")->getBuyIn(), balance += 10'000) << seconds;
    }
}

TEST_F(Round, NothingIsPaidOrRecordedWhileTheSocketIsPaused) {
    tap(kOnPlayer);
    deal(kPlayerNatural, {{"me", 2000}});
    network().setIsPauseSocket(true);
    // Longer than the 8.40 s that this deal takes to its result, so a payout would have had time
    // to begin; only the stake of 1,000 is missing.
    step(15);
    EXPECT_EQ(seatOf("me")->getBuyIn(), 99'000);
    EXPECT_THAT(roadCounts(), Each("0"));
}

TEST_F(Round, AClearedBoardKeepsNoneOfItsPassingAnimations) {
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"animation_round_big", [&] { startRound(kPlayerNatural, 3); }},
        {"animation_timer_number", [&] { startRound(); }},
        {"animation_no_more_bet", [&] { startRound(); }},
        {"game_result_dark", [&] { deal(kPlayerNatural); }},
        {"animation_shuffle", [&] { table_->resetScoreBoard(kLowRollerId); }},
        {"animation_tournament_start", [&] { table_->startTournament(2888, 11); }}};
    for (const auto& [image, start] : cases) {
        start();
        // The animation has to show first, or its absence after the clear would prove nothing.
        secondsUntil([&, &image = image] { return shownImage(image); });
        table_->clearGameBoard();
        EXPECT_FALSE(shownImage(image)) << image;
        // Long enough for a pending deal to put its cards on the table if the clear had not
        // cancelled it.
        step(30);
        EXPECT_THAT(allShown<Card>(), IsEmpty()) << image;
    }
}

TEST_F(Round, AHandResumedWithNoTimeLeftIsDealtOnceInFullAndCounts) {
    // The table last replayed an earlier hand.
    game().setIsForegroundProcessing(true);
    // Twelve seconds late, this deal skips most of its phases. That must not carry over to the
    // next hand, which is dealt in full with four card sounds.
    deal(kTieAtSeven, {}, 12);
    step(3);
    table_->clearGameBoard();

    sounds_.clear();
    table_->resetCards(kPlayerNatural.cards, true);
    table_->reStartGameInBettingTime(0, kPlayerNatural.result, true);
    EXPECT_EQ(animationOf("timer_number"), "01");
    step(30);
    EXPECT_EQ(timesPlayed("cards_distribute"), 4);
    EXPECT_THAT(roadCounts(), ElementsAre("0", "1", "0"));
}

TEST_F(Round, ALateCountdownTakesNoBetsOnceTheServerHasClosed) {
    table_->clearGameBoard();
    table_->reStartGameInBettingTime(0, kPlayerNatural.result, true);
    tap(kOnTie);
    table_->endBetting(kPlayerNatural.result, 0, false);
    // The countdown was still open when Tie was tapped, so that bet went out; after `endBetting`
    // these two taps send nothing.
    tapAll({kOnPlayer, kClearButton});
    EXPECT_THAT(takeSent(), ElementsAre("t 1000"));
    secondsUntil([&] { return timesPlayed("game_win_") > 0; });
}

TEST_F(Round, TheClockTurnsRedInARoundResumedAtTheSecondOfTheAlert) {
    table_->clearGameBoard();
    table_->reStartGameInBettingTime(5, kPlayerNatural.result, true);
    // The alert has to fire even though the round begins on its second instead of counting down to
    // it.
    step(1.1f);
    EXPECT_EQ(shownImage("clock_bar")->color(), (Color{237, 28, 36}));
}

TEST_F(Round, ANewShoeIsShuffledAndItsHandsReplayed) {
    table_->updateResultToScoreBoardSelf({kTieAtSeven.result, kPlayerNatural.result});
    // This is not the ID of the table being played at, so the board keeps its two results.
    table_->resetScoreBoard("r00202");
    EXPECT_THAT(roadCounts(), ElementsAre("0", "1", "1"));

    game().setDataResultsForReset(std::vector(40, kBankerAfterBothDraw.result));
    // 200 of the 312 cards are used, which leaves the 112 shown below.
    game().setCarcardIndexForReset(200);
    table_->resetScoreBoard(kLowRollerId);
    EXPECT_THAT(roadCounts(), Each("0"));
    EXPECT_NEAR(secondsUntil([&] { return shownImage("animation_shuffle"); }), 1, kTwoFrames);
    secondsUntil([&] { return !shownImage("animation_shuffle"); });
    // The 40 replayed hands appear on the board only after the shuffle has gone, not while it
    // runs.
    EXPECT_NEAR(secondsUntil([&] { return roadCounts().front() == "40"; }), 5.85f, kTwoFrames);
    EXPECT_THAT(shownTexts(), Contains("112/312"));
    EXPECT_THAT(allShown<CommonTournamentStatWait>(), SizeIs(1));

    startRound();
    EXPECT_THAT(allShown<CommonTournamentStatWait>(), IsEmpty());
    EXPECT_FALSE(shownImage("animation_sand_clock"));
}

TEST_F(TableTest, APresentIsTakenTwoSecondsAfterEnteringUnlessTheBoardIsClearedFirst) {
    for (const int id : {1, 2}) game().addDataPresent({.presentId = id});
    sitDown(kLowRollerId);
    // One of the two presents is taken; the other is left for the second scene, where clearing the
    // board stops it from being taken.
    EXPECT_NEAR(secondsUntil([] { return game().getDataPresents().size() == 1; }), 2, kTwoFrames);

    show(GameScene::create())->clearGameBoard();
    step(3);
    EXPECT_THAT(game().getDataPresents(), SizeIs(1));
}

TEST_F(Round, TheScoreBoardIgnoresTapsWhileItSlides) {
    const Node* board = allShown<ScoreBoardLayer>().front();
    // The first tap starts the board sliding to 986; if the second counted, it would send the
    // board back towards 1386.
    tapAll({kScoreBoardButton, kScoreBoardButton});
    step(1.5f);
    EXPECT_EQ(board->position().y, 986);
    tap(board);
    step(0.5f);
    EXPECT_EQ(board->position().y, 1386);
}

}  // namespace
}  // namespace baccarat::test
