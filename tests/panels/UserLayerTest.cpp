/*
 * Seats a player in a UserLayer and plays rounds on it through bets, payouts, resets and effects,
 * reading the outcome from its texts, face, frame and skeleton animations. Two things shape what a
 * seat accepts: whether it takes part in the current round, which resetStatus(false) starts, and,
 * in a tournament, whether the player has bought in. The order of calls in each test therefore
 * matters. Timed effects are interrupted or replaced halfway to show that the end of an old one
 * does not touch its successor.
 */
#include "engine/base/Utf8.h"
#include "model/Products.h"
#include "panels/UserLayer.h"
#include "tests/support/GameTest.h"

namespace baccarat::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Seat : public GameTest {
protected:
    // Matches the balance given in sit(), so a bet of 1000 is all in.
    Seat() { game().setBuyInCurrent(1000); }

    // The id "me" takes the local player's own seat; any other id sits at seat 0.
    UserLayer* sit(const std::string& userId = "bob", const std::string& nickname = "Bob") {
        const DataUser user{
            .userId = userId, .nickname = nickname, .balance = 1000, .thumbnailId = "thumb002"};
        return runningScene()->add(UserLayer::create(user, userId == "me" ? UserLayer::kSelfSeatId : 0),
                                   kScreenCentre);
    }

    UserLayer* sitInTournament(const std::string& userId = "bob") {
        // Set before the seat is created, so that the seat is built as a tournament seat.
        game().setGameTypeCurrent(GameType::Tournament);
        return sit(userId);
    }

    std::string face() { return shownImage("ui/thumbnail/")->content().image; }
    static std::string faceOf(Face mood) { return avatarImage("thumb002", mood); }

    std::string animationOf(const std::string& skeleton) {
        const Node* shown = shownImage(skeleton);
        // A skeleton that is not shown reads as an empty name, so the comparison fails instead of
        // reading through a null pointer.
        return shown ? shown->content().animation : "";
    }
};

TEST_F(Seat, BetsMoveChipsUpToAllInAndBack) {
    UserLayer* seat = sit();
    seat->addBetAmount(BetSide::Banker, 300);
    // A bet without a side still moves chips, 300 + 100 = 400 of 1000, and leaves the Banker's red
    // frame in place.
    seat->addBetAmount(BetSide::None, 100);
    EXPECT_THAT(shownTexts(), ElementsAre("400", "600"));
    EXPECT_TRUE(shownImage("user_bg_red") && shownImage("box_small_yellow"));

    seat->addBetAmount(BetSide::Player, 600);
    // Nothing is left to bet, so this one is refused whole: the sum stays 1000 and the side stays
    // Player.
    seat->addBetAmount(BetSide::Banker, 1);
    EXPECT_EQ(seat->getBetAmount(), 1000);
    EXPECT_EQ(seat->getBetSide(), BetSide::Player);
    EXPECT_THAT(shownTexts(), testing::SizeIs(1)) << "The mark takes the place of the chips";
    EXPECT_TRUE(shownImage("user_all_in"));
    EXPECT_EQ(face(), faceOf(Face::AllIn));

    // A negative amount takes chips back. At zero the nickname returns in place of the bet, and
    // the frame and face go back to their idle look.
    seat->addBetAmount(BetSide::Player, -1000);
    EXPECT_EQ(seat->getBuyIn(), 1000);
    EXPECT_THAT(shownTexts(), Contains("Bob"));
    EXPECT_TRUE(shownImage("user_bg_green") && !shownImage("user_all_in"));
    EXPECT_EQ(face(), faceOf(Face::Calm));
}

TEST_F(Seat, ABetLeansTheFrameTowardsTheMiddleOfTheTable) {
    // The lean depends on the seat: seat 2 moves right and down, 3 and 4 straight down, 5 left and
    // down, while the own seat and seat 8 stay put.
    const std::pair<int, Vec2> cases[]{
        {UserLayer::kSelfSeatId, {}}, {2, {5, -5}}, {3, {0, -7}}, {4, {0, -7}}, {5, {-5, -5}}, {8, {}}};
    for (const auto& [seatId, lean] : cases) {
        UserLayer* seat =
            runningScene()->add(UserLayer::create({.userId = "bob", .balance = 1000}, seatId), {});
        const Node* frame = shownImage("user_bg_green");
        const Vec2 rest = frame->position();
        seat->addBetAmount(BetSide::None, 100);
        step(0.08f);
        EXPECT_NEAR(frame->position().x, rest.x + lean.x, 0.5f) << seatId;
        EXPECT_NEAR(frame->position().y, rest.y + lean.y, 0.5f) << seatId;
    }
}

