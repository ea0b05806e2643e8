// One Socket.IO connection: named events in and out, in whichever dialect the server speaks.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Timer.h"
#include "engine/base/Lifetime.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Transport.h"

namespace engine {

class SocketIoDialect;

/// Handlers and the delegate may destroy the client. Destroying it disconnects, and tells nobody.
class SocketIoClient {
public:
    /// Fired, without an argument, when the server has accepted the connection.
    static constexpr char kConnectEvent[] = "connect";

    using Handler = std::function<void(const std::string& argument)>;

    class Delegate {
    public:
        /// The server, or the network, has ended a connection that was open.
        virtual void onClose(SocketIoClient* client) = 0;

        /// All that is ever heard of a connection that could not be made.
        virtual void onError(SocketIoClient* client, const std::string& text) = 0;

    protected:
        ~Delegate() = default;
    };

    /// Starts connecting to `authority`, which is "host:port".
    SocketIoClient(Transport& transport, std::string authority, Delegate& delegate);
    ~SocketIoClient();

    /// An event has one handler: the last one given.
    void on(std::string_view event, Handler handler);

    /// Before the connection stands the event is lost, and the delegate hears of it.
    void emit(std::string_view event, std::string_view argument);

    /// While paused, incoming events are dropped. Everything else goes on.
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }

private:
    enum class State { Opening, Open, Connected, Closed };

    void onHandshake(const HttpResponse& response);
    void onOpened(float heartbeatSeconds);
    void onFrame(const std::string& frame);
    void upgrade(const std::string& reply);
    void onClosed(const std::string& reason);
    void fire(std::string_view event, const std::string& argument);

    Transport& transport_;
    std::string authority_;
    Delegate& delegate_;
    HttpClient http_;
    const SocketIoDialect* dialect_ = nullptr;
    std::unique_ptr<WebSocket> socket_;
    std::map<std::string, Handler, std::less<>> handlers_;
    std::vector<std::string> bundled_;  ///< Frames that came with the handshake, held until the upgrade.
    Timer heartbeat_;
    State state_ = State::Opening;
    bool paused_ = false;
    Lifetime lifetime_;
};

}  // namespace engine
