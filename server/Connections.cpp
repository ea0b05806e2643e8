#include "server/Connections.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/Channels.h"
#include "model/Protocol.h"
#include "model/RoomId.h"
#include "server/accounts/AccountApi.h"

namespace baccarat::server {
namespace {

constexpr std::size_t kMaxArgumentBytes = 2048;

/// Far beyond any finger. Most events are echoed to a whole table, which a flood would otherwise drown.
constexpr int kMaxEventsPerSecond = 500;

/// A connection that has not named a known player by then is closed, so idle sockets cannot pile up.
constexpr Duration kTimeToName = std::chrono::seconds(10);

// Beyond a human's pace, yet what a flood of them makes the server send to each at the table stays small.
// A thumb taps some ten times a second, and one tap on "rebet", "double" or "clear" is a bet on each of the
// four areas that can hold one at once; the pace of play leaves room for that over the whole betting time,
// and its burst for a second of taps that the network brings together. A game whose network drops and comes
// back joins again each time, several times a second.
constexpr int kChatBurst = 3;
constexpr Duration kChatInterval = std::chrono::seconds(1);
constexpr int kPlayBurst = 100;
constexpr Duration kPlayInterval = std::chrono::milliseconds(20);
constexpr int kJoinBurst = 8;
constexpr Duration kJoinInterval = std::chrono::milliseconds(250);

/// A player's paces outlive their connections until they are full again, so reconnecting gains nothing.
constexpr Duration kTimeToRefill = std::max({Allowance::timeToFill(kChatBurst, kChatInterval),
                                             Allowance::timeToFill(kPlayBurst, kPlayInterval),
                                             Allowance::timeToFill(kJoinBurst, kJoinInterval)});

/// A "gamestat" that sends the client to the login scene.
constexpr int kNotInRoom = 1;

JsonObject refusalOf(std::string_view event) {
    if (event == event::kJoinRoom) return refused().add("isPlaying", wire::kJoinRefused);
    if (event == event::kCurrentGame) return refused().add("gamestat", kNotInRoom);
    return refused();
}

}  // namespace

void Connections::Connection::send(std::string_view event, const JsonObject& argument) const {
    if (peer.onEvent) peer.onEvent(event, argument.text());
}

Connections::Paces::Paces(Duration now)
    : chat(kChatBurst, kChatInterval, now),
      play(kPlayBurst, kPlayInterval, now),
      join(kJoinBurst, kJoinInterval, now) {}

Connections::Connections(Accounts& accounts, Floor& floor, Timeline& timeline)
    : accounts_(accounts), floor_(floor), timeline_(timeline) {}

Connections::Id Connections::open(GameServer::Peer peer) {
    const Id id = ++opened_;
    connections_[id] = {.id = id, .peer = std::move(peer)};
    connections_[id].namingDeadline = timeline_.after(kTimeToName, [this, id] { close(id); });
    return id;
}

void Connections::forget(Id id) {
    const auto entry = connections_.extract(id);
    if (!entry) return;
    const Connection& connection = entry.mapped();
    timeline_.cancel(connection.expiry);
    timeline_.cancel(connection.namingDeadline);
    Room* room = roomOf(connection);
    std::erase_if(seatedThrough_, [id](const auto& seated) { return seated.second == id; });
    if (room) room->leave(connection.player, Departure::ConnectionLost);
    if (!isConnected(connection.player)) forgetPacesWhenFull(connection.player);
}

bool Connections::isConnected(PlayerId player) const {
    return std::ranges::any_of(
        connections_, [player](const auto& connection) { return connection.second.player == player; });
}

void Connections::forgetPacesWhenFull(PlayerId player) {
    const auto paces = paces_.find(player);
    if (paces == paces_.end()) return;
    timeline_.cancel(paces->second.expiry);
    paces->second.expiry = timeline_.after(kTimeToRefill, [this, player] {
        if (!isConnected(player)) paces_.erase(player);
    });
}

void Connections::close(Id id) {
    const auto onClose = connections_.at(id).peer.onClose;
    forget(id);
    if (onClose) onClose();
}

void Connections::expectWithin(Id id, Duration silence) {
    const auto found = connections_.find(id);
    if (found == connections_.end()) return;
    timeline_.cancel(found->second.expiry);
    found->second.expiry = timeline_.after(silence, [this, id] { close(id); });
}

bool Connections::namesPlayer(Id id) const {
    const auto found = connections_.find(id);
    return found != connections_.end() && found->second.player != 0;
}

void Connections::receive(Id id, std::string_view event, std::string_view argument) {
    using Handler = bool (Connections::*)(Connection&, const Fields&);
    static const std::map<std::string_view, Handler> handlers{
        {event::kBalance, &Connections::onUserBalance},
        {event::kRoomList, &Connections::onRoomList},
        {event::kJoinRoom, &Connections::onJoinRoom},
        {event::kJoinStatus, &Connections::onLeaveRoom},
        {event::kBetting, &Connections::onBetting},
        {event::kUseItem, &Connections::onUseItem},
        {event::kChat, &Connections::onChat},
        {event::kCurrentGame, &Connections::onCurrentGame},
        {event::kCurrentBets, &Connections::onCurrentBets},
        {event::kScoreHistory, &Connections::onHistory},
        {event::kIsAlive, &Connections::onIsAlive},
    };
    const auto found = connections_.find(id);
    if (found == connections_.end()) return;
    Connection& connection = found->second;

    if (argument.size() > kMaxArgumentBytes || floods(connection)) return close(id);
    const auto fields = argument.empty() ? Fields() : Fields::fromJson(argument);
    if (!fields) return close(id);
    const auto [pace, answered] = paceOf(connection, event, *fields);
    if (pace && !pace->hasOne(timeline_.now())) {
        if (answered) connection.send(event, refusalOf(event));
        return;
    }

    const auto handler = handlers.find(event);
    if (handler == handlers.end()) return;
    if (!(this->*handler->second)(connection, *fields)) return connection.send(event, refusalOf(event));
    if (pace) pace->spendOne();
}

void Connections::send(PlayerId player, std::string_view event, const JsonObject& argument) {
    const auto seated = seatedThrough_.find(player);
    if (seated != seatedThrough_.end()) connections_.at(seated->second).send(event, argument);
}

void Connections::sendBalance(PlayerId player) {
    for (const auto& [id, connection] : connections_) {
        if (connection.player == player) connection.send(event::kBalance, balancesOf(accounts_, player));
    }
}

bool Connections::floods(Connection& connection) {
    if (timeline_.now() - connection.burstStart >= std::chrono::seconds(1)) {
        connection.burstStart = timeline_.now();
        connection.burstEvents = 0;
    }
    return ++connection.burstEvents > kMaxEventsPerSecond;
}

Connections::Pace Connections::paceOf(Connection& connection, std::string_view event, const Fields& fields) {
    // The game shows a refused bet, item or join; a refused chat it would not hear of.
    static const std::map<std::string_view, std::pair<Allowance Paces::*, bool>> paced{
        {event::kChat, {&Paces::chat, false}},
        {event::kBetting, {&Paces::play, true}},
        {event::kUseItem, {&Paces::play, true}},
        {event::kJoinRoom, {&Paces::join, true}},
    };
    const auto pace = paced.find(event);
    // The event's own handler refuses one in another's name.
    if (pace == paced.end() || !speaksForItself(connection, fields)) return {};
    const auto [allowance, answered] = pace->second;
    return {&(paces_.try_emplace(connection.player, timeline_.now()).first->second.*allowance), answered};
}

bool Connections::speaksForItself(Connection& connection, const Fields& fields) {
    const auto userId = fields.text("userid");
    if (connection.userId.empty()) {
        const auto player = accounts_.find(userId);
        if (!player) return false;
        connection.userId = player->userId;
        connection.player = player->id;
        timeline_.cancel(connection.namingDeadline);
    }
    return userId == connection.userId;
}

Room* Connections::roomOf(const Connection& connection) const {
    const auto seated = seatedThrough_.find(connection.player);
    if (seated == seatedThrough_.end() || seated->second != connection.id) return nullptr;
    return floor_.roomOf(connection.player);
}

Room* Connections::tableOf(Connection& connection, const Fields& fields) {
    Room* room = speaksForItself(connection, fields) ? roomOf(connection) : nullptr;
    return room && room->id() == fields.text("roomid") ? room : nullptr;
}

bool Connections::onUserBalance(Connection& connection, const Fields& fields) {
    if (!speaksForItself(connection, fields)) return false;
    connection.send(event::kBalance, balancesOf(accounts_, connection.player));
    return true;
}

bool Connections::onRoomList(Connection& connection, const Fields&) {
    connection.send(event::kRoomList, floor_.roomList());
    return true;
}

bool Connections::onJoinRoom(Connection& connection, const Fields& fields) {
    if (!speaksForItself(connection, fields)) return false;
    const auto player = accounts_.find(connection.userId);
    const auto channel = fields.number("channel");
    if (!player || !channel) return false;
    Room* room = floor_.choose(player->id, *channel, fields.text("roomid"));
    if (!room) room = makeRoomFor(connection, *channel, fields.text("roomid"));
    if (!room) return false;

    floor_.leaveAllBut(*room, player->id);
    // The seat of an earlier connection that has died unnoticed. Closing that connection would not do: if it
    // lives, its game logs in again, and the two would throw each other out for ever.
    if (room->isSeated(player->id)) room->leave(player->id, Departure::ConnectionLost);
    seatedThrough_[player->id] = connection.id;
    connection.lastPlayed = timeline_.now();
    room->join(*player);
    return true;
}

Room* Connections::makeRoomFor(const Connection& connection, int channel, std::string_view roomId) {
    if (connection.peer.from.empty() || channel != kClassicChannel) return nullptr;
    // Of each room that is asked for, who sits there from each address.
    std::map<std::pair<Room*, std::string_view>, std::vector<const Connection*>> holders;
    for (const auto& [player, id] : seatedThrough_) {
        const Connection& seated = connections_.at(id);
        Room* room = roomOf(seated);
        if (!room || (!roomId.empty() && room->id() != roomId) || roomChannel(room->id()) != channel)
            continue;
        holders[{room, seated.peer.from}].push_back(&seated);
    }
    const auto most = std::ranges::max_element(
        holders, [](const auto& one, const auto& other) { return one.second.size() < other.second.size(); });
    if (most == holders.end()) return nullptr;
    Room* room = most->first.first;
    const auto own = holders.find({room, connection.peer.from});
    const std::size_t ownPlaces = own == holders.end() ? 0 : own->second.size();
    if (most->second.size() < ownPlaces + 2) return nullptr;
    // The one who has gone longest without a bet. Its game hears the close and logs in again.
    const Connection* idlest = *std::ranges::min_element(most->second, {}, &Connection::lastPlayed);
    close(idlest->id);
    return room->admits(connection.player) ? room : nullptr;
}

bool Connections::onLeaveRoom(Connection& connection, const Fields& fields) {
    if (!speaksForItself(connection, fields) || fields.number("stat") != wire::kLeftRoom) return false;
    // The lobby says this whenever it opens, whether or not there is a room to leave.
    if (Room* room = roomOf(connection)) room->leave(connection.player, Departure::Left);
    return true;
}

bool Connections::onBetting(Connection& connection, const Fields& fields) {
    Room* room = tableOf(connection, fields);
    const auto amount = fields.number("ba");
    if (!room || !amount) return false;
    const auto type = betTypeNamed(fields.text("btype"));
    const bool taken = fields.text("btype") == kSwitchBetName
                           ? room->switchSides(connection.player, *amount)
                           : type && room->bet(connection.player, *type, *amount);
    if (taken) connection.lastPlayed = timeline_.now();
    return taken;
}

bool Connections::onUseItem(Connection& connection, const Fields& fields) {
    Room* room = tableOf(connection, fields);
    const auto status = fields.number("stat");
    return room && status &&
           room->useItem(connection.player, fields.text("itemid"), static_cast<ItemStatus>(*status));
}

bool Connections::onChat(Connection& connection, const Fields& fields) {
    Room* room = tableOf(connection, fields);
    const auto type = fields.number("type");
    return room && type &&
           room->chat(connection.player, static_cast<EmoChatType>(*type), fields.text("emochatid"));
}

bool Connections::onCurrentGame(Connection& connection, const Fields& fields) {
    Room* room = tableOf(connection, fields);
    if (room) room->sendCurrentGame(connection.player);
    return room != nullptr;
}

bool Connections::onCurrentBets(Connection& connection, const Fields& fields) {
    Room* room = roomOf(connection);
    if (!room || room->id() != fields.text("roomid")) return false;
    room->sendCurrentBets(connection.player);
    return true;
}

bool Connections::onHistory(Connection& connection, const Fields& fields) {
    const Room* room = floor_.find(fields.text("roomid"));
    if (room) connection.send(event::kScoreHistory, room->history());
    return room != nullptr;
}

bool Connections::onIsAlive(Connection& connection, const Fields&) {
    connection.send(event::kIsAlive, {});
    return true;
}

}  // namespace baccarat::server
