/*
 * Taps the betting areas and buttons, feeds in bets as the server would report them, and compares
 * what was sent with the stake labels, the chips and the balances. At the low-roller table `me`
 * and `bob` start with 100,000. `takeSent` empties its list, so a check covers the taps since the
 * last one. Of the seven stake labels the first two add up all users' bets on Player and Banker;
 * the others are the player's own on Player, Banker, Tie and the two pairs.
 */
#include "core/SettingKeys.h"
#include "tests/table/TableTest.h"

namespace baccarat::test {
namespace {

using namespace testing;

using Betting = TableTest;

TEST_F(Betting, ATapBetsTheSelectedChipOnlyWhileBettingIsOpen) {
    sitDown(kLowRollerId);
    tap(kOnPlayer);
    startRound();
    const Rect area = shownImage("effect_area_player_en")->parent()->boundingBox();
    tap(area.origin + Vec2{50, 50});  // The corner that the rim cuts off.
    EXPECT_THAT(takeSent(), IsEmpty());

    tapAll({kOnPlayer, kRowChip[1], kOnPlayer, kOnBanker, kOnTie, kOnPlayerPair, kOnBankerPair});
    // Seven taps send five bets: one only selects the chip of 10,000, and Banker is closed to a
    // player who has backed Player. The stakes of 41,000 leave the 59,000 checked below.
    EXPECT_THAT(takeSent(), ElementsAre("p 1000", "p 10000", "t 10000", "pp 10000", "bp 10000"));
    EXPECT_THAT(stakeLabels(), ElementsAre("11K", "", "11K", "", "10K", "10K", "10K"));
    EXPECT_TRUE(shownImage("banker_disable"));
    EXPECT_EQ(settings().get(setting::kChipIdSelected), 1);

    table_->updateUserBetInfo("me", BetType::Player, 10'000, false);
    EXPECT_EQ(seatOf("me")->getBuyIn(), 59'000) << "The echo changes nothing";
    EXPECT_THAT(chipsOf("me"), SizeIs(5));

    step(17.5f);
    tapAll({kOnPlayer, kSwitchButton, kClearButton});
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(Betting, TheClassicLimitCountsOwnChipsOnOneArea) {
    sitDown(kLowRollerId);
    // Enough money that only the limit can refuse a bet.
    table_->updateUserBuyIn("me", 2'000'000, true);
    startRound();
    table_->updateUserBetInfo("bob", BetType::Banker, 100'000, false);
    tapAll({kRowChip[3], kOnBanker, kOnBanker, kOnBanker, kOnBanker, kRowChip[2], kOnBanker});
    // 4 x 100,000 + 50,000 = 450,000 on Banker; bob's 100,000 there is not counted.
    EXPECT_THAT(takeSent(), SizeIs(5));

    tapAll({kRowChip[3], kOnBanker, kOnTie, kRowChip[2], kOnBanker, kRowChip[0], kOnBanker});
    // Another 100,000 on Banker would make 550,000 and is refused, while 50,000 reaches the limit
    // of 500,000 exactly; after that even 1,000 is too much.
    EXPECT_THAT(takeSent(), ElementsAre("t 100000", "b 50000"));
}

TEST_F(Betting, SwitchAndClearTouchOnlyOwnChips) {
    sitDown(kLowRollerId);
    startRound();
    table_->updateUserBetInfo("bob", BetType::Player, 10'000, false);
    tapAll({kOnTie, kOnPlayer});
    const Chip* chip = chipsOf("me").back();
    const Vec2 spot = chip->getPosZone();

    // The chip is still dropping.
    tapAll({kSwitchButton, kOnPlayer});
    step(1);
    // The switch mirrors the chip across the width of 640, and its zone has to move with it.
    EXPECT_EQ(chip->position(), Vec2(640 - spot.x, spot.y));
    EXPECT_EQ(chip->getPosZone(), chip->position());
    EXPECT_THAT(stakeLabels(), ElementsAre("10K", "1K", "", "1K", "1K", "", ""));
    EXPECT_EQ(table_->getBetSide("me"), BetSide::Banker);

    tap(kClearButton);
    // The switch goes out as one total, the clear as a negative bet for each area that held chips.
    EXPECT_THAT(takeSent(), ElementsAre("t 1000", "p 1000", "s 1000", "b -1000", "t -1000"));
    EXPECT_THAT(stakeLabels(), ElementsAre("10K", "", "", "", "", "", ""));
    EXPECT_THAT(chipsOf("me"), IsEmpty());
    EXPECT_THAT(chipsOf("bob"), SizeIs(1));
    EXPECT_EQ(seatOf("me")->getBuyIn(), 100'000);
    EXPECT_TRUE(shownImage("clear_disable"));
    EXPECT_FALSE(shownImage("area_player_disable"));
}

TEST_F(Betting, RebetAndDoubleRepeatTheLastRoundWhileTheBalanceLasts) {
    sitDown(kLowRollerId);
    startRound();
    tapAll({kRebetButton, kOnTie, kRowChip[1], kOnPlayer, kOnPlayer});
    step(18);
    // The first rebet has no earlier round to repeat, so the three bets are the taps: 21,000 in
    // all.
    EXPECT_THAT(takeSent(), SizeIs(3));

    startRound();
    tap(kDoubleButton);
    EXPECT_THAT(takeSent(), ElementsAre("p 40000", "t 2000"));
    EXPECT_THAT(chipsOf("me"), SizeIs(6));
    // 79,000 - 42,000 leaves 37,000: too little to double again, but enough for one rebet of
    // 21,000. The second rebet would need more than the 16,000 then left.
    tapAll({kDoubleButton, kRebetButton, kRebetButton});
    EXPECT_THAT(takeSent(), ElementsAre("p 20000", "t 1000"));
    EXPECT_EQ(seatOf("me")->getBuyIn(), 16'000);
}

TEST_F(Betting, OthersBetsShowAsChipsThatAMatchingClearTakesBack) {
    sitDown(kLowRollerId);
    startRound();
    table_->updateUserBetInfo("bob", BetType::Banker, 15'000, false);
    table_->updateUserBetInfo("bob", BetType::Tie, 85'000, false);
    EXPECT_THAT(stakeLabels(), ElementsAre("", "15K", "", "", "", "", ""));
    // 15,000 makes one chip of 10,000 and five of 1,000; the 85,000 takes the rest of bob's
    // balance and is a single all-in chip.
    ASSERT_THAT(chipsOf("bob"), SizeIs(7));
    EXPECT_EQ(chipsOf("bob").back()->getChipType(), ChipType::AllIn);
    EXPECT_EQ(shownImage("big_bet")->parent(), seatOf("bob"));

    // No bet of bob's on Tie was 1,000, so no chip goes.
    table_->updateUserBetInfo("bob", BetType::Tie, -1000, false);
    EXPECT_THAT(chipsOf("bob"), SizeIs(7));
    table_->updateUserBetInfo("bob", BetType::Banker, -15'000, false);
    EXPECT_THAT(chipsOf("bob"), SizeIs(1));
}

TEST_F(Betting, AbsurdBetsNeitherFloodTheTableNorOverflow) {
    sitDown(kLowRollerId);
    startRound();
    table_->updateUserBetInfo("stranger", BetType::Player, kMaxAmount, false);
    table_->updateUserBetInfo("bob", BetType::Player, kMaxAmount, false);
    table_->updateUserBetInfo("bob", static_cast<BetType>(9), 1000, false);
    EXPECT_THAT(chipsOf("stranger"), SizeIs(200));
    EXPECT_EQ(stakeLabels().front(), "2.147G");

    table_->updateUserBetInfo("stranger", BetType::Player, -kMaxAmount, false);
    EXPECT_THAT(chipsOf("stranger"), IsEmpty());

    for (int bet = 0; bet < 1000; ++bet) table_->updateUserBetInfo("stranger", BetType::Tie, 2000, false);
    // The chips drawn stop at 400, far fewer than 1,000 bets of 2,000 would need, yet a clear of
    // the full 2,000,000 takes them all.
    EXPECT_THAT(chipsOf("stranger"), SizeIs(400));
    table_->updateUserBetInfo("stranger", BetType::Tie, -2'000'000, false);
    EXPECT_THAT(chipsOf("stranger"), IsEmpty());
}

TEST_F(Betting, TheAllInChipBetsTheWholeStack) {
    startTournament();
    tapAll({kOnTie, kRowChip[3], kOnBanker, kOnBanker, kOnTie});
    // The stack is 1,000: after 10 on Tie the last chip in the row bets the other 990, and the two
    // taps that follow have nothing left to bet.
    EXPECT_THAT(takeSent(), ElementsAre("t 10", "b 990"));
    EXPECT_EQ(shownImage("btn_chip_10.png")->color(), kGray);

    tapAll({kClearButton, kOnPlayer});
    EXPECT_EQ(takeSent().back(), "p 1000");
}

TEST_F(Betting, TheNinthPlayerWatchesUntilASeatIsFree) {
    sitDown(kLowRollerId, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    // The count leaves out the player's own seat, which is why it is 0 at the end while `me` still
    // sits.
    EXPECT_EQ(table_->getSeatedNum(), 8);
    EXPECT_FALSE(seatOf("9"));

    const Vec2 place = seatOf("5")->position();
    for (const char* id : {"5", "me", "stranger"}) table_->removeUser(id);
    table_->addUser(game().getDataUser("9"));
    ASSERT_TRUE(seatOf("9"));
    EXPECT_EQ(seatOf("9")->position(), place);

    table_->clearUsers();
    EXPECT_EQ(table_->getSeatedNum(), 0);
    EXPECT_THAT(allShown<UserLayer>(), ElementsAre(seatOf("me")));
}

}  // namespace
}  // namespace baccarat::test
