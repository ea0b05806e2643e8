#include "server/transport/SocketHost.h"

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "server/transport/Doorway.h"
#include "server/transport/Frames.h"
#include "server/transport/Handshake.h"
#include "server/transport/SocketIoSession.h"

namespace baccarat::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

constexpr auto kTick = 50ms;
constexpr auto kRequestTime = 10s;

/// How long a client has to close its side after the answer.
constexpr auto kDrainTime = 2s;

/// Sockets from one address. A household behind one router has a few games, each with one socket and now
/// and then a request.
constexpr std::size_t kMostSocketsPerAddress = 32;

/// Descriptors kept below the process's limit for the database, the logs and whatever the program around
/// the server opens.
constexpr std::size_t kReservedDescriptors = 64;

/// Sockets of an address beyond its share, or beyond the house's, may wait this long, at most so many of them
/// and as many of one address as it may have open, as they would in the listening queue: a client behind one
/// address with a few games opens its next connection before the server has answered the last.
constexpr auto kDoorPatience = 1s;
constexpr std::size_t kMostAtTheDoor = 256;

/// Connections taken in between two turns of the loop.
constexpr std::size_t kAcceptSlice = 64;

/// A client that lets this much pile up unread is dropped.
constexpr std::size_t kMaxUnsentBytes = std::size_t{1} << 20;

using Request = http::request<http::empty_body>;

/// Lives for as long as one of its reads or writes is under way.
class WebSocketConnection : public std::enable_shared_from_this<WebSocketConnection> {
public:
    WebSocketConnection(tcp::socket socket, std::string address, const asio::io_context& context,
                        Doorway::Pass pass)
        : stream_(std::move(socket)),
          address_(std::move(address)),
          context_(context),
          pass_(std::move(pass)) {}

    void accept(const Request& request, GameServer& server) {
        pass_.closedBy([weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->close();
        });
        stream_.read_message_max(SocketIoSession::kMaxFrameBytes);
        stream_.auto_fragment(false);
        stream_.async_accept(request, [self = shared_from_this(), &server](error_code error) {
            if (!error) self->open(server);
        });
    }

private:
    void open(GameServer& server) {
        session_.emplace(server, SocketIoSession::Link{
                                     .send = [this](std::string frame) { send(std::move(frame)); },
                                     .close = [this] { close(); },
                                     .from = address_,
                                 });
        read();
    }

    void read() {
        stream_.async_read(incoming_, [self = shared_from_this()](error_code error, std::size_t) {
            if (error) {
                self->session_.reset();
                return self->close();
            }
            self->session_->receive(beast::buffers_to_string(self->incoming_.data()));
            if (self->session_->namesPlayer()) self->pass_.namesPlayer();
            self->incoming_.clear();
            self->read();
        });
    }

    void send(std::string frame) {
        // A stopped host destroys its connections one by one, and the others hear of each departure.
        if (context_.stopped() || !stream_.next_layer().is_open()) return;
        switch (outbox_.add(std::move(frame))) {
            case Outbox::Added::WriteNow: return write();
            case Outbox::Added::Waits: return;
            case Outbox::Added::TooMuch: return close();
        }
    }

    /// The frames are framed by the outbox, as the server's are, unmasked; the stream itself writes only what
    /// a read makes it answer, such as a close.
    void write() {
        asio::async_write(stream_.next_layer(), asio::buffer(outbox_.write()),
                          [self = shared_from_this()](error_code error, std::size_t) {
                              if (error) return self->close();
                              if (self->outbox_.written()) self->write();
                          });
    }

    /// The read under way then fails, which ends the session.
    void close() {
        error_code ignored;
        stream_.next_layer().close(ignored);
    }

    beast::websocket::stream<tcp::socket, false> stream_;
    const std::string address_;
    const asio::io_context& context_;
    beast::flat_buffer incoming_;
    Outbox outbox_{kMaxUnsentBytes};
    Doorway::Pass pass_;
    std::optional<SocketIoSession> session_;
};

/// Answers one request of an address at a time, and keeps its next one waiting until what else was ready has
/// been handled, so that one address's pile of requests does not stand in front of another address's one
/// request. A request from an address with nothing waiting is answered at once.
class Turns {
public:
    explicit Turns(asio::io_context& context) : context_(context) {}

