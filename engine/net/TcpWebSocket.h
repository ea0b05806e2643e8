// A WebSocket client on a thread of its own, with Boost.Beast.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/net/SocketTransport.h"

namespace engine {

/// `events`, falling silent when `lifetime` ends.
WebSocket::Events guarded(WebSocket::Events events, const Lifetime& lifetime);

/// `events` are posted to the engine thread.
std::unique_ptr<WebSocket> openTcpWebSocket(const std::string& url, const SocketLimits& limits,
                                            WebSocket::Events events);

}  // namespace engine
