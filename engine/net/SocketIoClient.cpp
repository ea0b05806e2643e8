/*
 * Carries a connection from an HTTP handshake through a WebSocket to named events. The handshake's
 * answer selects the dialect, which from then on writes and reads every frame. The state goes from
 * Opening to Open when the socket opens and to Connected when the server's connect packet arrives;
 * only then can events be sent. Failures and endings meet in one method, which tells the delegate
 * according to the state it finds.
 */
#include "engine/net/SocketIoClient.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/net/SocketIoDialect.h"

namespace engine {

SocketIoClient::SocketIoClient(Transport& transport, std::string authority, Delegate& delegate)
    : transport_(transport), authority_(std::move(authority)), delegate_(delegate), http_(transport) {
    http_.get("http://" + authority_ + SocketIoHandshake::kTarget,
              [this](const HttpResponse& response) { onHandshake(response); });
}

SocketIoClient::~SocketIoClient() {
    // In the other states the server has not accepted the connection or the socket is gone, so
    // there is nobody to take leave of.
    if (state_ == State::Connected) socket_->send(dialect_->goodbye());
}

void SocketIoClient::on(std::string_view event, Handler handler) {
    handlers_.insert_or_assign(std::string(event), std::move(handler));
}

void SocketIoClient::emit(std::string_view event, std::string_view argument) {
    if (state_ != State::Connected) return delegate_.onError(this, "Client not yet connected");
    log::debug("Sent {}", event);
    socket_->send(dialect_->encodeEvent(event, argument));
}

void SocketIoClient::onHandshake(const HttpResponse& response) {
    if (!response.succeeded) return onClosed(response.error);
    const auto handshake = SocketIoHandshake::parse(response.body);
    if (!handshake) return onClosed("The answer to the handshake is not Socket.IO");

    // The pointer outlasts the local handshake, because it refers to a constant of the dialect's
    // source file.
    dialect_ = handshake->dialect;
    bundled_ = handshake->packets;
    socket_ = transport_.openWebSocket(
        "ws://" + authority_ + dialect_->socketTarget(handshake->sessionId),
        {.opened = [this, seconds = handshake->heartbeatSeconds] { onOpened(seconds); },
         .received = [this](const std::string& frame) { onFrame(frame); },
         .closed = [this](const std::string& reason) { onClosed(reason); }});
}

void SocketIoClient::onOpened(float heartbeatSeconds) {
    state_ = State::Open;
    if (auto greeting = dialect_->greeting()) socket_->send(std::move(*greeting));
    heartbeat_.startRepeating(heartbeatSeconds, [this] { socket_->send(dialect_->heartbeat()); });
}

void SocketIoClient::onFrame(const std::string& frame) {
    using enum SocketIoPacket::Kind;
    const SocketIoPacket packet = dialect_->decode(frame);
    switch (packet.kind) {
        case Ignored: return;
        case Reply: return socket_->send(packet.text);
        case Upgrade: return upgrade(packet.text);
        case Disconnect: return onClosed({});
        // The connection stays up: neither the state nor the socket changes.
        case Error: return delegate_.onError(this, packet.text);
        case Connect:
            // A second connect packet fires nothing. While paused the state still changes, but the
            // handler is not called, then or later.
            if (std::exchange(state_, State::Connected) != State::Connected) fire(kConnectEvent, {});
            return;
        case Event:
            // The name is reserved for the accepted connection, so a server's own event called
            // "connect" is dropped.
            if (packet.eventName != kConnectEvent) fire(packet.eventName, packet.text);
            return;
    }
}

void SocketIoClient::upgrade(const std::string& reply) {
    socket_->send(reply);
    // The server sent these before the session moved here, so they come before anything that it sends here.
    const auto alive = lifetime_.watch();
    // The exchange empties the member, so a second upgrade replays nothing. The loop owns the
    // frames, which therefore outlive a client that a handler destroys.
    for (const std::string& frame : std::exchange(bundled_, {})) {
        if (alive.expired()) return;
        onFrame(frame);
    }
}

void SocketIoClient::onClosed(const std::string& reason) {
    // The socket may own `reason`.
    const std::string text = reason;  // NOLINT(performance-unnecessary-copy-initialization)
    const bool wasOpen = std::exchange(state_, State::Closed) != State::Opening;
    // The timer's callback uses the socket, so it stops before the socket goes.
    heartbeat_.stop();
    socket_.reset();
    // Comes last, because the delegate may destroy the client. Only a connection that never opened
    // passes its reason on.
    wasOpen ? delegate_.onClose(this) : delegate_.onError(this, text);
}

void SocketIoClient::fire(std::string_view event, const std::string& argument) {
    const auto found = handlers_.find(event);
    if (paused_ || found == handlers_.end()) return;
    log::debug("Received {}", event);
    // A copy, because the handler may replace itself or destroy the client.
    const Handler handler = found->second;
    handler(argument);
}

}  // namespace engine
