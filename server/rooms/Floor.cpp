/*
 * Builds and owns the rooms and picks the right one for a player. The constructor makes the
 * classic rooms first and then those of the other channels; the list never changes afterwards, and
 * its order settles ties in choose and the order of roomList. Lookups scan the list and return
 * plain pointers that live as long as the Floor, or null when nothing matches.
 */
#include "server/rooms/Floor.h"

#include <algorithm>

#include <fmt/core.h>

#include "model/Channels.h"
#include "model/RoomId.h"
#include "model/RoundTiming.h"
#include "server/rooms/ClassicRoom.h"
#include "server/rooms/TournamentRoom.h"

namespace baccarat::server {
namespace {

constexpr std::array<int, kRoomsPerChannel> kClassicRoomKinds{kLowRollerRoom, kHighRollerRoom,
                                                              kLowRollerRoom};

/// The serial tells two classic rooms of one kind apart.
std::string makeRoomId(int channel, int serial, int number) {
    // Channel 2, serial 1, number 3 gives r20103: the channel is not padded, the other two take
    // two digits.
    return fmt::format("r{}{:02}{:02}", channel, serial, number);
}

}  // namespace

Floor::Floor(Surroundings surroundings) : surroundings_(std::move(surroundings)) {
    // A room keeps a reference to its surroundings, so it must get the member, which outlives it,
    // and not the moved-from parameter.
    for (int serial = 1; serial <= kRoomsPerChannel; ++serial) {
        const auto id = makeRoomId(kClassicChannel, serial, kClassicRoomKinds[serial - 1]);
        rooms_.push_back(std::make_unique<ClassicRoom>(id, surroundings_));
    }
    for (int channel = kClassicChannel + 1; channel < kChannelCount; ++channel) {
        for (int serial = 1; serial <= kRoomsPerChannel; ++serial) {
            rooms_.push_back(
                std::make_unique<TournamentRoom>(makeRoomId(channel, serial, serial), surroundings_));
        }
    }
    surroundings_.timeline.advanceBy(std::chrono::seconds(kRoundSeconds));
}

Room* Floor::find(std::string_view roomId) const {
    const auto found = std::ranges::find(rooms_, roomId, &Room::id);
    return found == rooms_.end() ? nullptr : found->get();
}

Room* Floor::roomOf(PlayerId player) const {
    const auto found =
        std::ranges::find_if(rooms_, [player](const auto& room) { return room->isSeated(player); });
    return found == rooms_.end() ? nullptr : found->get();
}

Room* Floor::choose(PlayerId player, int channel, std::string_view roomId) const {
    Room* best = nullptr;
    for (const auto& room : rooms_) {
        const bool asked = roomChannel(room->id()) == channel && (roomId.empty() || room->id() == roomId);
        if (!asked || !room->admits(player)) continue;
        // Strictly greater, so the earliest of equally appealing rooms wins.
        if (!best || room->appealTo(player) > best->appealTo(player)) best = room.get();
    }
    return best;
}

void Floor::leaveAllBut(const Room& kept, PlayerId player) {
    for (const auto& room : rooms_) {
        // Rooms without a seat for the player are told too, because an entrant who lost the
        // connection still has a place to forfeit there.
        if (room.get() != &kept) room->leave(player, Departure::Left);
    }
}

JsonObject Floor::roomList() const {
    JsonArray rooms;
    for (const auto& room : rooms_) rooms.push_back(room->listing());
    return JsonObject().add("rooms", rooms);
}

}  // namespace baccarat::server
