// One WebSocket's worth of Socket.IO 1.x: turns text frames into the game server's events and back.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "server/GameServer.h"

namespace baccarat::server {

/// Make one when the WebSocket opens and destroy it when it closes; the server must outlive it.
class SocketIoSession {
public:
    /// A longer frame closes the connection.
    static constexpr std::size_t kMaxFrameBytes = 4096;

    /// The WebSocket. Both callbacks run inside calls to the session or the server, so they must only queue
    /// their work: they may neither call back nor destroy the session.
    struct Link {
        std::function<void(std::string frame)> send;
        /// The client broke the protocol, said goodbye or fell silent. Nothing is sent after it.
        std::function<void()> close;
        /// The address of the client.
        std::string from;
    };

    SocketIoSession(GameServer& server, Link link);
    ~SocketIoSession();
    SocketIoSession(const SocketIoSession&) = delete;
    SocketIoSession& operator=(const SocketIoSession&) = delete;

    /// One text frame from the client.
    void receive(std::string_view frame);

    /// Whether the client has named a known player.
    bool namesPlayer() const { return server_.namesPlayer(connection_); }

private:
    enum class State { Probing, Open, Closed };

    bool handle(std::string_view frame);
    bool receiveEvent(std::string_view array);
    void sendEvent(std::string_view event, std::string_view argument);
    void close();

    GameServer& server_;
    Link link_;
    State state_ = State::Probing;
    GameServer::ConnectionId connection_;
};

}  // namespace baccarat::server
