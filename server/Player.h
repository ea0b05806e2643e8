// Someone who can sit at a table: a person with an account, or one of the house's players.
#pragma once

#include <cstdint>
#include <string>

#include "model/Amount.h"

namespace baccarat::server {

/// Positive for an account, negative for a house player.
using PlayerId = std::int64_t;

/// Opens every public id, and no user id.
inline constexpr char kPublicIdMark = '#';

struct Player {
    PlayerId id = 0;
    std::string userId;  ///< The account's only credential.
    std::string nickname;
    std::string thumbnailId;
    Amount trophies = 0;

    bool isHouse() const { return id < 0; }

    /// A client knows itself by its user id and needs only some stable name for everyone else, so the
    /// credential goes to nobody but its owner.
    std::string idSeenBy(PlayerId viewer) const {
        return viewer == id ? userId : kPublicIdMark + std::to_string(id);
    }
};

}  // namespace baccarat::server
