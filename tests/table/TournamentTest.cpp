/*
 * Plays tournaments at a table and checks what shows, what is sent and what is reported, from the
 * prize reel to the result. The test takes the server's part: it calls the table for rounds and
 * stacks, sends `userbalance` events and answers `/buyitem` and `/userInfo` when it chooses. A
 * purchase is confirmed by an answer and by a balance that arrive separately, so many item cases
 * turn on their order. The state of an item slot is read from its animation, "buy", "enable",
 * "select" or "disable", where `animation_item_1` is the double item and `animation_item_2` the
 * insurance item.
 */
#include "core/CommonPopup.h"
#include "core/CommonProgress.h"
#include "core/SettingKeys.h"
#include "panels/SlotPrizeLayer.h"
#include "panels/TournamentResultPopup.h"
#include "tests/support/AnswerOrders.h"
#include "tests/support/MockViews.h"
#include "tests/table/TableTest.h"

namespace baccarat::test {
namespace {

using namespace testing;

class Tournament : public TableTest {
protected:
    // Asks the running scene, since `table_` keeps its pointer after the player has left.
    bool isAtTable() { return runningScene<TableView>() != nullptr; }

    std::ptrdiff_t timesReported(const std::string& name) const {
        return std::ranges::count(sdkCalls_, "Tapjoy::" + name, &sdk::Call::name);
    }

    /// With 100 gold, enough for either item.
    void startFirstRoundWithoutInsurance(Amount doubleItems = 1) {
        startTournament();
        receive("userbalance", purse(100, doubleItems, 0));
        table_->updateTournamentStat(2888, 0);
        // Round 1 had already begun when the balance came, so it is started again with the new
        // item counts in place.
        startRound(kPlayerNatural, 1);
    }

    /// The balances as the server sends them.
    static std::string purse(Amount gold, Amount doubleItems, Amount insuranceItems) {
        return fmt::format(
            R"({{"balance":100000,"gold":{},"mp":0,"item_times2":{},"item_return75":{},"trophy":0}})", gold,
            doubleItems, insuranceItems);
    }

    /// The player's record as the server sends it when the game asks.
    static std::string record(Amount gold, Amount doubleItems, Amount insuranceItems) {
        return fmt::format(
            R"({{"userid":"me","nickname":"Ann","balance":100000,"thumbid":"thumb001","code":"A1",
            "trophy":0,"gold":{},"mp":0,"maxtrophy":0,"master":0,"lastmaster":0,"firstcount":0,"secondcount":0,
            "thirdcount":0,"item_times2":{},"item_return75":{}}})",
            gold, doubleItems, insuranceItems);
    }
};

