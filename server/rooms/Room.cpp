/*
 * Runs the round that both kinds of room share and tells the seated people of each change.
 * startRound deals a hand, opens betting and plans settle, which closes betting, has the derived
 * class pay the seats with stakes and announces the outcome. People stand before house players in
 * seats_, and dismissHousePlayer relies on that to find the first of the house. A client entering
 * midway asks for the current game and then for the bets; outdatePlacings marks the first answer
 * as overtaken if the game moves on in between.
 */
#include "server/rooms/Room.h"

#include <algorithm>
#include <utility>

#include "model/Channels.h"
#include "model/Chat.h"
#include "model/Protocol.h"
#include "model/RoomId.h"
#include "model/RoundTiming.h"

namespace baccarat::server {
namespace {

using std::chrono::seconds;

/// A new room's shoe is part played, so that its roads have something to show.
constexpr int kFewestOpeningHands = 8;
constexpr int kMostOpeningHands = 36;

/// How long a client may take between its two questions about the running round.
constexpr seconds kPlacingTime{2};

bool isChatId(EmoChatType type, std::string_view chatId) {
    if (type == EmoChatType::Emoticon) return std::ranges::count(kEmoticonIds, chatId) > 0;
    return type == EmoChatType::Text && std::ranges::count(kTextChats, chatId, &TextChat::id) > 0;
}

}  // namespace

Room::Room(std::string id, const Surroundings& surroundings)
    : id_(std::move(id)), world_(surroundings), shoe_(world_.dice) {
    const int hands = world_.dice.between(kFewestOpeningHands, kMostOpeningHands);
    for (int i = 0; i < hands; ++i) results_.push_back(shoe_.deal().result);
}

void Room::join(const Player& player) {
    addSeat(player);
    // The seat comes first so that the answer lists the newcomer, and the hook comes last so that
    // whatever it broadcasts reaches the client after the answer.
    world_.audience.send(player.id, event::kJoinRoom, joinAnswer(player.id));
    onJoined();
}

void Room::leave(PlayerId player, Departure departure) {
    if (const Seat* seat = findSeat(player)) {
        // A negative bet withdraws the stake. bet refuses a zero amount and closed betting, so
        // empty areas are skipped and, once betting has closed, the stakes are lost with the seat.
        for (const BetType type : kBetTypes) bet(player, type, -seat->stakes.on(type));
        removeSeat(player);
    }
    // Runs even without a seat, since a tournament entrant may be absent and still have an entry
    // to give up.
    onLeft(player, departure);
}

bool Room::bet(PlayerId player, BetType type, Amount amount) {
    Seat* seat = findSeat(player);
    if (!seat || !bettingOpen_ || amount == 0) return false;

    // Works on a copy, so a refusal below leaves the seat as it was. With 300 on an area, an
    // amount of -100 leaves 200 and -300 clears it, while -400 is refused for going below zero.
    Stakes stakes = seat->stakes;
    const Amount stake = stakes.on(type) = addAmounts(stakes.on(type), amount);
    if (stake < 0 || (stake > 0 && !allowsStake(stake))) return false;
    if (stakes.on(BetType::Player) > 0 && stakes.on(BetType::Banker) > 0) return false;
    // The last check, because it moves chips: nothing after it may refuse the bet.
    if (!takeChips(*seat, amount)) return false;

    seat->stakes = stakes;
    broadcastBet(seat->player, betName(type), amount);
    return true;
}

bool Room::switchSides(PlayerId player, Amount amount) {
    Seat* seat = findSeat(player);
    if (!seat || !bettingOpen_ || amount <= 0) return false;

    Amount& onPlayer = seat->stakes.on(BetType::Player);
    Amount& onBanker = seat->stakes.on(BetType::Banker);
    // bet keeps one of the two sides at zero, so the larger is the whole stake, and only the whole
    // stake can be moved. No chips change hands.
    if (amount != std::max(onPlayer, onBanker)) return false;
    std::swap(onPlayer, onBanker);
    broadcastBet(seat->player, kSwitchBetName, amount);
    return true;
}

bool Room::chat(PlayerId player, EmoChatType type, std::string_view chatId) {
    const Seat* seat = findSeat(player);
    if (!seat || !isChatId(type, chatId)) return false;
    broadcast(event::kChat, [&](PlayerId viewer) {
        return aboutRoom()
            .add("userid", seat->player.idSeenBy(viewer))
            .add("type", toInt(type))
            .add("emochatid", chatId);
    });
    return true;
}

void Room::sendCurrentGame(PlayerId player) {
    Seat* seat = findSeat(player);
    if (!seat) return;
    seat->placingSince = world_.timeline.now();
    seat->placingOutdated = false;
    world_.audience.send(player, event::kCurrentGame, currentGame(player));
    onCurrentGameSent(player);
}

void Room::sendCurrentBets(PlayerId player) {
    Seat* seat = findSeat(player);
    if (!seat) return;
    seat->placingSince.reset();
    // On this answer the client would place itself in a game that has moved on. Have it start over instead.
    if (seat->placingOutdated) return sendCurrentGame(player);
    // The current game made the client forget the payouts, and it is about to show the hand that won them.
    const bool settled = !bettingOpen_ && hand_.cards.count() > 0;
    if (settled) world_.audience.send(player, event::kEndBetting, roundEnd(player));
    world_.audience.send(player, event::kCurrentBets, currentBets(player));
}

void Room::outdatePlacings() {
    for (Seat& seat : seats_) {
        // A placing that began two seconds ago or earlier no longer counts as under way.
        seat.placingOutdated = seat.placingSince && world_.timeline.now() - *seat.placingSince < kPlacingTime;
    }
}

void Room::after(Duration delay, std::function<void()> step) {
    // The step remembers the generation in which it was planned. cancelPlans raises the number, so
    // older steps still come due but do nothing. The step also holds a plain pointer to the room,
    // which must still exist by then.
    world_.timeline.after(delay, [this, generation = planGeneration_, step = std::move(step)] {
        if (generation == planGeneration_) step();
    });
}

Duration Room::randomDelay(Duration shortest, Duration longest) {
    return Duration(
        world_.dice.between(static_cast<int>(shortest.count()), static_cast<int>(longest.count())));
}

void Room::startRound(int round) {
    // Must come first: it empties the hand and sets the round to 0, which would undo the lines
    // below.
    clearTable();
    round_ = round;
    roundStart_ = world_.timeline.now();
    // Dealt before the broadcast, which carries the cards and the round number.
    hand_ = shoe_.deal();
    bettingOpen_ = true;
    broadcast(event::kStartGame, roundStart());
    planHousePlay();
    after(seconds(kDealSecond), [this] { settle(); });
}

void Room::settle() {
    bettingOpen_ = false;
    // The hand joins the history only now, so history and listing do not show a round still open
    // for bets.
    results_.push_back(hand_.result);
    std::vector<Seat*> betting;
    for (Seat& seat : seats_) {
        if (seat.stakes.total() > 0) betting.push_back(&seat);
    }
    // The pointers lead into seats_, so pay must not add or remove seats. Seats left out keep the
    // payout of 0 that clearTable gave them.
    pay(betting);
    outdatePlacings();
    broadcast(event::kEndBetting, [this](PlayerId viewer) { return roundEnd(viewer); });
    planHouseReaction();
}

void Room::changeShoe() {
    shoe_ = Shoe(world_.dice);
    results_.clear();
    outdatePlacings();
    broadcast(event::kResetDeck, history().add("cardindex", shoe_.cardsDealt()));
}

void Room::clearTable() {
    for (Seat& seat : seats_) {
        seat.stakes = {};
        seat.payout = 0;
        seat.item = Item::None;
    }
    hand_ = {};
    round_ = 0;
    outdatePlacings();
}

const Room::Seat* Room::findSeat(PlayerId player) const {
    const auto found = std::ranges::find(seats_, player, [](const Seat& seat) { return seat.player.id; });
    return found == seats_.end() ? nullptr : &*found;
}

Room::Seat* Room::findSeat(PlayerId player) {
    // as_const selects the const overload; without it this method would call itself forever.
    return const_cast<Seat*>(std::as_const(*this).findSeat(player));
}

void Room::addSeat(const Player& player, Amount houseChips) {
    const Seat seat{.player = player, .houseChips = houseChips};
    // Sent before the seat is inserted, so the newcomer does not get it and learns of the table
    // from the join answer instead.
    broadcast(event::kJoinStatus, [&](PlayerId viewer) { return seatChange(seat, true, viewer); });
    // A client gives its panels to the first players listed, and people should see each other.
    seats_.insert(player.isHouse() ? seats_.end() : seats_.begin() + peopleCount(), seat);
}

void Room::removeSeat(PlayerId player) {
    // The player must be seated. The copy is needed because the message about the seat goes out
    // after it is erased, to those who remain.
    const Seat gone = *findSeat(player);
    std::erase_if(seats_, [player](const Seat& seat) { return seat.player.id == player; });
    broadcast(event::kJoinStatus, [&](PlayerId viewer) { return seatChange(gone, false, viewer); });
}

int Room::houseCount() const {
    return static_cast<int>(std::ranges::count_if(seats_, &Player::isHouse, &Seat::player));
}

void Room::broadcast(std::string_view event, const Message& message) const {
    for (const Seat& seat : seats_) {
        // The message is built anew for each viewer, because a player's id can depend on who sees
        // it.
        if (!seat.player.isHouse()) world_.audience.send(seat.player.id, event, message(seat.player.id));
    }
}

void Room::broadcast(std::string_view event, const JsonObject& argument) const {
    broadcast(event, [&](PlayerId) { return argument; });
}

void Room::broadcastBet(const Player& player, std::string_view betName, Amount amount) const {
    broadcast(event::kBetting, [&](PlayerId viewer) {
        return accepted().add("userid", player.idSeenBy(viewer)).add("btype", betName).add("ba", amount);
    });
}

Amount Room::balanceOf(const Seat& seat) const {
    return seat.player.isHouse() ? seat.houseChips : world_.bank.purseOf(seat.player.id).chips;
}

std::int64_t Room::secondsIntoRound() const {
    // Rounds down, so 999 ms into the round is still second 0.
    return std::chrono::floor<seconds>(world_.timeline.now() - roundStart_).count();
}

Amount Room::smallestChip() const {
    return chipValuesOf(channelIdOf(roomChannel(id_), id_)).front();
}

}  // namespace baccarat::server
