// What a room tells its players and the lobby. docs/protocol.md describes each message.
#include "model/HandResults.h"
#include "server/rooms/Room.h"

namespace baccarat::server {
namespace {

// Values of "isPlaying". With any other the client would give every seat a fresh buy-in.
constexpr int kWatching = 0;
constexpr int kPlaying = 1;

/// The "s" of a seat that only watches.
constexpr int kNotBoughtIn = 1;

// The flags are separate because a pair can come along with any of the three outcomes. The result
// is an array with a single object in it.
JsonArray resultsOf(const DataResult& result) {
    JsonObject flags;
    flags.add(betName(BetType::Player), result.playerWin)
        .add(betName(BetType::Banker), result.bankerWin)
        .add(betName(BetType::Tie), result.tie)
        .add(betName(BetType::PlayerPair), result.playerPair)
        .add(betName(BetType::BankerPair), result.bankerPair);
    return {flags};
}

}  // namespace

// One code for each settled hand of this shoe, oldest first. The string is empty right after a
// change of shoe.
JsonObject Room::history() const {
    std::string digits;
    for (const DataResult& result : results_) digits += encodeHandResult(result);
    return aboutRoom().add("results", digits);
}

// The count includes house players. The round is 0 while the table is cleared, and the card index
// already includes the hand in play, which the score card leaves out until it is settled.
JsonObject Room::listing() const {
    std::string scoreCard;
    for (const DataResult& result : results_) scoreCard += encodeScoreCardDigit(result);
    return aboutRoom()
        .add("count", std::ssize(seats_))
        .add("round", round_)
        .add("cardindex", shoe_.cardsDealt())
        .add("scorecard", scoreCard);
}

// The balances here are purses: the bank's for people and the seat's own chips for house players.
// Tournament stacks go out with currentGame instead. Whether the viewer plays depends on chipsOf
// having a value, so a player whose stack is down to 0 still counts as playing.
JsonObject Room::joinAnswer(PlayerId viewer) const {
    JsonArray users;
    for (const Seat& seat : seats_) {
        users.emplace_back()
            .add("u", seat.player.idSeenBy(viewer))
            .add("n", seat.player.nickname)
            .add("t", seat.player.thumbnailId)
            .add("b", balanceOf(seat))
            .add("tr", seat.player.trophies);
    }
    return aboutRoom().add("isPlaying", chipsOf(viewer) ? kPlaying : kWatching).add("users", users);
}

// Works from the seat it is given and not from seats_, since the seat is not in the list when this
// is sent: not yet on entering, no longer on leaving.
JsonObject Room::seatChange(const Seat& seat, bool entered, PlayerId viewer) const {
    return aboutRoom()
        .add("userid", seat.player.idSeenBy(viewer))
        .add("nickname", seat.player.nickname)
        .add("stat", entered)
        .add("balance", balanceOf(seat))
        .add("thumbid", seat.player.thumbnailId)
        .add("trophy", seat.player.trophies);
}

JsonObject Room::cards() const {
    JsonObject cards;
    // Keys count from 1 and pair up as p1 and b1, p2 and b2. One index serves both hands, so the
    // two must have the same number of places.
    for (std::size_t i = 0; i < hand_.cards.player.size(); ++i) {
        const std::string place = std::to_string(i + 1);
        cards.add('p' + place, std::to_string(hand_.cards.player[i]));
        cards.add('b' + place, std::to_string(hand_.cards.banker[i]));
    }
    return cards.add("cardindex", shoe_.cardsDealt());
}

JsonObject Room::roundStart() const {
    // Names no viewer and no player, so one object serves the whole table.
    return cards().add("results", resultsOf(hand_.result)).add("round", round_);
}

JsonObject Room::roundEnd(PlayerId viewer) const {
    // Those who get nothing are listed too: that is what takes an earlier win's face off their seats.
    JsonArray payouts;
    for (const Seat& seat : seats_) {
        payouts.emplace_back().add("userid", seat.player.idSeenBy(viewer)).add("pa", seat.payout);
    }
    return aboutRoom()
        .add("cards", JsonArray{cards()})
        .add("results", resultsOf(hand_.result))
        .add("users", payouts);
}

JsonObject Room::currentGame(PlayerId viewer) const {
    JsonArray users;
    for (const Seat& seat : seats_) {
        // No value means a watcher, sent with 0 chips and marked as not bought in. A value of 0 is
        // a player who has lost or staked everything and stays marked as bought in.
        const auto chips = chipsOf(seat.player.id);
        users.emplace_back()
            .add("id", seat.player.idSeenBy(viewer))
            .add("t", seat.player.thumbnailId)
            .add("n", seat.player.nickname)
            .add("b", chips.value_or(0))
            .add("s", chips ? wire::kBoughtIn : kNotBoughtIn);
    }
    // The local variable hides the method of the same name, hence the explicit this.
    const Progress progress = this->progress();
    // Read once, so that "ct" minus "tt" is exactly the elapsed time: at 1000 with 90 seconds
    // elapsed, "tt" is 910. Without an elapsed time "tt" is 0.
    const std::int64_t now = world_.unixSeconds();
    return aboutRoom()
        .add("gamestat", wire::kRoomGoesOn)
        .add("isPlaying", chipsOf(viewer) ? kPlaying : kWatching)
        .add("tmentid", progress.tournamentId)
        .add("tt", progress.elapsedSeconds ? now - *progress.elapsedSeconds : 0)
        .add("ct", now)
        .add("users", users)
        .add("cards", JsonArray{cards()})
        .add("results", resultsOf(hand_.result))
        .add("round", round_)
        .add("prize", progress.prize);
}

JsonObject Room::currentBets(PlayerId viewer) const {
    JsonArray users;
    for (const Seat& seat : seats_) {
        JsonArray bets;
        for (const BetType type : kBetTypes) {
            const Amount stake = seat.stakes.on(type);
            if (stake > 0) bets.emplace_back().add("btype", betName(type)).add("ba", stake);
        }
        // Seats without a stake are left out altogether. Stakes stay on the seats after settlement
        // until the table is cleared, so they can still be listed then.
        if (!bets.empty()) users.emplace_back().add("userid", seat.player.idSeenBy(viewer)).add("bets", bets);
    }
    return aboutRoom().add("users", users);
}

}  // namespace baccarat::server
