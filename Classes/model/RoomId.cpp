/*
 * Cuts the channel and the room number out of an id by position, and derives the game type, the
 * chip row and the bet limits from them. A part that cannot be read counts as 0, which is neither
 * kind of classic room.
 */
#include "model/RoomId.h"

#include <charconv>

#include "engine/base/Log.h"
#include "model/Channels.h"

namespace baccarat {
namespace {

// Parsing stops at the first character that is no digit, and unsigned refuses a minus sign. In
// "x3xx02", position 1 gives 3, and positions 4 and 5 give 2.
int numberAt(std::string_view text, std::size_t position, std::size_t length) {
    if (text.size() < position + length) return 0;
    unsigned number = 0;
    std::from_chars(text.data() + position, text.data() + position + length, number);
    return static_cast<int>(number);
}

}  // namespace

int roomChannel(std::string_view roomId) {
    return numberAt(roomId, 1, 1);
}

int roomNumber(std::string_view roomId) {
    return numberAt(roomId, 4, 2);
}

GameType roomGameType(std::string_view roomId) {
    return roomChannel(roomId) == kClassicChannel ? GameType::Classic : GameType::Tournament;
}

ChannelId channelIdOf(int channel, std::string_view roomId) {
    if (!isChannel(channel)) {
        engine::log::assertFailed("Bad channel id!!!");
        return ChannelId::Bronze;
    }
    // The values of ChannelId have to stay in step with the channels: channel n takes value n - 1.
    if (channel != kClassicChannel) return static_cast<ChannelId>(channel - 1);

    const int kind = roomNumber(roomId);
    if (kind == kHighRollerRoom) return ChannelId::HighRoller;
    if (kind != kLowRollerRoom) engine::log::assertFailed("Bad classic mode room id!!!");
    return ChannelId::LowRoller;
}

// Goes by the room number alone, so the caller has to know that the room is classic.
BetLimits classicBetLimits(std::string_view roomId) {
    const int kind = roomNumber(roomId);
    if (kind == kLowRollerRoom) return {1'000, 500'000};
    if (kind == kHighRollerRoom) return {10'000, 5'000'000};
    engine::log::assertFailed("Bad classic mode room id!!!");
    return {};
}

}  // namespace baccarat
