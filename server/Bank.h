// What the rooms need of the accounts.
#pragma once

#include "model/Records.h"
#include "server/Player.h"
#include "server/Purse.h"

namespace baccarat::server {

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

    /// Takes the held `stake` and pays `payout`. Returns what was paid: less where the purse is full, and the
    /// stake itself when the hand could not be stored.
    virtual Amount settleHand(PlayerId player, Amount stake, Amount payout) = 0;

    /// Takes the held `stake`, pays the prize, trophies and mission points, and records the result.
    virtual void settleTournament(PlayerId player, const Purse& stake, int channel,
                                  const DataTournamentResult& result) = 0;
};

}  // namespace baccarat::server
