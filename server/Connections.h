// The open connections: who speaks through each, and what their events ask of the rooms.
#pragma once

#include <map>

#include "server/Allowance.h"
#include "server/Fields.h"
#include "server/GameServer.h"
#include "server/accounts/Accounts.h"
#include "server/rooms/Floor.h"

namespace baccarat::server {

class Connections final : public Audience {
public:
    using Id = GameServer::ConnectionId;

    /// `floor` is not used before the first connection opens.
    Connections(Accounts& accounts, Floor& floor, Timeline& timeline);

    Id open(GameServer::Peer peer);
    void forget(Id id);
    void receive(Id id, std::string_view event, std::string_view argument);
    void expectWithin(Id id, Duration silence);
    bool namesPlayer(Id id) const;

    void send(PlayerId player, std::string_view event, const JsonObject& argument) override;
    void sendBalance(PlayerId player) override;

private:
    struct Connection {
        Id id = 0;
        GameServer::Peer peer;

        /// The first known user id that the connection names is its own for good.
        std::string userId;
        PlayerId player = 0;

        /// When the connection last joined a room or had a bet taken.
        Duration lastPlayed{};

        Timeline::Ticket expiry;
        Timeline::Ticket namingDeadline;
        Duration burstStart{};
        int burstEvents = 0;

        void send(std::string_view event, const JsonObject& argument) const;
    };

    /// What a player may make the server tell a table, whatever the number of their connections.
    struct Paces {
        explicit Paces(Duration now);
        Allowance chat;
        Allowance play;
        Allowance join;
        Timeline::Ticket expiry;
    };

    /// The allowance that an event spends when the table hears of it, null for one that is not paced, and
    /// whether the event is refused beyond it or dropped.
    struct Pace {
        Allowance* allowance = nullptr;
        bool answered = false;
    };

    void close(Id id);
    bool floods(Connection& connection);
    bool isConnected(PlayerId player) const;
    void forgetPacesWhenFull(PlayerId player);

    Pace paceOf(Connection& connection, std::string_view event, const Fields& fields);
    bool speaksForItself(Connection& connection, const Fields& fields);
    Room* roomOf(const Connection& connection) const;

    /// A full classic room that the join asks for, where a place is given up for the connection by the
    /// address that holds the most of them, if that holds at least two more than the connection's own.
    Room* makeRoomFor(const Connection& connection, int channel, std::string_view roomId);

    /// The connection's room, if the event names that room and the connection's own player.
    Room* tableOf(Connection& connection, const Fields& fields);

    // One for each event; false refuses it.
    bool onUserBalance(Connection& connection, const Fields& fields);
    bool onRoomList(Connection& connection, const Fields& fields);
    bool onJoinRoom(Connection& connection, const Fields& fields);
    bool onLeaveRoom(Connection& connection, const Fields& fields);
    bool onBetting(Connection& connection, const Fields& fields);
    bool onUseItem(Connection& connection, const Fields& fields);
    bool onChat(Connection& connection, const Fields& fields);
    bool onCurrentGame(Connection& connection, const Fields& fields);
    bool onCurrentBets(Connection& connection, const Fields& fields);
    bool onHistory(Connection& connection, const Fields& fields);
    bool onIsAlive(Connection& connection, const Fields& fields);

    Accounts& accounts_;
    Floor& floor_;
    Timeline& timeline_;
    std::map<Id, Connection> connections_;

    /// The connection through which each player last joined a room.
    std::map<PlayerId, Id> seatedThrough_;
    std::map<PlayerId, Paces> paces_;
    Id opened_ = 0;
};

}  // namespace baccarat::server
