// What a screen shows before the server has answered a request, and what becomes of it once the server has.
#pragma once

#include <vector>

#include "core/Listener.h"
#include "engine/scene/Node.h"
#include "model/Records.h"

namespace baccarat {

/// What a request gives the player, to float at the lobby's counters once the server has accepted it.
struct Gain {
    PropertyType type = PropertyType::Chips;
    Amount amount = 0;
};

/// How often each box had been tapped when a request left.
struct BoxTaps {
    int freeBox = 0;
    int missionBox = 0;
};

/// What a request may change on the server, and so what to ask the server for when nobody knows whether it
/// did: the player's record (balances, name and avatar), the boxes' times, which only the login's answer
/// carries, or the inbox.
struct Touches {
    bool record = false;
    bool boxTimes = false;
    bool inbox = false;

    bool any() const { return record || boxTimes || inbox; }
};

/// The player's record as the server last sent it, and what it cannot tell.
struct ServerFigures {
    DataUser user;
    int mark = 0;           ///< Names the record: see `GameManager::getServerRecordMark`.
    bool holdsGold = true;  ///< The login's record carries neither gold nor mission points.
};

/// A screen may show a change before the server answers. Once the server has spoken it shows the server's
/// figures, whatever order the answers come in, and celebrates only what the server accepted:
/// - an "ok" that the answer's reader can read, and accepts, hands the gains to `screen` while it is open,
///   which floats them when it closes; once it has closed they float at once in a lobby that no popup
///   covers, or wait until one shows;
/// - a refusal that can be read calls `takeBack` once the reader has run, and asks for the server's
///   balances. `takeBack` leaves every figure alone that the server has sent since the request left;
/// - an answer that is lost or cannot be read says nothing of what the server did. The server is asked for
///   what the request `touches`, and that shows; what the server has gained since `before`, less what the
///   game accepted from other answers meanwhile, floats as an accepted gain would, and `takeBack` is called
///   when it has gained nothing. Should the server not be reached even then, `takeBack` is called as for a
///   refusal.
struct Provisional {
    Listener<> takeBack;
    /// What the server's "ok" changes at once, whatever becomes of the answers after it.
    Listener<> onAccepted;
    std::vector<Gain> gains;  ///< For a box, whose answer says what it gives, those of the answer.
    /// For a box: the most of each kind that it may give, as far as the server's figures tell once nobody
    /// knows whether it opened.
    std::vector<Gain> mayGain;
    std::vector<Gain> costs;  ///< What the server takes for it: the gold of a purchase, a box's points.
    engine::Handle<engine::Node> screen;
    const char* refusalToast = nullptr;  ///< The text key of a refusal that gives no reason, if any.
    /// For a box: what its refusal says of a box that has been tapped since is left to that tap's answer.
    BoxTaps boxTaps;
    Touches touches;
    ServerFigures before;  ///< When the request left.
    /// Whether a balance was on its way as the request left without the gold, which then gives the gold.
    bool goldComesWithBalance = false;
    /// The first record of the server that may hold what the request did: the next after its answer.
    int heldFromMark = 0;

    /// Whether the answer still has something to settle.
    bool awaitsServer() const { return takeBack || touches.any(); }
};

}  // namespace baccarat
