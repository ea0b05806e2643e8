/*
 * Runs HttpClient and the socket transport against small local servers whose scripts decide what
 * goes over the wire. Answers reach the callbacks while runUntil keeps the engine going, so each
 * test waits there before it checks. The server scripts run beside the test, and what they share
 * with it is therefore atomic. Between them the tests cover order, requests in the background,
 * failures, and closing the transport in the middle of a request.
 */
#include <atomic>
#include <cstdlib>
#include <optional>

#include "engine/net/HttpClient.h"
#include "tests/engine/net/NetTest.h"
#include "tests/engine/net/RawServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Peer = RawServer::Peer;

class HttpClientTest : public NetTest {
protected:
    HttpResponse fetch(const RawServer& server) {
        // Declared before the client, so it outlives it, and with it the callback that writes
        // here.
        std::optional<HttpResponse> response;
        HttpClient client(*transport_);
        client.get("http://" + server.authority() + "/", [&](const HttpResponse& got) { response = got; });
        EXPECT_TRUE(runUntil([&] { return response.has_value(); }));
        // If no answer came, the check above has failed already, and an empty response lets the
        // test go on.
        return response.value_or(HttpResponse{});
    }
};

void echoTarget(const Peer& peer) {
    const std::string head = peer.readRequest();
    // Sends back the request line without its version, such as "GET /b", so a body tells which
    // request it answers.
    peer.answer(head.substr(0, head.find(" HTTP")));
}

TEST_F(HttpClientTest, AnswersComeInOrderOnTheEngineThreadAndPastAnyProxy) {
    // A server without a script, to which no connection succeeds. With http_proxy pointing at it
    // and the exceptions removed, a client that obeyed the proxy would get no answer.
    const RawServer deadProxy;
    ::setenv("http_proxy", deadProxy.authority().c_str(), 1);
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
    const RawServer server(echoTarget);
    HttpClient client(*transport_);
    std::vector<std::string> bodies;
    // The escaped bracket has to arrive exactly as written, neither decoded nor escaped again.
    for (const char* target : {"/a?x=%5B1", "/b", "/c"}) {
        client.get("http://" + server.authority() + target,
                   [&, thread = std::this_thread::get_id()](const HttpResponse& response) {
                       EXPECT_EQ(std::this_thread::get_id(), thread);
                       bodies.push_back(response.body);
                   });
    }
    ASSERT_TRUE(runUntil([&] { return bodies.size() == 3; }));
    EXPECT_THAT(bodies, ElementsAre("GET /a?x=%5B1", "GET /b", "GET /c"));
}

TEST_F(HttpClientTest, ARequestInTheBackgroundHoldsUpNoOther) {
    std::atomic<bool> release = false;
    const RawServer slow([&](const Peer& peer) {
        peer.readRequest();
        while (!release) std::this_thread::sleep_for(1ms);
        peer.answer("late");
    });
    // However the test ends, the slow answer goes before its server.
    const struct Release {
        std::atomic<bool>& release;
        ~Release() { release = true; }
    } released{release};
    const RawServer server(echoTarget);
    HttpClient client(*transport_);
    std::vector<std::string> bodies;
    const auto keep = [&](const HttpResponse& response) { bodies.push_back(response.body); };
    // Asked for first, but held back until release is set. The two requests after it have to
    // finish in the meantime.
    client.getInBackground("http://" + slow.authority() + "/", keep);
    client.get("http://" + server.authority() + "/a", keep);
    client.get("http://" + server.authority() + "/b", keep);
    ASSERT_TRUE(runUntil([&] { return bodies.size() == 2; }));
    EXPECT_THAT(bodies, ElementsAre("GET /a", "GET /b"));
    release = true;
    ASSERT_TRUE(runUntil([&] { return bodies.size() == 3; }));
    EXPECT_EQ(bodies.back(), "late");
}

TEST_F(HttpClientTest, EveryFailureHasAReadableText) {
    // A status other than success counts as a failure, and the redirect is not followed. "partial"
    // promises 9 bytes and sends one. "too long" gives no length and writes until the client hangs
    // up, so the loop ends only if the client limits what it takes.
    const std::pair<const char*, std::function<void(const Peer&)>> cases[]{
        {"HTTP 503", [](const Peer& peer) { peer.answer("{}", 503); }},
        {"HTTP 302", [](const Peer& peer) { peer.answer("", 302); }},
        {"partial", [](const Peer& peer) { peer.write("HTTP/1.1 200 X\r\nContent-Length: 9\r\n\r\n{"); }},
        {"too long",
         [](const Peer& peer) {
             peer.write("HTTP/1.1 200 X\r\n\r\n");
             while (peer.write(std::string(4096, 'x'))) continue;
         }},
    };
    for (const auto& [text, script] : cases) {
        // The server is a temporary that lives until fetch has returned.
        const HttpResponse response = fetch(RawServer([&script = script](const Peer& peer) {
            peer.readRequest();
            script(peer);
        }));
        EXPECT_FALSE(response.succeeded);
        EXPECT_THAT(response.error, HasSubstr(text));
    }
    EXPECT_THAT(fetch(RawServer()).error, HasSubstr("connect"));

    // Replacing the transport is possible here because the client that used the old one ended with
    // fetch. The short timeout keeps the wait for a silent server brief.
    transport_ = makeSocketTransport({.timeout = 100ms});
    EXPECT_THAT(fetch(RawServer(&Peer::waitForClose)).error, HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, QuittingAbandonsARequestThatWouldNeverEnd) {
    std::atomic<bool> asked = false;
    const RawServer server([&](const Peer& peer) {
        asked = true;
        peer.waitForClose();
    });
    // With a day to go, a timeout cannot be what ends the request.
    transport_ = makeSocketTransport({.timeout = 24h});
    bool answered = false;
    // Two requests, so that one may still be waiting behind the other when the transport goes.
    for (int i = 0; i < 2; ++i) {
        transport_->get("http://" + server.authority(), [&](const HttpResult&) { answered = true; });
    }
    ASSERT_TRUE(runUntil([&] { return asked.load(); }));
    // Has to return although the server is still silent.
    transport_.reset();
    // Gives a callback that was queued after all the chance to run, which the check below would
    // notice.
    engine_.step(0);
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace engine
