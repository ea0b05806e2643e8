#include "tests/support/GameTest.h"

#include <algorithm>

#include <rapidjson/document.h>

#include "core/AndroidHelper.h"
#include "engine/audio/Audio.h"
#include "engine/base/JsonText.h"
#include "engine/base/Random.h"

namespace baccarat::test {
namespace {

constexpr char kLoginAnswer[] =
    R"({"result":"ok","userid":"me","nickname":"Ann","thumbid":"thumb001","code":"A1",
    "balance":100000,"trophy":0,"item_times2":1,"item_return75":1,"lastversion":"1.0","port":3002,
    "remaintime_freebox":0,"remaintime_missionbox":0,"lastlogin":1000000})";

}  // namespace

GameTest::GameTest() : engine_({.resourcesDir = BACCARAT_RESOURCES_DIR}, platform_) {
    // This hook and the SDK one are global and capture `this`, so the destructor has to replace
    // both.
    log::redirect([this](log::Level, std::string_view line) { log_.emplace_back(line); });
    sdk::setObserver([this](const sdk::Call& call) { sdkCalls_.push_back(call); });
    engine_.audio().setObserver([this](const std::string& path, float) { sounds_.push_back(path); });
    random::seed(1);
    AndroidHelper::setBridge(&host_);
    network().setServer("server.test", transport_);
    game().setScreens(
        {.createLoginScene = [] { return make<StandInLogin>(); },
         .createLobbyScene = [] { return make<StandInLobby>(); },
         .showShop = [this] { ++shopsOpened_; },
         .showUserInfo = [this](const DataUser& user, bool) { profilesOpened_.push_back(user); },
         .isUserInfoOpen = [this] { return !profilesOpened_.empty(); }});
    game().setupLanguageDescriptions();
    game().setDataUserSelf(
        {.userId = "me", .nickname = "Ann", .balance = 100'000, .thumbnailId = "thumb001"});
    stage().setDesignSize(kDesignSize);
    show(make<Scene>());
}

GameTest::~GameTest() {
    // The scene's nodes go while the two managers still exist.
    stage().clear();
    NetworkManager::destroyInstance();
    GameManager::destroyInstance();
    AndroidHelper::setBridge(nullptr);
    sdk::setObserver({});
    log::redirect({});
}

void GameTest::step(float seconds) {
    // The default of 0 seconds still runs one frame.
    for (long frames = std::max(1L, framesIn(seconds)); frames > 0; --frames) engine_.step(kFrame);
}

void GameTest::tap(Vec2 point) {
    drag(point, point, 0);
}

void GameTest::tap(const Node* node) {
    ASSERT_TRUE(node) << "There is nothing to tap";
    tap(node->toScene().apply(node->centre()));
}

void GameTest::drag(Vec2 from, Vec2 to, float seconds) {
    dragFinger(from, to, seconds, [this] { step(); });
}

void GameTest::back() {
    stage().keyReleased(Key::Back);
    step();
}

void GameTest::connect() {
    network().runLogInSequence();
    transport_->answer("/login", kLoginAnswer);
    // The 70 is the length of the packet after the colon, its leading 0 included, and must change
    // with the text. A ping timeout of 86,400,000 ms is a whole day, so it does not run out during
    // a test.
    transport_->answer("/socket.io/",
                       R"(70:0{"sid":"s","upgrades":[],"pingInterval":25000,"pingTimeout":86400000})");
    ASSERT_FALSE(transport_->sockets.empty());
    const auto socket = transport_->sockets.back();
    socket->events.opened();
    // In Engine.IO, 3probe confirms the move from polling to the socket; 40 then opens the
    // Socket.IO connection.
    socket->deliver("3probe");
    socket->deliver("40");
    transport_->requests.clear();
    socket->sent.clear();
}

void GameTest::receive(const std::string& event, const std::string& argument) {
    ASSERT_FALSE(transport_->sockets.empty()) << "Connect first";
    // The argument is pasted in as JSON, so a string needs its own quotes. Event x with the
    // default argument gives 42["x",{}].
    transport_->sockets.back()->deliver(fmt::format(R"(42["{}",{}])", event, argument));
}

std::vector<std::string> GameTest::takeEmitted() {
    std::vector<std::string> events;
    if (transport_->sockets.empty()) return events;
    // Taking the list leaves it empty, so a second call sees only newer frames. Frames without the
    // event prefix 42, such as pings, are dropped.
    for (const std::string& frame : std::exchange(transport_->sockets.back()->sent, {})) {
        if (!frame.starts_with("42")) continue;
        rapidjson::Document event;
        event.Parse(frame.c_str() + 2);
        events.push_back(textOf(event[0]) + " " + textOf(event[1]));
    }
    return events;
}

std::vector<std::string> GameTest::shownTexts() {
    std::vector<std::string> texts;
    for (const Node* node : shownNodes()) {
        if (std::string shown = node->content().text; !shown.empty()) texts.push_back(std::move(shown));
    }
    return texts;
}

Node* GameTest::shownImage(const std::string& part) {
    Node* topmost = nullptr;
    for (Node* node : shownNodes()) {
        // Nodes come in drawing order, so the last match lies on top.
        if (node->content().image.find(part) != std::string::npos) topmost = node;
    }
    return topmost;
}

std::string GameTest::toast() {
    const Node* background = runningScene()->child("toast");
    return background ? background->childOfType<Label>()->text() : "";
}

bool GameTest::spinnerShows() {
    return runningScene()->child("commonProgress") != nullptr;
}

bool GameTest::logged(const std::string& part) const {
    return std::ranges::any_of(log_,
                               [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

}  // namespace baccarat::test
