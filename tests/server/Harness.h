// A game server on a clock of the test's own, and clients that keep what they hear.
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/fwd.h>

#include "server/GameServer.h"

namespace baccarat::server {

using namespace std::chrono_literals;

inline constexpr char kLowRoller[] = "r00101";
inline constexpr char kHighRoller[] = "r00202";
inline constexpr char kBronzeRoom[] = "r10101";
inline constexpr Amount kStartingChips = 50'000;

/// A JSON value. Reading a member that is missing, or as the wrong type, fails the test.
class Json {
public:
    explicit Json(std::string_view text = "null");

    Json operator[](std::string_view key) const;
    std::vector<Json> items() const;
    std::string text() const;
    std::int64_t number() const;

    /// The element of this array whose member `key` is `text`.
    std::optional<Json> find(std::string_view key, std::string_view text) const;

    bool isOk() const { return (*this)["result"].text() == "ok"; }

private:
    std::shared_ptr<rapidjson::Document> document_;
    const rapidjson::Value* value_;
};

struct Heard {
    std::string event;
    std::string argument;
    std::chrono::milliseconds at;

    Json json() const { return Json(argument); }
};

class ServerTest : public testing::Test {
protected:
    class Client {
    public:
        /// Logs in and connects, from the address if there is one.
        Client(ServerTest& test, std::string userId, std::string from = "");
        ~Client() { disconnect(); }

        void disconnect();
        void emit(std::string_view event, std::string_view argument);

        /// Sends `members` with the room and the user id, and returns the first answer of the same name.
        Json ask(std::string_view event, std::string_view members = R"("x":0)");

        Json join(int channel, std::string wantedRoom = "");
        void leave();
        bool bet(std::string_view type, std::int64_t amount);
        bool useItem(std::string_view itemId, bool use = true);

        /// Runs the clock to the next event of that name. What was heard before it is dropped.
        Heard waitFor(std::string_view event);

        Purse purse() const { return test_.server_->purseOf(userId).value(); }
        std::optional<Amount> seatChips() const { return test_.server_->seatChipsOf(userId); }

        std::string userId;
        std::string roomId;
        std::deque<Heard> heard;
        bool closed = false;

    private:
        ServerTest& test_;
        GameServer::ConnectionId connection_;
    };

    ServerTest() { start(); }

    /// Replaces the server, telling the old one nothing.
    void start(std::uint64_t seed = 1, const std::filesystem::path& database = {});
    void pass(std::chrono::milliseconds time);
    Json get(const std::string& target);

    std::chrono::milliseconds now_ = 1'800'000'000s;
    std::unique_ptr<GameServer> server_;
};

/// "p", "b" or "t": the bet that wins the hand which the message carries.
std::string winnerOf(const Json& message);

/// A side that loses that hand, or on a tie gets its stake back.
std::string loserOf(const Json& message);

}  // namespace baccarat::server
