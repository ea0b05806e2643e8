/*
 * Implements the transport over real sockets by handing requests to queues and WebSockets to their
 * own opener. Two queues mean two worker threads, so a slow background request does not hold up
 * the ordinary ones. Callbacks are tied to this object's lifetime before they are handed on.
 */
#include "engine/net/SocketTransport.h"

#include "engine/base/Lifetime.h"
#include "engine/net/HttpQueue.h"
#include "engine/net/TcpWebSocket.h"

namespace engine {
namespace {

class SocketTransport final : public Transport {
public:
    explicit SocketTransport(const SocketLimits& limits)
        : limits_(limits), queue_(limits), background_(limits) {}

    void get(const std::string& url, std::function<void(const HttpResult&)> done) override {
        queue_.add(url, lifetime_.guard(std::move(done)));
    }

    void getInBackground(const std::string& url, std::function<void(const HttpResult&)> done) override {
        background_.add(url, lifetime_.guard(std::move(done)));
    }

    std::unique_ptr<WebSocket> openWebSocket(const std::string& url, WebSocket::Events events) override {
        return openTcpWebSocket(url, limits_, guarded(std::move(events), lifetime_));
    }

private:
    SocketLimits limits_;
    HttpQueue queue_;
    HttpQueue background_;
    // Declared last, so it is destroyed first, before the queues stop their workers.
    Lifetime lifetime_;
};

}  // namespace

std::unique_ptr<Transport> makeSocketTransport(const SocketLimits& limits) {
    return std::make_unique<SocketTransport>(limits);
}

}  // namespace engine
