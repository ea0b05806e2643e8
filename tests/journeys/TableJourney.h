// A journey to a table that overhears the server, so that it can hold what shows against what is true.
#pragma once

#include <initializer_list>

#include "model/Cards.h"
#include "model/RoundTiming.h"
#include "panels/UserLayer.h"
#include "tests/journeys/Journey.h"
#include "tests/support/TablePlaces.h"

namespace baccarat::test {

class TableJourney : public Journey {
protected:
    /// Ends in the lobby.
    void SetUp() override;

    /// From the lobby into the first room of the channel that shows: bronze until another has been played.
    void enterFirstRoom();
    void enterClassicRoom();

    /// Runs to the frame in which the next round starts.
    void awaitRound();

    /// Counted from the start of the round that was last awaited.
    float second() const;
    void countFromNextRound() { roundStart_ += kRoundSeconds; }
    void stepTo(float roundSecond);
    void awayUntil(float roundSecond);

    void tapAll(std::initializer_list<Vec2> points);
    bool awaitClass(const std::string& className, float seconds);

    std::vector<UserLayer*> seats() const;
    UserLayer& ownSeat() const;

    /// The running hand's cards lie face up with their points, and the shoe is that much smaller.
    void expectCardsAreTrue();
    void expectRoadsAreTrue();
    void expectOwnChipsAreTrue();

    // What the server has said.
    HandCards cards_;
    int cardsLeft_ = 0;  ///< In the shoe, after this hand.
    int round_ = 0;
    int refusals_ = 0;

private:
    void overhear(std::string frame);
    double now() const;

    /// A member of the room's entry in the server's room list.
    std::string listed(const std::string& member);

    int roundsStarted_ = 0;
    double roundStart_ = 0;
    double secondsAway_ = 0;
};

}  // namespace baccarat::test