TEST_F(Seat, PayoutsReachOnlyAPlayerInTheRoundAndOnlyOnce) {
    UserLayer* seat = sit();
    // No round has begun for this seat, so the payout and both effects must pass without a trace.
    seat->addPayAmount(500, true);
    seat->runEffectThumbnail(true);
    seat->runEffectWinBackLight();
    EXPECT_FALSE(shownImage("ui/animation/"));
    EXPECT_EQ(face(), faceOf(Face::Calm));

    // From here the seat is in the round. The two payouts that follow are still refused, one for
    // its negative amount and one because it comes with false during foreground processing, so the
    // buy-in stays 1000.
    seat->resetStatus(false);
    seat->addPayAmount(-1, true);
    game().setIsForegroundProcessing(true);
    seat->addPayAmount(500, false);
    game().setIsForegroundProcessing(false);
    EXPECT_EQ(seat->getBuyIn(), 1000);

    seat->addPayAmount(1000, true);
    seat->updateThumbnailByBuyIn();
    EXPECT_EQ(face(), faceOf(Face::Rich));
    EXPECT_TRUE(shownImage("animation_profile_win"));
    step(5);
    EXPECT_FALSE(shownImage("animation_profile_win"));

    // The buy-in is 2000 by now; the sum stops at kMaxAmount instead of going past it, and the
    // extreme bet that follows must not change it.
    seat->addPayAmount(kMaxAmount, false);
    seat->addBetAmount(BetSide::None, std::numeric_limits<Amount>::min());
    EXPECT_EQ(seat->getBuyIn(), kMaxAmount);
}

TEST_F(Seat, TheLocalPlayerWaitsUntilBoughtIntoTheTournament) {
    sitInTournament()->removeFromParent();
    EXPECT_FALSE(runningScene()->child("tournamentWaitSelf"));

    UserLayer* seat = sitInTournament("me");
    // A refresh of the buy-in label must not replace the waiting text; only the buy-in of 750
    // does.
    seat->updateLabelBuyIn(false);
    EXPECT_THAT(shownTexts(), ElementsAre("Bob", desc("desc_ingame_new"), desc("desc_ingame_waiting")));
    EXPECT_TRUE(shownImage("box_wide_white"));
    seat->updateUserBuyIn(750, true);
    EXPECT_THAT(shownTexts(), ElementsAre("Bob", "750"));
}

TEST_F(Seat, ATournamentPlayerWithoutChipsIsBustedByTheNextRound) {
    UserLayer* seat = sitInTournament();
    seat->resetStatus(false);
    EXPECT_FALSE(seat->getIsDie()) << "Not in the tournament yet";
    // This brings the player into the tournament; the same resetStatus(false) that was harmless
    // before now busts a seat without chips.
    seat->resetBuyIn();
    seat->addBetAmount(BetSide::Player, 1000);
    // The whole buy-in is on the table, but a reset with true does not bust yet. That falls to the
    // reset with false below.
    seat->resetStatus(true);
    EXPECT_FALSE(seat->getIsDie());

    seat->resetStatus(false);
    // Late updates from the round before must not cover the busted look.
    seat->updateBetSideMark(BetSide::Banker);
    seat->runEffectThumbnail(true);
    seat->updateThumbnailByBuyIn();
    EXPECT_TRUE(seat->getIsDie() && shownImage("user_busted") && shownImage("user_bg_grey"));
    EXPECT_EQ(face(), faceOf(Face::Busted));

    seat->runEffectEmoticon("emoticon_002");
    // The emoticon covers the face for about 2 s: still there at 1.9 s, gone at 2.1 s, and the
    // busted face returns rather than the calm one.
    step(1.9f);
    EXPECT_EQ(face(), avatarPath("thumb002", "emoticon_002"));
    step(0.2f);
    EXPECT_EQ(face(), faceOf(Face::Busted));
}

