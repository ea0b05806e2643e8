/*
 * Carries HTTP requests and WebSocket frames between the game and a server object in the same
 * process. Deliveries go through later(), which posts them to the engine thread or, while stalled,
 * holds them back, so callbacks run from a task of their own. The GameEnd that the game holds
 * keeps its Line alive, and the Line keeps the network; waiting tasks and the network's list refer
 * to a Line weakly.
 */
#include "tools/drive/LocalNetwork.h"

#include <optional>
#include <utility>

#include "engine/base/EngineThread.h"
#include "engine/net/Url.h"
#include "server/transport/SocketIoSession.h"

namespace baccarat {
namespace {

constexpr char kRefused[] = "Connection refused";

}  // namespace

/// One WebSocket. The game's end owns it.
class LocalNetwork::Line : public std::enable_shared_from_this<Line> {
public:
    class GameEnd : public engine::WebSocket {
    public:
        explicit GameEnd(std::shared_ptr<Line> line) : line_(std::move(line)) {}
        // This matters when the game drops its socket inside a callback: the running task still
        // holds the Line, and closed_ keeps further events from the game.
        ~GameEnd() override { line_->closed_ = true; }

        void send(std::string text) override { line_->toServer(std::move(text)); }

    private:
        std::shared_ptr<Line> line_;
    };

    Line(std::shared_ptr<LocalNetwork> network, engine::WebSocket::Events events)
        : network_(std::move(network)), events_(std::move(events)) {}

    void open() {
        later([this] {
            if (network_->down_) return close(kRefused);
            if (closed_) return;
            // Both links post tasks. What the session sends while it is being built reaches the
            // game after opened(), and a close asked for inside the session cannot destroy it in
            // the middle of its own call.
            session_.emplace(network_->server_,
                             server::SocketIoSession::Link{
                                 .send = [this](std::string frame) { toGame(std::move(frame)); },
                                 .close = [this] { later([this] { close("Closed by the server"); }); }});
            events_.opened();
        });
    }

    void toGame(std::string frame) {
        later([this, frame = std::move(frame)]() mutable {
            // A frame posted before cut() finds no session here and is dropped before the tamperer
            // sees it.
            if (!session_ || closed_) return;
            network_->tamper({}, frame);
            events_.received(frame);
        });
    }

    void cut() {
        session_.reset();
        later([this] { close("Connection reset"); });
    }

private:
    void later(std::function<void()> work) { network_->later(weak_from_this(), std::move(work)); }

    void toServer(std::string frame) {
        later([this, frame = std::move(frame)] {
            if (session_) session_->receive(frame);
        });
    }

    void close(const std::string& reason) {
        session_.reset();
        // The exchange reports the end once, however many closes are queued, as when cut() follows
        // a close by the server.
        if (!std::exchange(closed_, true)) events_.closed(reason);
    }

    std::shared_ptr<LocalNetwork> network_;
    engine::WebSocket::Events events_;
    std::optional<server::SocketIoSession> session_;
    bool closed_ = false;
};

void LocalNetwork::get(const std::string& url, std::function<void(const engine::HttpResult&)> done) {
    later(weak_from_this(), [this, url, done = std::move(done)] {
        const auto address = engine::Url::parse(url);
        if (down_ || !address) return done({.error = kRefused});
        server::HttpAnswer answer = server_.get(address->target, server::kWithinOneGame);
        tamper(url, answer.body);
        done({.status = answer.status, .body = std::move(answer.body)});
    });
}

std::unique_ptr<engine::WebSocket> LocalNetwork::openWebSocket(const std::string&,
                                                               engine::WebSocket::Events events) {
    // open() needs weak_from_this(), which works only once a shared_ptr owns the Line, so the call
    // cannot move into the constructor.
    const auto line = std::make_shared<Line>(shared_from_this(), std::move(events));
    line->open();
    std::erase_if(lines_, [](const auto& old) { return old.expired(); });
    lines_.push_back(line);
    return std::make_unique<Line::GameEnd>(line);
}

void LocalNetwork::cut() {
    for (const auto& line : openLines()) line->cut();
}

void LocalNetwork::inject(const std::string& frame) {
    for (const auto& line : openLines()) line->toGame(frame);
}

void LocalNetwork::setStalled(bool stalled) {
    stalled_ = stalled;
    if (stalled) return;
    for (auto& task : std::exchange(delayed_, {})) engine::postToEngineThread(std::move(task));
}

void LocalNetwork::later(std::weak_ptr<void> owner, std::function<void()> work) {
    auto task = [owner = std::move(owner), work = std::move(work)] {
        // The lock also keeps the owner alive until the work returns, so the bare this that
        // callers capture stays valid.
        if (const auto alive = owner.lock()) work();
    };
    stalled_ ? delayed_.push_back(std::move(task)) : engine::postToEngineThread(std::move(task));
}

void LocalNetwork::tamper(const std::string& url, std::string& text) const {
    if (tamperer_) tamperer_(url, text);
}

std::vector<std::shared_ptr<LocalNetwork::Line>> LocalNetwork::openLines() {
    std::vector<std::shared_ptr<Line>> open;
    for (const auto& line : lines_) {
        if (auto alive = line.lock()) open.push_back(std::move(alive));
    }
    return open;
}

}  // namespace baccarat