    void take(const std::string& address, std::function<void()> answer) {
        const auto [waiting, first] = waiting_.try_emplace(address);
        if (!first) return waiting->second.push_back(std::move(answer));
        answer();
        passOn(address);
    }

private:
    void passOn(const std::string& address) {
        asio::post(context_, [this, address] {
            auto& waiting = waiting_.at(address);
            if (waiting.empty()) return void(waiting_.erase(address));
            const auto answer = std::move(waiting.front());
            waiting.pop_front();
            answer();
            passOn(address);
        });
    }

    asio::io_context& context_;
    std::map<std::string, std::deque<std::function<void()>>, std::less<>> waiting_;
};

/// How soon a client may ask again while the accounts are being opened.
constexpr auto kStartingRetrySeconds = "1";

/// One request and its answer, or the upgrade to a WebSocket. The parser refuses a body and a header of over
/// 8 KB; a header that is too long is told so, and other garbage has the connection closed. Without a server,
/// which is not ready yet, every request is told to come back soon.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(tcp::socket socket, std::string address, const asio::io_context& context,
                   const std::unique_ptr<GameServer>& server, Turns& turns, Doorway::Pass pass)
        : stream_(std::move(socket)),
          address_(std::move(address)),
          context_(context),
          server_(server),
          turns_(turns),
          pass_(std::move(pass)) {}

    /// From now on the doorway may close it to make room.
    void enter() {
        pass_.closedBy([weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->stream_.close();
        });
    }

    void read() {
        stream_.expires_after(kRequestTime);
        http::async_read(stream_, buffer_, request_,
                         [self = shared_from_this()](error_code error, std::size_t) {
                             if (!error) return self->takeTurn();
                             if (error == http::error::header_limit) {
                                 self->answer(http::status::request_header_fields_too_large);
                             }
                         });
    }

private:
    void takeTurn() {
        turns_.take(address_, [self = shared_from_this()] {
            // The doorway may have closed it to make room while it waited.
            if (self->stream_.socket().is_open()) self->respond();
        });
    }

    void respond() {
        const std::string_view target = request_.target();
        if (!server_) {
            response_.set(http::field::retry_after, kStartingRetrySeconds);
            response_.set(http::field::content_type, "text/plain");
            response_.body() = "The server is opening its accounts.";
            return answer(http::status::service_unavailable);
        }
        if (beast::websocket::is_upgrade(request_) && target.starts_with(kSocketIoPath)) {
            std::make_shared<WebSocketConnection>(stream_.release_socket(), address_, context_,
                                                  std::move(pass_))
                ->accept(request_, *server_);
            return;
        }
        if (request_.method() == http::verb::get) {
            HttpAnswer answer = server_->get(target, address_);
            response_.result(answer.status);
            response_.body() = std::move(answer.body);
        } else {
            response_.result(http::status::method_not_allowed);
        }
        response_.set(http::field::content_type,
                      target.starts_with(kSocketIoPath) ? "text/plain" : "application/json");
        send();
    }

    void answer(http::status status) {
        response_.result(status);
        send();
    }

    void send() {
        response_.keep_alive(false);
        response_.prepare_payload();
        http::async_write(stream_, response_, [self = shared_from_this()](error_code error, std::size_t) {
            if (error) return;
            self->pass_.answered();
            self->stream_.socket().shutdown(tcp::socket::shutdown_send, error);
            self->stream_.expires_after(kDrainTime);
            self->drain();
        });
    }

    /// Closed with input unread, such as the rest of a request that is too long, the connection would be
    /// reset, and the client might lose the answer. So what comes is read until the client closes.
    void drain() {
        stream_.async_read_some(asio::buffer(drained_),
                                [self = shared_from_this()](error_code error, std::size_t) {
                                    if (!error) self->drain();
                                });
    }

    beast::tcp_stream stream_;
    const std::string address_;
    const asio::io_context& context_;
    const std::unique_ptr<GameServer>& server_;
    Turns& turns_;
    beast::flat_buffer buffer_;
    Request request_;
    http::response<http::string_body> response_;
    std::array<char, 4096> drained_{};
    Doorway::Pass pass_;
};

