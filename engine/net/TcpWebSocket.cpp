/*
 * Runs each WebSocket client on a detached thread that owns the socket, its queues and its timer,
 * so none of that state needs a lock. Calls from the engine thread are posted to `io_` and run
 * there in turn, and events go back through `postToEngineThread`. Connecting, the handshake and
 * then a loop of reads beside a loop of writes follow one another as completion handlers. Failures
 * and goodbyes alike finish in `end`, which stops `io_` and so lets the thread go.
 */
#include "engine/net/TcpWebSocket.h"

#include <deque>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "engine/base/EngineThread.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using boost::system::error_code;

/// How long a closing socket may take over its last frames.
constexpr std::chrono::seconds kGoodbyeTime{1};

/// What a waiting frame counts against a limit: even an empty one takes up memory.
std::size_t weightOf(const std::string& frame) {
    // With the default limit of 1048576, up to 8193 empty frames can wait: the last brings the sum
    // to 1048704, and the next one ends the connection.
    constexpr std::size_t kOverhead = 128;
    return frame.size() + kOverhead;
}

/// After a close frame or a broken one, Beast waits for the server to hang up, which it may never do. It
/// finds this overload by the socket's type.
struct ImpatientSocket : tcp::socket {
    explicit ImpatientSocket(asio::io_context& io) : tcp::socket(io) {}

    template <class Done>
    friend void async_teardown(beast::role_type, ImpatientSocket& socket, Done&& done) {
        // Reports success at once, but through the executor, since an asynchronous operation may
        // not call its handler from within the call that starts it. The socket itself is closed in
        // `end`.
        asio::post(socket.get_executor(), beast::bind_front_handler(std::forward<Done>(done), error_code()));
    }
};

/// `run` is the socket's thread, and everything private happens there. The rest is for the engine thread.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(const SocketLimits& limits, WebSocket::Events events)
        : limits_(limits), events_(std::move(events)) {}

    void run(const std::string& url) {
        // Reading rests while the engine thread is behind, and the thread must outlast that.
        const auto work = asio::make_work_guard(io_);
        // When this fails early, `end` has already stopped `io_`, so `run` below returns at once.
        connect(url);
        io_.run();
    }

    void send(std::string frame) {
        asio::post(io_, [this, frame = std::move(frame)]() mutable { enqueue(std::move(frame)); });
    }

    void leave() {
        asio::post(io_, [this] {
            if (!open_) return end("Abandoned");
            leaving_ = true;
            endAfter(kGoodbyeTime);
            // With frames still waiting, a write is under way and its chain reaches the close once
            // the queue is empty. Only an idle socket has to be started here.
            if (outbox_.empty()) writeNext();
        });
    }

