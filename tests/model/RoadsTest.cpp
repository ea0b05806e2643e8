/*
 * Checks how a sequence of hands, written as a string of P and B, becomes the score roads and the
 * detected patterns. `gridAfter` and `derivedMarks` replay the hands one at a time and turn the
 * outcome into text, so that expectation and result can be compared at sight. `detected` looks at
 * a finished history, while the last test follows a `PatternTracker` after each single hand.
 */
#include <string>

#include <gtest/gtest.h>

#include "model/Patterns.h"
#include "model/RoadGrid.h"
#include "model/RunLengths.h"

namespace baccarat {
namespace {

RoadColor colorOf(char hand) {
    return hand == 'P' ? RoadColor::Blue : RoadColor::Red;
}

/// The grid after the hands, its rows from the top with a space between them.
std::string gridAfter(int columns, std::string_view hands) {
    RoadGrid grid(columns);
    for (const char hand : hands) grid.place(colorOf(hand));
    std::string picture;
    for (int row = 0; row < kRoadRows; ++row) {
        if (row > 0) picture += ' ';
        // Cells are numbered down the columns, so the right-hand neighbour of a cell is
        // `kRoadRows` further on.
        for (int cell = row; cell < grid.cellCount(); cell += kRoadRows) {
            // The colour's numeric value picks the letter, which ties this string to the order of
            // the `RoadColor` enumerators.
            picture += ".PB"[static_cast<int>(grid.colorAt(cell))];
        }
    }
    return picture;
}

TEST(RoadGrid, PlacesRunsDownColumnsAndTurnsThemRight) {
    // A run goes down until the bottom or another cell stops it, then turns right. It also turns
    // early to keep a gap from an older run of its own colour: in the fourth case it leaves the
    // column in the fourth row because the sixth already holds a P. When the columns run out, the
    // oldest drop off at the left, even if that takes the head of a run whose tail stays.
    const struct {
        const char* why;
        const char* hands;
        const char* grid;
    } cases[]{
        {"a new winner", "PPB", "PB.. P... .... .... .... ...."},
        {"the bottom", "PPPPPPPP", "P... P... P... P... P... PPP."},
        {"the other colour below", "PPPPPPPBBBBBB", "PB.. PB.. PB.. PB.. PBB. PP.."},
        {"its own colour two below", "PPPPPPPPBPPPPPP", "PBP. P.P. P.P. P.PP P..P PPP."},
        {"its own colour to the left", "PPPPPPPPBPPPPPPP", "BP.. .P.. .P.. .PP. ..PP PP.."},
        {"no free top cell", "PPBPBP", "BPBP .... .... .... .... ...."},
        {"a tail past the edge", "BPPPPPPPPP", "P... P... P... P... P... PPPP"},
        {"a head that has fallen off", "PPPPPPPPPPB", "B... .... .... .... .... PPPP"},
        {"the last cell", "PBPBBBBBB", "BPB. ..B. ..B. ..B. ..B. ..B."},
    };
    for (const auto& [why, hands, grid] : cases) EXPECT_EQ(gridAfter(4, hands), grid) << why;
}

/// The marks that a derived road gets: 'r' for red and 'b' for blue.
std::string derivedMarks(RoadType type, std::string_view hands) {
    RoadGrid bigRoad(29);
    RunLengths runs;
    std::string marks;
    for (const char hand : hands) {
        bigRoad.place(colorOf(hand));
        runs.add(colorOf(hand));
        // Grid and run lengths must both have taken in the hand before this line: the grid says
        // whether the derived road has started, the runs give the colour for the newest hand.
        if (startsDerivedRoad(bigRoad, type)) marks += runs.derivedColor(type) == RoadColor::Red ? 'r' : 'b';
    }
    return marks;
}

TEST(RunLengths, ColoursTheDerivedRoadsOnceEachHasStarted) {
    // For the big eye road, BBBPBBBP gives bbrb: the third run opens after runs of 3 and 1,
    // unequal, so blue; its second hand goes just past the neighbouring run of 1, blue; its third
    // goes further past, red; the last hand opens a run after lengths 1 and 3, blue again.
    const struct {
        const char* hands;
        const char* bigEye;
        const char* small;
        const char* cockRoach;
    } cases[]{
        {"PBP", "r", "", ""},
        {"PBB", "b", "", ""},
        {"PBBBB", "brr", "", ""},
        {"PPBBBPBB", "rbbbb", "br", "r"},
        {"BBBPBBBP", "bbrb", "rrr", ""},
        {"PBPBPBPB", "rrrrrr", "rrrrr", "rrrr"},
    };
    for (const auto& [hands, bigEye, small, cockRoach] : cases) {
        EXPECT_EQ(derivedMarks(RoadType::BigEye, hands), bigEye) << hands;
        EXPECT_EQ(derivedMarks(RoadType::Small, hands), small) << hands;
        EXPECT_EQ(derivedMarks(RoadType::CockRoach, hands), cockRoach) << hands;
    }
}

std::string detected(std::string_view hands) {
    Winners history;
    // The history is kept newest first, so each hand goes in at the front. The pattern comes back
    // in playing order, which is why it can be compared with the string itself.
    for (const char hand : hands) history.insert(history.begin(), hand == 'B');
    std::string shape;
    for (const bool isBanker : getIsdetectedPattern(history)) shape += isBanker ? 'B' : 'P';
    return shape;
}

TEST(Patterns, FindsEachShapeInTheNewestHands) {
    for (const std::string shape : {"PBPB", "BPBP", "PPPP", "BBBB", "PPBPPB", "PBBPBB", "PPBBPPBB",
                                    "PPBPBBPB", "BPPBPBBP", "PBPPBPBB"}) {
        EXPECT_EQ(detected(shape), shape);
        // An older hand before the shape must not hide it.
        EXPECT_EQ(detected("P" + shape), shape);
    }
    for (const char* hands : {"", "PBP", "PPPPPB", "PBPBB", "PPBBPPB"}) {
        EXPECT_EQ(detected(hands), "") << hands;
    }
}

TEST(Patterns, AShapeGrowsWhileTheHandsRepeatItFromItsStart) {
    // A shape counts from its full length on: 4 for PBPB, 6 for PPBPPB, 8 for PPBBPPBB. A hand
    // that breaks it gives 0 unless the newest hands form another shape: in PPBPPBPB the last B
    // ends the PPB repeat at 7, but PBPB is complete, so the length is 4.
    const std::pair<std::string_view, std::vector<int>> cases[]{
        {"PBPBPBB", {0, 0, 0, 4, 5, 6, 0}},
        {"PPBPPBPPBPP", {0, 0, 0, 0, 0, 6, 7, 8, 9, 10, 11}},
        {"PPBPPBPB", {0, 0, 0, 0, 0, 6, 7, 4}},
        {"BBBBPPBBPPBB", {0, 0, 0, 4, 0, 0, 0, 0, 0, 8, 9, 10}},
    };
    for (const auto& [hands, expected] : cases) {
        PatternTracker tracker;
        std::vector<int> lengths;
        for (const char hand : hands) {
            tracker.add(hand == 'B');
            lengths.push_back(tracker.length());
        }
        EXPECT_EQ(lengths, expected) << hands;
    }
}

}  // namespace
}  // namespace baccarat
