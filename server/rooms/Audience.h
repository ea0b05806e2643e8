// How the rooms reach the people who play in them.
#pragma once

#include <string_view>

#include "server/Messages.h"
#include "server/Player.h"

namespace baccarat::server {

class Audience {
public:
    virtual ~Audience() = default;

    /// To the connection through which the player sits at a table.
    virtual void send(PlayerId player, std::string_view event, const JsonObject& argument) = 0;

    /// Tells the player what their purse holds, at a table or not.
    virtual void sendBalance(PlayerId player) = 0;
};

}  // namespace baccarat::server
