// The seam below the HTTP and Socket.IO clients: real sockets, or a server within the process.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpResult {
    int status = 0;  ///< 0 when no answer came.
    std::string body;
    std::string error;  ///< Why no answer came.
};

/// Destroying it closes it, and no event follows.
class WebSocket {
public:
    struct Events {
        std::function<void()> opened;
        std::function<void(const std::string& text)> received;

        /// The last event, also of a socket that never opened.
        std::function<void(const std::string& reason)> closed;
    };

    virtual ~WebSocket() = default;
    virtual void send(std::string text) = 0;
};

/// No call blocks. Every callback runs on the engine thread in a later frame, and none after the transport
/// is destroyed.
class Transport {
public:
    virtual ~Transport() = default;

    /// Requests are worked in the order made.
    virtual void get(const std::string& url, std::function<void(const HttpResult&)> done) = 0;

    /// For what loads in the background: it waits for none of the requests of `get`, nor they for it, and
    /// those of its own kind are worked in the order made. Without a lane of its own, it is one more `get`.
    virtual void getInBackground(const std::string& url, std::function<void(const HttpResult&)> done) {
        get(url, std::move(done));
    }

    virtual std::unique_ptr<WebSocket> openWebSocket(const std::string& url, WebSocket::Events events) = 0;
};

}  // namespace engine
