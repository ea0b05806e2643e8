/*
 * Puts lobby cells on a blank scene and compares the texts they draw with the expected ones. The
 * room tests share one helper, which feeds a cell two rooms in turn and returns its label texts in
 * child order. Channel cards are judged by the texts visible on the running scene.
 */
#include <climits>

#include "lobby/ChannelCell.h"
#include "lobby/RoomCell.h"
#include "tests/lobby/LobbyTest.h"

namespace baccarat::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CellsTest : public LobbyTest {
protected:
    /// The round, Player, Banker, Tie, users, cards left and the room's number.
    std::vector<std::string> valuesFor(int channel, const DataRoom& room) {
        RoomCell* cell = show(make<Scene>())->add(RoomCell::createWithChannel(channel), kScreenCentre);
        // Nothing of an earlier room may stay behind.
        cell->updateWithDataRoom({"r0__02", 8, 6, 100, "1111222"});
        cell->updateWithDataRoom(room);
        std::vector<std::string> values;
        for (const auto& child : cell->children()) {
            if (dynamic_cast<Label*>(child.get())) values.push_back(child->content().text);
        }
        // Drops labels after the seventh and pads a short list with empty strings, so the order in
        // which the cell holds its labels is part of what is checked.
        values.resize(7);
        return values;
    }
};

TEST_F(CellsTest, ATournamentRoomShowsItsRoundShoeAndNumber) {
    // The results 0012 give two Player, one Banker and one Tie, and 62 used cards leave 312 - 62 =
    // 250.
    EXPECT_THAT(valuesFor(2, {"r2__07", 4, 3, 62, "0012"}),
                ElementsAre(desc("desc_lobby_round") + " 3", "2", "1", "1", "4/9", "250/312", "#7"));
    EXPECT_EQ(shownText(desc("desc_lobby_round") + " 3")->color(), kWhite);
    EXPECT_THAT(valuesFor(2, {"r2", 0, 0, 0, ""}),
                ElementsAre(desc("desc_lobby_wait"), "0", "0", "0", "0/9", "312/312", "#0"));
    // 312 minus INT_MIN is 2147483960, too large for a 32-bit int, so the cell has to subtract in
    // a wider type.
    EXPECT_THAT(valuesFor(5, {"r5__12", 9, 6, INT_MIN, "7x1"}),
                ElementsAre(desc("desc_lobby_finalround"), "1", "1", "0", "9/9", "2147483960/312", "#12"));
    EXPECT_TRUE(logged("Bad result type!!!"));
}

TEST_F(CellsTest, AClassicRoomShowsItsKindAndBetRange) {
    EXPECT_THAT(valuesFor(0, {"r0__02", 31, 3, 312, "2"}),
                ElementsAre(desc("desc_lobby_high_roller"), "0", "0", "1", "31", "0/312", "10K~5M"));
    EXPECT_EQ(shownText(desc("desc_lobby_bet"))->color(), (Color{255, 222, 88}));
    EXPECT_THAT(valuesFor(0, {"r0__01", 2, 0, 12, ""}),
                ElementsAre(desc("desc_lobby_low_roller"), "0", "0", "0", "2", "300/312", "1K~500K"));
    EXPECT_EQ(shownText(desc("desc_lobby_bet"))->color(), kWhite);
    onScene<RoomCell>()->clearRoomCell();
    EXPECT_TRUE(shows("312/312") && shows("1K~500K"));
    EXPECT_FALSE(logged("Bad classic mode room id!!!"));

    // An unknown classic id has to blank the kind and the bet range that the filler room had set.
    // The check that nothing was logged must stay ahead of this call.
    EXPECT_THAT(valuesFor(0, {"r0__03", 2, 0, 12, ""}), ElementsAre("", "0", "0", "0", "2", "300/312", ""));
    EXPECT_TRUE(logged("Bad classic mode room id!!!"));
}

TEST_F(CellsTest, OnlyATournamentsCardNamesABuyIn) {
    show(make<Scene>())->addChild(ChannelCell::createWithLevel(0));
    EXPECT_THAT(shownTexts(), IsEmpty());
    runningScene()->addChild(ChannelCell::createWithLevel(5));
    EXPECT_THAT(shownTexts(), ElementsAre(desc("desc_lobby_buy_in"), "500K", "TOURNAMENT"));
}

}  // namespace
}  // namespace baccarat::test
