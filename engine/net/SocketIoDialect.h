// The texts of the two Socket.IO protocols: 0.9, and 1.x over Engine.IO 2.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What one frame from the server means.
struct SocketIoPacket {
    enum class Kind {
        Ignored,
        Reply,    ///< The protocol wants `text` sent back.
        Upgrade,  ///< As `Reply`, after which the session runs on the WebSocket.
        Connect,
        Disconnect,
        Event,  ///< `text` is the argument: a string's content, other JSON as it is, or empty for none.
        Error,  ///< `text` says what is wrong.
    };

    Kind kind = Kind::Ignored;
    std::string text;
    std::string eventName;
};

class SocketIoDialect {
public:
    virtual ~SocketIoDialect() = default;

    /// The path and query of the session's WebSocket.
    virtual std::string socketTarget(const std::string& sessionId) const = 0;

    /// What the client says once the WebSocket is open, if anything.
    virtual std::optional<std::string> greeting() const = 0;
    virtual std::string heartbeat() const = 0;
    virtual std::string goodbye() const = 0;

    /// `argument` travels as a JSON string.
    virtual std::string encodeEvent(std::string_view name, std::string_view argument) const = 0;
    virtual SocketIoPacket decode(std::string_view frame) const = 0;
};

/// The server's answer to the handshake, whose form gives its dialect away.
struct SocketIoHandshake {
    static constexpr char kTarget[] = "/socket.io/1/?EIO=2&transport=polling&b64=true";

    const SocketIoDialect* dialect;
    std::string sessionId;
    float heartbeatSeconds;
    std::vector<std::string> packets;  ///< Further frames that came with the answer, such as a connect.

    static std::optional<SocketIoHandshake> parse(std::string_view answer);
};

}  // namespace engine
