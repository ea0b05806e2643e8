// A TCP server on a free loopback port whose every byte the test writes, so that it can misbehave.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

class RawServer {
public:
    /// One accepted connection; it closes when the script returns.
    class Peer {
    public:
        explicit Peer(int socket) : socket_(socket) {}

        /// The head of an HTTP request.
        std::string readRequest() const;

        /// False once the client has gone.
        bool write(std::string_view bytes) const;
        void answer(std::string_view body, int status = 200) const;

        /// Reads the request for a WebSocket and grants it.
        void upgrade() const;
        bool writeFrame(std::string_view text) const;
        void waitForClose() const;

    private:
        int socket_;
    };

    /// Runs `script` on its own thread for one connection after another. Without one, nothing listens.
    explicit RawServer(std::function<void(const Peer&)> script = {});
    ~RawServer();

    /// "127.0.0.1:port".
    const std::string& authority() const { return authority_; }

private:
    int listener_;
    std::string authority_;
    std::jthread thread_;
};

}  // namespace engine
