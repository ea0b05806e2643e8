/*
 * Runs the server and its clients in one thread, on a clock that moves only when a test moves it.
 * A client's events go straight into the server, whose callbacks append what it sends to the
 * client's `heard` list. `ask` looks there for an answer at once, while `waitFor` empties the list
 * from the front and advances the clock whenever it runs dry. A failed expectation in these
 * helpers throws, which ends the test.
 */
#include "tests/server/Harness.h"

#include <stdexcept>

#include <fmt/core.h>
#include <rapidjson/document.h>

namespace baccarat::server {
namespace {

/// Throws, since a test cannot go on without what it asked for.
void require(bool condition, std::string_view what) {
    if (!condition) throw std::runtime_error(fmt::format("Expected {}", what));
}

}  // namespace

// Copies share the parsed document, and `value_` points into it, so a member or element stays
// valid after the Json it came from is gone.
Json::Json(std::string_view text)
    : document_(std::make_shared<rapidjson::Document>()), value_(document_.get()) {
    document_->Parse<rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    require(!document_->HasParseError(), "JSON");
}

Json Json::operator[](std::string_view key) const {
    const std::string name(key);
    require(value_->IsObject() && value_->HasMember(name.c_str()), key);
    Json member = *this;
    member.value_ = &(*value_)[name.c_str()];
    return member;
}

std::vector<Json> Json::items() const {
    require(value_->IsArray(), "an array");
    std::vector<Json> items;
    for (const auto& item : value_->GetArray()) items.emplace_back(*this).value_ = &item;
    return items;
}

std::string Json::text() const {
    require(value_->IsString(), "a text");
    return {value_->GetString(), value_->GetStringLength()};
}

std::int64_t Json::number() const {
    // Fails on a fraction such as 1000.5 and on numbers beyond 64 signed bits.
    require(value_->IsInt64(), "a whole number");
    return value_->GetInt64();
}

std::optional<Json> Json::find(std::string_view key, std::string_view text) const {
    for (const Json& item : items()) {
        // An element without the key, or with one that is not a text, throws instead of being
        // passed over.
        if (item[key].text() == text) return item;
    }
    return std::nullopt;
}

ServerTest::Client::Client(ServerTest& test, std::string id, std::string from)
    : userId(std::move(id)), test_(test) {
    require(test_.get("/login?version=1.0.0&userid=" + userId).isOk(), "a login");
    // The callbacks capture `this`, so a client must stay at its address until it disconnects,
    // which its destructor does.
    connection_ = test_.server_->connect({
        .onEvent =
            [this](std::string_view event, std::string_view argument) {
                heard.push_back({std::string(event), std::string(argument), test_.now_});
            },
        .onClose = [this] { closed = true; },
        .from = std::move(from),
    });
    ask("userbalance");
}

void ServerTest::Client::disconnect() {
    // The id becomes 0, so a second call, as from the destructor, does not name the old connection
    // again.
    test_.server_->disconnect(std::exchange(connection_, 0));
}

void ServerTest::Client::emit(std::string_view event, std::string_view argument) {
    test_.server_->receive(connection_, event, argument);
}

Json ServerTest::Client::ask(std::string_view event, std::string_view members) {
    // Only what arrives during `emit` counts, so an older event of the same name is not taken for
    // the answer. The answer stays in `heard`, where a later `waitFor` can still find it.
    std::size_t place = heard.size();
    // Nothing is escaped, so ids and members must already be fit for JSON. The comma before the
    // members is why the default is a dummy one.
    emit(event, fmt::format(R"({{"roomid":"{}","userid":"{}",{}}})", roomId, userId, members));
    while (place < heard.size() && heard[place].event != event) ++place;
    require(place < heard.size(), event);
    return heard[place].json();
}

Json ServerTest::Client::join(int channel, std::string wantedRoom) {
    const std::string before = std::exchange(roomId, std::move(wantedRoom));
    Json answer = ask("joinroom", fmt::format(R"("channel":"{}")", channel));
    // A refusal, 9, keeps the client's former room, so that its later messages still name the
    // place where it sits.
    roomId = answer["isPlaying"].number() == 9 ? before : answer["roomid"].text();
    return answer;
}

void ServerTest::Client::leave() {
    emit("joinstat", fmt::format(R"({{"roomid":"{}","userid":"{}","stat":0}})", roomId, userId));
}

bool ServerTest::Client::bet(std::string_view type, std::int64_t amount) {
    return ask("betting", fmt::format(R"("btype":"{}","ba":{})", type, amount)).isOk();
}

bool ServerTest::Client::useItem(std::string_view itemId, bool use) {
    return ask("useitem", fmt::format(R"("itemid":"{}","stat":"{}")", itemId, use ? 0 : 1)).isOk();
}

Heard ServerTest::Client::waitFor(std::string_view event) {
    // An hour on the test's clock, so an event that never comes fails the test instead of looping
    // forever.
    const auto deadline = test_.now_ + 1h;
    while (true) {
        require(test_.now_ < deadline, event);
        if (heard.empty()) {
            test_.pass(100ms);
            continue;
        }
        Heard next = std::move(heard.front());
        heard.pop_front();
        if (next.event == event) return next;
    }
}

void ServerTest::start(std::uint64_t seed, const std::filesystem::path& database) {
    std::string error;
    // The clock is not reset, and clients of the old server are not connected to the new one.
    server_ =
        GameServer::create({.database = database, .seed = seed, .clock = [this] { return now_; }}, error);
    require(server_ != nullptr, error);
}

void ServerTest::pass(std::chrono::milliseconds time) {
    now_ += time;
    server_->advance();
}

Json ServerTest::get(const std::string& target) {
    const HttpAnswer answer = server_->get(target, kWithinOneGame);
    require(answer.status == 200, "status 200");
    return Json(answer.body);
}

std::string winnerOf(const Json& message) {
    const Json result = message["results"].items().at(0);
    // The tie comes first, so that whatever is left without a win for "p" is "b".
    if (result["t"].number() == 1) return "t";
    return result["p"].number() == 1 ? "p" : "b";
}

std::string loserOf(const Json& message) {
    return winnerOf(message) == "p" ? "b" : "p";
}

}  // namespace baccarat::server
