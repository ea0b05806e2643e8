// The HTTP half of opening a Socket.IO 1.x connection.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace baccarat::server {

/// Where both the handshake and the WebSocket are asked for.
inline constexpr std::string_view kSocketIoPath = "/socket.io/";

/// A client in the background sends no pings, and must find its connection alive for a minute.
inline constexpr std::chrono::milliseconds kPingInterval = std::chrono::seconds(25);
inline constexpr std::chrono::milliseconds kPingTimeout = std::chrono::seconds(65);

/// The session id grants nothing, since a connection is nobody's until it names a user id. So the server
/// keeps no record of it, and unfinished handshakes cannot pile up.
std::string handshakeAnswer(std::uint64_t serial);

}  // namespace baccarat::server
