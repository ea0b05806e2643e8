#include "tests/journeys/Journey.h"

#include <algorithm>

#include "core/GameManager.h"

namespace baccarat::test {

void Journey::launch(Driver::Options options) {
    quit();
    realTime_ = !options.server.empty();
    std::string error;
    driver_ = Driver::launch(std::move(options), error);
    ASSERT_TRUE(driver_) << error;
}

void Journey::launchKept() {
    launch({.dataDir = folder_.path(), .seed = 1});
}

void Journey::quit() {
    if (!driver_) return;
    EXPECT_THAT(driver_->stats().missing, testing::IsEmpty());
    driver_.reset();
}

void Journey::reachLobby() {
    ASSERT_TRUE(stepUntil([&] { return driver_->sceneName() == "LobbyScene" && !isBusy(); }, 20));
    for (int page = 0; page < 10 && findClass("TutorialLayer"); ++page) {
        tapImage(findImage("tutorial_btn_play_now") ? "tutorial_btn_play_now" : "tutorial_btn_next");
        driver_->step(1);
    }
    ASSERT_FALSE(findClass("TutorialLayer"));
}

bool Journey::stepUntil(const std::function<bool()>& condition, float seconds) {
    constexpr float kFrame = 1.f / 60;
    for (long frames = std::lround(seconds / kFrame); !condition(); --frames) {
        if (frames == 0) return false;
        realTime_ ? driver_->wait(kFrame) : driver_->step(kFrame);
    }
    return true;
}

bool Journey::reaches(const std::string& scene) {
    return stepUntil([&] { return driver_->sceneName() == scene && !isBusy(); });
}

std::optional<ShownNode> Journey::find(const std::function<bool(const ShownNode&)>& wanted) const {
    const auto nodes = driver_->tree();
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), wanted);
    return found == nodes.rend() ? std::nullopt : std::optional(*found);
}

std::optional<ShownNode> Journey::findImage(const std::string& part) const {
    return find([&](const ShownNode& node) { return node.content.image.find(part) != std::string::npos; });
}

std::optional<ShownNode> Journey::findText(const std::string& text) const {
    return find([&](const ShownNode& node) { return node.content.text == text; });
}

std::optional<ShownNode> Journey::findClass(const std::string& className) const {
    return find([&](const ShownNode& node) { return node.className == className; });
}

std::vector<std::string> Journey::texts() const {
    std::vector<std::string> shown;
    for (const ShownNode& node : driver_->tree()) {
        if (!node.content.text.empty()) shown.push_back(node.content.text);
    }
    return shown;
}

bool Journey::isBusy() const {
    return find([](const ShownNode& node) { return node.name == "commonProgress"; }).has_value();
}

void Journey::tapImage(const std::string& part) {
    const auto node = findImage(part);
    ASSERT_TRUE(node) << "No image holds " << part;
    driver_->tap(node->centre);
}

void Journey::tapText(const std::string& text) {
    const auto node = findText(text);
    ASSERT_TRUE(node) << "Nothing says " << text;
    driver_->tap(node->centre);
}

std::string Journey::userId() const {
    return game().getDataUserSelf().userId;
}

server::Purse Journey::purse() const {
    return driver_->server().purseOf(userId()).value_or(server::Purse{});
}

}  // namespace baccarat::test
