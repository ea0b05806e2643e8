/*
 * Speaks just enough HTTP and WebSocket over plain POSIX sockets to answer a client with hand-made
 * bytes. The constructor binds a port and starts a thread that accepts one connection at a time,
 * hands it to the script and closes it when the script returns. The destructor ends that loop and
 * joins the thread, so a script that still waits for its client must see it go first.
 */
#include "tests/engine/net/RawServer.h"

#include <cstdlib>

#include <arpa/inet.h>
#include <boost/beast/websocket/detail/hybi13.hpp>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {

std::string RawServer::Peer::readRequest() const {
    std::string head;
    // Reading single bytes leaves whatever follows the blank line in the socket. If the client
    // goes early, the part read so far is returned.
    for (char byte = 0; !head.ends_with("\r\n\r\n") && ::read(socket_, &byte, 1) == 1;) head += byte;
    return head;
}

bool RawServer::Peer::write(std::string_view bytes) const {
    // MSG_NOSIGNAL makes a write to a departed client fail here, where SIGPIPE would end the whole
    // test process.
    return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

void RawServer::Peer::answer(std::string_view body, int status) const {
    write(fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
}

void RawServer::Peer::upgrade() const {
    constexpr std::string_view kKeyField = "Sec-WebSocket-Key: ";
    const std::string head = readRequest();
    // The key is 16 bytes in base64, hence 24 characters.
    const std::string key = head.substr(head.find(kKeyField) + kKeyField.size(), 24);
    boost::beast::websocket::detail::sec_ws_accept_type accept;
    boost::beast::websocket::detail::make_sec_ws_accept(accept, key);
    write(fmt::format(
        "HTTP/1.1 101 X\r\nUpgrade: websocket\r\nConnection: upgrade\r\nSec-WebSocket-Accept: {}\r\n\r\n",
        accept.c_str()));
}

bool RawServer::Peer::writeFrame(std::string_view text) const {
    const auto byte = [](std::size_t value) { return static_cast<char>(value); };
    // From 126 bytes on, the length is a 126 and two bytes, high byte first: 300 becomes 126, 1,
    // 44. The text must stay below 65536 bytes.
    const std::string length = text.size() < 126
                                   ? std::string{byte(text.size())}
                                   : std::string{126, byte(text.size() >> 8), byte(text.size())};
    return write("\x81" + length + std::string(text));
}

void RawServer::Peer::waitForClose() const {
    for (char byte = 0; ::read(socket_, &byte, 1) == 1;) continue;
}

RawServer::RawServer(std::function<void(const Peer&)> script)
    : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // The port is still 0 here, so the kernel picks a free one, which getsockname then reads back.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0) std::abort();
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    authority_ = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    if (!script) return;

    ::listen(listener_, SOMAXCONN);
    thread_ = std::jthread([this, script = std::move(script)] {
        for (int socket = 0; (socket = ::accept(listener_, nullptr, nullptr)) >= 0; ::close(socket)) {
            script(Peer(socket));
        }
    });
}

RawServer::~RawServer() {
    ::shutdown(listener_, SHUT_RDWR);
    // The shutdown makes accept fail, which ends the loop. The descriptor is closed after the
    // join, so that the thread cannot accept on a reused number.
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
}

}  // namespace engine
