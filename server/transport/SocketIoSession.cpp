/*
 * Client frames enter through receive(), where handle() answers pings, completes the probe and
 * unpacks events for the game server. What the server emits returns through sendEvent() as a text
 * frame. The state goes from Probing to Open to Closed and never back, and a refused frame ends
 * the connection.
 */
#include "server/transport/SocketIoSession.h"

#include <fmt/core.h>
#include <rapidjson/document.h>

#include "engine/base/JsonText.h"
#include "server/transport/Handshake.h"

namespace baccarat::server {
namespace {

// Engine.IO's packets, and within its "4" those of Socket.IO.
constexpr std::string_view kPing = "2";
constexpr std::string_view kPong = "3";
constexpr std::string_view kUpgrade = "5";
constexpr std::string_view kNoop = "6";
constexpr std::string_view kConnect = "40";
constexpr std::string_view kEvent = "42";

}  // namespace

// connection_ is declared last, so link_ and state_ are ready before connect() receives callbacks
// that use them.
SocketIoSession::SocketIoSession(GameServer& server, Link link)
    : server_(server),
      link_(std::move(link)),
      connection_(server_.connect({
          .onEvent = [this](std::string_view event,
                            std::string_view argument) { sendEvent(event, argument); },
          .onClose = [this] { close(); },
          .from = link_.from,
      })) {
    server_.expectWithin(connection_, kPingTimeout);
}

SocketIoSession::~SocketIoSession() {
    server_.disconnect(connection_);
}

void SocketIoSession::receive(std::string_view frame) {
    server_.advance();
    // Read after advance(), since a call into the server may run onClose and close this session.
    if (state_ == State::Closed) return;
    server_.expectWithin(connection_, kPingInterval + kPingTimeout);
    if (frame.size() <= kMaxFrameBytes && handle(frame)) return;
    // If disconnect() runs onClose, the close() below finds the state already Closed, so the link
    // is closed once.
    server_.disconnect(connection_);
    close();
}

bool SocketIoSession::handle(std::string_view frame) {
    if (frame.starts_with(kPing)) {
        // Whatever follows the digit is echoed, so "2probe" gets "3probe", in either live state.
        link_.send(std::string(kPong).append(frame.substr(kPing.size())));
        return true;
    }
    // A second "5" finds the state Open, falls through to the last line and is refused.
    if (frame == kUpgrade && state_ == State::Probing) {
        state_ = State::Open;
        link_.send(std::string(kConnect));
        return true;
    }
    if (state_ != State::Open) return false;
    if (frame.starts_with(kEvent)) return receiveEvent(frame.substr(kEvent.size()));
    return frame == kConnect || frame == kNoop;
}

bool SocketIoSession::receiveEvent(std::string_view array) {
    rapidjson::Document packet;
    if (!engine::parseJson(array, packet)) return false;
    if (!packet.IsArray() || packet.Empty() || !packet[0].IsString()) return false;

    const std::string argument = packet.Size() > 1 ? engine::textOf(packet[1]) : "";
    server_.receive(connection_, engine::textOf(packet[0]), argument);
    return true;
}

void SocketIoSession::sendEvent(std::string_view event, std::string_view argument) {
    // The argument goes in unquoted, so it must already be JSON text: foo with {"a":1} becomes
    // 42["foo",{"a":1}].
    link_.send(fmt::format(R"({}["{}",{}])", kEvent, event, argument));
}

void SocketIoSession::close() {
    if (state_ == State::Closed) return;
    state_ = State::Closed;
    link_.close();
}

}  // namespace baccarat::server
