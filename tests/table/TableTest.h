// A fixture with a table whose server is the test: it calls the table as the server link would.
#pragma once

#include <initializer_list>

#include "panels/UserLayer.h"
#include "table/Chip.h"
#include "table/GameScene.h"
#include "tests/support/GameTest.h"
#include "tests/support/TablePlaces.h"

namespace baccarat::test {

inline constexpr char kLowRollerId[] = "r00101";
inline constexpr char kBronzeId[] = "r10101";

struct TestHand {
    HandCards cards;
    DataResult result;
};

inline constexpr TestHand kPlayerNatural{{{104, 204, 0}, {6, 307, 0}},
                                         {.playerWin = true, .playerPair = true}};
inline constexpr TestHand kTieAtSeven{{{13, 107, 0}, {3, 304, 0}}, {.tie = true}};
inline constexpr TestHand kBankerAfterBothDraw{{{109, 206, 312}, {1, 102, 304}}, {.bankerWin = true}};

class TableTest : public GameTest {
protected:
    /// Opens the table of a room that also holds `others`, each with 100,000 chips.
    void sitDown(const std::string& roomId, const std::vector<std::string>& others = {"bob"});

    /// As `sitDown` in a bronze room, and on to the start of the first round.
    void startTournament(const std::vector<std::string>& others = {"bob"});

    void startRound(const TestHand& hand = kPlayerNatural, int round = 0);

    /// Ends betting and deals at once, as if `elapsed` seconds of the deal were over.
    void deal(const TestHand& hand, const std::vector<DataPayAmount>& payouts = {}, int elapsed = 0);

    /// Deals, and stops in the frame in which the winner is announced.
    void dealToPayout(const TestHand& hand, const std::vector<DataPayAmount>& payouts = {});

    void tapAll(std::initializer_list<Vec2> points);

    /// The seconds until `condition` holds. Fails the test when it has not after a round's time.
    float secondsUntil(const std::function<bool()>& condition);

    /// Null for a player without a seat.
    UserLayer* seatOf(const std::string& userId);

    /// A player's chips on the bet areas.
    std::vector<Chip*> chipsOf(const std::string& userId);

    /// The amounts that show on the bet areas: the two totals, then the local player's five.
    std::vector<std::string> stakeLabels();

    /// What the topmost skeleton whose path holds `part` plays; empty when none shows.
    std::string animationOf(const std::string& part);

    /// The Banker, Player and Tie counts of the strip.
    std::vector<std::string> roadCounts();

    /// The bets and item uses sent since this was last asked, such as "p 1000" and "item_times2 0".
    std::vector<std::string> takeSent();

    int timesPlayed(const std::string& effect) const;

    TableView* table_ = nullptr;
};

}  // namespace baccarat::test
