/*
 * Builds the handshake's body: a packet of type 0 with the session's settings, preceded by its
 * length, which counts the 0 too.
 */
#include "server/transport/Handshake.h"

#include <fmt/core.h>

namespace baccarat::server {

std::string handshakeAnswer(std::uint64_t serial) {
    const std::string packet =
        fmt::format(R"(0{{"sid":"s{:019}","upgrades":["websocket"],"pingInterval":{},"pingTimeout":{}}})",
                    serial, kPingInterval.count(), kPingTimeout.count());
    return fmt::format("{}:{}", packet.size(), packet);
}

}  // namespace baccarat::server
