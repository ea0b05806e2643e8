// The house's own players, who fill the seats and the leaderboards. They have no accounts.
#pragma once

#include <vector>

#include "server/Player.h"

namespace baccarat::server {

const std::vector<Player>& housePlayers();

}  // namespace baccarat::server
