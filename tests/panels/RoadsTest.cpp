/*
 * Feeds hands, written as strings of letters, to the road layers and the score board, and checks
 * where marks and dots land. Positions are measured from a road's top left corner, so they do not
 * depend on where the road stands in the scene. The strip tests also follow the hopping of a
 * pattern over time. The score board fixture builds on the road fixture and reads counts and
 * derived marks from the shown nodes, so its tests cover the way a hand takes from the board into
 * its roads.
 */
#include <algorithm>

#include "panels/RoadBeadLayer.h"
#include "panels/RoadBigLayer.h"
#include "panels/RoadLayer.h"
#include "panels/ScoreBoardLayer.h"
#include "tests/support/GameTest.h"

namespace baccarat::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr DataResult kTieWithPairs{.tie = true, .playerPair = true, .bankerPair = true};

// Any letter but P, B and T gives a result with no flag set; the strip test uses '?' for such a
// hand.
DataResult handOf(char hand) {
    return {.playerWin = hand == 'P', .bankerWin = hand == 'B', .tie = hand == 'T'};
}

std::string repeated(std::string_view hands, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += hands;
    return all;
}

class Roads : public GameTest {
protected:
    RoadBigLayer* bigRoad(RoadMode mode, std::string_view hands) {
        auto* road = runningScene()->add(RoadBigLayer::createWithRoadMode(mode), kScreenCentre);
        play(road, hands);
        return road;
    }

    // The false passed here differs from the endless shoe test, which passes true and expects the
    // shine.
    static void play(RoadBigLayer* road, std::string_view hands) {
        for (const char hand : hands) road->addResult(handOf(hand), false);
    }

    /// The places, from the road's top left corner, of the shown images whose names end in `ending`.
    static std::vector<Vec2> places(Node* road, const std::string& ending) {
        // Height runs upwards, so places below the top edge have a negative y. The match is by
        // suffix: "icon_red" finds the marks of any road style, and "_s" the dots of any colour.
        // Results keep the order of the node walk.
        std::vector<Vec2> found;
        const Vec2 corner = road->toScene().apply({0, road->height()});
        forEachNode(*road, [&](Node& node, int) {
            if (node.isShown() && node.content().image.ends_with(ending + ".png")) {
                found.push_back(node.toScene().apply(node.centre()) - corner);
            }
        });
        return found;
    }

    /// The columns of the strip's top row whose marks are in the air.
    static std::vector<int> hopping(Node* strip) {
        // A mark at rest in the top row has y -8, so anything above -7 is in the air. Columns
        // start at x 80 and are 15 wide: x 125 gives (125 - 80) / 15 = 3.
        std::vector<int> columns;
        for (const char* color : {"icon_blue", "icon_red"}) {
            for (const Vec2 place : places(strip, color)) {
                if (place.y > -7) columns.push_back(static_cast<int>(place.x - 80) / 15);
            }
        }
        return columns;
    }
};

TEST_F(Roads, TheStripShowsMarksTiesAndCountsUntilItIsReset) {
    RoadBigLayer* strip = bigRoad(RoadMode::TableStrip, "T");
    EXPECT_THAT(places(strip, "green_s"), IsEmpty()) << "A first tie waits for its mark";

    // The second P goes 15 below the first and the B opens the next column, while '?' leaves
    // neither mark nor count. The first tie now has its dot on the first mark, and the tie that
    // follows goes to the B; its pairs leave no dots.
    play(strip, "PPB?");
    strip->addResult(kTieWithPairs, false);
    EXPECT_THAT(places(strip, "modern_icon_blue"), ElementsAre(Vec2{80, -8}, Vec2{80, -23}));
    EXPECT_THAT(places(strip, "modern_icon_red"), ElementsAre(Vec2{95, -8}));
    EXPECT_THAT(places(strip, "_s"), ElementsAre(Vec2{83, -5}, Vec2{98, -5})) << "No pair dots here";
    EXPECT_THAT(shownTexts(), ElementsAre(desc("desc_ingame_b_score"), "1", desc("desc_ingame_p_score"), "2",
                                          desc("desc_ingame_t_score"), "2"));

    strip->reset();
    // A single B after the reset shows that nothing is carried over: the mark is back in the first
    // column, has no dot, and the Player and Tie counts read 0.
    play(strip, "B");
    EXPECT_THAT(places(strip, "icon_red"), ElementsAre(Vec2{80, -8}));
    EXPECT_THAT(places(strip, "icon_blue"), IsEmpty());
    EXPECT_THAT(places(strip, "_s"), IsEmpty());
    EXPECT_EQ(std::ranges::count(shownTexts(), "0"), 2);
}

