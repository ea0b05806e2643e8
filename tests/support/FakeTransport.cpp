/*
 * Holds the game's HTTP requests and web sockets open until the test deals with them. Foreground
 * and background requests wait in one queue, oldest first, and `answer` takes one out and calls it
 * back before returning. A socket's record is shared by the test's list and the GameEnd that the
 * game owns: the game appends to `sent`, and `deliver` runs the game's handler within the test's
 * own call.
 */
#include "tests/support/FakeTransport.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace baccarat::test {
namespace {

class GameEnd : public engine::WebSocket {
public:
    explicit GameEnd(std::shared_ptr<FakeTransport::Socket> socket) : socket_(std::move(socket)) {}
    // The test's list still shares the record, so `sent` stays readable; the flag makes later
    // frames be dropped.
    ~GameEnd() override { socket_->closedByGame = true; }

    void send(std::string text) override { socket_->sent.push_back(std::move(text)); }

private:
    std::shared_ptr<FakeTransport::Socket> socket_;
};

bool holds(const FakeTransport::Request& request, const std::string& part) {
    return request.url.find(part) != std::string::npos;
}

}  // namespace

void FakeTransport::Socket::deliver(const std::string& frame) const {
    if (!closedByGame) events.received(frame);
}

void FakeTransport::get(const std::string& url, std::function<void(const engine::HttpResult&)> done) {
    requests.push_back({url, std::move(done)});
}

void FakeTransport::getInBackground(const std::string& url,
                                    std::function<void(const engine::HttpResult&)> done) {
    requests.push_back({url, std::move(done), true});
}

std::unique_ptr<engine::WebSocket> FakeTransport::openWebSocket(const std::string& url,
                                                                engine::WebSocket::Events events) {
    sockets.push_back(std::make_shared<Socket>(Socket{url, std::move(events)}));
    return std::make_unique<GameEnd>(sockets.back());
}

void FakeTransport::answer(const std::string& part, const std::string& body, int status) {
    const auto request =
        std::ranges::find_if(requests, [&](const Request& open) { return holds(open, part); });
    ASSERT_TRUE(request != requests.end()) << "No open request holds " << part;
    // The callback may open another request, which would invalidate the iterator, so the request
    // leaves the queue before the call.
    const auto done = std::move(request->done);
    requests.erase(request);
    // Status 0 means that no answer came, and only then is there an error text.
    done({.status = status, .body = body, .error = status == 0 ? "No answer" : ""});
}

std::vector<std::string> FakeTransport::pending(const std::string& part) const {
    std::vector<std::string> urls;
    for (const Request& request : requests) {
        if (holds(request, part)) urls.push_back(request.url);
    }
    return urls;
}

}  // namespace baccarat::test