private:
    void connect(const std::string& text) {
        const auto url = Url::parse(text);
        if (!url) return end("Bad address");
        endAfter(limits_.timeout);

        error_code error;
        const auto endpoints = tcp::resolver(io_).resolve(url->host, url->port, error);
        if (error) return end(error.message());
        asio::async_connect(stream_.next_layer(), endpoints, [this, url](error_code failure, const auto&) {
            failure ? end(failure.message()) : shakeHands(*url);
        });
    }

    void shakeHands(const Url& url) {
        error_code ignored;
        stream_.next_layer().set_option(tcp::no_delay(true), ignored);
        stream_.read_message_max(limits_.maxMessageBytes);
        stream_.auto_fragment(false);
        // `Url::parse` strips the brackets of an IPv6 address, so the Host header gets them back:
        // `::1` and port 80 become `[::1]:80`.
        const auto host = url.host.find(':') == std::string::npos ? url.host : '[' + url.host + ']';
        stream_.async_handshake(host + ':' + url.port, url.target, [this](error_code error) {
            if (error) return end(error.message());
            deadline_.cancel();
            open_ = true;
            postToEngineThread(events_.opened);
            readNext();
            // Frames sent before the handshake ended are only queued, as `enqueue` starts no write
            // until `open_` is set.
            if (!outbox_.empty()) writeNext();
        });
    }

    void readNext() {
        // Beast allows one read at a time, and both the read handler and a finished delivery come
        // here. Past the limit, reading pauses until deliveries bring the sum down.
        if (reading_ || undelivered_ > limits_.maxMessageBytes) return;
        reading_ = true;
        stream_.async_read(inbox_, [this](error_code error, std::size_t) {
            if (error) return end(error.message());
            reading_ = false;
            // A binary message is dropped. The buffer must be emptied either way, since the next
            // read appends to it.
            if (stream_.got_text()) deliver(beast::buffers_to_string(inbox_.data()));
            inbox_.clear();
            readNext();
        });
    }

    void deliver(std::string frame) {
        undelivered_ += weightOf(frame);
        postToEngineThread([self = shared_from_this(), frame = std::move(frame)] {
            self->events_.received(frame);
            // The sum is lowered on the socket's thread, the only one to touch it. A shared
            // pointer here would sit inside the connection's own `io_`, and if that has stopped,
            // the two would keep each other alive.
            asio::post(self->io_, [connection = self.get(), weight = weightOf(frame)] {
                connection->undelivered_ -= weight;
                connection->readNext();
            });
        });
    }

    void enqueue(std::string frame) {
        if (unsent_ > limits_.maxMessageBytes) return end("The server has stopped reading");
        unsent_ += weightOf(frame);
        outbox_.push_back(std::move(frame));
        if (open_ && outbox_.size() == 1) writeNext();
    }

    void writeNext() {
        if (!outbox_.empty()) {
            // The buffer only points at the front frame, which therefore stays in the queue until
            // it is written. Pushing at the back of a deque does not move it.
            stream_.async_write(asio::buffer(outbox_.front()), [this](error_code error, std::size_t) {
                if (error) return end(error.message());
                unsent_ -= weightOf(outbox_.front());
                outbox_.pop_front();
                writeNext();
            });
        } else if (leaving_) {
            stream_.async_close(beast::websocket::close_code::normal, [this](error_code) { end("Closed"); });
        }
    }

    void endAfter(std::chrono::milliseconds wait) {
        deadline_.expires_after(wait);
        deadline_.async_wait([this](error_code cancelled) {
            if (!cancelled) end("Timeout was reached");
        });
    }

    /// No handler runs after this, so it happens once.
    void end(std::string reason) {
        error_code ignored;
        stream_.next_layer().close(ignored);
        io_.stop();
        // `closed` is copied because the connection may be gone by the time the engine thread
        // calls it.
        postToEngineThread([closed = events_.closed, reason = std::move(reason)] { closed(reason); });
    }

    const SocketLimits limits_;
    const WebSocket::Events events_;
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;  ///< The first is being written.
    asio::io_context io_;
    beast::websocket::stream<ImpatientSocket, false> stream_{io_};
    asio::steady_timer deadline_{io_};
    std::size_t undelivered_ = 0;
    std::size_t unsent_ = 0;
    bool open_ = false;
    bool reading_ = false;
    bool leaving_ = false;
};

class TcpWebSocket final : public WebSocket {
public:
    TcpWebSocket(const std::string& url, const SocketLimits& limits, Events events)
        : connection_(std::make_shared<Connection>(limits, guarded(std::move(events), lifetime_))) {
        // Never joined: a name lookup cannot be interrupted, and nobody may wait for one.
        std::thread([connection = connection_, url] { connection->run(url); }).detach();
    }

    ~TcpWebSocket() override { connection_->leave(); }

    void send(std::string text) override { connection_->send(std::move(text)); }

private:
    // Declared first, since the events are guarded with it while `connection_` is being built.
    Lifetime lifetime_;
    std::shared_ptr<Connection> connection_;
};

}  // namespace

WebSocket::Events guarded(WebSocket::Events events, const Lifetime& lifetime) {
    return {.opened = lifetime.guard(std::move(events.opened)),
            .received = lifetime.guard(std::move(events.received)),
            .closed = lifetime.guard(std::move(events.closed))};
}

std::unique_ptr<WebSocket> openTcpWebSocket(const std::string& url, const SocketLimits& limits,
                                            WebSocket::Events events) {
    return std::make_unique<TcpWebSocket>(url, limits, std::move(events));
}

}  // namespace engine
