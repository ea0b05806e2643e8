// All the rooms: three in each channel, as many as the lobby shows.
#pragma once

#include <memory>
#include <vector>

#include "server/rooms/Room.h"

namespace baccarat::server {

class Floor {
public:
    /// Plays the timeline on until every classic room is in the middle of a round.
    explicit Floor(Surroundings surroundings);
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    Room* find(std::string_view roomId) const;
    Room* roomOf(PlayerId player) const;

    /// The room that admits the player: the one named, or with no name the best of the channel.
    Room* choose(PlayerId player, int channel, std::string_view roomId) const;

    /// A player plays in one room at a time, so this gives up any other, and any place in a tournament there.
    void leaveAllBut(const Room& kept, PlayerId player);

    JsonObject roomList() const;

private:
    Surroundings surroundings_;
    std::vector<std::unique_ptr<Room>> rooms_;
};

}  // namespace baccarat::server