/// What the system lets a listening queue hold: the length asked for, cut to the system's most.
std::size_t listeningQueueLength() {
    const auto asked = static_cast<std::size_t>(tcp::acceptor::max_listen_connections);
    std::ifstream most("/proc/sys/net/core/somaxconn");
    std::size_t length = 0;
    return most >> length && length > 0 ? std::min(asked, length) : asked;
}

std::string listenFailure(const SocketHost::Options& options, const error_code& error) {
    if (error == asio::error::address_in_use) {
        return fmt::format(
            "Port {} on {} is in use: stop the program that holds it, or if that is a Baccarat "
            "server, join it with --server {}.",
            options.port, options.address, options.address);
    }
    return fmt::format("Cannot listen on {} port {} ({}): name an IP address of this machine.",
                       options.address, options.port, error.message());
}

}  // namespace

class SocketHost::Service {
public:
    ~Service() {
        context_.stop();
        if (thread_.joinable()) thread_.join();
    }

    bool start(Options options, std::string& error) {
        // Listening at once holds the port against any other program. Until the accounts are open, and an
        // older folder's upgraded, which can take seconds, each request is answered at once with a refusal
        // that says to come back.
        if (const error_code failure = listen(options)) {
            error = listenFailure(options, failure);
            return false;
        }
        // The door has a quarter of what is free, or its most.
        const std::size_t free = Doorway::freeDescriptors(kReservedDescriptors);
        doorSize_ = std::min(kMostAtTheDoor, free / 4);
        doorway_.emplace(Doorway::Limits{.sockets = free - doorSize_, .perAddress = kMostSocketsPerAddress});
        accept();
        tick();
        thread_ = std::thread([this] { context_.run(); });

        options.game.socketPort = port_;
        auto server = GameServer::create(std::move(options.game), error);
        if (!server) return false;
        std::promise<void> ready;
        asio::post(context_, [this, &server, &ready] {
            server_ = std::move(server);
            ready.set_value();
        });
        ready.get_future().get();
        return true;
    }

    std::uint16_t port() const { return port_; }

