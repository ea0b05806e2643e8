// Stands in for the sockets between the game and a server in the same process, frame for frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Transport.h"
#include "server/GameServer.h"

namespace baccarat {

class LocalNetwork : public engine::Transport, public std::enable_shared_from_this<LocalNetwork> {
public:
    /// The server must outlive the network and its sockets.
    explicit LocalNetwork(server::GameServer& server) : server_(server) {}

    void get(const std::string& url, std::function<void(const engine::HttpResult&)> done) override;
    std::unique_ptr<engine::WebSocket> openWebSocket(const std::string& url,
                                                     engine::WebSocket::Events events) override;

    // Ways for a test to make the network misbehave.

    /// Drops every open socket; what was on its way is lost.
    void cut();

    /// While it is down every request and every new socket fails.
    void setDown(bool down) { down_ = down; }

    /// Sees, and may change, each HTTP answer and each frame on its way to the game. `url` is empty for a
    /// frame.
    void setTamperer(std::function<void(const std::string& url, std::string& text)> tamperer) {
        tamperer_ = std::move(tamperer);
    }

    /// Sends the game a frame that the server never sent.
    void inject(const std::string& frame);

private:
    class Line;

    void tamper(const std::string& url, std::string& text) const;
    std::vector<std::shared_ptr<Line>> openLines();

    server::GameServer& server_;
    std::vector<std::weak_ptr<Line>> lines_;
    std::function<void(const std::string&, std::string&)> tamperer_;
    bool down_ = false;
};

}  // namespace baccarat