TEST_F(Tournament, ThePrizeShowsWhenTheReelEnds) {
    sitDown(kBronzeId);
    table_->startTournament(11'888, 4);
    EXPECT_THAT(allShown<SlotPrizeLayer>(), SizeIs(1));
    EXPECT_EQ(seatOf("bob")->getBuyIn(), 1000);
    // The reel is entered 4 seconds in and has 7 of its 11 left. The tolerance is a little more
    // than one frame, 1/60 or about 0.017 seconds.
    EXPECT_NEAR(secondsUntil([&] { return shownImage("animation_tournament_start"); }), 7, 0.02);
    step(3);
    EXPECT_THAT(shownTexts(), Contains("11,888"));

    startRound(kPlayerNatural, 3);
    EXPECT_EQ(animationOf("round_big"), "3_en");
    step(5);
    EXPECT_EQ(animationOf("round_small"), "idle_3_en");
}

TEST_F(Tournament, ThePrizeShowsByTheFirstRoundEvenIfTheBoardWasClearedDuringTheReel) {
    sitDown(kBronzeId);
    table_->startTournament(11'888, 0);
    step(3);
    // Clears the board 3 seconds into the reel. The 11 seconds after it outlast the reel, so the
    // prize has to show by round 1 without the reel having ended undisturbed.
    table_->clearGameBoard();
    step(11);
    startRound(kPlayerNatural, 1);
    EXPECT_THAT(shownTexts(), Contains("11,888"));
}

TEST_F(Tournament, TheThreeLargestStacksAreMarkedAndTheLocalPlayerLosesATie) {
    startTournament({"a", "b", "c", "watcher"});
    table_->updateUserBuyIn("a", 5000, true);
    table_->updateUserBuyIn("b", 8000, true);
    table_->updateUserBuyIn("c", 5000, true);
    table_->updateUserBuyIn("me", 8000, true);
    // The largest stack of all, but passed with `false`: it must take no mark from the others.
    table_->updateUserBuyIn("watcher", 9000, false);
    startRound(kPlayerNatural, 2);
    step(5);

    std::map<std::string, std::string> marks;
    for (const Skeleton* mark : allShown<Skeleton>()) {
        const auto* seat = dynamic_cast<UserLayer*>(mark->parent());
        // Skeletons that are not direct children of a seat are passed over. The map sorts by user
        // id, which gives the fixed order that `ElementsAre` needs.
        if (seat) marks[seat->getDataUser().userId] = mark->animation();
    }
    // At 8000 "b" comes before "me", the local player; at 5000 "a" takes the third mark and "c"
    // gets none.
    EXPECT_THAT(marks, ElementsAre(Pair("a", "idle_3"), Pair("b", "idle_1"), Pair("me", "idle_2")));
}

TEST_F(Tournament, OneItemIsSelectedAtATimeAndIsSpentOnlyWithABet) {
    startTournament();
    tapAll({kInsuranceItem, kDoubleItem});
    // The number is 0 when an item is selected and 1 when it is given up, so choosing the second
    // item first gives up the insurance.
    EXPECT_THAT(takeSent(), ElementsAre("item_return75 0", "item_return75 1", "item_times2 0"));
    EXPECT_TRUE(shownImage("area_16o1"));
    dealToPayout(kPlayerNatural);
    step(5);
    EXPECT_FALSE(shownImage("area_16o1"));
    // The round was dealt without a bet, so the selected item was not used up and no use is
    // reported.
    EXPECT_EQ(timesReported("trackEvent"), 0);

    startRound(kPlayerNatural, 2);
    tapAll({kDoubleItem, kOnPlayer});
    dealToPayout(kPlayerNatural, {{"me", 30}});
    // Betting is over, so this tap must send nothing; the last check of the test would show it.
    tap(kInsuranceItem);
    step(5);
    EXPECT_EQ(animationOf("item_use"), "x2");
    EXPECT_THAT(sdkCalls_.back().arguments, ElementsAre("Game", "useitem", "item_2x", ""));
    // 1000 less the bet of 10 plus the 30 paid is 1020. The table must not double the payout by
    // itself.
    EXPECT_EQ(seatOf("me")->getBuyIn(), 1020) << "Only what the server paid";

    startRound(kPlayerNatural, 3);
    EXPECT_FALSE(shownImage("item_use"));
    EXPECT_EQ(animationOf("animation_item_1"), "disable");
    tap(kDoubleItem);
    // Covers everything since the first check: the taps on the insurance item after the deal and
    // on the spent double item added nothing.
    EXPECT_THAT(takeSent(), ElementsAre("item_times2 0", "p 10"));
}

TEST_F(Tournament, AnItemThatIsNotHeldIsBoughtFirst) {
    startFirstRoundWithoutInsurance();
    EXPECT_EQ(animationOf("animation_item_2"), "buy");

    tap(kInsuranceItem);
    transport_->answer("/buyitem", R"({"result":"ok","itemid":"item_return75"})");
    EXPECT_EQ(animationOf("animation_item_2"), "enable");
    // The tap that buys an item does not select it; that takes a second tap once the slot is
    // enabled.
    EXPECT_THAT(takeSent(), IsEmpty());
    tap(kInsuranceItem);
    EXPECT_THAT(takeSent(), ElementsAre("item_return75 0"));
}

TEST_F(Tournament, AnItemPurchaseThatTheServerRefusesLeavesTheSlotToBuyAndQueuesNoGain) {
    startFirstRoundWithoutInsurance();

    tap(kInsuranceItem);
    // The price of 22 is taken off at the tap, before the answer, and the refusal below has to
    // give it back.
    EXPECT_EQ(game().getDataUserSelf().gold, 78);
    transport_->answer("/buyitem", R"({"result":"error","why":33})");
    EXPECT_EQ(animationOf("animation_item_2"), "buy");
    EXPECT_EQ(toast(), desc("desc_toast_short_golds"));
    EXPECT_EQ(game().getDataUserSelf().gold, 100);
    EXPECT_EQ(game().getDataUserSelf().insuranceItems, 0);
    tap(kInsuranceItem);
    EXPECT_THAT(transport_->pending("/buyitem"), SizeIs(1));

    auto* lobby = show(make<NiceMock<MockLobby>>());
    // Expects exactly one call with an amount of 1. A gain queued by the refused purchase would
    // add a call or raise the amount.
    EXPECT_CALL(*lobby, runEffectChangePropertyAmount(PropertyType::InsuranceItem, 1, false));
    transport_->answer("/buyitem", R"({"result":"ok","itemid":"item_return75"})");
    game().runEffectChangePropertyAmountAll();
}

TEST_F(Tournament, AnItemBoughtAtTheTableEndsWithTheServersFiguresAndFloatsOnlyIfTaken) {
    for (const Order& order : everyOrder()) {
        SCOPED_TRACE(order.describe("table"));
        startFirstRoundWithoutInsurance();
        tap(kInsuranceItem);
        // The server held less gold than the table thought when it refused, and what is lost before it
        // arrives leaves the server as it was.
        const Amount gold = order.acted() ? 76 : order.answer == Order::Answer::Refused ? 20 : 100;
        // After a purchase the server's 76 differs from the 78 that the table works out itself, so
        // the final check fails if the local figure is kept.
        const Amount held = order.acted() ? 1 : 0;

        auto* lobby = make<NiceMock<MockLobby>>();
        // Google Mock tries the newest expectation first, so the narrower one below takes the
        // insurance gain and this one forbids every other.
        EXPECT_CALL(*lobby, runEffectChangePropertyAmount(_, _, false)).Times(0);
        EXPECT_CALL(*lobby, runEffectChangePropertyAmount(PropertyType::InsuranceItem, 1, false))
            .Times(order.acted() ? 1 : 0);
        if (order.closedFirst) show(lobby);
        if (order.balanceFirst) receive("userbalance", purse(gold, 1, held));
        answerAs(*transport_, order, "/buyitem", R"({"result":"ok","itemid":"item_return75"})",
                 R"({"result":"error","why":33})");
        // The record holds the same figures as the balance, so the expected end is the same
        // whichever of them the game reads.
        answerTheQuestions(*transport_, order, {record(gold, 1, held)});
        if (!order.balanceFirst) receive("userbalance", purse(gold, 1, held));
        if (!order.closedFirst) {
            EXPECT_EQ(animationOf("animation_item_2"), held > 0 ? "enable" : "buy");
            show(lobby);
        }
        // As the lobby does when it comes, and once more.
        game().runEffectChangePropertyAmountAll();
        // A gain that the first call had left in the queue would float a second time here and
        // break the limit of one.
        game().runEffectChangePropertyAmountAll();
        EXPECT_EQ(game().getDataUserSelf().gold, gold);
        EXPECT_EQ(game().getDataUserSelf().insuranceItems, held);
        // Checked inside the loop, so that a failure is traced to its own order and the steps
        // below no longer count.
        Mock::VerifyAndClearExpectations(lobby);
        step(3);  // At the table a lost answer logs in again.
    }
}

TEST_F(Tournament, AnItemBoughtAndSpentAtTheTableFloatsNothingInTheLobby) {
    startFirstRoundWithoutInsurance();
    tap(kInsuranceItem);
    transport_->answer("/buyitem", R"({"result":"ok","itemid":"item_return75"})");
    receive("userbalance", purse(76, 1, 1));
    tapAll({kInsuranceItem, kOnPlayer});
    dealToPayout(kPlayerNatural, {{"me", 20}});
    // The count is back at 0 before the lobby comes, so the gain from the purchase must not float
    // any more.
    receive("userbalance", purse(76, 1, 0));

    auto* lobby = show(make<NiceMock<MockLobby>>());
    EXPECT_CALL(*lobby, runEffectChangePropertyAmount(_, _, false)).Times(0);
    game().runEffectChangePropertyAmountAll();
}

TEST_F(Tournament, AnItemThatIsBoughtIsOfferedOnlyOnceTheServerHoldsIt) {
    startFirstRoundWithoutInsurance();
    tap(kInsuranceItem);
    // The next tournament starts before the answer, and the server refuses.
    table_->startTournament(2888, 11);
    step(3);
    startRound(kPlayerNatural, 1);
    EXPECT_EQ(animationOf("animation_item_2"), "buy");
    CommonProgress::stop();  // As a return from the background does.
    tap(kInsuranceItem);
    EXPECT_THAT(takeSent(), IsEmpty());
    // The first request is still open, and as the slot offers to buy again, the tap has sent
    // another instead of using an item.
    EXPECT_THAT(transport_->pending("/buyitem"), SizeIs(2));

    // Settles one of the two requests; the other stays open for the unreadable "ok" below.
    transport_->answer("/buyitem", R"({"result":"error","why":33})");
    receive("userbalance", purse(100, 1, 0));
    EXPECT_EQ(animationOf("animation_item_2"), "buy");
    // Empties the list of sent events, so that the last check sees only the final tap.
    takeEmitted();

    // An "ok" that cannot be read says nothing, so the game asks what the server holds.
    transport_->answer("/buyitem", R"({"result":"ok"})");
    EXPECT_EQ(animationOf("animation_item_2"), "buy");
    transport_->answer("/userInfo", record(76, 1, 1));
    EXPECT_EQ(animationOf("animation_item_2"), "enable");
    tap(kInsuranceItem);
    EXPECT_THAT(takeSent(), ElementsAre("item_return75 0"));
}

TEST_F(Tournament, ASpentItemStaysSpentWhenItsPurchaseIsAnsweredLate) {
    startFirstRoundWithoutInsurance();
    tap(kInsuranceItem);
    CommonProgress::stop();  // As a return from the background does.
    // The balance alone makes the item usable while the purchase is still unanswered.
    receive("userbalance", purse(76, 1, 1));
    tapAll({kInsuranceItem, kOnPlayer});
    dealToPayout(kPlayerNatural, {{"me", 20}});
    step(5);
    startRound(kPlayerNatural, 2);
    EXPECT_EQ(animationOf("animation_item_2"), "disable");

    transport_->answer("/buyitem", R"({"result":"ok","itemid":"item_return75"})");
    EXPECT_EQ(animationOf("animation_item_2"), "disable");
    // This balance still counts one insurance item. A slot whose item was used with a bet stays
    // disabled all the same, as it does after the late answer.
    receive("userbalance", purse(76, 1, 1));
    EXPECT_EQ(animationOf("animation_item_2"), "disable");
    takeSent();
    tap(kInsuranceItem);
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(Tournament, ABoughtItemIsOfferedWhateverChipsAreLeft) {
    for (const bool balanceFirst : {true, false}) {
        SCOPED_TRACE(balanceFirst ? "balance first" : "answer first");
        startFirstRoundWithoutInsurance(0);
        tap(kInsuranceItem);
        // The player loses every chip before the answer comes.
        table_->updateUserBuyIn("me", 0, true);
        startRound(kPlayerNatural, 2);
        // Without chips an item that is not held is not offered for sale, so the slot shows
        // "disable" and not "buy" while the answer is awaited.
        EXPECT_EQ(animationOf("animation_item_2"), "disable");

        if (balanceFirst) receive("userbalance", purse(76, 0, 1));
        transport_->answer("/buyitem", R"({"result":"ok","itemid":"item_return75"})");
        if (!balanceFirst) receive("userbalance", purse(76, 0, 1));
        EXPECT_EQ(animationOf("animation_item_2"), "enable");
        // The double item was neither held nor bought, so it stays disabled: only the purchased
        // item is offered to a player without chips.
        EXPECT_EQ(animationOf("animation_item_1"), "disable");
        step(3);
    }
}

TEST_F(Tournament, BuyingOneItemCompletesOnlyItsOwnSlot) {
    startFirstRoundWithoutInsurance(0);
    tap(kInsuranceItem);
    transport_->answer("/buyitem", R"({"result":"error","why":4})");
    tap(kDoubleItem);
    transport_->answer("/buyitem", R"({"result":"ok","itemid":"item_times2"})");
    // The refused insurance purchase must leave nothing behind that this "ok" for the other item
    // could complete.
    EXPECT_EQ(animationOf("animation_item_1"), "enable");
    EXPECT_EQ(animationOf("animation_item_2"), "buy");

    // The double item is spent on a hand, and its slot stays so when the insurance item comes.
    tapAll({kDoubleItem, kOnPlayer});
    dealToPayout(kPlayerNatural, {{"me", 30}});
    step(5);
    startRound(kPlayerNatural, 2);
    // Drops the double item and the bet sent in round 1, so that the next check sees only the
    // insurance tap.
    takeSent();
    tap(kInsuranceItem);
    EXPECT_THAT(takeSent(), IsEmpty()) << "Bought, not used";
    transport_->answer("/buyitem", R"({"result":"ok","itemid":"item_return75"})");
    EXPECT_EQ(animationOf("animation_item_1"), "disable");
    EXPECT_EQ(animationOf("animation_item_2"), "enable");
}

TEST_F(Tournament, AnItemStaysSelectedOnlyInTheRoundThatThePlayerLeft) {
    startTournament();
    tapAll({kDoubleItem, kOnPlayer});
    // Stores what marks a bet made in round 1, which `comeBackIn` then meets on its return to the
    // table.
    settings().set(setting::kRoundCurrent, 1);
    settings().set(setting::kIsExistBetAmountTotal, true);
    const auto comeBackIn = [this](int round) {
        table_->clearGameBoard();
        table_->setCountTournament(round);
        table_->reStartGameInBettingTime(9, {}, true);
        return animationOf("animation_item_1");
    };
    // Round 1 is the stored round, so the selection comes back. In round 2 the bet of round 1 has
    // spent the item, and its slot is disabled.
    EXPECT_EQ(comeBackIn(1), "select");
    EXPECT_EQ(comeBackIn(2), "disable");
}

TEST_F(Tournament, ANewTableInMidTournamentOffersBetsAndHeldItemsWhateverRoundAnEarlierOneStored) {
    // The same number as the round entered below. That match alone must not make this table take
    // its bets or items as already placed.
    settings().set(setting::kRoundCurrent, 3);
    sitDown(kBronzeId);
    table_->updateUserBuyIn("me", 500, true);
    table_->setCountTournament(3);
    table_->reStartGameInBettingTime(9, {}, true);
    tapAll({kOnTie, kDoubleItem});
    EXPECT_THAT(takeSent(), ElementsAre("t 10", "item_times2 0"));
}

TEST_F(Tournament, LeavingAsksFirstUntilThePlayerIsBusted) {
    startTournament();
    back();
    EXPECT_THAT(allShown<CommonPopup>(), SizeIs(1));
    back();
    EXPECT_THAT(allShown<CommonPopup>(), IsEmpty());
    // Stops the test if the second press left the table, since the lines below still call
    // `table_`.
    ASSERT_TRUE(isAtTable());

    table_->updateUserBuyIn("me", 0, true);
    startRound(kPlayerNatural, 2);
    // The stack is 0, so the slot is disabled and the lobby button leaves at once, without the
    // popup.
    EXPECT_EQ(animationOf("animation_item_1"), "disable");
    tap(kLobbyButton);
    EXPECT_FALSE(isAtTable());
    EXPECT_THAT(takeEmitted(), Contains(StartsWith("joinstat")));
}

TEST_F(Tournament, TheLobbyButtonLocksJustBeforeTheStartButTheBackKeyDoesNot) {
    sitDown(kBronzeId);
    table_->showTournamentStatReady();
    step(3);
    tap(kLobbyButton);
    ASSERT_TRUE(isAtTable());
    // No tournament has started yet, so the back key leaves without asking; the step after it
    // gives the scene a frame to change.
    back();
    step();
    EXPECT_FALSE(isAtTable());
}

TEST_F(Tournament, OnlyTheFirstTournamentIsReportedAndAQuietCloseShowsNoResult) {
    startTournament();
    table_->showTournamentResult(true);
    EXPECT_THAT(allShown<TournamentResultPopup>(), IsEmpty());
    table_->showTournamentResult(false);
    EXPECT_THAT(allShown<TournamentResultPopup>(), SizeIs(1));
    // The result is closed twice, once quietly and once with the popup, yet completion is reported
    // a single time.
    EXPECT_EQ(timesReported("actionComplete"), 1);

    table_->resetTournamentUsersByServer();
    EXPECT_THAT(allShown<TournamentResultPopup>(), IsEmpty());
}

}  // namespace
}  // namespace baccarat::test
