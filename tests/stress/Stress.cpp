/*
 * Holds what the stress runs share: settings from the environment, the way into a room and back to
 * the lobby, and a wait for a server's event. The ways through the screens tap and step the driver
 * as a player would, then check where the game has got to.
 */
#include "tests/stress/Stress.h"

#include <cstdlib>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/Ui.h"
#include "engine/base/Log.h"
#include "model/Channels.h"

namespace baccarat::test {
namespace {

/// Longer than the spinner's time-out and the login that follows it.
constexpr int kPatienceSeconds = 60;

// A variable that is set must begin with a number that fits an int, since stoi throws otherwise.
int fromEnvironment(const char* name, int byDefault) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : byDefault;
}

}  // namespace

// Thousands of complaints are expected, and would bury a sanitizer's report.
Stress::Stress() {
    engine::log::redirect([](engine::log::Level, std::string_view) {});
}

Stress::~Stress() {
    engine::log::redirect({});
}

std::uint32_t Stress::seed() {
    return static_cast<std::uint32_t>(fromEnvironment("BACCARAT_STRESS_SEED", 1));
}

int Stress::length(int byDefault) {
    return fromEnvironment("BACCARAT_STRESS_LENGTH", byDefault);
}

void Stress::sitDownIn(int channel) {
    tapImage("lobby_btn_go_classic");
    driver_->step(0.5f);
    // The same spot is tapped for either channel, so the list has to be dragged along first.
    if (channel != kClassicChannel) driver_->drag({500, 600}, {300, 600}, 0.2f);
    driver_->step(0.5f);
    driver_->tap(kFirstRoom);
    ASSERT_TRUE(stepUntil([&] { return driver_->sceneName() == "GameScene"; })) << describeScreen();
    ASSERT_EQ(game().getChannelCurrent(), channel);
    driver_->step(0.2f);
}

bool Stress::findWayToLobby() {
    for (int second = 0; second < kPatienceSeconds && !driver_->hasQuit(); ++second) {
        // Comes before the popup branch, which would answer this question with back() instead of
        // agreeing to leave. One move is made each second.
        if (findText(desc("desc_popup_leave_content"))) {
            tapImage("popup_btn_ok");
        } else if (game().isExistPopUp() || driver_->sceneName() == "GameScene") {
            driver_->back();
        } else if (findClass("TutorialLayer")) {
            tapImage(findImage("tutorial_btn_play_now") ? "tutorial_btn_play_now" : "tutorial_btn_next");
        } else if (lobbyAnswers()) {
            return true;
        }
        driver_->step(1);
    }
    return false;
}

// The scene's name alone does not show that taps get through, so this opens the options and closes
// them again.
bool Stress::lobbyAnswers() {
    if (driver_->sceneName() != "LobbyScene") return false;
    tapImage("lobby_btn_option");
    if (!findClass("OptionPopup")) return false;
    driver_->back();
    return !game().isExistPopUp();
}

bool Stress::stepUntilEvent(const std::string& name, float seconds) {
    bool sent = false;
    // Only looks at the text. The closing quote keeps a longer name with the same beginning from
    // matching.
    driver_->network().setTamperer(
        [&](const std::string&, std::string& text) { sent |= text.starts_with("42[\"" + name + '"'); });
    const bool inTime = stepUntil([&] { return sent; }, seconds);
    // The tamperer refers to locals of this call, so it must not outlive it. One that a caller had
    // set is gone too.
    driver_->network().setTamperer({});
    return inTime;
}

void Stress::draw() {
    std::string error;
    ASSERT_TRUE(driver_->draw(error)) << error;
}

std::string Stress::describeScreen() const {
    // The precision applies to each text, not to the joined line.
    return fmt::format("{}{}: {:.40}", driver_->sceneName(), isBusy() ? " (busy)" : "",
                       fmt::join(texts(), " | "));
}

}  // namespace baccarat::test