TEST_F(Roads, AMarkIsNamedAfterItsColourAndTakesADotForEachTie) {
    RoadBigLayer* strip = bigRoad(RoadMode::TableStrip, "PTTB");
    // Both ties belong to the one P, so their dots share a place and are still two nodes.
    EXPECT_THAT(places(strip, "green_s"), ElementsAre(Vec2{83, -5}, Vec2{83, -5}));
    EXPECT_EQ(shownImage("modern_icon_blue")->name(), "blue");
    EXPECT_EQ(shownImage("modern_icon_red")->name(), "red");
}

TEST_F(Roads, AFullRoadDropsItsFirstColumnWithItsDots) {
    // The first two P share a column, and the twelve B with the eleven P between them fill 23
    // more, 24 in all. The last P needs a 25th, so the first column goes with its two marks and
    // its dot. The oldest B moves to x 80 and the last tie's dot lies in column 23.
    RoadBigLayer* strip = bigRoad(RoadMode::TableStrip, "PTPB" + repeated("PB", 11) + "PT");
    EXPECT_THAT(places(strip, "icon_red"),
                testing::AllOf(testing::SizeIs(12), testing::Contains(Vec2{80, -8})));
    EXPECT_THAT(places(strip, "icon_blue"), testing::SizeIs(12));
    EXPECT_THAT(places(strip, "green_s"), ElementsAre(Vec2{83 + 23 * 15, -5}));
}

TEST_F(Roads, APatternHopsMarkByMarkUntilAHandBreaksIt) {
    RoadBigLayer* strip = bigRoad(RoadMode::TableStrip, "PBPB");
    step(0.15f);
    EXPECT_THAT(hopping(strip), ElementsAre(0));
    // Marks hop 0.2 s apart, so three columns later is 0.6 s on.
    step(0.6f);
    EXPECT_THAT(hopping(strip), ElementsAre(3));
    step(1);
    EXPECT_THAT(hopping(strip), IsEmpty());
    // The three steps since the first look add up to 0.6 + 1 + 2.1 = 3.7 s, one full lap, so the
    // first mark is up again.
    step(3.7f - 1.6f);
    EXPECT_THAT(hopping(strip), ElementsAre(0)) << "The second lap";

    play(strip, "B");
    // Looks before any time passes: the breaking hand must stop the hop at once. The look after
    // 0.15 s then rules out a fresh one.
    EXPECT_THAT(hopping(strip), IsEmpty());
    step(0.15f);
    EXPECT_THAT(hopping(strip), IsEmpty());
}

TEST_F(Roads, HandsWithoutAMarkOnTheRoadKeepTheirTurnsInAHop) {
    // In the second case 25 alternating hands need one column more than the 24 that fit, so the
    // first hand has lost its mark. Its turn passes with nothing in the air, and the second hand,
    // now in column 0, hops 0.2 s later.
    for (const std::string& hands : {std::string("PPPPT"), repeated("PB", 12) + "P"}) {
        RoadBigLayer* strip = bigRoad(RoadMode::TableStrip, hands);
        step(0.15f);
        EXPECT_THAT(hopping(strip), IsEmpty()) << hands;
        step(0.2f);
        EXPECT_THAT(hopping(strip), ElementsAre(0)) << hands;
    }
}

TEST_F(Roads, AnEndlessShoeMakesABoundedNumberOfNodes) {
    RoadBigLayer* road = bigRoad(RoadMode::RoomCell, "");
    // Counted after the road exists, so the limit of 558 applies only to what 3,500 hands add to
    // it.
    const int before = Node::aliveCount();
    for (const char hand : repeated("PTTB", 500) + repeated("B", 500) + repeated("T", 1000)) {
        road->addResult(handOf(hand), true);
    }
    step();
    EXPECT_TRUE(shownImage("animation_score_board_shine"));
    EXPECT_LT(Node::aliveCount() - before, 3 * 31 * 6);
    step(5);
    EXPECT_FALSE(shownImage("animation_score_board_shine"));
}

TEST_F(Roads, RoadsOfABadKindAreReportedAndTakeNoMarks) {
    EXPECT_THAT(bigRoad(static_cast<RoadMode>(3), "PBT")->children(), IsEmpty());
    EXPECT_TRUE(logged("Bad road mode!!!"));
    RoadLayer* derived = RoadLayer::createWithType(static_cast<RoadType>(4));
    derived->addResult(RoadColor::Red);
    EXPECT_THAT(derived->children(), IsEmpty());
    EXPECT_TRUE(logged("Bad road type!!!"));
}

