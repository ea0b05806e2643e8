// A network in which the test plays the server: it sees what the game sends and writes the answers.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Transport.h"

namespace baccarat::test {

class FakeTransport : public engine::Transport {
public:
    struct Request {
        std::string url;
        std::function<void(const engine::HttpResult&)> done;
        bool inBackground = false;
    };

    struct Socket {
        std::string url;
        engine::WebSocket::Events events;
        std::vector<std::string> sent;
        bool closedByGame = false;

        /// Hands a frame to the game at once, unless it has let go of the socket.
        void deliver(const std::string& frame) const;
    };

    void get(const std::string& url, std::function<void(const engine::HttpResult&)> done) override;
    void getInBackground(const std::string& url,
                         std::function<void(const engine::HttpResult&)> done) override;
    std::unique_ptr<engine::WebSocket> openWebSocket(const std::string& url,
                                                     engine::WebSocket::Events events) override;

    /// Answers, at once, the oldest open request whose URL holds `part`. Fails the test when there is none.
    void answer(const std::string& part, const std::string& body, int status = 200);

    /// The URLs of the open requests that hold `part`.
    std::vector<std::string> pending(const std::string& part = {}) const;

    std::deque<Request> requests;
    std::vector<std::shared_ptr<Socket>> sockets;
};

}  // namespace baccarat::test