    void withServer(const std::function<void(GameServer&)>& work) {
        std::packaged_task<void()> task([&] { work(*server_); });
        auto done = task.get_future();
        asio::post(context_, [task = std::move(task)]() mutable { task(); });
        done.get();
    }

private:
    error_code listen(const Options& options) {
        error_code error;
        const tcp::endpoint endpoint(asio::ip::make_address(options.address, error), options.port);
        if (!error) acceptor_.open(endpoint.protocol(), error);
        // Without it a restart would have to wait for the last run's connections to time out. A port that
        // another socket listens on stays refused.
        if (!error) acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) acceptor_.bind(endpoint, error);
        if (!error) acceptor_.listen(tcp::acceptor::max_listen_connections, error);
        queueLength_ = listeningQueueLength();
        // So that each wake takes in what is waiting, see `accept`.
        if (!error) acceptor_.non_blocking(true, error);
        if (!error) port_ = acceptor_.local_endpoint(error).port();
        return error;
    }

    /// Takes in what is waiting, not one per wake, but no more than was waiting when the wake began: a
    /// connection left in the listening queue would wait behind all the others, however many of them come
    /// from one address, and only once taken in can its request be answered in its address's turn; yet a
    /// crowd that connects again as fast as it is taken in would keep the loop here for ever, with every
    /// read, write and tick waiting. So what came meanwhile waits for the next wake, after the loop has run.
    void accept() {
        acceptor_.async_accept([this](error_code error, tcp::socket socket) {
            // Out of file descriptors, trying again at once would spin; the next tick does it.
            acceptPaused_ = error.failed();
            if (error) return;
            toTake_ = waitingCount();
            admit(std::move(socket));
            takeSlice();
        });
    }

    /// A full queue takes a while to take in, closing a socket to make room for many of them, so the loop
    /// runs between slices of it, for the reads, writes and ticks of the connections that it holds. What the
    /// wake takes in is read only once all of it is in, so that none of its requests is answered before the
    /// last of them is taken in.
    void takeSlice() {
        for (std::size_t taken = 0; toTake_ > 0 && taken < kAcceptSlice; ++taken) {
            --toTake_;
            tcp::socket next(context_);
            error_code error;
            acceptor_.accept(next, error);
            if (error) {
                toTake_ = 0;
            } else {
                admit(std::move(next));
            }
        }
        if (toTake_ > 0) return asio::post(context_, [this] { takeSlice(); });
        for (const auto& connection : entering_) connection->read();
        entering_.clear();
        letIn();
        accept();
    }

    /// How many connections wait in the listening queue, which the system tells of a listening socket as
    /// its unacknowledged segments. Where it cannot be told, as many as the queue holds.
    std::size_t waitingCount() {
        tcp_info info{};
        socklen_t size = sizeof info;
        if (::getsockopt(acceptor_.native_handle(), IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
            return queueLength_;
        return std::min<std::size_t>(info.tcpi_unacked, queueLength_);
    }

    void admit(tcp::socket socket) {
        error_code error;
        const auto peer = socket.remote_endpoint(error);
        if (error) return;
        std::string address = peer.address().to_string();
        if (auto pass = doorway_->admit(address)) {
            return entering_.push_back(open(std::move(socket), std::move(address), *pass));
        }
        auto& waiting = waitingFrom_[address];
        if (atTheDoor_.size() < doorSize_ && waiting < kMostSocketsPerAddress) {
            ++waiting;
            atTheDoor_.push_back({std::move(socket), std::move(address), Clock::now() + kDoorPatience});
        } else if (waiting == 0) {
            waitingFrom_.erase(address);
        }
    }

    /// Opens what waits at the door where there is room now, and closes what has waited too long.
    void letIn() {
        const auto now = Clock::now();
        std::erase_if(atTheDoor_, [&](Waiting& waiting) {
            auto pass = waiting.until < now ? std::nullopt : doorway_->admit(waiting.address);
            if (!pass && waiting.until >= now) return false;
            const auto from = waitingFrom_.find(waiting.address);
            if (--from->second == 0) waitingFrom_.erase(from);
            if (pass) open(std::move(waiting.socket), std::move(waiting.address), *pass)->read();
            return true;
        });
    }

    std::shared_ptr<HttpConnection> open(tcp::socket socket, std::string address, Doorway::Pass& pass) {
        error_code error;
        socket.set_option(tcp::no_delay(true), error);
        auto connection = std::make_shared<HttpConnection>(std::move(socket), std::move(address), context_,
                                                           server_, turns_, std::move(pass));
        connection->enter();
        return connection;
    }

    void tick() {
        timer_.expires_after(kTick);
        timer_.async_wait([this](error_code) {
            if (server_) server_->advance();
            if (std::exchange(acceptPaused_, false)) accept();
            letIn();
            tick();
        });
    }

    // The context owns the connections, which use the server and the doorway until they are destroyed.
    std::unique_ptr<GameServer> server_;
    std::optional<Doorway> doorway_;
    asio::io_context context_;
    // Holds the connections that wait for their turn, which close before the context goes.
    Turns turns_{context_};
    tcp::acceptor acceptor_{context_};
    asio::steady_timer timer_{context_};

    using Clock = std::chrono::steady_clock;
    struct Waiting {
        tcp::socket socket;
        std::string address;
        Clock::time_point until;
    };
    std::deque<Waiting> atTheDoor_;
    /// What the wake under way has taken in, and how many more it takes.
    std::vector<std::shared_ptr<HttpConnection>> entering_;
    std::size_t toTake_ = 0;
    std::size_t doorSize_ = 0;
    std::map<std::string, std::size_t, std::less<>> waitingFrom_;
    std::uint16_t port_ = 0;
    std::size_t queueLength_ = 1;
    bool acceptPaused_ = false;
    std::thread thread_;
};

std::unique_ptr<SocketHost> SocketHost::start(Options options, std::string& error) {
    auto service = std::make_unique<Service>();
    if (!service->start(std::move(options), error)) return nullptr;
    return std::unique_ptr<SocketHost>(new SocketHost(std::move(service)));
}

SocketHost::SocketHost(std::unique_ptr<Service> service) : service_(std::move(service)) {}

SocketHost::~SocketHost() = default;

std::uint16_t SocketHost::port() const {
    return service_->port();
}

void SocketHost::withServer(const std::function<void(GameServer&)>& work) {
    service_->withServer(work);
}

}  // namespace baccarat::server
