/*
 * Runs an endless cycle of rounds on timers and moves chips between seats and their purses. The
 * constructor schedules the first round, and from then on each step schedules the next, so a step
 * that returned without doing so would stop the room. House players bet from chips kept in their
 * seat, while people bet through the bank, and the overrides called with a seat branch on that
 * difference.
 */
#include "server/rooms/ClassicRoom.h"

#include "model/Channels.h"
#include "model/RoomId.h"
#include "model/RoundTiming.h"

namespace baccarat::server {
namespace {

constexpr std::chrono::seconds kRoundTime{kRoundSeconds};
constexpr int kMostPeople = 50;

constexpr int kFewestHousePlayers = 4;
constexpr int kMostHousePlayers = 6;
constexpr int kHouseLeavesPercent = 10;

// A house player's purse and bets, in the room's smallest chips.
constexpr int kPoorestHousePlayer = 40;
constexpr int kRichestHousePlayer = 400;
// In units of the smallest chip. Of the twelve entries 1, 2, 5 and 10 stand twice, which weights
// an even pick towards them, and 0 means no bet.
constexpr std::array kHouseBets{0, 1, 1, 2, 2, 3, 4, 5, 5, 10, 10, 20};

}  // namespace

ClassicRoom::ClassicRoom(std::string id, const Surroundings& surroundings)
    : Room(std::move(id), surroundings) {
    after(randomDelay({}, kRoundTime), [this] { playRound(); });
}

// Someone already seated gets back in even when the room is full.
bool ClassicRoom::admits(PlayerId player) const {
    return isSeated(player) || peopleCount() < kMostPeople;
}

int ClassicRoom::appealTo(PlayerId) const {
    // Where there is a seat to be had, the more company the better.
    enum Appeal { HighStakes, NoSeat, FreeSeat };
    // The enum's order is the ranking: 0 here, 1 without a seat, and 2 plus the company otherwise,
    // so three people give 5.
    if (roomNumber(id()) != kLowRollerRoom) return HighStakes;
    return peopleCount() < kTableSeats ? FreeSeat + peopleCount() : NoSeat;
}

std::optional<Amount> ClassicRoom::chipsOf(PlayerId player) const {
    const Seat* seat = findSeat(player);
    if (!seat) return std::nullopt;
    return balanceOf(*seat);
}

Room::Progress ClassicRoom::progress() const {
    // During a shuffle this runs past the round's end, so a newcomer sees the last hand and cannot bet yet.
    return {.elapsedSeconds = secondsIntoRound()};
}

bool ClassicRoom::allowsStake(Amount stake) const {
    const BetLimits limits = classicBetLimits(id());
    return stake >= limits.minimum && stake <= limits.maximum;
}

// A negative amount gives chips back: subtracting it raises a house purse, and for a person it is
// released from the bank's hold. False means that nothing was taken from a house purse.
bool ClassicRoom::takeChips(Seat& seat, Amount amount) {
    if (seat.player.isHouse()) {
        if (amount > seat.houseChips) return false;
        seat.houseChips -= amount;
        return true;
    }
    if (amount > 0) return world().bank.hold(seat.player.id, {.chips = amount});
    world().bank.release(seat.player.id, {.chips = -amount});
    return true;
}

void ClassicRoom::pay(const std::vector<Seat*>& betting) {
    std::vector<Seat*> people;
    std::vector<HandOutcome> outcomes;
    for (Seat* seat : betting) {
        const Amount payout = seat->stakes.payout(result());
        if (seat->player.isHouse()) {
            seat->houseChips = addAmounts(seat->houseChips, payout);
            seat->payout = payout;
        } else {
            people.push_back(seat);
            outcomes.push_back({.player = seat->player.id, .stake = seat->stakes.total(), .payout = payout});
        }
    }
    if (outcomes.empty()) return;
    // The results are matched to seats by index, so people and outcomes must grow together.
    const std::vector<Amount> paid = world().bank.settleHands(outcomes);
    for (std::size_t i = 0; i < people.size(); ++i) people[i]->payout = paid[i];
}

// The division rounds down to whole chips: with a smallest chip of 100, a purse of 750 and a pick
// of 10 give 700.
Amount ClassicRoom::houseBudget(const Seat& seat) {
    return std::min(world().dice.pick(kHouseBets), seat.houseChips / smallestChip()) * smallestChip();
}

void ClassicRoom::playRound() {
    changeHousePlayers();
    startRound(0);
    after(kRoundTime, [this] { endRound(); });
}

void ClassicRoom::endRound() {
    if (shoe().lastsFor(1)) return playRound();
    changeShoe();
    after(kShuffleTime, [this] { playRound(); });
}

void ClassicRoom::changeHousePlayers() {
    // The loop below walks a copy of the seats, because removing one changes the room's own list.
    Dice& dice = world().dice;
    for (const Seat& seat : std::vector(seats())) {
        if (seat.player.isHouse() && seat.houseChips < smallestChip()) removeSeat(seat.player.id);
    }
    if (dice.chance(kHouseLeavesPercent)) dismissHousePlayer();

    // One seat stays free for the next person.
    const int spare = std::max(0, kTableSeats - 1 - peopleCount());
    // With 2 spare seats and a pick of 5, wanted is 2. House players above wanted but within spare
    // stay.
    const int wanted = std::min(dice.between(kFewestHousePlayers, kMostHousePlayers), spare);
    while (houseCount() > spare) dismissHousePlayer();
    while (houseCount() < wanted) {
        seatHousePlayer(dice.between(kPoorestHousePlayer, kRichestHousePlayer) * smallestChip());
    }
}

}  // namespace baccarat::server
