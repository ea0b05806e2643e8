// A classic table at its busiest: eight more players on the real server, their chips, and a full score board.
#pragma once

#include <string>
#include <vector>

#include "engine/base/JsonObject.h"
#include "tools/bench/Game.h"

namespace baccarat::bench {

inline constexpr int kBusyChips = 500;

class BusyTable {
public:
    /// Takes the game from the lobby to such a table.
    explicit BusyTable(Game& game);

    /// Has the players put that many chips down in the next round, and runs on to its first card.
    void deal(int chips);

    /// True until a side has won. Ends the process if the table is less busy than it should be.
    bool isDealing() const;

private:
    struct Guest {
        std::string userId;
        server::GameServer::ConnectionId connection;
    };

    void seatGuest(int number);
    void send(const Guest& guest, std::string_view event, engine::JsonObject argument);
    void waitForRound();
    void bet(int chips);

    Game& game_;
    server::GameServer& server_;
    std::vector<Guest> guests_;
    std::shared_ptr<int> roundsStarted_ = std::make_shared<int>();  ///< Shared with the server's callbacks.
    int chips_ = 0;
};

}  // namespace baccarat::bench