TEST_F(Seat, LongNicknamesAreCutBetweenCharacters) {
    // These take one, three, four and three bytes in UTF-8, so a cut by bytes would split most of
    // them. The last has no width, so measuring the text alone might never shorten it; hence the
    // check on length.
    for (const std::string character : {"i", "百", "😀", "\u200b"}) {
        std::string nickname;
        for (int i = 0; i < 100'000; ++i) nickname += character;
        const std::string shown = sit("bob", nickname)->childOfType<Label>()->text();
        ASSERT_TRUE(shown.ends_with(character + "..")) << shown;
        EXPECT_LT(utf8::length(shown), 50u);
    }
    EXPECT_EQ(sit("bob", "百家乐百家乐")->childOfType<Label>()->text(), "百家乐百家..");
}

TEST_F(Seat, TheOwnNicknameStaysWholeInsideItsBox) {
    const std::string longest = "百家乐百家乐百家乐百家乐";
    const Label* shown = sit("me", longest)->childOfType<Label>();
    EXPECT_EQ(shown->text(), longest);
    EXPECT_LT(shown->boundingBox().size.width, shownImage("box_wide_white")->width());
}

TEST_F(Seat, AnInterruptedPayBounceDoesNotEndLaterOnes) {
    UserLayer* seat = sit();
    const Node* frame = shownImage("user_bg_green");
    // Both calls break into a running bounce. If they left it marked as running, the next one
    // would not start and the frame would stay at full scale.
    const std::function<void()> interruptions[]{[&] { seat->resetStatus(false); },
                                                [&] { seat->addBetAmount(BetSide::None, 1); }};
    for (const auto& interrupt : interruptions) {
        seat->runEffectPayChip();
        interrupt();
        seat->runEffectPayChip();
        step();
        // A restart would put the frame back to full scale, so a scale below 1 shows that this
        // call was ignored.
        seat->runEffectPayChip();
        EXPECT_LT(frame->scale().x, 1) << "The bounce runs, and is not begun again";
        step(0.1f);
    }
}

TEST_F(Seat, ABalloonOrItemCircleReplacesTheOneBefore) {
    UserLayer* seat = sit();
    seat->runEffectTextChat("text_001");
    step(0.5f);
    seat->runEffectTextChat("text_005");
    EXPECT_THAT(shownTexts(), testing::Not(Contains(desc("desc_game_bubble_player"))));
    // At 2.3 s after the first balloon but 1.8 s after the second, the second must still be up: it
    // has its own full time, and the end of the first must not take it away.
    step(1.8f);
    EXPECT_THAT(shownTexts(), Contains(desc("desc_game_bubble_wow")));
    step(0.2f);
    EXPECT_THAT(shownTexts(), testing::SizeIs(2));

    seat->runEffectItem(kDoubleItemId, true);
    EXPECT_EQ(animationOf("item_circle"), "item_1");
    seat->runEffectItem(kInsuranceItemId, true);
    EXPECT_EQ(animationOf("item_circle"), "item_2");
    seat->runEffectItem("", false);
    EXPECT_FALSE(shownImage("item_circle"));
}

TEST_F(Seat, TheGradeComesInItsTurnAndOutlivesTheOneThatItReplaces) {
    UserLayer* seat = sit();
    seat->updateMarkTournamentGrade(TournamentGrade::Third);
    // The third grade waits about a second: nothing at 0.9 s, the entry animation at 1.05 s.
    step(0.9f);
    EXPECT_FALSE(shownImage("user_grade"));
    step(0.15f);
    EXPECT_EQ(animationOf("user_grade"), "in_3");

    seat->clearMarkTournamentGrade();
    EXPECT_EQ(animationOf("user_grade"), "out_3");
    // Given while the old mark is still on its way out. The end of that exit must remove only the
    // old mark, so after 3 s the new one is in its idle loop.
    seat->updateMarkTournamentGrade(TournamentGrade::First);
    step(3);
    EXPECT_EQ(animationOf("user_grade"), "idle_1");
    seat->clearMarkTournamentGrade();
    step(3);
    EXPECT_FALSE(shownImage("user_grade"));
}

}  // namespace
}  // namespace baccarat::test
