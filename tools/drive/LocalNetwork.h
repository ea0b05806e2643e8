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

    /// While it is stalled nothing arrives at either end; afterwards all of it does, in order.
    void setStalled(bool stalled);

    /// Sees, and may change, each HTTP answer and each frame on its way to the game. A frame has no `url`.
    void setTamperer(std::function<void(const std::string& url, std::string& text)> tamperer) {
        tamperer_ = std::move(tamperer);
    }

    /// Sends the game a frame that the server never sent.
    void inject(const std::string& frame);

private:
    class Line;

    /// Runs `work` in the next frame that is not stalled, unless its owner has gone by then.
    void later(std::weak_ptr<void> owner, std::function<void()> work);
    void tamper(const std::string& url, std::string& text) const;
    std::vector<std::shared_ptr<Line>> openLines();

    server::GameServer& server_;
    std::vector<std::weak_ptr<Line>> lines_;
    std::function<void(const std::string&, std::string&)> tamperer_;
    std::vector<std::function<void()>> delayed_;
    bool stalled_ = false;
    bool down_ = false;
};

}  // namespace baccarat
