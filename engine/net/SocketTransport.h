// The transport over real sockets.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "engine/net/Transport.h"

namespace engine {

struct SocketLimits {
    /// For a whole HTTP request, and for opening a WebSocket.
    std::chrono::milliseconds timeout = std::chrono::seconds(20);

    /// A longer body fails its request and a longer frame closes its socket.
    std::size_t maxMessageBytes = 1 << 20;
};

std::unique_ptr<Transport> makeSocketTransport(const SocketLimits& limits = {});

}  // namespace engine
