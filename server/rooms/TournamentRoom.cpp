/*
 * Plays tournaments in a cycle: an idle table gathers a field when a person joins, gets ready,
 * runs its rounds, shows results and then gathers again or goes idle. Each stage plans the next
 * with after, so cancelPlans stops the cycle. Stacks live in entries_, apart from the seats, so an
 * entrant who loses the connection keeps a place, while one who leaves forfeits it. The bank holds
 * fees and items during play and settles them together in finish. Whatever may remove the last
 * person must end in closeIfDeserted or an equal check, or the cycle would go on for nobody.
 */
#include "server/rooms/TournamentRoom.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include <fmt/core.h>

#include "model/Channels.h"
#include "model/Products.h"
#include "model/Protocol.h"
#include "model/RoomId.h"
#include "model/RoundTiming.h"

namespace baccarat::server {
namespace {

using namespace std::chrono_literals;
using std::chrono::seconds;

/// The house fills the field to this size. With these odds the prizes come to about its buy-ins.
constexpr int kFieldSize = 6;
// Weights that add up to 100. The index drawn selects one of the channel's prizes.
constexpr std::array kPrizePercents{44, 28, 16, 7, 3, 2};

constexpr int kFewestWaiting = 2;
constexpr int kMostWaiting = 4;

constexpr Duration kArrivalPace = 1s;
// Leaves time for house arrivals at 1, 2, 3 and 4 seconds. One planned for second 5 finds the
// phase changed and does nothing.
constexpr Duration kGatheringTime = 4500ms;
constexpr Duration kReadyTime = 5s;
constexpr Duration kResultsTime = 10s;

// Trophies are multiplied by the channel number: in channel 2 the winner gains 60 and the second
// 20.
constexpr Amount kWinnersTrophiesPerChannel = 30;
constexpr Amount kSecondsTrophiesPerChannel = 10;
constexpr Amount kWinnersMissionPoints = 5;
constexpr Amount kSecondsMissionPoints = 3;
constexpr Amount kFinishersMissionPoints = 1;

/// The shares of its stack that a house player may bet.
constexpr std::array kHouseBetPercents{10, 10, 20, 20, 30, 30, 50};
constexpr std::array kHouseChasingPercents{50, 70, 100, 100};

Item itemNamed(std::string_view itemId) {
    if (itemId == kDoubleItemId) return Item::Double;
    return itemId == kInsuranceItemId ? Item::Insurance : Item::None;
}

// The caller must rule out None first, because everything but Double is taken for insurance.
Amount Purse::*stockOf(Item item) {
    return item == Item::Double ? &Purse::doubleItems : &Purse::insuranceItems;
}

}  // namespace

// The id is read back from the base, as the parameter has been moved from. channel_ must be set
// before idle, which seats house players with the channel's buy-in.
TournamentRoom::TournamentRoom(std::string id, const Surroundings& surroundings)
    : Room(std::move(id), surroundings), channel_(roomChannel(this->id())) {
    idle();
}

bool TournamentRoom::admits(PlayerId player) const {
    // An entrant coming back has already paid, so neither a full table nor a low purse keeps them
    // out.
    if (findEntry(player) || isSeated(player)) return true;
    // Between tournaments a house player gives way.
    const int taken = peopleCount() + (phase_ == Phase::Running ? houseCount() + absentEntrants() : 0);
    // While a tournament runs, house players and absent entrants hold their places: with three
    // people, two house players and one absent entrant, six places are taken. In the other phases
    // only the three people count.
    return taken < kTableSeats && canPay(player);
}

int TournamentRoom::appealTo(PlayerId player) const {
    // The order is the ranking, lowest first: one's own tournament beats a table with company,
    // that beats an empty one, and a running tournament of others comes last.
    enum Appeal { MustWatch, Empty, Company, OwnTournament };
    if (findEntry(player)) return OwnTournament;
    if (phase_ == Phase::Running) return MustWatch;
    return peopleCount() > 0 ? Company : Empty;
}

bool TournamentRoom::useItem(PlayerId player, std::string_view itemId, ItemStatus status) {
    Seat* seat = findSeat(player);
    const Entry* entry = findEntry(player);
    const Item item = itemNamed(itemId);
    if (!seat || !entry || !isBettingOpen() || item == Item::None) return false;

    if (status == ItemStatus::Use) {
        const auto stock = stockOf(item);
        // Each kind of item works once per tournament, and the player must own one. Nothing is
        // taken yet, since the choice can still be cancelled; paySeat takes it at settlement.
        // Choosing the other item replaces this one.
        if (entry->paid.*stock > 0 || world().bank.purseOf(player).*stock < 1) return false;
        seat->item = item;
    } else {
        // Only the item now chosen can be cancelled.
        if (status != ItemStatus::Cancel || seat->item != item) return false;
        seat->item = Item::None;
    }
    broadcast(event::kUseItem, [&](PlayerId viewer) {
        return accepted()
            .add("roomid", id())
            .add("userid", seat->player.idSeenBy(viewer))
            .add("itemid", itemId)
            .add("stat", std::to_string(toInt(status)));
    });
    return true;
}

std::optional<Amount> TournamentRoom::chipsOf(PlayerId player) const {
    const Entry* entry = findEntry(player);
    // An absent entrant's stack exists but is not reported until they are seated again.
    if (!entry || !isSeated(player)) return std::nullopt;
    return entry->stack;
}

Room::Progress TournamentRoom::progress() const {
    if (phase_ != Phase::Running) return {};
    std::int64_t elapsed = std::chrono::floor<seconds>(world().timeline.now() - start_).count();
    // A client counts a round's seconds from 1 to 38: it would take second 0 for the end of the round before.
    if (round() > 0 && secondsIntoRound() == 0) ++elapsed;
    return {elapsed, tournamentId_, prize_};
}

void TournamentRoom::onJoined() {
    // The newcomer is already seated here, so the table may be one over its size.
    if (std::ssize(seats()) > kTableSeats) dismissHousePlayer();
    if (phase_ == Phase::Idle) gather();
}

void TournamentRoom::onLeft(PlayerId player, Departure departure) {
    Entry* entry = findEntry(player);
    // Leaving on purpose before the last hand is settled gives up the stack, including any bets
    // that leave has just returned to it. After a lost connection, or once the outcome is decided,
    // the entry stands as it is.
    if (entry && departure == Departure::Left && !isDecided()) {
        entry->forfeited = true;
        entry->stack = 0;
    }
    closeIfDeserted();
}

void TournamentRoom::onCurrentGameSent(PlayerId player) {
    // The answer can only say that the tournament has not started, which brings up the wait panel.
    if (phase_ == Phase::Ready) world().audience.send(player, event::kReadyTournament, aboutRoom());
}

bool TournamentRoom::takeChips(Seat& seat, Amount amount) {
    Entry* entry = findEntry(seat.player.id);
    // A negative amount passes this check and adds to the stack, which is how a withdrawn bet
    // comes back. Watchers have no entry and so cannot bet.
    if (!entry || amount > entry->stack) return false;
    entry->stack -= amount;
    return true;
}

void TournamentRoom::pay(const std::vector<Seat*>& betting) {
    // The stacks live in memory until the tournament's end.
    for (Seat* seat : betting) seat->payout = paySeat(*seat);
}

Amount TournamentRoom::paySeat(Seat& seat) {
    // The entry exists, because takeChips accepts no stake without one.
    Entry& entry = *findEntry(seat.player.id);
    if (seat.item != Item::None) {
        Purse one;
        one.*stockOf(seat.item) = 1;
        // If the bank no longer grants the item, the bet is paid as if none had been chosen. A
        // granted item is counted in paid, which goes to the bank with the final settlement and
        // bars a second use.
        if (world().bank.hold(seat.player.id, one)) {
            ++(entry.paid.*stockOf(seat.item));
        } else {
            seat.item = Item::None;
        }
    }
    // The cap keeps the stack within kMaxAmount: with room for 100 more, a payout of 150 becomes
    // 100.
    const Amount payout = std::min(seat.stakes.payout(result(), seat.item), kMaxAmount - entry.stack);
    entry.stack += payout;
    entry.wagered += seat.stakes.total();
    return payout;
}

Amount TournamentRoom::houseBudget(const Seat& seat) {
    const std::int64_t stack = findEntry(seat.player.id)->stack;
    // In the last two rounds a house player behind the largest stack bets a bigger share.
    const bool chasing =
        round() >= kTournamentRounds - 1 && stack < std::ranges::max(entries_, {}, &Entry::stack).stack;
    Dice& dice = world().dice;
    const int percent = chasing ? dice.pick(kHouseChasingPercents) : dice.pick(kHouseBetPercents);
    // Rounds down to whole chips: 30 percent of 1250 is 375, which with a smallest chip of 100
    // makes 300. If nothing is left after rounding, the whole stack is bet.
    const std::int64_t inChips = stack * percent / 100 / smallestChip() * smallestChip();
    return toAmount(percent == 100 || inChips == 0 ? stack : inChips);
}

void TournamentRoom::idle() {
    phase_ = Phase::Idle;
    // The shoe must last a whole tournament, because it is not changed between rounds.
    if (!shoe().lastsFor(kTournamentRounds)) changeShoe();
    const int waiting = world().dice.between(kFewestWaiting, kMostWaiting);
    while (houseCount() > waiting) dismissHousePlayer();
    while (houseCount() < waiting) seatHousePlayer(buyIn());
}

void TournamentRoom::gather() {
    phase_ = Phase::Gathering;
    broadcast(event::kWaitTournament, aboutRoom());
    after(kArrivalPace, [this] { fillField(); });
    after(kGatheringTime, [this] {
        phase_ = Phase::Ready;
        broadcast(event::kReadyTournament, aboutRoom());
        after(kReadyTime, [this] { start(); });
    });
}

void TournamentRoom::fillField() {
    // People who join count as well, so the house stops as soon as the field is full.
    if (phase_ != Phase::Gathering || std::ssize(seats()) >= kFieldSize) return;
    seatHousePlayer(buyIn());
    after(kArrivalPace, [this] { fillField(); });
}

void TournamentRoom::start() {
    // People may have left since the field was filled.
    while (std::ssize(seats()) < kFieldSize) seatHousePlayer(buyIn());

    const Purse fee{.chips = buyIn()};
    // Loops over a copy, because removeSeat below changes the list.
    for (const Seat& seat : std::vector(seats())) {
        // Only people pay through the bank; house players enter without it. A person whose fee is
        // refused gets a reset and loses the seat.
        if (seat.player.isHouse() || world().bank.hold(seat.player.id, fee)) {
            entries_.push_back({.player = seat.player, .stack = buyIn(), .paid = fee});
        } else {
            sendReset(seat.player.id);
            removeSeat(seat.player.id);
        }
    }
    phase_ = Phase::Running;
    start_ = world().timeline.now();
    tournamentId_ = fmt::format("{}-{}-{}", id(), world().unixSeconds(), ++tournaments_);
    prize_ = kTournamentPrizes[channel_][world().dice.weighted(kPrizePercents)];
    outdatePlacings();
    broadcast(event::kStartTournament, aboutRoom().add("tmentid", tournamentId_).add("prize", prize_));
    after(seconds(kFirstRoundSecond), [this] { playRound(1); });
    // Refused fees may have emptied the table. This comes after the first round is planned, so
    // that closing the room drops that plan too.
    closeIfDeserted();
}

void TournamentRoom::playRound(int round) {
    startRound(round);
    // Planned from the start of the round, so settle, planned within startRound, has run before
    // the next round clears the table.
    after(seconds(kRoundSeconds), [this, round] {
        if (round < kTournamentRounds) return playRound(round + 1);
        finish();
        after(kResultsTime, [this] { reset(); });
        // If only absent entrants were left, finish has just cleared their entries and nobody
        // remains. The room then closes at once, and the reset planned above is dropped.
        closeIfDeserted();
    });
}

void TournamentRoom::finish() {
    // Of two equal stacks the bolder player's comes first.
    std::ranges::stable_sort(entries_, std::greater(),
                             [](const Entry& entry) { return std::tuple(entry.stack, entry.wagered); });
    // House players are ranked with the others but have no account to settle. Each place is an
    // index into the sorted list, so the sort has to come first.
    std::vector<TournamentOutcome> outcomes;
    for (std::size_t place = 0; place < entries_.size(); ++place) {
        const Entry& entry = entries_[place];
        if (!entry.player.isHouse()) {
            outcomes.push_back({.player = entry.player.id, .stake = entry.paid, .result = resultAt(place)});
        }
    }
    // With no people among the entries there is nothing to store, and that counts as success.
    const bool stored = outcomes.empty() || world().bank.settleTournament(channel_, outcomes);
    // Sent whether or not the settlement was stored, so each client shows what the bank really
    // has.
    for (const TournamentOutcome& outcome : outcomes) world().audience.sendBalance(outcome.player);
    // A tournament that could not be stored has not happened, so it has no results; the reset follows.
    if (stored) {
        broadcast(event::kEndTournament, [this](PlayerId viewer) {
            JsonArray users;
            for (std::size_t place = 0; place < entries_.size(); ++place) {
                const DataTournamentResult result = resultAt(place);
                users.emplace_back()
                    .add("userid", entries_[place].player.idSeenBy(viewer))
                    .add("rank", result.rank)
                    .add("dbal", result.balanceChange)
                    .add("dtrop", result.trophyChange)
                    .add("mp", result.missionPoints)
                    .add("pa", result.prize);
            }
            return aboutRoom().add("users", users);
        });
    }
    phase_ = Phase::Results;
    // Only now, as the messages above read the entries. clearTable then sets the round back to 0,
    // after which isDecided is false again.
    entries_.clear();
    clearTable();
}

// Expects entries_ sorted by finish. Among six entries, third place with an empty stack gets rank
// 6.
DataTournamentResult TournamentRoom::resultAt(std::size_t place) const {
    const Entry& entry = entries_[place];
    // All who have no chips left share the last rank, so a tournament can end without a winner.
    DataTournamentResult result{.rank = static_cast<int>(entry.stack > 0 ? place + 1 : entries_.size()),
                                .missionPoints = entry.forfeited ? 0 : kFinishersMissionPoints};
    // The stack is checked as well as the rank, because in a field of one or two the shared last
    // rank would otherwise win a prize.
    if (entry.stack > 0 && result.rank <= 2) {
        const bool won = result.rank == 1;
        // The second gets the buy-in back, for a balance change of 0; everyone below loses it.
        result.prize = won ? prize_ : buyIn();
        result.trophyChange = channel_ * (won ? kWinnersTrophiesPerChannel : kSecondsTrophiesPerChannel);
        result.missionPoints = won ? kWinnersMissionPoints : kSecondsMissionPoints;
    }
    result.balanceChange = result.prize - buyIn();
    return result;
}

void TournamentRoom::reset() {
    for (const Seat& seat : std::vector(seats())) {
        if (seat.player.isHouse()) continue;
        sendReset(seat.player.id);
        // Whoever cannot afford the next buy-in loses the seat, even if the client means to stay.
        if (!canPay(seat.player.id)) removeSeat(seat.player.id);
    }
    if (peopleCount() == 0) return idle();

    // A field of six drops to five here, so fillField has a place to fill.
    dismissHousePlayer();
    if (shoe().lastsFor(kTournamentRounds)) return gather();
    changeShoe();
    // The phase stays at Results during the shuffle, so a person who joins meanwhile does not
    // start a second gathering.
    after(kShuffleTime, [this] { gather(); });
}

void TournamentRoom::sendReset(PlayerId player) const {
    // The client decides by its own balance whether to stay, and it may have missed the last change.
    world().audience.sendBalance(player);
    world().audience.send(player, event::kResetTournament, aboutRoom());
}

void TournamentRoom::closeIfDeserted() {
    // An absent entrant keeps the tournament going until it is decided, since they may come back
    // to it. A single person at the table, even a watcher, keeps the room open as well.
    if (phase_ == Phase::Idle || peopleCount() > 0 || (absentEntrants() > 0 && !isDecided())) return;
    // Open stakes are missing from the stacks, so they must be settled before finish ranks the
    // entries.
    if (isBettingOpen()) settle();
    if (phase_ == Phase::Running) finish();
    // Follows settle, which may itself plan house chat, so that those steps are dropped too.
    cancelPlans();
    idle();
}

const TournamentRoom::Entry* TournamentRoom::findEntry(PlayerId player) const {
    // Forfeited entries are passed over, so a player who left and returns only watches. The entry
    // stays in the list and still takes a rank.
    const auto found = std::ranges::find_if(
        entries_, [player](const Entry& entry) { return entry.player.id == player && !entry.forfeited; });
    return found == entries_.end() ? nullptr : &*found;
}

TournamentRoom::Entry* TournamentRoom::findEntry(PlayerId player) {
    return const_cast<Entry*>(std::as_const(*this).findEntry(player));
}

bool TournamentRoom::isDecided() const {
    // True from the settlement of the last hand until finish clears the table.
    return round() == kTournamentRounds && !isBettingOpen();
}

int TournamentRoom::absentEntrants() const {
    return static_cast<int>(std::ranges::count_if(
        entries_, [this](const Entry& entry) { return !entry.forfeited && !isSeated(entry.player.id); }));
}

bool TournamentRoom::canPay(PlayerId player) const {
    return world().bank.purseOf(player).chips >= buyIn();
}

Amount TournamentRoom::buyIn() const {
    return kChannelBuyIns[channel_];
}

}  // namespace baccarat::server
