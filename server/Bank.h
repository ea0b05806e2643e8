// What the rooms need of the accounts.
#pragma once

#include <vector>

#include "model/Records.h"
#include "server/Player.h"
#include "server/Purse.h"

namespace baccarat::server {

/// One seat's bets on a hand.
struct HandOutcome {
    PlayerId player = 0;
    Amount stake = 0;   ///< Held.
    Amount payout = 0;  ///< Owed, the stakes that come back included.
};

/// One entrant's end of a tournament.
struct TournamentOutcome {
    PlayerId player = 0;
    Purse stake;  ///< Held: the buy-in and the items spent.
    DataTournamentResult result;
};

/// What is at stake is only held, in memory, until it is settled. So whenever the server stops, the stored
/// accounts stand as if no unfinished hand or tournament had begun.
class Bank {
public:
    virtual ~Bank() = default;

    /// What the player owns and has not at stake.
    virtual Purse purseOf(PlayerId player) const = 0;

    /// False, with nothing held, when the player has too little.
    virtual bool hold(PlayerId player, const Purse& stake) = 0;
    virtual void release(PlayerId player, const Purse& stake) = 0;

    /// Takes the held stakes and pays the payouts of a whole table at once, so that a crash leaves either all
    /// or none of them stored. Returns what each was paid: less where a purse is full, and every stake itself
    /// when the hand could not be stored.
    virtual std::vector<Amount> settleHands(const std::vector<HandOutcome>& outcomes) = 0;

    /// Takes the held stakes, pays the prizes, trophies and mission points, and records the results of a
    /// whole field at once, so that a crash leaves either all or none of them stored. False, with every stake
    /// given back, when the tournament could not be stored.
    virtual bool settleTournament(int channel, const std::vector<TournamentOutcome>& outcomes) = 0;
};

}  // namespace baccarat::server