TEST_F(Roads, TheBeadRoadDropsAColumnWhenItIsFull) {
    RoadBeadLayer* beads = runningScene()->add(RoadBeadLayer::create(), {});
    // Six beads fill a column and 22 columns hold 132, so the 133rd hand drops the first six, T
    // and five P. The B then leads the road, the last T stands alone at the top of column 21, and
    // 125 P remain.
    for (const char hand : "TPPPPPB" + repeated("P", 125) + "T") beads->addResult(handOf(hand));
    EXPECT_THAT(places(beads, "icon_red"), ElementsAre(Vec2{6, -6}));
    EXPECT_THAT(places(beads, "icon_green"), ElementsAre(Vec2{6 + 21 * 11, -6}));
    EXPECT_THAT(places(beads, "icon_blue"), testing::SizeIs(125));
}

class ScoreBoard : public Roads {
protected:
    void play(std::string_view hands) {
        for (const char hand : hands) board_->addResult(handOf(hand));
    }

    /// Banker, Player, Tie, Banker pair and Player pair.
    std::string counts() {
        std::string all;
        for (const std::string& shown : shownTexts()) {
            // The cast is needed because a label may begin with a byte of a multibyte character,
            // and isdigit is undefined for negative values other than EOF.
            if (std::isdigit(static_cast<unsigned char>(shown.front()))) all += shown;
        }
        return all;
    }

    /// How many red and blue marks the big eye, the small and the cockroach road hold.
    std::vector<std::size_t> derivedMarks() {
        std::vector<std::size_t> marks;
        for (const char* image :
             {"3_icon_red", "3_icon_blue", "4_icon_red", "4_icon_blue", "5_icon_red", "5_icon_blue"}) {
            marks.push_back(places(board_, image).size());
        }
        return marks;
    }

    // Initialised after the base fixture, whose running scene it needs; GoogleTest makes a new
    // fixture for each test, so the board starts empty.
    ScoreBoardLayer* board_ = runningScene()->add(ScoreBoardLayer::create(), kScreenCentre);
};

TEST_F(ScoreBoard, CountsHandsAndDotsThePairs) {
    board_->addResult({.playerWin = true, .playerPair = true});
    play("BBB");
    board_->addResult(kTieWithPairs);
    EXPECT_EQ(counts(), "31112");

    Node* big = board_->childOfType<RoadBigLayer>();
    // The tie has no mark on the big road, so its pairs go to the third B: one column of 17 to the
    // right and two rows of 17 down from the first dot. The bead road gives the tie its own bead,
    // four rows of 11 down.
    EXPECT_THAT(places(big, "blue_s"), ElementsAre(Vec2{14, -14}, Vec2{31, -48}));
    EXPECT_THAT(places(big, "red_s"), ElementsAre(Vec2{21, -38}));
    Node* beads = board_->childOfType<RoadBeadLayer>();
    EXPECT_THAT(places(beads, "_s"), UnorderedElementsAre(Vec2{9, -9}, Vec2{9, -53}, Vec2{3, -47}));
}

TEST_F(ScoreBoard, FeedsTheDerivedRoadsAndStartsThemAnewWithEachShoe) {
    play("PPBTBBPBTB");
    // Without ties the columns are PP, BBB, P, BB. The big eye road starts at the second B: red,
    // as the column before is as deep, then four blues. The small road starts at the fourth column
    // with blue and red, the cockroach road one hand later with red.
    EXPECT_THAT(derivedMarks(), ElementsAre(1, 4, 1, 1, 1, 0));

    board_->resetScoreBoard();
    EXPECT_EQ(counts(), "00000");
    EXPECT_FALSE(shownImage("_icon_"));
    play("PBP");
    // Two equal columns of one hand give the third hand a single red. Columns kept from the shoe
    // before would add more marks.
    EXPECT_THAT(derivedMarks(), ElementsAre(1, 0, 0, 0, 0, 0));
}

TEST_F(ScoreBoard, DropsHandsWhileTheSocketIsPaused) {
    connect();
    network().setIsPauseSocket(true);
    play("P");
    EXPECT_EQ(counts(), "00000");
    EXPECT_FALSE(shownImage("score_board_2_icon"));
}

}  // namespace
}  // namespace baccarat::test
